#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief The rules of the confirmation card: its texts and which actions close it.
///
/// BaseDialog.qml draws the card and runs the on-confirm action when asked.
class BaseDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY textsChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY textsChanged)
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY textsChanged)
    Q_PROPERTY(QString shownContent READ shownContent NOTIFY textsChanged)
    Q_PROPERTY(bool dismissible READ dismissible WRITE setDismissible NOTIFY dismissibleChanged)

public:
    explicit BaseDialogState(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString content() const { return m_content; }
    void setContent(const QString &content);
    /// @brief The heading as shown: "Title" for an empty one.
    QString shownTitle() const;
    /// @brief The message as shown: "Content" for an empty one.
    QString shownContent() const;
    bool dismissible() const { return m_dismissible; }
    void setDismissible(bool dismissible);

    /// @brief "Comfirm": the on-confirm action first, then the card closes.
    Q_INVOKABLE void _clickConfirm();
    /// @brief "Cancel": the card closes.
    Q_INVOKABLE void _clickCancel();
    /// @brief A tap anywhere but the two choices: closes a dismissible card.
    Q_INVOKABLE void tapElsewhere();
    /// @brief The platform's back action (Escape on the desktop): granted only for a dismissible card.
    Q_INVOKABLE bool backRequested();
    /// @brief Closes the card.
    Q_INVOKABLE void _dismissDialog();

Q_SIGNALS:
    void textsChanged();
    void dismissibleChanged();
    /// @brief The view runs its on-confirm action, if it has one.
    void confirmRequested();
    /// @brief The view closes the card.
    void dismissRequested();

private:
    QString m_title;
    QString m_content;
    bool m_dismissible = true;
};
