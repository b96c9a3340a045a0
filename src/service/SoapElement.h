#pragma once

#include <QList>
#include <QString>

// One element of a SOAP answer, by local name: its text and its child elements in order.
struct SoapElement {
    QString name;
    QString text;
    QList<SoapElement> children;

    // The first child of that local name, or null.
    const SoapElement* child(const QString& childName) const {
        for (const SoapElement& element : children) {
            if (element.name == childName)
                return &element;
        }
        return nullptr;
    }
};
