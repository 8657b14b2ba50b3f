#pragma once

#include "bank/BankConversion.h"

#include <QString>
#include <QStringList>

/// @brief What the user is told about a converted question bank: the converter reports
/// codes, the words are chosen here, from the message tables.
namespace BankMessages {
/// @brief Why a whole bank was refused, naming the file (and line).
QString failure(const BankFailure &failure);
/// @brief "N questions converted, M skipped".
QString summary(const BankConversion &conversion);
/// @brief One line per skipped or approximated question, in question order.
QStringList notes(const BankConversion &conversion);
/// @brief One line for one note.
QString note(const BankNote &note);
} // namespace BankMessages
