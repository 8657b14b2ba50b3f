#include "exam/QuestionKey.h"

#include <QCryptographicHash>
#include <QStringList>

QString QuestionKey::of(const Questions &question)
{
    if (question.iD)
        return QStringLiteral("id:") + QString::number(*question.iD);

    // The options' order and labels are the attempt's shuffle: only their texts count.
    QStringList options;
    if (question.choicesItems)
        for (const ChoicesItems &c : *question.choicesItems)
            options.append(c.choiceText);
    options.sort();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto part = [&hash](const QString &text) {
        const QByteArray bytes = text.toUtf8();
        hash.addData(QByteArray(QByteArray::number(bytes.size()) + ':')); // by length: no text can pose as two
        hash.addData(bytes);
    };
    part(question.questionType ? QString::number(*question.questionType) : QString());
    part(question.ask);
    for (const QString &text : std::as_const(options))
        part(text);
    return QStringLiteral("text:") + QString::fromLatin1(hash.result().toHex());
}
