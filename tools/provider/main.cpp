// velmora-provider: the local account API (and file server) for development and tests.
#include "ProviderServer.h"

#include "app/DeploymentSettings.h"
#include "exam/EncryptUtils.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>

#include <cstdio>

namespace {

// Prefixes the program name and returns exit code 1, so callers can write return fail(...).
int fail(const QString &message)
{
    std::fprintf(stderr, "velmora-provider: %s\n", message.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-provider"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local provider server: the account API over DIR/accounts.db."));
    parser.addHelpOption();
    const QCommandLineOption settingsOption(QStringLiteral("settings"),
        QStringLiteral("Deployment settings file; its AccessToken reads the password tokens."), QStringLiteral("FILE"));
    const QCommandLineOption rootOption(QStringLiteral("root"),
        QStringLiteral("Data directory (accounts.db, outbox/)."), QStringLiteral("DIR"));
    const QCommandLineOption listenOption(QStringLiteral("listen"),
        QStringLiteral("Address and port, default 127.0.0.1:0 (a free port)."), QStringLiteral("HOST:PORT"));
    const QCommandLineOption addUserOption(QStringLiteral("add-user"),
        QStringLiteral("Create the account EMAIL with PASSWORD and NAME (the next arguments), or reset it when it exists, then exit."));
    parser.addOption(settingsOption);
    parser.addOption(rootOption);
    parser.addOption(listenOption);
    parser.addOption(addUserOption);
    parser.process(app);

    // Checked before the settings are read, so a missing --root is reported first.
    if (!parser.isSet(rootOption))
        return fail(QStringLiteral("--root DIR is required"));
    const QString settingsPath = DeploymentSettings::locate(parser.value(settingsOption), QString());
    const DeploymentSettings settings = DeploymentSettings::load(settingsPath);
    const QByteArray accessToken = settings.AccessToken.toUtf8();
    // Without a usable AccessToken, no encrypted password token could be read, so the server
    // refuses to start.
    if (!EncryptUtils::isValidKey(accessToken))
        return fail(QStringLiteral("AccessToken of 16, 24 or 32 characters missing in %1").arg(settingsPath));

    ProviderServer server(parser.value(rootOption), accessToken);
    // The database is opened before --add-user, because addOrUpdateUser writes to it.
    if (const Status s = server.open(); !s)
        return fail(s.error());

    // EMAIL, PASSWORD and the optional NAME are positional arguments, and a missing NAME becomes
    // empty through args.value(2). The process exits without listening.
    if (parser.isSet(addUserOption)) {
        const QStringList args = parser.positionalArguments();
        if (args.size() < 2 || args.size() > 3)
            return fail(QStringLiteral("--add-user EMAIL PASSWORD [NAME]"));
        const Status s = server.addOrUpdateUser(args.at(0), args.at(1), args.value(2));
        if (!s)
            return fail(s.error());
        std::fprintf(stderr, "velmora-provider: account %s ready\n", args.at(0).toUtf8().constData());
        return 0;
    }

    QHostAddress address(QHostAddress::LocalHost);
    quint16 port = 0;
    if (parser.isSet(listenOption)) {
        const QString value = parser.value(listenOption);
        const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
        bool portOk = true;
        const QString host = colon < 0 ? value : value.left(colon);
        if (colon >= 0)
            port = value.mid(colon + 1).toUShort(&portOk);
        if (host == QLatin1String("localhost"))
            address = QHostAddress(QHostAddress::LocalHost);
        else if (!host.isEmpty() && !address.setAddress(host))
            portOk = false;
        if (!portOk)
            return fail(QStringLiteral("--listen wants HOST:PORT, got %1").arg(value));
    }
    const quint16 actual = server.start(address, port);
    if (actual == 0)
        return fail(QStringLiteral("cannot listen on %1:%2").arg(address.toString()).arg(port));

    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(address.toString()) : address.toString();
    // Flushed at once so a parent reading stdout gets the actual port, which may have been chosen
    // freely, before exec() blocks.
    std::printf("listening http://%s:%u/\n", host.toUtf8().constData(), unsigned(actual));
    std::fflush(stdout);
    return app.exec();
}
