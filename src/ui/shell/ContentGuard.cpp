#include "ui/shell/ContentGuard.h"

#include "app/Logging.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QTimer>
#include <QUrl>

namespace {

/// A reply that has failed before it started: nothing is sent anywhere.
class RefusedReply : public QNetworkReply
{
public:
    RefusedReply(QNetworkAccessManager::Operation op, const QNetworkRequest &request, QObject *parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        setError(ContentAccessDenied, QStringLiteral("The views open no network address"));
        setFinished(true);
        QNetworkReply::open(QIODevice::ReadOnly);
        // Callers connect after the reply is made: report on the next turn of the loop.
        QTimer::singleShot(0, this, [this] {
            Q_EMIT errorOccurred(ContentAccessDenied);
            Q_EMIT finished();
        });
    }
    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

class RefusingAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *) override
    {
        qCWarning(lcUi).noquote() << "refused to open" << request.url().toDisplayString(QUrl::RemoveUserInfo);
        return new RefusedReply(op, request, this);
    }
};

// Called from the engine's thread and from the picture loader's thread; it keeps no state.
class RefusingFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override { return new RefusingAccessManager(parent); }
};

class LocalOnlyInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type != UrlString || ContentGuard::isLocal(url))
            return url;
        qCWarning(lcUi).noquote() << "refused to open" << url.toDisplayString(QUrl::RemoveUserInfo);
        return QUrl();
    }
};

} // namespace

namespace ContentGuard {

bool isLocal(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme.isEmpty() || scheme == QLatin1String("file") || scheme == QLatin1String("qrc")
           || scheme == QLatin1String("image");
}

void install(QQmlEngine &engine)
{
    // The engine owns neither: they live as long as the process, like the engines they serve.
    static RefusingFactory factory;
    static LocalOnlyInterceptor interceptor;
    if (engine.networkAccessManagerFactory() == &factory)
        return;
    engine.setNetworkAccessManagerFactory(&factory);
    engine.addUrlInterceptor(&interceptor);
}

} // namespace ContentGuard
