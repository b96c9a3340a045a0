/*
 * Runs one message exchange on a database connection opened inside the thread, then records how it
 * ended. stop() sets the interruption flag and quits the event loop. run() emits exchangeEnded
 * only when not interrupted. It sets the done flag only after the outcome and reason are written,
 * so a reader that sees done() also sees both.
 */
#include "service/THostThread.h"

#include "storage/DbConnection.h"

THostThread::THostThread(const QString& databasePath, const Clock& clock, QObject* parent)
    : QThread(parent), m_databasePath(databasePath), m_clock(clock) {}

THostThread::~THostThread() {
    // The thread uses this object's members, so it must have finished before they are destroyed.
    stop();
    wait();
}

void THostThread::stop() {
    requestInterruption();
    quit();
}

void THostThread::run() {
    runExchange();
    if (!isInterruptionRequested())
        Q_EMIT exchangeEnded();
    m_done.store(true, std::memory_order_release);
}

void THostThread::runExchange() {
    DbConnection connection(m_databasePath);
    connection.setBusyTimeout(BusyTimeoutMs);
    if (!connection.open(DbConnection::OpenMode::ExistingOnly)) {
        m_outcome = MessageExchange::Outcome::Failed;
        m_reason = connection.lastError();
        return;
    }
    MessageExchange exchange(connection, m_clock, m_identity);
    exchange.setFrequency(m_frequency);
    // quit() before exec() makes exec() return at once, so an exchange that ends without a
    // request (no address, not due) needs nothing else.
    connect(&exchange, &MessageExchange::finished, &exchange, [this] { quit(); });
    if (!isInterruptionRequested()) {
        exchange.start();
        exec();
    }
    m_outcome = exchange.outcome();
    // Still Running means the loop was quit by stop() before the exchange finished.
    m_reason = exchange.outcome() == MessageExchange::Outcome::Running
                   ? QStringLiteral("stopped")
                   : exchange.reason();
}
