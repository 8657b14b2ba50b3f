#include "app/DeploymentSettings.h"
#include "app/Global.h"
#include "app/Logging.h"
#include "text/S.h"
#include "ui/shell/Screens.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // Big exams are decoded and encoded on worker threads; a few shared malloc
    // arenas keep those buffers reused instead of faulted in afresh per thread.
    mallopt(M_ARENA_MAX, 2);
#endif
    Logging::install();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Velmora"));
    QGuiApplication::setOrganizationName(QStringLiteral("Velmora"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Velmora, the exam simulator for certification practice."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption settingsOption(QStringLiteral("settings"),
        QStringLiteral("Deployment settings file (else $VELMORA_SETTINGS, else velmora.ini beside the program)."),
        QStringLiteral("FILE"));
    const QCommandLineOption profileOption(QStringLiteral("profile"),
        QStringLiteral("Keep all user data (preferences, database, exam files) under DIR (else $VELMORA_PROFILE)."),
        QStringLiteral("DIR"));
    parser.addOption(settingsOption);
    parser.addOption(profileOption);
    parser.process(app);

    const QString settingsPath = DeploymentSettings::locate(parser.value(settingsOption),
                                                            QCoreApplication::applicationDirPath());
    const DeploymentSettings settings = DeploymentSettings::load(settingsPath);
    if (!settings.problem.isEmpty())
        qCWarning(lcApp).noquote() << settings.problem;
    QString profile = parser.value(profileOption);
    if (profile.isEmpty())
        profile = qEnvironmentVariable("VELMORA_PROFILE");

    Global::configure(settings, profile);
    Global::init();
    // VELMORA_LANG=<code> (developers only) starts in a language table of choice, e.g. "jp".
    if (const QString language = qEnvironmentVariable("VELMORA_LANG"); !language.isEmpty())
        S::load(language);
    else
        S::initFromSystem();

    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    // The module lives at qrc:/Velmora; Qt 6.4 does not look there by itself.
    engine.addImportPath(QStringLiteral("qrc:/"));
    S::setRetranslateHook([&engine]() { engine.retranslate(); });
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     []() { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(Screens::windowUrl());
    return app.exec();
}
