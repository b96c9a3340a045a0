#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Writes rows of fields as comma- or tab-separated text that spreadsheets read back cell for
// cell (RFC 4180):
//
// - a field holding the separator, a quote or a line break is put in quotes, its quotes doubled;
// - every row ends with the chosen line end (CRLF for files);
// - a text field (a name, a note) that begins with a character a spreadsheet takes as the start
//   of a formula (=, +, -, @, a tab or a carriage return) is written behind an apostrophe, so
//   opening the file never runs it. Numbers are written as they are, a minus sign included.
//
// The text is UTF-8; a byte-order mark goes in front only when asked for, for spreadsheets that
// guess the encoding without one.
class CsvWriter {
public:
    struct Field {
        QString text;
        bool isText = true;
    };

    explicit CsvWriter(QChar separator = QLatin1Char(','),
                       QString lineEnd = QStringLiteral("\r\n"));

    void addRow(const QList<Field>& fields);
    // A row of text fields (a header row).
    void addTextRow(const QStringList& texts);

    const QString& text() const { return m_text; }
    QByteArray utf8(bool byteOrderMark = false) const;

    // One field as it is written, quoted and guarded as needed.
    QString encode(const Field& field) const;
    // True when a spreadsheet would run a text field beginning like this one.
    static bool startsLikeFormula(const QString& text);
    // True for a number as a table shows it: an optional sign, digits with an optional decimal
    // point and thousands separators, an optional trailing percent sign.
    static bool looksLikeNumber(const QString& text);

private:
    QChar m_separator;
    QString m_lineEnd;
    QString m_text;
};
