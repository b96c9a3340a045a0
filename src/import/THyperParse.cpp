#include "import/THyperParse.h"

#include "import/Windows1252.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <new>

// Tokens point into the source itself wherever their characters stand there unchanged (most
// text, most tag texts, most attribute values); only what had to change (dropped control
// characters, decoded references, upper-cased tag names, values with quotes inside) is written
// into the arena, in blocks that never move while the tokens live.
class THyperParse::Arena {
public:
    // Room for up to n characters; commit() says how many were used.
    char16_t* reserve(qsizetype n) {
        if (m_current < m_blocks.size() && m_blocks[m_current].capacity - m_used >= n)
            return m_blocks[m_current].data.get() + m_used;
        const size_t next = m_blocks.empty() ? 0 : m_current + 1;
        if (next >= m_blocks.size() || m_blocks[next].capacity < n) {
            const qsizetype capacity = std::max(BlockSize, n);
            m_blocks.insert(
                m_blocks.begin() + qsizetype(next),
                Block{std::unique_ptr<char16_t[]>(new char16_t[size_t(capacity)]), capacity});
        }
        m_current = next;
        m_used = 0;
        return m_blocks[m_current].data.get();
    }
    void commit(qsizetype used) { m_used += used; }
    void reset() {
        m_current = 0;
        m_used = 0;
    }
    // Gives the blocks back, after a run that ran out of memory.
    void release() {
        m_blocks.clear();
        reset();
    }

private:
    static constexpr qsizetype BlockSize = 1 << 16;
    struct Block {
        std::unique_ptr<char16_t[]> data;
        qsizetype capacity;
    };
    std::vector<Block> m_blocks;
    size_t m_current = 0;
    qsizetype m_used = 0;
};

namespace {

bool isQuote(char16_t c) {
    return c == u'"' || c == u'\'';
}

// The named half of the entity table: "&quot;", "&amp;", "&lt;", "&gt;" and the 96 entities of
// the Latin-1 set, "&nbsp;" (160) to "&yuml;" (255).
struct Entity {
    const char16_t* name;
    int code;
};

const char16_t* const Latin1Names[96] = {
    u"nbsp",   u"iexcl",  u"cent",   u"pound",  u"curren", u"yen",    u"brvbar", u"sect",
    u"uml",    u"copy",   u"ordf",   u"laquo",  u"not",    u"shy",    u"reg",    u"macr",
    u"deg",    u"plusmn", u"sup2",   u"sup3",   u"acute",  u"micro",  u"para",   u"middot",
    u"cedil",  u"sup1",   u"ordm",   u"raquo",  u"frac14", u"frac12", u"frac34", u"iquest",
    u"Agrave", u"Aacute", u"Acirc",  u"Atilde", u"Auml",   u"Aring",  u"AElig",  u"Ccedil",
    u"Egrave", u"Eacute", u"Ecirc",  u"Euml",   u"Igrave", u"Iacute", u"Icirc",  u"Iuml",
    u"ETH",    u"Ntilde", u"Ograve", u"Oacute", u"Ocirc",  u"Otilde", u"Ouml",   u"times",
    u"Oslash", u"Ugrave", u"Uacute", u"Ucirc",  u"Uuml",   u"Yacute", u"THORN",  u"szlig",
    u"agrave", u"aacute", u"acirc",  u"atilde", u"auml",   u"aring",  u"aelig",  u"ccedil",
    u"egrave", u"eacute", u"ecirc",  u"euml",   u"igrave", u"iacute", u"icirc",  u"iuml",
    u"eth",    u"ntilde", u"ograve", u"oacute", u"ocirc",  u"otilde", u"ouml",   u"divide",
    u"oslash", u"ugrave", u"uacute", u"ucirc",  u"uuml",   u"yacute", u"thorn",  u"yuml"};

// The table sorted by name (case-sensitive), for a binary search.
const std::vector<Entity>& entitiesByName() {
    static const std::vector<Entity> table = [] {
        std::vector<Entity> entities = {{u"quot", 34}, {u"amp", 38}, {u"lt", 60}, {u"gt", 62}};
        for (int i = 0; i < 96; ++i)
            entities.push_back({Latin1Names[i], 160 + i});
        std::sort(entities.begin(), entities.end(), [](const Entity& a, const Entity& b) {
            return QStringView(a.name).compare(QStringView(b.name)) < 0;
        });
        return entities;
    }();
    return table;
}

int namedCode(QStringView name) {
    const std::vector<Entity>& table = entitiesByName();
    const auto found = std::lower_bound(table.begin(), table.end(), name,
                                        [](const Entity& entity, QStringView key) {
                                            return QStringView(entity.name).compare(key) < 0;
                                        });
    if (found == table.end() || QStringView(found->name) != name)
        return -1;
    return found->code;
}

// Letters outside the 8-bit set reduced to plain letters.
char16_t folded(int code) {
    switch (code) {
    case 257:
    case 261:
        return u'a';
    case 260:
        return u'A';
    case 262:
        return u'C';
    case 263:
        return u'c';
    case 273:
        return u'd';
    case 280:
        return u'E';
    case 281:
        return u'e';
    case 305:
        return u'i';
    case 321:
        return u'L';
    case 322:
        return u'l';
    case 323:
        return u'N';
    case 324:
    case 1087:
        return u'n';
    case 346:
        return u'S';
    case 347:
        return u's';
    case 377:
    case 379:
        return u'Z';
    case 378:
    case 380:
        return u'z';
    case 1030:
        return u'I';
    default:
        return 0;
    }
}

// The character of a decoded numeric reference (code 0 to 9999, never a surrogate).
char16_t characterFor(int code) {
    if (code < 32 || code == 160)
        return u' ';
    if (code <= 255)
        return Windows1252::toUnicode(static_cast<unsigned char>(code));
    const char16_t letter = folded(code);
    return letter ? letter : char16_t(code);
}

int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The number of a numeric reference: at most four characters ("x" included), decimal or, after
// an "x", hexadecimal; -1 when they are not such a number.
int referenceNumber(QStringView digits) {
    if (digits.isEmpty() || digits.size() > 4)
        return -1;
    const bool hex = digits[0] == u'x' || digits[0] == u'X';
    if (hex && digits.size() == 1)
        return -1;
    int value = 0;
    for (qsizetype i = hex ? 1 : 0; i < digits.size(); ++i) {
        const int digit =
            hex ? hexDigit(digits[i].unicode())
                : (digits[i] >= u'0' && digits[i] <= u'9' ? digits[i].unicode() - u'0' : -1);
        if (digit < 0)
            return -1;
        value = value * (hex ? 16 : 10) + digit;
    }
    return value;
}

// One reference, from its "&" up to (not including) its terminator: the character it stands
// for, or -1 when it stays as written. Named references decode only when ended by ";".
int decodeReference(QStringView reference, char16_t terminator) {
    if (reference.size() + 1 > 2 && reference[1] == u'#') {
        const int number = referenceNumber(reference.mid(2));
        return number < 0 ? -1 : characterFor(number);
    }
    if (terminator != u';')
        return -1;
    const int code = namedCode(reference.mid(1));
    return code < 0 ? -1 : characterFor(code);
}

// Writes the text of a text token: control characters dropped, references decoded. A reference
// runs from its "&" (a later "&" restarts it) to the next ";" or space; a decoded character never
// starts a reference of its own. Returns the number of characters written (never more than
// were read).
qsizetype decodeText(const char16_t* in, const char16_t* end, char16_t* out) {
    char16_t* o = out;
    char16_t* reference = nullptr;
    for (; in < end; ++in) {
        const char16_t c = *in;
        if (c < 32)
            continue;
        if (c == u'&') {
            reference = o;
            *o++ = c;
        } else if ((c == u';' || c == u' ') && reference) {
            const int decoded = decodeReference(QStringView(reference, o - reference), c);
            if (decoded >= 0) {
                o = reference;
                *o++ = char16_t(decoded);
            } else {
                *o++ = c;
            }
            reference = nullptr;
        } else {
            *o++ = c;
        }
    }
    return o - out;
}

qint64 elapsedMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

THyperParse::THyperParse() : m_arena(std::make_unique<Arena>()) {}

THyperParse::~THyperParse() = default;

void THyperParse::setProgress(Progress progress, int intervalMs) {
    m_progress = std::move(progress);
    m_progressIntervalMs = intervalMs;
}

bool THyperParse::IsParsedFrom(const QString& text) const {
    // The parser holds a copy of the text it read, so a string with the same characters at the
    // same address cannot be another text.
    return m_parsed && m_text.size() == text.size() && m_text.constData() == text.constData();
}

bool THyperParse::Execute() {
    discard(false);
    if (Source.size() > MaxSourceLength) {
        m_failure = Failure::TooLarge;
        return false;
    }
    try {
        scan();
    } catch (const std::bad_alloc&) {
        // Tokens of a run cut short have attributes that were never filled in: none of them
        // may outlive it.
        discard(true);
        m_failure = Failure::OutOfMemory;
        return false;
    }
    m_parsed = true;
    return true;
}

// Forgets what an earlier run left, without allocating anything. The room of its lists is kept
// for the next run, or given back (freeMemory) after a run that ran out of memory.
void THyperParse::discard(bool freeMemory) {
    m_parsed = false;
    m_failure = Failure::None;
    m_tokens.clear();
    m_params.clear();
    m_arena->reset();
    if (freeMemory) {
        std::vector<THtmlInfo>().swap(m_tokens);
        std::vector<THtmlInfo::Param>().swap(m_params);
        m_arena->release();
    }
    m_text = QString();
    m_begin = m_end = nullptr;
}

void THyperParse::scan() {
    m_text = Source;
    m_begin = reinterpret_cast<const char16_t*>(m_text.constData());
    m_end = m_begin + m_text.size();
    m_tokens.reserve(size_t(m_text.size() / 16));
    m_lastReportMs = m_progress ? elapsedMs() : 0;
    m_tokensSinceCheck = 0;

    const char16_t* p = m_begin;
    while (p < m_end) {
        // Between tokens: no current token and not inside a tag.
        const char16_t c = *p++;
        if (c == u'<') {
            p = scanTag(p);
        } else if (c != u'>' && c >= 21) {
            // A code of 21 or more starts a text token; it is stored only above 33, so the one
            // space that directly follows a tag starts the token without being part of it.
            p = scanText(c > 33 ? p - 1 : p);
        }
    }
    for (THtmlInfo& token : m_tokens) {
        if (token.m_paramCount > 0)
            token.m_params = m_params.data() + token.m_firstParam;
    }
    if (m_progress)
        m_progress(m_end - m_begin, m_end - m_begin);
}

const char16_t* THyperParse::scanText(const char16_t* start) {
    const char16_t* p = start;
    bool dirty = false;
    bool hasReference = false;
    while (p < m_end) {
        const char16_t c = *p;
        if (c > u'>') {
            ++p;
            continue;
        }
        if (c == u'<' || c == u'>')
            break;
        dirty |= c < 32;
        hasReference |= c == u'&';
        ++p;
    }
    THtmlInfo& token = m_tokens.emplace_back();
    if (!dirty && !hasReference) {
        token.m_text = start;
        token.m_textLength = int(p - start);
    } else {
        char16_t* out = m_arena->reserve(p - start);
        const qsizetype length = decodeText(start, p, out);
        m_arena->commit(length);
        token.m_text = out;
        token.m_textLength = int(length);
    }
    afterToken(p);
    if (p < m_end && *p++ == u'<')
        return scanTag(p);
    return p;
}

const char16_t* THyperParse::scanTag(const char16_t* p) {
    const char16_t* start = p;
    bool dirty = false;
    while (p < m_end) {
        const char16_t c = *p;
        if (c > u'>') {
            ++p;
            continue;
        }
        if (c == u'>')
            break;
        // A "<" inside a tag and every control character are dropped.
        dirty |= c < 32 || c == u'<';
        ++p;
    }
    THtmlInfo& token = m_tokens.emplace_back();
    token.m_isTag = true;
    if (!dirty) {
        token.m_text = start;
        token.m_textLength = int(p - start);
    } else {
        char16_t* out = m_arena->reserve(p - start);
        qsizetype length = 0;
        for (const char16_t* c = start; c < p; ++c) {
            if (*c >= 32 && *c != u'<')
                out[length++] = *c;
        }
        m_arena->commit(length);
        token.m_text = out;
        token.m_textLength = int(length);
    }
    parseTag(token);
    afterToken(p);
    return p < m_end ? p + 1 : p;
}

namespace {

// The word reader: skips spaces (not one in the last position), collects up to a "=" or a space,
// then takes a value. A quoted value runs to the next quote of either kind; an unquoted one to
// the next space. Returns the word's length; p is left after it.
int readWord(const char16_t* t, qsizetype n, qsizetype& p, qsizetype& start) {
    while (p < n - 1 && t[p] == u' ')
        ++p;
    start = p;
    while (p < n && t[p] != u'=' && t[p] != u' ')
        ++p;
    if (p < n && t[p] == u'=') {
        if (p + 1 < n && isQuote(t[p + 1])) {
            const qsizetype third = p + 2;
            p = std::min(p + 3, n);
            // A third character that is a quote closes an empty value.
            if (third < n && !isQuote(t[third])) {
                while (p < n) {
                    if (isQuote(t[p++]))
                        break;
                }
            }
        } else {
            while (p < n && t[p] != u' ')
                ++p;
        }
    }
    return int(p - start);
}

} // namespace

void THyperParse::parseTag(THtmlInfo& token) {
    const char16_t* t = token.m_text;
    const qsizetype n = token.m_textLength;
    qsizetype p = 0;
    qsizetype start = 0;
    const int nameLength = readWord(t, n, p, start);
    const QStringView name = upperCased(QStringView(t + start, nameLength));
    token.m_name = name.utf16();
    token.m_nameLength = int(name.size());
    token.m_firstParam = int(m_params.size());
    if (name.size() >= 3 && name.startsWith(u"!--")) {
        addComment(token);
        return;
    }
    while (p < n) {
        const int length = readWord(t, n, p, start);
        if (length == 0)
            break;
        addParam(t + start, length);
        ++token.m_paramCount;
    }
}

// A comment keeps one attribute: its text from the fourth character on, without leading spaces,
// the last character and trailing spaces and dashes.
void THyperParse::addComment(THtmlInfo& token) {
    const char16_t* t = token.m_text;
    const qsizetype n = token.m_textLength;
    qsizetype begin = 3;
    while (begin < n && t[begin] == u' ')
        ++begin;
    qsizetype end = std::max(begin, n - 1);
    while (end > begin && (t[end - 1] == u' ' || t[end - 1] == u'-'))
        --end;
    m_params.push_back({t + begin, t + begin, int(end - begin), 0, 0});
    token.m_paramCount = 1;
}

void THyperParse::addParam(const char16_t* word, int length) {
    const QStringView full(word, length);
    const qsizetype equals = full.indexOf(u'=');
    if (equals < 0) {
        m_params.push_back({word, word, length, length, 0});
        return;
    }
    // The value loses every quote character; usually they stand only at its ends, so it can
    // still point into the tag text.
    const char16_t* begin = word + equals + 1;
    const char16_t* end = word + length;
    while (begin < end && isQuote(*begin))
        ++begin;
    while (end > begin && isQuote(end[-1]))
        --end;
    if (std::none_of(begin, end, isQuote)) {
        m_params.push_back({word, begin, length, int(equals), int(end - begin)});
        return;
    }
    char16_t* out = m_arena->reserve(end - begin);
    qsizetype valueLength = 0;
    for (const char16_t* c = begin; c < end; ++c) {
        if (!isQuote(*c))
            out[valueLength++] = *c;
    }
    m_arena->commit(valueLength);
    m_params.push_back({word, out, length, int(equals), int(valueLength)});
}

// Tag names are upper-cased for the letters a to z only.
QStringView THyperParse::upperCased(QStringView word) {
    const auto isLower = [](QChar c) { return c >= u'a' && c <= u'z'; };
    if (std::none_of(word.begin(), word.end(), isLower))
        return word;
    char16_t* out = m_arena->reserve(word.size());
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        out[i] = (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
    }
    m_arena->commit(word.size());
    return QStringView(out, word.size());
}

void THyperParse::afterToken(const char16_t* position) {
    if (m_progress && (++m_tokensSinceCheck & 1023u) == 0)
        reportProgress(position);
}

void THyperParse::reportProgress(const char16_t* position) {
    const qint64 now = elapsedMs();
    if (now - m_lastReportMs < m_progressIntervalMs)
        return;
    m_lastReportMs = now;
    m_progress(position - m_begin, m_end - m_begin);
}
