#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reads comma- or tab-separated text the way a spreadsheet does (RFC 4180): quoted fields may
// hold separators, doubled quotes and line breaks; a row ends at CRLF or a lone LF. The tests
// read back what the program writes with it, so a field is compared as a spreadsheet sees it.
// Text that breaks the rules (a quote inside an unquoted field, an unclosed quote) sets ok to
// false.
struct CsvReadResult {
    QList<QStringList> rows;
    bool ok = true;
};

inline CsvReadResult readCsv(const QString& text, QChar separator = QLatin1Char(',')) {
    CsvReadResult result;
    QStringList row;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    const auto endField = [&] {
        row << field;
        field.clear();
        fieldStarted = false;
    };
    const auto endRow = [&] {
        endField();
        result.rows << row;
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != QLatin1Char('"')) {
                field += c;
            } else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else {
                quoted = false;
                // Only a separator or a line end may follow a closing quote.
                if (i + 1 < text.size() && text.at(i + 1) != separator &&
                    text.at(i + 1) != QLatin1Char('\r') && text.at(i + 1) != QLatin1Char('\n'))
                    result.ok = false;
            }
        } else if (c == QLatin1Char('"')) {
            if (fieldStarted || !field.isEmpty())
                result.ok = false;
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            endField();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            endRow();
            ++i;
        } else if (c == QLatin1Char('\n')) {
            endRow();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted)
        result.ok = false;
    if (fieldStarted || !field.isEmpty() || !row.isEmpty())
        endRow();
    return result;
}
