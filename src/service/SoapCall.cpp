/*
 * Posts one SOAP envelope and turns the HTTP reply into a single finished() signal. The reply's
 * readyRead runs checkSize, which collects the body and stops at the size limit. The reply's
 * finished signal runs replyFinished, which judges status and error and reads the collected body.
 * Every path checks or sets m_done, so finished() is emitted once. fail() disconnects and aborts
 * the reply before it emits.
 */
#include "service/SoapCall.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

SoapCall::SoapCall(QNetworkAccessManager& network, const QUrl& endpoint,
                   const QString& targetNamespace, const QString& operation,
                   const SoapEnvelope::Parameters& parameters, QObject* parent)
    : QObject(parent), m_operation(operation) {
    QNetworkRequest request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("text/xml; charset=utf-8"));
    // SOAP 1.1 names the action as the quoted namespace followed by the operation, both sent as
    // one UTF-8 string.
    request.setRawHeader("SOAPAction",
                         QByteArray('"' + (targetNamespace + operation).toUtf8() + '"'));
    // A redirect could carry the team's details to another host than the one the user named.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(TimeoutMs);
    m_reply = network.post(request, SoapEnvelope::request(targetNamespace, operation, parameters));
    // The reply is a child of this call and is freed with it; m_reply is a QPointer, so it reads
    // null once the reply is gone.
    m_reply->setParent(this);
    connect(m_reply, &QNetworkReply::readyRead, this, &SoapCall::checkSize);
    connect(m_reply, &QNetworkReply::finished, this, &SoapCall::replyFinished);
}

SoapCall::~SoapCall() {
    // Destroying the call mid-request (the thread is stopping) ends the request at once.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void SoapCall::checkSize() {
    if (m_done)
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // A declared length over the limit fails before any body is read; without that header, the
    // bytes collected so far are checked as they arrive.
    if (length.isValid() && length.toLongLong() > MaximumAnswerBytes)
        return fail(QStringLiteral("the answer is larger than 1 MB"));
    m_body += m_reply->readAll();
    if (m_body.size() > MaximumAnswerBytes)
        fail(QStringLiteral("the answer is larger than 1 MB"));
}

void SoapCall::replyFinished() {
    if (m_done)
        return;
    // Reads whatever arrived after the last readyRead; that read can itself fail and set m_done.
    checkSize();
    if (m_done)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = m_reply->error();
    // A SOAP fault comes with status 500; its text says more than the status does.
    if (status == 500 && !m_body.isEmpty()) {
        const SoapEnvelope::Answer answer = SoapEnvelope::answer(m_body, m_operation);
        // Only a fault's own text replaces the status. A 500 whose body is not a readable fault
        // falls through to the network error below.
        if (!answer.ok && answer.error.startsWith(QLatin1String("the service reported")))
            return fail(answer.error);
    }
    if (error != QNetworkReply::NoError)
        return fail(m_reply->errorString());
    if (status != 200)
        return fail(QStringLiteral("the service answered with HTTP status %1").arg(status));
    m_done = true;
    Q_EMIT finished(SoapEnvelope::answer(m_body, m_operation));
}

void SoapCall::fail(const QString& reason) {
    m_done = true;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    SoapEnvelope::Answer answer;
    answer.error = reason;
    Q_EMIT finished(answer);
}
