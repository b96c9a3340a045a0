#pragma once

#include <QString>

#include <variant>
#include <vector>

class DbStatement;

// A statement text built in pieces, with the value of each "?" mark kept beside it in the order
// the marks appear, so that no outside value is ever pasted into the text.
class BoundSql {
public:
    using Value = std::variant<qint64, QString>;

    BoundSql& add(const QString& text);
    // A piece holding one "?" mark and its value.
    BoundSql& add(const QString& text, Value value);
    BoundSql& add(const BoundSql& other);

    const QString& text() const { return m_text; }
    // Binds every value to its mark, from the first.
    void bindTo(DbStatement& statement) const;

private:
    QString m_text;
    std::vector<Value> m_values;
};
