#pragma once

#include "bank/BankConversion.h"
#include "bank/BankMarkup.h"
#include "bank/BankPictures.h"

#include <QRect>

/// @brief Builds the exam of a bank question by question, the same way for every reader,
/// so that each kind comes out as the test screen draws and judges it.
class BankBuilder
{
public:
    /// @brief The most questions one bank brings.
    static constexpr int kMaxQuestions = 50'000;

    struct Option
    {
        QString text; ///< plain text
        bool correct = false;
    };
    /// @brief A draggable label: its text, and optionally a stored picture to show instead.
    struct Label
    {
        QString text;
        QString picture;
    };
    /// @brief A drop target: a rectangle on the background and the index of the label that belongs there.
    struct Target
    {
        QRect rect;
        int label = -1;
    };
    struct Area
    {
        QRect rect;
        bool correct = false;
    };

    explicit BankBuilder(BankPictures &pictures) : m_pictures(pictures) { }

    /// @brief The number of the next question (from 1); false when the bank is over its bound.
    int next() { return ++m_number; }
    bool full() const { return m_number >= kMaxQuestions; }

    void skip(int number, BankNote::Reason reason, const QString &detail = {});
    void note(int number, BankNote::Reason reason, const QString &detail = {});
    /// @brief The text's missing pictures, each as a note.
    void notePictures(int number, const BankText &text);

    /// @brief A single or multiple choice question; skipped when nothing is correct.
    void addChoice(int number, const BankText &text, const QList<Option> &options, bool multiple,
                   const QString &explanation);
    /// @brief Labels dragged onto targets of a stored background picture (its file name). A
    /// target's size, when empty, is its label's size. `Label::picture` is a stored file name.
    void addDragDrop(int number, const BankText &text, const QString &background, const QList<Label> &labels,
                     const QList<Target> &targets, const QString &explanation);
    /// @brief Areas of a stored picture (its file name) clicked; skipped when none is correct.
    void addHotArea(int number, const BankText &text, const QString &background, QList<Area> areas,
                    const QString &explanation);

    /// @brief The exam, with its pictures and report.
    BankConversion finish(const QString &format, const QString &title, const QString &uniqueCode);

private:
    Questions start(int number, const BankText &text, qint64 type, const QString &explanation);
    BankPictures &m_pictures;
    QList<Questions> m_questions;
    QList<BankNote> m_notes;
    int m_number = 0;
    int m_skipped = 0;
};
