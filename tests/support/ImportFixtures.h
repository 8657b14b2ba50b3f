#pragma once

#include "ExamFixtures.h"
#include "exam/EncryptUtils.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

/// @brief Small exams for the import tests.
namespace ImportFixtures {

/// @brief The JSON of a two-question exam with the given unique code and pictures.
inline QByteArray examJson(const QString &uniqueCode, const QStringList &images = {})
{
    QByteArray imgs;
    for (const QString &name : images) {
        QString escaped = name;
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QChar(u'\0'), QLatin1String("\\u0000"));
        imgs += (imgs.isEmpty() ? "\"" : ",\"") + escaped.toUtf8() + "\"";
    }
    QString code = uniqueCode;
    code.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QChar(u'\0'), QLatin1String("\\u0000"));
    return "{\"ExamTitle\":\"Networking basics\",\"ExamCode\":\"NB-100\",\"ExamVersion\":\"1.0\","
           "\"Certification\":null,\"Questions\":["
           "{\"ID\":1,\"Ask\":\"Which layer routes packets?\",\"QuestionType\":0,\"ChoicesItems\":["
           "{\"ChoiceLabel\":\"A\",\"ChoiceText\":\"Network\",\"IsCorrect\":true},"
           "{\"ChoiceLabel\":\"B\",\"ChoiceText\":\"Session\",\"IsCorrect\":false}]},"
           "{\"ID\":2,\"Ask\":\"Pick the private ranges\",\"QuestionType\":1,\"ChoicesItems\":["
           "{\"ChoiceLabel\":\"A\",\"ChoiceText\":\"10.0.0.0/8\",\"IsCorrect\":true},"
           "{\"ChoiceLabel\":\"B\",\"ChoiceText\":\"8.8.8.0/24\",\"IsCorrect\":false}]}],"
           "\"UniqueCode\":\"" + code.toUtf8() + "\",\"CreateTime\":\"2026-01-01 10:00:00\",\"ExamStatus\":true,"
           "\"ExamImgs\":[" + imgs + "]}";
}

/// @brief The container text of a JSON text under the test key (or another key).
inline QByteArray container(const QByteArray &json, const QByteArray &key = ExamFixtures::testKey())
{
    return EncryptUtils::encrypt(key, json).value();
}

/// @brief Writes bytes to a file; false when it cannot.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace ImportFixtures
