/*
 * Writes SOAP requests with QXmlStreamWriter and reads answers into a SoapElement tree. answer()
 * skips to the first start element and lets TreeReader copy that element and everything under it
 * recursively. It then drains the rest of the document for errors. Finally it walks Envelope,
 * Body, and either Fault or the operation's Response and Result, by local name.
 */
#include "service/SoapEnvelope.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString EnvelopeNamespace = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// Deeper answers are not of this service; the limit also keeps the reader's recursion small.
constexpr int MaximumDepth = 32;

// Holds the stream shared by every level of the recursion, and the first error met; whenever
// read() returns false, error is set.
struct TreeReader {
    QXmlStreamReader& xml;
    QString error;

    // Reads the element whose start the reader is on, up to its end.
    bool read(SoapElement& element, int depth) {
        if (depth > MaximumDepth) {
            error = QStringLiteral("the answer is nested too deeply");
            return false;
        }
        element.name = xml.name().toString();
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement: {
                element.children.append(SoapElement());
                if (!read(element.children.last(), depth + 1))
                    return false;
                break;
            }
            case QXmlStreamReader::Characters:
                // Text is appended, so character data split into pieces arrives whole; whitespace
                // between child elements lands here too.
                element.text += xml.text();
                break;
            case QXmlStreamReader::EndElement:
                return true;
            // A document type or an entity reference ends the read with an error instead of being
            // passed over.
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                error = QStringLiteral("the answer declares a document type");
                return false;
            default:
                break;
            }
        }
        // Input that runs out before the element's end tag is an error even when the reader
        // reports none.
        error = xml.hasError() ? xml.errorString() : QStringLiteral("the answer ends too early");
        return false;
    }
};

QString faultText(const SoapElement& fault) {
    const SoapElement* text = fault.child(QStringLiteral("faultstring"));
    return QStringLiteral("the service reported a fault: %1")
        .arg(text ? text->text.trimmed() : QStringLiteral("(no reason given)"));
}

} // namespace

QByteArray SoapEnvelope::request(const QString& targetNamespace, const QString& operation,
                                 const Parameters& parameters) {
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.writeStartDocument();
    xml.writeNamespace(EnvelopeNamespace, QStringLiteral("soap"));
    xml.writeStartElement(EnvelopeNamespace, QStringLiteral("Envelope"));
    xml.writeStartElement(EnvelopeNamespace, QStringLiteral("Body"));
    // The operation and its parameters take the target namespace as default, so they are written
    // without a prefix.
    xml.writeDefaultNamespace(targetNamespace);
    xml.writeStartElement(targetNamespace, operation);
    for (const auto& [name, value] : parameters)
        xml.writeTextElement(targetNamespace, name, value);
    // Closes every element still open: the operation, Body and Envelope.
    xml.writeEndDocument();
    return document;
}

SoapEnvelope::Answer SoapEnvelope::answer(const QByteArray& document, const QString& operation) {
    Answer answer;
    QXmlStreamReader xml(document);
    SoapElement envelope;
    TreeReader reader{xml, {}};
    // Only a DTD is refused before the root; comments and processing instructions are skipped.
    while (!xml.atEnd() && !xml.isStartElement()) {
        if (xml.readNext() == QXmlStreamReader::DTD) {
            answer.error = QStringLiteral("the answer declares a document type");
            return answer;
        }
    }
    if (!xml.isStartElement()) {
        answer.error = xml.hasError() ? xml.errorString() : QStringLiteral("the answer is empty");
        return answer;
    }
    if (!reader.read(envelope, 0)) {
        answer.error = reader.error;
        return answer;
    }
    // The rest is read so that malformed content after the root still fails the answer; a
    // premature-end error alone is let through.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        answer.error = xml.errorString();
        return answer;
    }
    const SoapElement* body = envelope.name == QLatin1String("Envelope")
                                  ? envelope.child(QStringLiteral("Body"))
                                  : nullptr;
    if (!body) {
        answer.error = QStringLiteral("the answer is not a SOAP envelope");
        return answer;
    }
    if (const SoapElement* fault = body->child(QStringLiteral("Fault"))) {
        answer.error = faultText(*fault);
        return answer;
    }
    // For an operation "X" this looks for XResponse and, inside it, XResult.
    const SoapElement* response = body->child(operation + QLatin1String("Response"));
    const SoapElement* result =
        response ? response->child(operation + QLatin1String("Result")) : nullptr;
    if (!result) {
        answer.error = QStringLiteral("the answer holds no %1Result").arg(operation);
        return answer;
    }
    answer.result = *result;
    answer.ok = true;
    return answer;
}
