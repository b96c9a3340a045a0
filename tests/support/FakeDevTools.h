#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QWebSocketServer>

// A stand-in for a browser's remote debugging endpoint on 127.0.0.1: the HTTP list of targets
// and, on the same port, one WebSocket per page that answers the evaluation with the page's
// HTML. It records what it was asked, and can misbehave as a broken or stuck browser would.
class FakeDevTools : public QObject {
public:
    enum class Behaviour {
        Answer,    // answers the list and every page
        HangList,  // takes the list request and never answers
        NotJson,   // answers the list with text that is not JSON
        HangPages, // answers the list; the pages never answer
    };

    struct Page {
        QString id;
        QString address;
        QString html;
        // The socket address the list names; empty: ws://127.0.0.1:<port>/devtools/page/<id>.
        QString socketUrl;
        QString type = QStringLiteral("page");
    };

    FakeDevTools();
    int port() const { return m_http.serverPort(); }

    Behaviour behaviour = Behaviour::Answer;
    QList<Page> pages;
    int listRequests = 0;
    QStringList pagesOpened;  // the page ids whose socket was opened
    QStringList methodsAsked; // the method of every message received over a page's socket
    QStringList expressions;  // the expression of every evaluation asked for

private:
    void onConnection();
    void onRequest(QTcpSocket* socket);
    void onPageSocket();
    QByteArray listBody() const;

    QTcpServer m_http;
    QWebSocketServer m_sockets;
};
