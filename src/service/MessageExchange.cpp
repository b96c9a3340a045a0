/*
 * Drives one exchange with the message service as a chain of asynchronous calls. start calls
 * prepare, which reads the address and the stored Last_Date and builds the network manager and
 * LRService2Soap; prepare may end the exchange before any request is sent. callService then issues
 * each call and, when its answer is ok, runs the next handler: helloAnswered, then
 * messagesAnswered when the service reports messages, then askVersion and versionAnswered. Each
 * handler stores its data through MessageStore before moving on. Every end goes through finish,
 * which keeps only the first outcome.
 */
#include "service/MessageExchange.h"

#include "core/Clock.h"
#include "service/ServiceAddress.h"
#include "service/ServiceSchedule.h"
#include "service/SoapCall.h"
#include "storage/DbError.h"
#include "storage/SettingsStore.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>

namespace {

bool isLoopback(const QUrl& url) {
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    return QHostAddress(url.host()).isLoopback();
}

} // namespace

MessageExchange::MessageExchange(DbConnection& connection, const Clock& clock,
                                 const ServiceIdentity& identity, QObject* parent)
    : QObject(parent), m_connection(connection), m_clock(clock), m_identity(identity),
      m_store(connection) {}

// A request still under way is aborted here. The calls go before the network manager (all are
// children), since a reply must not outlive the manager it came from.
MessageExchange::~MessageExchange() {
    qDeleteAll(findChildren<SoapCall*>(Qt::FindDirectChildrenOnly));
}

void MessageExchange::start() {
    if (!prepare())
        return;
    callService(m_service->HelloSystem(m_identity, m_lastDate, this),
                &MessageExchange::helloAnswered);
}

// The reads sit inside try because they throw DbError. An address given with setAddress wins over
// the stored one.
bool MessageExchange::prepare() {
    QString address;
    QString lastDate;
    try {
        SettingsStore settings(m_connection);
        address = m_address ? *m_address : settings.text(SettingsKeys::ServiceAddress);
        lastDate = m_store.lastDateText();
    } catch (const DbError& error) {
        finish(Outcome::Failed, QStringLiteral("the settings could not be read: %1").arg(error.message()));
        return false;
    }
    if (address.trimmed().isEmpty()) {
        finish(Outcome::NoAddress, QStringLiteral("no message service address is set"));
        return false;
    }
    const QUrl endpoint = ServiceAddress::webUrl(address);
    if (!endpoint.isValid()) {
        finish(Outcome::Failed,
               QStringLiteral("the message service address is not an http or https address: %1")
                   .arg(address));
        return false;
    }
    const QDateTime now = m_clock.now();
    // m_startTime is the moment stored as Last_Date once messages are handled. m_lastDate is what
    // ServiceSchedule derives from the stored text and this moment, and it is what HelloSystem and
    // GetMessages send.
    m_startTime = now.toSecsSinceEpoch();
    m_lastDate = ServiceSchedule::lastDate(lastDate, now);
    // Without setFrequency this check is skipped, so the exchange always runs.
    if (m_frequency && !ServiceSchedule::due(*m_frequency, m_lastDate, m_startTime)) {
        finish(Outcome::NotDue, QStringLiteral("the message service is not due yet"));
        return false;
    }
    // The manager is a child of this object, so it is deleted with it, after the calls the
    // destructor deletes first.
    m_network = new QNetworkAccessManager(this);
    // A proxy of the environment has no business with a service on this machine.
    if (isLoopback(endpoint))
        m_network->setProxy(QNetworkProxy::NoProxy);
    m_service = std::make_unique<LRService2Soap>(*m_network, endpoint);
    return true;
}

void MessageExchange::callService(SoapCall* call,
                                  void (MessageExchange::*next)(const SoapElement&)) {
    m_call = call;
    // deleteLater keeps call alive until control returns to the event loop, so call->operation()
    // can still name it in the failure message below.
    connect(call, &SoapCall::finished, this, [this, call, next](const SoapEnvelope::Answer& answer) {
        call->deleteLater();
        if (!answer.ok)
            return finish(Outcome::Failed,
                          QStringLiteral("%1 failed: %2").arg(call->operation(), answer.error));
        (this->*next)(answer.result);
    });
}

void MessageExchange::helloAnswered(const SoapElement& result) {
    const std::optional<int> hello = LRService2Soap::readInteger(result);
    if (!hello)
        return finish(Outcome::Failed, QStringLiteral("HelloSystem answered no number"));
    // Any count of 1 or more fetches messages. A count of 0 or below skips GetMessages but still
    // moves Last_Date on before the version is asked.
    if (*hello >= 1)
        return callService(m_service->GetMessages(m_lastDate, this),
                           &MessageExchange::messagesAnswered);
    if (!m_store.storeLastDate(m_startTime))
        return finish(Outcome::Failed, m_store.error());
    askVersion();
}

void MessageExchange::messagesAnswered(const SoapElement& result) {
    const std::optional<QList<MessageData>> messages = LRService2Soap::readMessages(result);
    if (!messages)
        return finish(Outcome::Failed, QStringLiteral("GetMessages answered malformed messages"));
    // Messages and Last_Date are stored together, so after a failure here the same messages are
    // asked for again next time.
    if (!m_store.storeMessages(*messages, m_startTime))
        return finish(Outcome::Failed,
                      QStringLiteral("the messages could not be stored: %1").arg(m_store.error()));
    askVersion();
}

void MessageExchange::askVersion() {
    callService(m_service->Current_Version(m_identity.version, this),
                &MessageExchange::versionAnswered);
}

void MessageExchange::versionAnswered(const SoapElement& result) {
    const std::optional<Version_Info> version = LRService2Soap::readVersion(result);
    if (!version)
        return finish(Outcome::Failed, QStringLiteral("Current_Version answered a malformed version"));
    if (!m_store.storeVersion(*version))
        return finish(Outcome::Failed,
                      QStringLiteral("the version could not be stored: %1").arg(m_store.error()));
    finish(Outcome::Completed);
}

void MessageExchange::finish(Outcome outcome, const QString& reason) {
    // Later outcomes are dropped, so finished is emitted at most once per object, even if start is
    // called again.
    if (m_outcome != Outcome::Running)
        return;
    m_outcome = outcome;
    m_reason = reason;
    Q_EMIT finished(outcome);
}
