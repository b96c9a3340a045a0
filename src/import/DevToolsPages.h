#pragma once

#include "import/BrowserPages.h"

#include <QDeadlineTimer>
#include <QUrl>
#include <functional>

// The pages of a Chromium-family browser (Chromium, Chrome, Edge, Brave) that the user started
// with remote debugging on a loopback port. The HTTP list of targets names the pages; each
// wanted page is then asked, over its own WebSocket, for one evaluation that returns the HTML of
// its body (of the frame named "central" when it has one). Nothing else is sent: no navigation,
// no other script, no input. Only 127.0.0.1 is contacted, whatever the browser's answers name.
//
// The calls wait in a local event loop, so a window that asks keeps painting; one deadline
// covers the whole listing, so a browser that hangs costs at most that long.
class DevToolsPages : public BrowserPages {
public:
    static constexpr int DefaultPort = 9222;
    static constexpr int DefaultTimeoutMs = 5000;
    // The port is asked for at each listing, so a changed setting takes effect at once.
    using PortSource = std::function<int()>;

    explicit DevToolsPages(PortSource port, int timeoutMs = DefaultTimeoutMs);
    explicit DevToolsPages(int port, int timeoutMs = DefaultTimeoutMs);

    QList<Page> OpenPages(const QString& addressPart) override;
    QString Failure() const override { return m_failure; }
    // How long one listing may take in all.
    void SetTimeoutMs(int timeoutMs) { m_timeoutMs = timeoutMs; }

    // The one expression evaluated in each page.
    static QString PageExpression();
    // A port a browser can listen on; anything else falls back to DefaultPort.
    static int ValidPort(int port);

private:
    struct Target {
        QString address;
        QUrl socket;
    };

    bool ListTargets(int port, const QDeadlineTimer& deadline, QList<Target>& targets);
    bool ParseTargets(const QByteArray& body, int port, QList<Target>& targets);
    QList<Page> ReadPages(const QList<Target>& targets, const QDeadlineTimer& deadline,
                          bool& timedOut);

    PortSource m_port;
    int m_timeoutMs;
    QString m_failure;
};
