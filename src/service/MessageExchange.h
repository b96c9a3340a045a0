#pragma once

#include "service/LRService2Soap.h"
#include "service/MessageStore.h"
#include "service/ServiceRecords.h"
#include "service/SoapEnvelope.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class Clock;
class DbConnection;
class QNetworkAccessManager;
class SoapCall;

// One exchange with the message service, run by the events of the thread it lives on:
// HelloSystem, then GetMessages when the service has messages for the team, then
// Current_Version. What arrives is stored as it arrives (MessageStore). Nothing is sent while no
// service address is set. Any failure ends the exchange silently with its reason; the step that
// failed stores nothing.
class MessageExchange : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Running,
        Completed,
        NoAddress, // the user has not set a service address: nothing was sent
        NotDue,    // the check frequency says not yet: nothing was sent
        Failed,    // the reason says why; the step that failed stored nothing
    };

    MessageExchange(DbConnection& connection, const Clock& clock, const ServiceIdentity& identity,
                    QObject* parent = nullptr);
    ~MessageExchange() override;

    // Uses this address instead of the stored "ServiceAddress".
    void setAddress(const QString& address) { m_address = address; }
    // Applies the check frequency ("Updates"); without it the exchange always runs.
    void setFrequency(int frequency) { m_frequency = frequency; }

    // Starts the exchange; finished() follows, at once when nothing is to be sent.
    void start();

    Outcome outcome() const { return m_outcome; }
    QString reason() const { return m_reason; }

Q_SIGNALS:
    void finished(MessageExchange::Outcome outcome);

private:
    bool prepare();
    void callService(SoapCall* call, void (MessageExchange::*next)(const SoapElement&));
    void helloAnswered(const SoapElement& result);
    void messagesAnswered(const SoapElement& result);
    void versionAnswered(const SoapElement& result);
    void askVersion();
    void finish(Outcome outcome, const QString& reason = QString());

    DbConnection& m_connection;
    const Clock& m_clock;
    ServiceIdentity m_identity;
    MessageStore m_store;
    std::optional<QString> m_address;
    std::optional<int> m_frequency;
    QNetworkAccessManager* m_network = nullptr;
    std::unique_ptr<LRService2Soap> m_service;
    QPointer<SoapCall> m_call;
    qint64 m_lastDate = 0;
    qint64 m_startTime = 0;
    Outcome m_outcome = Outcome::Running;
    QString m_reason;
};
