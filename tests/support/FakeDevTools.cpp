/*
 * Serves a fake remote debugging endpoint on a localhost port picked by the system. Plain HTTP
 * requests get the JSON list of pages, while requests asking for a WebSocket upgrade are handed to
 * a WebSocket server that answers each page's messages with that page's HTML. onConnection watches
 * each TCP socket until a full request head has arrived, then onRequest either passes the socket
 * on or writes the list and closes. The public behaviour and pages fields are read at every
 * request, so a test may change them between requests, and the counters and lists record each
 * request.
 */
#include "support/FakeDevTools.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QWebSocket>

// The WebSocket server never listens on its own port; it only receives sockets passed on from the
// HTTP port, so both share one port.
FakeDevTools::FakeDevTools()
    : m_sockets(QStringLiteral("FakeDevTools"), QWebSocketServer::NonSecureMode) {
    // Port 0 lets the system pick a free port, read back through port().
    m_http.listen(QHostAddress::LocalHost, 0);
    connect(&m_http, &QTcpServer::newConnection, this, &FakeDevTools::onConnection);
    connect(&m_sockets, &QWebSocketServer::newConnection, this, &FakeDevTools::onPageSocket);
}

void FakeDevTools::onConnection() {
    while (QTcpSocket* socket = m_http.nextPendingConnection()) {
        // Parenting ties the socket's lifetime to this object.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRequest(socket); });
    }
}

// The request head decides: a WebSocket upgrade goes to the page sockets untouched (it is only
// peeked at), anything else is the list.
void FakeDevTools::onRequest(QTcpSocket* socket) {
    // peek leaves the bytes unread, so an incomplete head is seen again at the next readyRead, and
    // an upgrade reaches the WebSocket server with its request intact.
    const QByteArray head = socket->peek(socket->bytesAvailable());
    if (!head.contains("\r\n\r\n"))
        return;
    // Dropping the readyRead connection stops onRequest from running again for this socket once
    // its kind is decided.
    socket->disconnect(this);
    if (head.toLower().contains("upgrade: websocket")) {
        m_sockets.handleConnection(socket);
        return;
    }
    // The list request is consumed and counted even when HangList then leaves it unanswered.
    socket->readAll();
    ++listRequests;
    if (behaviour == Behaviour::HangList)
        return;
    const QByteArray body = behaviour == Behaviour::NotJson
                                ? QByteArray("<html><body>Hello, this is not a browser</body></html>")
                                : listBody();
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=UTF-8\r\n"
                  "Content-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

QByteArray FakeDevTools::listBody() const {
    QJsonArray list;
    for (const Page& page : pages) {
        // A page without socketUrl gets an address on this fake's own port ending in its id, which
        // onPageSocket reads back as the page id.
        const QString socket =
            page.socketUrl.isEmpty()
                ? QStringLiteral("ws://127.0.0.1:%1/devtools/page/%2").arg(port()).arg(page.id)
                : page.socketUrl;
        list.append(QJsonObject{{QStringLiteral("id"), page.id},
                                {QStringLiteral("type"), page.type},
                                {QStringLiteral("title"), page.id},
                                {QStringLiteral("url"), page.address},
                                {QStringLiteral("webSocketDebuggerUrl"), socket}});
    }
    return QJsonDocument(list).toJson();
}

void FakeDevTools::onPageSocket() {
    while (QWebSocket* socket = m_sockets.nextPendingConnection()) {
        socket->setParent(this);
        // The page id is the last path segment of the URL the client opened.
        const QString id = socket->requestUrl().path().section(QLatin1Char('/'), -1);
        pagesOpened << id;
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket, id](const QString& message) {
                    const QJsonObject request = QJsonDocument::fromJson(message.toUtf8()).object();
                    const QJsonObject params = request.value(QLatin1String("params")).toObject();
                    methodsAsked << request.value(QLatin1String("method")).toString();
                    expressions << params.value(QLatin1String("expression")).toString();
                    // HangPages still records the method and expression before staying silent.
                    if (behaviour == Behaviour::HangPages)
                        return;
                    QString html;
                    // An unknown id gives an empty string; with duplicate ids the last page wins.
                    for (const Page& page : pages) {
                        if (page.id == id)
                            html = page.html;
                    }
                    const QJsonObject value{{QStringLiteral("type"), QStringLiteral("string")},
                                            {QStringLiteral("value"), html}};
                    // The answer echoes the request id and nests the string value under
                    // result.result.
                    const QJsonObject answer{
                        {QStringLiteral("id"), request.value(QLatin1String("id"))},
                        {QStringLiteral("result"), QJsonObject{{QStringLiteral("result"), value}}}};
                    socket->sendTextMessage(
                        QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
                });
    }
}
