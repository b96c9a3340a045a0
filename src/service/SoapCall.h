#pragma once

#include "service/SoapEnvelope.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One SOAP request over HTTP(S): posts the envelope, waits a few seconds at most, drops an answer
// above the size limit, and reports the read answer once through finished().
class SoapCall : public QObject {
    Q_OBJECT
public:
    // An answer larger than this is not of this service.
    static constexpr qint64 MaximumAnswerBytes = 1024 * 1024;
    // The request ends when nothing arrives for this long.
    static constexpr int TimeoutMs = 8000;

    SoapCall(QNetworkAccessManager& network, const QUrl& endpoint, const QString& targetNamespace,
             const QString& operation, const SoapEnvelope::Parameters& parameters,
             QObject* parent = nullptr);
    ~SoapCall() override;

    QString operation() const { return m_operation; }

Q_SIGNALS:
    void finished(const SoapEnvelope::Answer& answer);

private:
    void checkSize();
    void replyFinished();
    void fail(const QString& reason);

    QString m_operation;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    bool m_done = false;
};
