/*
 * Text helpers for reading imported pages: digit extraction with int and 64-bit limits, title and
 * link parsing, and comparisons that fold only ASCII letters.
 */
#include "import/ImportText.h"

#include <algorithm>
#include <limits>

namespace {

// Only A to Z are folded, so comparisons do not depend on the locale and other letters stay as
// they are.
char16_t lower(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

template <typename A, typename B> bool equalsNoCase(A a, B b, qsizetype offset, qsizetype length) {
    for (qsizetype i = 0; i < length; ++i) {
        if (lower(char16_t(a[offset + i].unicode())) != lower(char16_t(b[i].unicode())))
            return false;
    }
    return true;
}

} // namespace

namespace ImportText {

// Every digit is gathered wherever it stands, so "1,234 runs" gives "1234".
QString DigitsOnly(QStringView s) {
    QString digits;
    for (QChar c : s.trimmed()) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

qint64 DigitsValue(QStringView s) {
    bool ok = false;
    const qint64 value = DigitsOnly(s).toLongLong(&ok);
    // An empty or overflowing digit string gives 0.
    return ok ? value : 0;
}

int DigitsInt(QStringView s) {
    const qint64 value = DigitsValue(s);
    // A value above int's range gives 0 rather than a truncated number.
    return value <= std::numeric_limits<int>::max() ? int(value) : 0;
}

bool DigitsToInt(QStringView s, int& value) {
    const QString digits = DigitsOnly(s);
    value = 0;
    // No digits at all counts as success with value 0; only a number above int's range fails.
    if (digits.isEmpty())
        return true;
    bool ok = false;
    const qlonglong number = digits.toLongLong(&ok);
    if (!ok || number > std::numeric_limits<int>::max())
        return false;
    value = int(number);
    return true;
}

QString PageTitlePart(QStringView title) {
    const qsizetype mark = title.indexOf(u'\u00bb');
    if (mark < 0)
        return title.toString();
    // The part starts two characters after the mark, skipping the mark and the space after it, so
    // "A » B" gives "B". When that part contains "FC Match", the text before the mark is returned
    // instead.
    const QStringView part = title.mid(std::min(mark + 2, title.size()));
    if (part.contains(QLatin1String("FC Match")))
        return title.left(mark).toString();
    return part.toString();
}

QStringView After(QStringView s, QStringView key) {
    const qsizetype at = s.indexOf(key);
    return at < 0 ? QStringView() : s.mid(at + key.size());
}

QStringView After(QStringView s, QLatin1String key) {
    const qsizetype at = s.indexOf(key);
    return at < 0 ? QStringView() : s.mid(at + key.size());
}

QString IdDigitsAfter(QStringView link, QLatin1String key) {
    // The key is found ignoring case, and only the digits right after it are taken: "...ID=123&x"
    // with key "id=" gives "123".
    const qsizetype at = link.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const qsizetype begin = at + key.size();
    qsizetype end = begin;
    while (end < link.size() && link.at(end) >= u'0' && link.at(end) <= u'9')
        ++end;
    return link.mid(begin, end - begin).toString();
}

bool IdAfter(QStringView link, QLatin1String key, int& id) {
    return DigitsToInt(IdDigitsAfter(link, key), id);
}

int IdAfter(QStringView link, QLatin1String key) {
    int id = 0;
    IdAfter(link, key, id);
    return id;
}

int HeadingMatchId(QStringView heading) {
    const qsizetype open = heading.lastIndexOf(u'(');
    // The last open parenthesis is used and every digit after it counts, so "Final (4567)" gives
    // 4567.
    return open < 0 ? 0 : DigitsInt(heading.mid(open + 1));
}

bool EqualsIgnoringAsciiCase(QStringView a, QLatin1String b) {
    return a.size() == b.size() && equalsNoCase(a, b, 0, a.size());
}

bool EqualsIgnoringAsciiCase(QStringView a, QStringView b) {
    return a.size() == b.size() && equalsNoCase(a, b, 0, a.size());
}

bool ContainsIgnoringAsciiCase(QStringView s, QLatin1String key) {
    // An empty key matches at the first position, so the result is then true.
    for (qsizetype at = 0; at + key.size() <= s.size(); ++at) {
        if (equalsNoCase(s, key, at, key.size()))
            return true;
    }
    return false;
}

} // namespace ImportText
