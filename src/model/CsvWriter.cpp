/*
 * Builds CSV text in memory one row at a time. Each field goes through encode, which first puts an
 * apostrophe before a text field that starts like a formula and then quotes the field when it
 * needs it. utf8 converts the whole text at the end, with a byte-order mark only when asked for.
 */
#include "model/CsvWriter.h"

#include <QRegularExpression>

#include <utility>

CsvWriter::CsvWriter(QChar separator, QString lineEnd)
    : m_separator(separator), m_lineEnd(std::move(lineEnd)) {}

void CsvWriter::addRow(const QList<Field>& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // The separator goes only between fields, so a row of three fields gets two separators and
        // an empty list gives just the line end.
        if (i > 0)
            m_text += m_separator;
        m_text += encode(fields.at(i));
    }
    m_text += m_lineEnd;
}

void CsvWriter::addTextRow(const QStringList& texts) {
    QList<Field> fields;
    fields.reserve(texts.size());
    for (const QString& text : texts)
        fields.append({text, true});
    addRow(fields);
}

QByteArray CsvWriter::utf8(bool byteOrderMark) const {
    QByteArray bytes;
    if (byteOrderMark)
        bytes = QByteArrayLiteral("\xEF\xBB\xBF");
    return bytes + m_text.toUtf8();
}

bool CsvWriter::startsLikeFormula(const QString& text) {
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
           first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r');
}

bool CsvWriter::looksLikeNumber(const QString& text) {
    // Digits before the point, after it, or both; a sign alone or a lone point is text.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d{1,3}(,\\d{3})+|\\d+)(\\.\\d+)?%?$|^[+-]?\\.\\d+%?$"));
    // For example "1,234.5%" and "-.5" match, while "1234,5", "+" and "." do not.
    return number.match(text).hasMatch();
}

QString CsvWriter::encode(const Field& field) const {
    QString text = field.text;
    // The guard comes before the quoting test, so "=A1,B1" becomes "'=A1,B1" and is then quoted
    // whole; number fields keep their leading minus.
    if (field.isText && startsLikeFormula(text))
        text.prepend(QLatin1Char('\''));
    const bool quote = text.contains(m_separator) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote)
        return text;
    // Quotes are doubled only after the test, so say "x" is written as "say ""x""".
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}
