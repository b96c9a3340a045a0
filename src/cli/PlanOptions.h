#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The options of one `plan` subcommand: flags that take a value ("--members 1000"), plain
// flags ("--json"), and the notes and errors met while reading them. A value out of range is
// held to the range with a note on standard error, as the page holds its fields; a value that is
// not a number at all is an error.
class PlanOptions {
public:
    PlanOptions(const QStringList& arguments, const QStringList& valueFlags,
                const QStringList& plainFlags);

    // Empty when the arguments were understood.
    QString error() const { return m_error; }
    bool has(const QString& flag) const { return m_values.contains(flag); }
    QString value(const QString& flag) const { return m_values.value(flag); }

    // The flag's value as a whole number held to [min, max] (noted when held); nothing when the
    // flag is absent; an error when it is not a number.
    std::optional<qint64> integer(const QString& flag, qint64 min, qint64 max);
    // "S/U/C/M": four whole numbers, each held to [min, max].
    std::optional<std::array<qint64, 4>> quad(const QString& flag, qint64 min, qint64 max);

    void note(const QString& text) { m_notes.append(text); }
    void fail(const QString& text);
    // Prints the notes on standard error.
    void printNotes() const;

private:
    qint64 held(const QString& what, qint64 value, qint64 min, qint64 max);
    std::optional<qint64> wholeNumber(const QString& text, qint64 min, qint64 max);

    QMap<QString, QString> m_values;
    QStringList m_notes;
    QString m_error;
};
