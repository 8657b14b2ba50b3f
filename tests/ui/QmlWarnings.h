#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

/// @brief Records the QML warnings and errors of the interface (a test fails on any of them).
namespace QmlWarnings {

inline QStringList &recorded()
{
    static QStringList list;
    return list;
}

inline QtMessageHandler &previous()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg
        && (message.contains(QLatin1String(".qml")) || qstrcmp(context.category, "qml") == 0))
        recorded().append(message);
    if (previous())
        previous()(type, context, message);
}

/// @brief Starts recording (once per test program, in initTestCase).
inline void install()
{
    previous() = qInstallMessageHandler(record);
}

/// @brief What was recorded since the last call, as one text; empty when nothing was.
inline QString take()
{
    const QString all = recorded().join(QLatin1Char('\n'));
    recorded().clear();
    return all;
}

} // namespace QmlWarnings
