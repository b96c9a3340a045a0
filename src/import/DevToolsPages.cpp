#include "import/DevToolsPages.h"

#include "import/ImportMessages.h"
#include "import/THyperParse.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString LoopbackHost = QStringLiteral("127.0.0.1");
// A list of targets is a few hundred bytes a page; anything near this is not a browser's list.
constexpr qint64 MaxListBytes = 4 * 1024 * 1024;
// A page's HTML as a JSON string: UTF-8 takes up to three bytes a character and escapes two;
// a message beyond this holds a page above the size limit in any case.
constexpr qint64 MaxMessageBytes = 3 * THyperParse::MaxSourceLength + 1024 * 1024;
// The id of the one request sent over each page's socket.
constexpr int EvaluateId = 1;

// Runs the loop until done() holds or the deadline passes; the callers quit the loop whenever
// something they wait for happened.
template <typename Done>
bool waitUntil(QEventLoop& loop, const QDeadlineTimer& deadline, Done done) {
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (!done() && !deadline.hasExpired()) {
        timer.start(int(std::clamp<qint64>(deadline.remainingTime(), 1, 60000)));
        loop.exec();
    }
    return done();
}

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString evaluateRequest() {
    const QJsonObject params{{QStringLiteral("expression"), DevToolsPages::PageExpression()},
                             {QStringLiteral("returnByValue"), true}};
    const QJsonObject request{{QStringLiteral("id"), EvaluateId},
                              {QStringLiteral("method"), QStringLiteral("Runtime.evaluate")},
                              {QStringLiteral("params"), params}};
    return QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
}

// One page being read over its socket.
struct PageRead {
    std::unique_ptr<QWebSocket> socket;
    BrowserPages::Page page;
    bool finished = false;
    bool read = false;
};

// The page's HTML from the answer to the evaluation; false when the answer is an error, an
// exception or not a text.
bool takeAnswer(const QJsonObject& answer, BrowserPages::Page& page) {
    const QJsonObject result = answer.value(QLatin1String("result")).toObject();
    if (answer.contains(QLatin1String("error")) || result.contains(QLatin1String("exceptionDetails")))
        return false;
    const QJsonObject value = result.value(QLatin1String("result")).toObject();
    if (value.value(QLatin1String("type")).toString() != QLatin1String("string"))
        return false;
    const QString html = value.value(QLatin1String("value")).toString();
    if (html.size() > THyperParse::MaxSourceLength)
        page.tooLarge = true;
    else
        page.bodyHtml = html;
    return true;
}

void startRead(PageRead& read, const QUrl& socketUrl, QEventLoop& loop) {
    read.socket = std::make_unique<QWebSocket>();
    QWebSocket* socket = read.socket.get();
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->setMaxAllowedIncomingMessageSize(quint64(MaxMessageBytes));
    auto finish = [&read, &loop](bool ok) {
        if (read.finished)
            return;
        read.finished = true;
        read.read = ok;
        loop.quit();
    };
    QObject::connect(socket, &QWebSocket::connected, socket,
                     [socket] { socket->sendTextMessage(evaluateRequest()); });
    QObject::connect(socket, &QWebSocket::textMessageReceived, socket,
                     [&read, finish](const QString& message) {
                         const QJsonObject answer =
                             QJsonDocument::fromJson(message.toUtf8()).object();
                         // Nothing else was asked for; events and other answers are ignored.
                         if (answer.value(QLatin1String("id")).toInt() != EvaluateId)
                             return;
                         finish(takeAnswer(answer, read.page));
                     });
    auto failed = [&read, socket, finish] {
        // The socket refuses a message above its limit and closes with this code.
        if (socket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData) {
            read.page.tooLarge = true;
            finish(true);
        } else {
            finish(false);
        }
    };
    QObject::connect(socket, &QWebSocket::disconnected, socket, failed);
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), socket,
                     failed);
    socket->open(socketUrl);
}

} // namespace

DevToolsPages::DevToolsPages(PortSource port, int timeoutMs)
    : m_port(std::move(port)), m_timeoutMs(timeoutMs) {}

DevToolsPages::DevToolsPages(int port, int timeoutMs)
    : DevToolsPages([port] { return port; }, timeoutMs) {}

QString DevToolsPages::PageExpression() {
    // Reads only: the body of the frame named "central" when the page has one that can be read,
    // else the body of the page itself. The frame's body is taken whole, tag included, as a
    // page's is: the importers find a page by the id of its body tag.
    return QStringLiteral(
        "(function () {"
        " var frame = document.querySelector('frame[name=\"central\"], iframe[name=\"central\"]');"
        " if (frame) { try { var inner = frame.contentDocument.body;"
        " if (inner) return inner.outerHTML; } catch (e) {} }"
        " return document.body ? document.body.outerHTML : '';"
        " })()");
}

int DevToolsPages::ValidPort(int port) {
    return port > 0 && port <= 65535 ? port : DefaultPort;
}

QList<BrowserPages::Page> DevToolsPages::OpenPages(const QString& addressPart) {
    m_failure.clear();
    const int port = ValidPort(m_port ? m_port() : DefaultPort);
    const QDeadlineTimer deadline(m_timeoutMs);
    QList<Target> targets;
    if (!ListTargets(port, deadline, targets))
        return {};
    QList<Target> wanted;
    for (const Target& target : targets) {
        if (target.address.contains(addressPart, Qt::CaseInsensitive))
            wanted << target;
    }
    bool timedOut = false;
    const QList<Page> pages = ReadPages(wanted, deadline, timedOut);
    if (pages.isEmpty() && timedOut)
        m_failure = ImportMessages::BrowserTimedOut(port, m_timeoutMs);
    return pages;
}

bool DevToolsPages::ListTargets(int port, const QDeadlineTimer& deadline, QList<Target>& targets) {
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(QStringLiteral("http://%1:%2/json/list").arg(LoopbackHost).arg(port)));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    bool tooLong = false;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, &tooLong](qint64 received, qint64) {
                         if (received > MaxListBytes && !tooLong) {
                             tooLong = true;
                             reply->abort();
                         }
                     });
    if (!waitUntil(loop, deadline, [reply] { return reply->isFinished(); })) {
        reply->abort();
        m_failure = ImportMessages::BrowserTimedOut(port, m_timeoutMs);
        return false;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLong) {
        m_failure = ImportMessages::BrowserListInvalid(port);
    } else if (reply->error() == QNetworkReply::ConnectionRefusedError) {
        m_failure = ImportMessages::BrowserNotRunning(port);
    } else if (status == 0 && reply->error() != QNetworkReply::NoError) {
        m_failure = ImportMessages::BrowserListFailed(port, reply->errorString());
    } else if (status != 200) {
        m_failure = ImportMessages::BrowserListFailed(port, QStringLiteral("HTTP status %1").arg(status));
    } else if (!ParseTargets(reply->readAll(), port, targets)) {
        m_failure = ImportMessages::BrowserListInvalid(port);
    }
    return m_failure.isEmpty();
}

// The pages of the list with the address of their socket. A socket elsewhere than on this
// loopback port is never contacted: its page is left out.
bool DevToolsPages::ParseTargets(const QByteArray& body, int port, QList<Target>& targets) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    for (const QJsonValue& entry : document.array()) {
        const QJsonObject target = entry.toObject();
        const QString address = target.value(QLatin1String("url")).toString();
        QUrl socket(target.value(QLatin1String("webSocketDebuggerUrl")).toString(),
                    QUrl::StrictMode);
        if (target.value(QLatin1String("type")).toString() != QLatin1String("page") ||
            address.isEmpty() || !socket.isValid() || socket.scheme() != QLatin1String("ws") ||
            !isLoopbackHost(socket.host()) || socket.port() != port)
            continue;
        socket.setHost(LoopbackHost);
        targets << Target{address, socket};
    }
    return true;
}

QList<BrowserPages::Page> DevToolsPages::ReadPages(const QList<Target>& targets,
                                                   const QDeadlineTimer& deadline, bool& timedOut) {
    QEventLoop loop;
    std::vector<PageRead> reads(std::size_t(targets.size()));
    for (std::size_t i = 0; i < reads.size(); ++i) {
        reads[i].page.address = targets.at(qsizetype(i)).address;
        startRead(reads[i], targets.at(qsizetype(i)).socket, loop);
    }
    const auto allFinished = [&reads] {
        return std::all_of(reads.begin(), reads.end(),
                           [](const PageRead& read) { return read.finished; });
    };
    timedOut = !waitUntil(loop, deadline, allFinished);
    QList<Page> pages;
    for (PageRead& read : reads) {
        read.socket->disconnect();
        read.socket->abort();
        if (read.read)
            pages << read.page;
    }
    return pages;
}
