/*
 * Builds the message service's three SOAP calls and turns their answers into program records. Each
 * operation goes through call, which hands the operation name, its named text parameters and the
 * service namespace to a new SoapCall owned by the given parent. The static readers work on the
 * answer's result element. integerOf and textOf accept a missing child. A reader returns nothing
 * as soon as a required number is missing or is not a number.
 */
#include "service/LRService2Soap.h"

#include "service/SoapCall.h"

#include <QUrl>

const QString LRService2Soap::TargetNamespace = QStringLiteral("urn:longroom:lrservice2/");

namespace {

// A missing element and text that toInt cannot read both give nothing. The text is trimmed first,
// so " 42\n" gives 42, while "4.2" and "" give nothing.
std::optional<int> integerOf(const SoapElement* element) {
    if (!element)
        return std::nullopt;
    bool ok = false;
    const int value = element->text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A missing element gives an empty string, so an optional text field never rejects a record.
QString textOf(const SoapElement* element) {
    return element ? element->text : QString();
}

std::optional<MessageData> readMessage(const SoapElement& record) {
    // A record without a numeric Msg_ID is rejected, and readMessages then rejects the whole list.
    const std::optional<int> id = integerOf(record.child(QStringLiteral("Msg_ID")));
    if (!id)
        return std::nullopt;
    MessageData message;
    message.Msg_ID = *id;
    message.Msg_Hdr = textOf(record.child(QStringLiteral("Msg_Hdr")));
    message.Msg_Date = textOf(record.child(QStringLiteral("Msg_Date")));
    // A message without a type is still a message; a type that is not a number is not.
    if (const SoapElement* type = record.child(QStringLiteral("Msg_Type"))) {
        const std::optional<int> value = integerOf(type);
        if (!value)
            return std::nullopt;
        message.Msg_Type = *value;
    }
    message.Msg_Desc = textOf(record.child(QStringLiteral("Msg_Desc")));
    return message;
}

} // namespace

LRService2Soap::LRService2Soap(QNetworkAccessManager& network, const QUrl& endpoint)
    : m_network(network), m_endpoint(endpoint) {}

// The numeric team identifier and lastDate are sent as decimal text.
SoapCall* LRService2Soap::HelloSystem(const ServiceIdentity& identity, qint64 lastDate,
                                      QObject* parent) {
    return call(QStringLiteral("HelloSystem"),
                {{QStringLiteral("Team_ID"), QString::number(identity.teamId)},
                 {QStringLiteral("Team_Name"), identity.teamName},
                 {QStringLiteral("Team_Mgr"), identity.manager},
                 {QStringLiteral("Version"), identity.version},
                 {QStringLiteral("LastDate"), QString::number(lastDate)}},
                parent);
}

SoapCall* LRService2Soap::GetMessages(qint64 lastDate, QObject* parent) {
    return call(QStringLiteral("GetMessages"),
                {{QStringLiteral("LastDate"), QString::number(lastDate)}}, parent);
}

SoapCall* LRService2Soap::Current_Version(const QString& version, QObject* parent) {
    return call(QStringLiteral("Current_Version"), {{QStringLiteral("Version"), version}}, parent);
}

SoapCall* LRService2Soap::call(const QString& operation,
                               const SoapEnvelope::Parameters& parameters, QObject* parent) {
    return new SoapCall(m_network, m_endpoint, TargetNamespace, operation, parameters, parent);
}

std::optional<int> LRService2Soap::readInteger(const SoapElement& result) {
    return integerOf(&result);
}

std::optional<QList<MessageData>> LRService2Soap::readMessages(const SoapElement& result) {
    QList<MessageData> messages;
    // Only children named MessageData count and others are skipped, so a result with none gives an
    // empty list rather than nothing.
    for (const SoapElement& record : result.children) {
        if (record.name != QLatin1String("MessageData"))
            continue;
        const std::optional<MessageData> message = readMessage(record);
        if (!message)
            return std::nullopt;
        messages.append(*message);
    }
    return messages;
}

std::optional<Version_Info> LRService2Soap::readVersion(const SoapElement& result) {
    Version_Info version;
    // The two arrays are kept in the same order: names[i] fills *numbers[i], so the Major element
    // goes into version.Major. All four numbers must be integers, while DateRelease and URL may be
    // absent and then become empty.
    int* const numbers[] = {&version.Major, &version.Minor, &version.Release, &version.Build};
    const char* const names[] = {"Major", "Minor", "Release", "Build"};
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> value = integerOf(result.child(QLatin1String(names[i])));
        if (!value)
            return std::nullopt;
        *numbers[i] = *value;
    }
    version.DateRelease = textOf(result.child(QStringLiteral("DateRelease")));
    version.URL = textOf(result.child(QStringLiteral("URL")));
    return version;
}
