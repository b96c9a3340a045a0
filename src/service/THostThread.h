#pragma once

#include "service/MessageExchange.h"
#include "service/ServiceRecords.h"

#include <QString>
#include <QThread>

#include <atomic>

class Clock;

// The background thread of the message service: on a database connection of its own it runs one
// exchange (MessageExchange) in its own event loop, so that the user interface never waits for
// the network. When the exchange has ended, successfully or not, it emits exchangeEnded() and
// then sets its "done" flag. stop() ends it promptly, even in the middle of a request.
class THostThread : public QThread {
    Q_OBJECT
public:
    // The connection waits this long for a lock of the user-interface thread before the
    // exchange gives up (and tries again at the next start): stopping never waits long.
    static constexpr int BusyTimeoutMs = 250;

    THostThread(const QString& databasePath, const Clock& clock, QObject* parent = nullptr);
    ~THostThread() override;

    // Set before start().
    void setIdentity(const ServiceIdentity& identity) { m_identity = identity; }
    void setFrequency(int frequency) { m_frequency = frequency; }

    // Tells the thread to end; it ends once its event loop sees it. Call wait() after it.
    void stop();

    bool done() const { return m_done.load(std::memory_order_acquire); }
    // How the exchange ended; read once done() is true.
    MessageExchange::Outcome outcome() const { return m_outcome; }
    QString reason() const { return m_reason; }

Q_SIGNALS:
    // Emitted from the thread; a receiver on the user-interface thread gets it queued.
    void exchangeEnded();

protected:
    void run() override;

private:
    void runExchange();

    QString m_databasePath;
    const Clock& m_clock;
    ServiceIdentity m_identity;
    int m_frequency = 0;
    std::atomic<bool> m_done{false};
    MessageExchange::Outcome m_outcome = MessageExchange::Outcome::Running;
    QString m_reason;
};
