/*
 * Builds statement text piece by piece and keeps each bound value in the order its mark was added,
 * so that bindTo can hand the values to a statement by position.
 */
#include "model/BoundSql.h"

#include "storage/DbStatement.h"

BoundSql& BoundSql::add(const QString& text) {
    m_text += text;
    return *this;
}

BoundSql& BoundSql::add(const QString& text, Value value) {
    m_text += text;
    m_values.push_back(std::move(value));
    return *this;
}

BoundSql& BoundSql::add(const BoundSql& other) {
    m_text += other.m_text;
    m_values.insert(m_values.end(), other.m_values.begin(), other.m_values.end());
    return *this;
}

void BoundSql::bindTo(DbStatement& statement) const {
    int index = 1;
    // The index starts at 1 and grows by one per value, so the n-th value goes to the n-th mark;
    // std::visit picks the bind overload for qint64 or QString.
    for (const Value& value : m_values)
        std::visit([&](const auto& v) { statement.bind(index++, v); }, value);
}
