/*
 * Runs a fake SOAP service over raw TCP on localhost. accept watches each connection. readFrom
 * buffers bytes per socket until the head and the declared body have arrived, records the request
 * and signals it. respond then writes an HTTP answer shaped by the behaviour set for that
 * operation. Answers are looked up by the operation named in the SOAPAction header after the
 * target namespace: an operation without a scripted answer gets an empty result element, and one
 * without a scripted behaviour uses the default. Every behaviour but Hang closes the connection
 * after answering.
 */
#include "support/FakeSoapService.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {

// Stripped from SOAPAction to name the operation, and used as the namespace of each response
// element.
const QByteArray Namespace = "urn:longroom:lrservice2/";

// A declaredLength of 0 or more replaces the body size in Content-Length, so a cut-off body can
// still claim its full length.
QByteArray httpAnswer(int status, const QByteArray& body, qint64 declaredLength = -1) {
    const QByteArray reason = status == 200 ? "OK" : "Internal Server Error";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
           QByteArray::number(declaredLength >= 0 ? declaredLength : body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Names match case-insensitively; splitting on LF leaves a trailing CR, which trimmed() drops. An
// absent header gives an empty value.
QByteArray headerValue(const QByteArray& headers, const QByteArray& name) {
    for (const QByteArray& line : headers.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

} // namespace

FakeSoapService::FakeSoapService() {
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &FakeSoapService::accept);
}

FakeSoapService::~FakeSoapService() {
    // Stops accepting new connections before the members are destroyed.
    m_server.close();
}

QString FakeSoapService::address() const {
    return QStringLiteral("http://127.0.0.1:%1/lrservice2.asmx").arg(port());
}

void FakeSoapService::answer(const QString& operation, const QByteArray& resultXml) {
    m_answers.insert(operation, resultXml);
}

void FakeSoapService::behave(const QString& operation, Behaviour behaviour) {
    m_behaviours.insert(operation, behaviour);
}

QStringList FakeSoapService::operations() const {
    QStringList names;
    for (const Request& request : requests)
        names << request.operation;
    return names;
}

QByteArray FakeSoapService::envelope(const QString& operation, const QByteArray& resultXml) {
    const QByteArray name = operation.toUtf8();
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           "<" + name + "Response xmlns=\"" + Namespace + "\"><" + name + "Result>" + resultXml +
           "</" + name + "Result></" + name + "Response></soap:Body></soap:Envelope>";
}

void FakeSoapService::accept() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeSoapService::readFrom(QTcpSocket* socket) {
    // The per-socket buffer keeps partial requests across readyRead calls; operator[] makes an
    // empty one on first use.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QByteArray headers = buffer.left(end);
    // A missing or unreadable Content-Length reads as 0, so the request is complete as soon as the
    // head ends.
    const qint64 length = headerValue(headers, "Content-Length").toLongLong();
    // Example: a head ending at offset 100 with Content-Length 50 needs at least 154 bytes,
    // counting the 4 bytes of the blank line.
    if (buffer.size() - end - 4 < length)
        return;
    Request request;
    request.soapAction = headerValue(headers, "SOAPAction");
    QByteArray action = request.soapAction;
    // Quotes around the action are removed before the namespace prefix is cut, so a quoted action
    // with the prefix and an unquoted one give the same operation.
    action.replace('"', "");
    request.operation = QString::fromUtf8(action.startsWith(Namespace) ? action.mid(Namespace.size())
                                                                       : action);
    request.body = buffer.mid(end + 4, length);
    // A later request on the same connection starts from an empty buffer; any bytes past this body
    // are dropped.
    buffer.clear();
    requests.append(request);
    Q_EMIT requestReceived(request.operation);
    respond(socket, request);
}

void FakeSoapService::respond(QTcpSocket* socket, const Request& request) {
    const QByteArray body = envelope(request.operation, m_answers.value(request.operation));
    switch (m_behaviours.value(request.operation, m_default)) {
    case Behaviour::Answer:
        socket->write(httpAnswer(200, body));
        break;
    case Behaviour::ServerError:
        socket->write(httpAnswer(
            500, "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/"
                 "soap/envelope/\"><soap:Body><soap:Fault><faultcode>soap:Server</faultcode>"
                 "<faultstring>Server was unable to process request.</faultstring></soap:Fault>"
                 "</soap:Body></soap:Envelope>"));
        break;
    case Behaviour::Malformed:
        socket->write(httpAnswer(200, "<html><body>Service Unavailable</body>"));
        break;
    case Behaviour::CutOff:
        // CutOff sends half the envelope under the full length, so the client sees the connection
        // end before the body does.
        socket->write(httpAnswer(200, body.left(body.size() / 2), body.size()));
        break;
    case Behaviour::Oversize: {
        // Padding just over 1 MiB inside the result makes the envelope larger than 1 MiB while it
        // stays valid XML.
        const QByteArray padding(1024 * 1024 + 16, ' ');
        socket->write(httpAnswer(200, envelope(request.operation,
                                               m_answers.value(request.operation) + padding)));
        break;
    }
    case Behaviour::Hang:
        // Returns before flush and disconnect, so the socket stays open with no answer.
        return;
    }
    socket->flush();
    socket->disconnectFromHost();
}
