#pragma once

// Every UI test fails on a QML warning or error: a TypeError in a handler, a
// ReferenceError, a binding loop, an unknown property, a picture that does not
// load. Such a fault hides behind a passing test whenever the test calls the
// controller instead of the control, so the log itself is checked.
//
// VELMORA_UI_TEST_MAIN(TestClass) replaces QTEST_MAIN: it installs the guard once
// Qt Test has started logging, and fails the run when problems were recorded that
// no test checked. Each test's cleanup() calls QmlGuard::verifyClean(), which
// fails that test with the problems it caused.

#include <QGuiApplication>
#include <QMutex>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <cstdio>

namespace QmlGuard {

/// @brief Whether a log message is a problem of the QML side.
inline bool isQmlProblem(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg)
        return false;
    const QLatin1String category(context.category ? context.category : "");
    if (category == QLatin1String("qml") || category == QLatin1String("js")
        || category.startsWith(QLatin1String("qt.qml")) || category.startsWith(QLatin1String("qt.quick")))
        return true;
    // The engine's own warnings come in the default category, located in a QML file.
    static const QRegularExpression located(QStringLiteral(R"(\.qml:\d+|<Unknown File>|^QML |^QQml|TypeError|ReferenceError|Binding loop)"));
    return located.match(message).hasMatch();
}

struct Recorded
{
    QMutex mutex;
    QStringList problems;
    QtMessageHandler previous = nullptr;
};

inline Recorded &recorded()
{
    static Recorded r;
    return r;
}

inline void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Recorded &r = recorded();
    if (isQmlProblem(type, context, message)) {
        // Pictures and components may load on other threads.
        QMutexLocker lock(&r.mutex);
        const char *function = QTest::currentTestFunction();
        r.problems.append(QStringLiteral("[%1] %2").arg(QLatin1String(function ? function : "outside a test"), message));
    }
    if (r.previous)
        r.previous(type, context, message);
}

/// @brief Starts recording; call after Qt Test has started logging (the main macro does).
inline void install()
{
    recorded().previous = qInstallMessageHandler(handler);
}

/// @brief The problems recorded since the last take; they are forgotten.
inline QStringList take()
{
    QMutexLocker lock(&recorded().mutex);
    return std::exchange(recorded().problems, {});
}

/// @brief Fails the current test when QML problems were recorded since the last check.
inline void verifyClean()
{
    const QStringList problems = take();
    if (!problems.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("QML problems:\n") + problems.join(QLatin1Char('\n'))), __FILE__, __LINE__);
}

/// @brief The exit code of the run: failed when problems were left unchecked.
inline int finish(int rc)
{
    const QStringList left = take();
    if (left.isEmpty())
        return rc;
    std::fprintf(stderr, "FAIL: QML problems outside a checked test:\n%s\n", qPrintable(left.join(QLatin1Char('\n'))));
    return rc ? rc : 1;
}

} // namespace QmlGuard

#define VELMORA_UI_TEST_MAIN(TestClass)                                                                                \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        QGuiApplication app(argc, argv);                                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        QQuickStyle::setStyle(QStringLiteral("Material"));                                                             \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        QTest::qInit(&test, argc, argv);                                                                               \
        QmlGuard::install();                                                                                           \
        const int rc = QTest::qRun();                                                                                  \
        QTest::qCleanup();                                                                                             \
        return QmlGuard::finish(rc);                                                                                   \
    }
