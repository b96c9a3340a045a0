#pragma once

#include "import/THtmlParameter.h"

#include <QStringView>

// One token of a page: a tag (what stood between "<" and ">") or a run of text.
//
// Tokens are owned by the THyperParse that produced them and are borrowed by the importers:
// every text a token returns is a view into the parser's buffers, valid until the parser runs
// again or is destroyed. This keeps tokenizing free of per-token allocations.
class THtmlInfo {
public:
    bool IsTag() const { return m_isTag; }
    // For a tag its first word in upper case ("TD", "/TD", "BR/", "!--"); empty for text.
    QStringView TagName() const { return {m_name, m_nameLength}; }
    // For a tag the characters between the brackets; for text the decoded characters.
    QStringView Text() const { return {m_text, m_textLength}; }

    int ParamCount() const { return m_paramCount; }
    // A copy of the attribute at a zero-based index (empty when out of range).
    THtmlParameter GetParam(int index) const;
    // The parts of one attribute without copying (empty when out of range).
    QStringView ParamFull(int index) const;
    QStringView ParamName(int index) const;
    QStringView ParamValueAt(int index) const;

    // The Value of the first attribute whose Name equals name, ignoring the case of A to Z;
    // empty when there is none.
    QStringView ParamValue(QStringView name) const;
    QStringView ParamValue(QLatin1String name) const;
    bool HasParam(QStringView name) const;
    bool HasParam(QLatin1String name) const;

    // One attribute as stored by the parser: Name is a prefix of Full, Value may live elsewhere
    // when quotes had to be taken out of its middle.
    struct Param {
        const char16_t* full;
        const char16_t* value;
        int fullLength;
        int nameLength;
        int valueLength;
    };

private:
    friend class THyperParse;
    int findParam(QStringView name) const;
    int findParam(QLatin1String name) const;

    const char16_t* m_text = nullptr;
    const char16_t* m_name = nullptr;
    const Param* m_params = nullptr;
    int m_textLength = 0;
    int m_nameLength = 0;
    int m_paramCount = 0;
    int m_firstParam = 0; // index into the parser's attribute list until the run is complete
    bool m_isTag = false;
};
