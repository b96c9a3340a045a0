#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 playing the message service in tests. Each operation answers
// as scripted (found by its SOAP action); every request is recorded.
class FakeSoapService : public QObject {
    Q_OBJECT
public:
    enum class Behaviour {
        Answer,      // status 200 with the scripted body
        ServerError, // status 500 with a SOAP fault
        Malformed,   // status 200 with text that is not XML
        CutOff,      // a Content-Length larger than the body, then the connection closes
        Oversize,    // a valid answer of more than 1 MB
        Hang,        // reads the request and never answers
    };

    struct Request {
        QString operation; // from the SOAP action, after the target namespace
        QByteArray soapAction;
        QByteArray body;
    };

    FakeSoapService();
    ~FakeSoapService() override;

    // http://127.0.0.1:PORT/lrservice2.asmx
    QString address() const;
    quint16 port() const { return m_server.serverPort(); }

    // The answer element's content (the inside of "...Result") of an operation.
    void answer(const QString& operation, const QByteArray& resultXml);
    void behave(const QString& operation, Behaviour behaviour);
    // Every operation behaves so (unless one is scripted with behave()).
    void behaveForAll(Behaviour behaviour) { m_default = behaviour; }

    QList<Request> requests;
    QStringList operations() const;

    // A full SOAP answer of an operation around its result content.
    static QByteArray envelope(const QString& operation, const QByteArray& resultXml);

Q_SIGNALS:
    void requestReceived(const QString& operation);

private:
    void accept();
    void readFrom(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Request& request);

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QHash<QString, QByteArray> m_answers;
    QHash<QString, Behaviour> m_behaviours;
    Behaviour m_default = Behaviour::Answer;
};
