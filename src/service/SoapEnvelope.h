#pragma once

#include "service/SoapElement.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// SOAP 1.1 messages of the wrapped document/literal shape: the body holds one element named
// after the operation, in the target namespace, with one child per parameter; the answer's body
// holds the operation's name + "Response" with one element named the operation + "Result".
// Everything is written and read with the XML stream classes, so every value is escaped.
class SoapEnvelope {
public:
    using Parameters = QList<QPair<QString, QString>>;

    // The request document, UTF-8.
    static QByteArray request(const QString& targetNamespace, const QString& operation,
                              const Parameters& parameters);

    struct Answer {
        bool ok = false;
        QString error; // why the answer could not be used (a fault's text, malformed XML, ...)
        SoapElement result; // the "...Result" element
    };
    // Reads an answer to the operation. Elements are matched by local name, whatever their
    // prefix or namespace; a SOAP fault, malformed XML or a missing result is an error.
    static Answer answer(const QByteArray& document, const QString& operation);
};
