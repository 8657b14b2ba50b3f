/*
 * Turns the results of converting a question bank into user-facing text through the `S` string
 * functions: a failure message, a converted/skipped summary, and one line per noted question. Each
 * enum switch returns from its cases; a value outside them falls through to a fallback message
 * after the switch.
 */
#include "text/BankMessages.h"

#include "text/S.h"

namespace BankMessages {

namespace {
QString reason(const BankNote &n)
{
    // A reason outside these cases falls through to the "incomplete" text after the switch.
    switch (n.reason) {
    case BankNote::KindNotSupported:
        return S::bank_reason_kind(n.detail);
    case BankNote::NoCorrectAnswer:
        return S::bank_reason_no_correct();
    case BankNote::ShapeApproximated:
        return S::bank_reason_shape(n.detail);
    case BankNote::PictureMissing:
        // An empty detail means no picture name is known, so the unnamed variant is used.
        return n.detail.isEmpty() ? S::bank_reason_picture_unnamed() : S::bank_reason_picture(n.detail);
    case BankNote::Incomplete:
        return S::bank_reason_incomplete();
    }
    return S::bank_reason_incomplete();
}
} // namespace

QString failure(const BankFailure &f)
{
    // A positive line number adds the line to the place; otherwise the place is the file alone.
    // The unknown-format, unsafe-entry and archive messages always use the file alone.
    const QString where = f.line > 0 ? S::bank_where_line(f.file, QString::number(f.line)) : f.file;
    switch (f.code) {
    case BankFailure::None:
        // No failure gives an empty text.
        return {};
    case BankFailure::Malformed:
        return S::bank_err_malformed(where, f.detail);
    case BankFailure::UnknownFormat:
        return S::bank_err_unknown(f.file);
    case BankFailure::TooLarge:
        return S::bank_err_too_large(where, f.detail);
    case BankFailure::UnsafeEntry:
        return S::bank_err_unsafe(f.file, f.detail);
    case BankFailure::BadArchive:
        return S::bank_err_archive(f.file, f.detail);
    case BankFailure::Refused:
        return S::bank_err_refused(where);
    }
    return S::bank_err_malformed(where, f.detail);
}

QString summary(const BankConversion &c)
{
    return S::bank_summary(QString::number(c.converted), QString::number(c.skipped));
}

QString note(const BankNote &n)
{
    // Both forms carry the question number and its reason; `skipped` chooses between them.
    return n.skipped ? S::bank_note_skipped(QString::number(n.number), reason(n))
                     : S::bank_note_approximated(QString::number(n.number), reason(n));
}

QStringList notes(const BankConversion &c)
{
    QStringList out;
    out.reserve(c.notes.size());
    for (const BankNote &n : c.notes)
        out.append(note(n));
    return out;
}

} // namespace BankMessages
