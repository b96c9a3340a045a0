#pragma once

#include "service/ServiceRecords.h"
#include "service/SoapElement.h"
#include "service/SoapEnvelope.h"

#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QObject;

class SoapCall;

// The operations of the message service that the program calls, and the reading of their
// results. The service's target namespace is TargetNamespace; the SOAP action of an operation is
// that namespace followed by the operation's name.
class LRService2Soap {
public:
    static const QString TargetNamespace;

    LRService2Soap(QNetworkAccessManager& network, const QUrl& endpoint);

    // Each call starts at once; the caller owns the call (parent) and reads its answer with the
    // matching reader below.
    SoapCall* HelloSystem(const ServiceIdentity& identity, qint64 lastDate, QObject* parent);
    SoapCall* GetMessages(qint64 lastDate, QObject* parent);
    SoapCall* Current_Version(const QString& version, QObject* parent);

    // The results, or nothing when the result is not of the documented form.
    static std::optional<int> readInteger(const SoapElement& result);
    static std::optional<QList<MessageData>> readMessages(const SoapElement& result);
    static std::optional<Version_Info> readVersion(const SoapElement& result);

private:
    SoapCall* call(const QString& operation, const SoapEnvelope::Parameters& parameters,
                   QObject* parent);

    QNetworkAccessManager& m_network;
    QUrl m_endpoint;
};
