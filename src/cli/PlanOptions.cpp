#include "cli/PlanOptions.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdio>

// Parses a subcommand's arguments in one pass into flag/value pairs, and converts values only on
// request. integer() and quad() check the text with wholeNumber() and hold it to its range with
// held(). Each adjustment records a note, and text that is not a whole number records an error.
// Only the first error is kept, so a caller can read several flags and check error() once at the
// end. Notes pile up until printNotes() writes them.
PlanOptions::PlanOptions(const QStringList& arguments, const QStringList& valueFlags,
                         const QStringList& plainFlags) {
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A repeated flag replaces its earlier value in the map, so the last occurrence wins.
        if (plainFlags.contains(argument)) {
            m_values.insert(argument, QString());
        } else if (valueFlags.contains(argument)) {
            // A value flag given as the last argument has nothing to take, and parsing stops at
            // this first problem.
            if (i + 1 >= arguments.size()) {
                fail(argument + QStringLiteral(" needs a value"));
                return;
            }
            // The pre-increment consumes the value so it is not read as a flag. For example,
            // "--members --json" stores "--json" as the members value.
            m_values.insert(argument, arguments[++i]);
        } else {
            fail(QStringLiteral("unknown argument ") + argument);
            return;
        }
    }
}

void PlanOptions::fail(const QString& text) {
    if (m_error.isEmpty())
        m_error = text;
}

qint64 PlanOptions::held(const QString& what, qint64 value, qint64 min, qint64 max) {
    // For example, a value of 12 with range 0..8 gives 8, and the note names the given value, both
    // ends of the range and the value used.
    const qint64 kept = std::clamp(value, min, max);
    if (kept != value)
        note(QStringLiteral("%1 %2 is out of range (%3 to %4): %5 used")
                 .arg(what)
                 .arg(value)
                 .arg(min)
                 .arg(max)
                 .arg(kept));
    return kept;
}

std::optional<qint64> PlanOptions::integer(const QString& flag, qint64 min, qint64 max) {
    if (!has(flag))
        return std::nullopt;
    // Parsing uses the trimmed text, while the error message quotes the value exactly as given.
    const QString text = value(flag).trimmed();
    const std::optional<qint64> number = wholeNumber(text, min, max);
    if (!number) {
        fail(flag + QStringLiteral(" needs a whole number, not \"") + value(flag) +
             QLatin1Char('"'));
        return std::nullopt;
    }
    return held(flag, *number, min, max);
}

// Digits beyond the 64-bit range are still a number, far out of range: the end of the range it
// lies beyond stands for it.
std::optional<qint64> PlanOptions::wholeNumber(const QString& text, qint64 min, qint64 max) {
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // Here toLongLong can only fail on overflow, since the pattern has already proved the text is
    // digits with an optional sign.
    const qint64 number = text.toLongLong(&ok);
    if (ok)
        return number;
    // A negative overflow becomes min and any other becomes max. For example, 99999999999999999999
    // with max 100 gives 100, and held() then adds no second note because 100 is already in range.
    const qint64 end = text.startsWith(QLatin1Char('-')) ? min : max;
    note(QStringLiteral("%1 is out of range (%2 to %3): %4 used").arg(text).arg(min).arg(max).arg(end));
    return end;
}

std::optional<std::array<qint64, 4>> PlanOptions::quad(const QString& flag, qint64 min,
                                                       qint64 max) {
    if (!has(flag))
        return std::nullopt;
    // split keeps empty parts, so "1//2/3" has four parts but is then refused on the empty one.
    const QStringList parts = value(flag).split(QLatin1Char('/'));
    if (parts.size() != 4) {
        fail(flag + QStringLiteral(" needs four whole numbers as S/U/C/M, not \"") + value(flag) +
             QLatin1Char('"'));
        return std::nullopt;
    }
    std::array<qint64, 4> numbers{};
    for (int i = 0; i < 4; ++i) {
        const std::optional<qint64> number = wholeNumber(parts[i].trimmed(), min, max);
        if (!number) {
            fail(flag + QStringLiteral(" needs four whole numbers as S/U/C/M, not \"") +
                 value(flag) + QLatin1Char('"'));
            return std::nullopt;
        }
        // Each of the four numbers is held on its own, and each one out of range gets its own
        // note.
        numbers[i] = held(flag, *number, min, max);
    }
    return numbers;
}

void PlanOptions::printNotes() const {
    for (const QString& text : m_notes)
        std::fprintf(stderr, "note: %s\n", text.toLocal8Bit().constData());
}
