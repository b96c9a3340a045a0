/*
 * Decides whether page source may be rendered as HTML, by checking its length, its element nesting
 * depth and its longest word against fixed limits. It also prepares source for plain display by
 * breaking over-long lines. NestingDepth is a light tag scanner that keeps a stack of open element
 * names. It skips comments and raw-text content, ignores void and self-closed tags, and closes
 * optional-end items when a sibling opens. It stops as soon as the depth exceeds the caller's
 * bound.
 */
#include "import/PageDisplay.h"

#include <QLatin1String>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// Only ASCII letters and digits count as name characters, so a tag name ends at any other
// character.
bool isNameCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isOneOf(QStringView name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [name](const char* candidate) {
        return name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
    });
}

// Elements that never hold anything.
bool isVoid(QStringView name) {
    return isOneOf(name,
                   {"area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img", "input",
                    "isindex", "keygen", "link", "meta", "param", "source", "track", "wbr"});
}

// Elements whose end tag may be left out: the next one of their kind closes them.
bool closesItsKind(QStringView name) {
    return isOneOf(name,
                   {"p", "li", "dt", "dd", "td", "th", "tr", "option", "thead", "tbody", "tfoot"});
}

// Elements that hold such items: an item does not close one outside its own container.
bool isContainer(QStringView name) {
    return isOneOf(name, {"table", "ul", "ol", "dl", "select"});
}

// Elements whose content is text, not markup.
bool holdsRawText(QStringView name) {
    return isOneOf(name, {"script", "style", "textarea", "title", "xmp"});
}

// The index just past the ">" that ends the tag starting at from; quoted values may hold ">".
qsizetype tagEnd(QStringView s, qsizetype from) {
    // A quote that is never closed runs to the end of the text, so the tag ends at s.size().
    QChar quote;
    for (qsizetype i = from; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return s.size();
}

qsizetype nameEnd(QStringView s, qsizetype from) {
    while (from < s.size() && isNameCharacter(s[from]))
        ++from;
    return from;
}

// Closes the element named name and everything still open inside it; nothing when it is not
// open.
void closeElement(std::vector<QStringView>& open, QStringView name) {
    // The search runs from the innermost element. For example, with html, body, div, p open,
    // "</div>" removes div and p. An end tag with no open match changes nothing.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (it->compare(name, Qt::CaseInsensitive) == 0) {
            open.erase(std::next(it).base(), open.end());
            return;
        }
    }
}

// An item closes an open item of its kind inside the same container.
void closeSibling(std::vector<QStringView>& open, QStringView name) {
    // The search stops at the innermost container. For example, with table, tr, td, table, tr
    // open, a new "tr" closes only the inner tr, not the outer table's row.
    for (auto it = open.rbegin(); it != open.rend() && !isContainer(*it); ++it) {
        if (it->compare(name, Qt::CaseInsensitive) == 0) {
            open.erase(std::next(it).base(), open.end());
            return;
        }
    }
}

} // namespace

bool PageDisplay::ShowAsHtml(QStringView source) {
    // The length check runs first. The depth scan is bounded by the limit, so a deeply nested page
    // stops scanning early.
    return source.size() <= MaxHtmlLength && NestingDepth(source, MaxHtmlDepth) <= MaxHtmlDepth &&
           LongestWord(source) <= MaxWordLength;
}

int PageDisplay::NestingDepth(QStringView source, int stopAbove) {
    std::vector<QStringView> open;
    size_t deepest = 0;
    qsizetype i = 0;
    // The scan also ends once the depth passes stopAbove, because the exact depth beyond it is not
    // needed.
    while (i < source.size() && deepest <= size_t(stopAbove)) {
        const qsizetype lt = source.indexOf(u'<', i);
        if (lt < 0 || lt + 1 >= source.size())
            break;
        const QChar next = source[lt + 1];
        if (source.mid(lt, 4) == QLatin1String("<!--")) {
            const qsizetype end = source.indexOf(QLatin1String("-->"), lt + 4);
            i = end < 0 ? source.size() : end + 3;
        } else if (next == u'/') {
            const qsizetype end = nameEnd(source, lt + 2);
            closeElement(open, source.mid(lt + 2, end - lt - 2));
            i = tagEnd(source, end);
        } else if (isNameCharacter(next)) {
            const qsizetype end = nameEnd(source, lt + 1);
            const QStringView name = source.mid(lt + 1, end - lt - 1);
            i = tagEnd(source, end);
            // A tag ending in "/>" opens nothing, whatever its name.
            const bool selfClosed = i >= 2 && source[i - 1] == u'>' && source[i - 2] == u'/';
            if (holdsRawText(name)) {
                const QString endTag = QLatin1String("</") + name;
                // Raw-text content is skipped up to its end tag. The end tag is then scanned as a
                // closing tag that finds nothing open, because the raw-text element was never
                // pushed.
                const qsizetype close = source.indexOf(endTag, i, Qt::CaseInsensitive);
                i = close < 0 ? source.size() : close;
            } else if (!selfClosed && !isVoid(name)) {
                if (closesItsKind(name))
                    closeSibling(open, name);
                open.push_back(name);
                deepest = std::max(deepest, open.size());
            }
        } else {
            // "<!DOCTYPE", "<?xml" and a "<" in text nest nothing.
            i = next == u'!' || next == u'?' ? tagEnd(source, lt + 1) : lt + 1;
        }
    }
    // The result is capped at stopAbove + 1. For example, with stopAbove 5 and an actual depth of
    // 9, the result is 6, which only says "too deep".
    return int(std::min(deepest, size_t(stopAbove) + 1));
}

qsizetype PageDisplay::LongestWord(QStringView source) {
    qsizetype longest = 0;
    qsizetype run = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'<') {
            // A tag neither ends nor extends a word, so "ab<b>cd" counts as one word of 4. The
            // loop's increment moves past the tag's ">".
            i = tagEnd(source, i + 1) - 1;
        } else if (isSpace(c)) {
            run = 0;
        } else {
            longest = std::max(longest, ++run);
        }
    }
    return longest;
}

QString PageDisplay::SourceLines(const QString& source) {
    const QStringView text(source);
    qsizetype lineStart = 0;
    bool anyTooLong = false;
    // The first pass only checks whether any line is too long. If none is, the source is returned
    // as it is.
    for (qsizetype i = 0; i <= text.size() && !anyTooLong; ++i) {
        if (i == text.size() || text[i] == u'\n') {
            anyTooLong = i - lineStart > MaxLineLength;
            lineStart = i + 1;
        }
    }
    if (!anyTooLong)
        return source;
    QString lines;
    lines.reserve(source.size() + source.size() / MaxLineLength + 1);
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype newline = text.indexOf(u'\n', i);
        const qsizetype lineEnd = newline < 0 ? text.size() : newline;
        if (lineEnd - i <= MaxLineLength) {
            // The newline is kept with the line, except on the last line when that line has none.
            lines += text.mid(i, lineEnd - i + (newline < 0 ? 0 : 1));
            i = lineEnd + 1;
            continue;
        }
        // Break after the last ">" of the second half of the piece, else in the middle of it.
        const QStringView piece = text.mid(i, MaxLineLength);
        const qsizetype gt = piece.lastIndexOf(u'>');
        // For example, with a limit of 100, a last ">" at index 70 cuts at 71, while one at index
        // 30 cuts at 100. The remainder of the piece is treated as a new line.
        const qsizetype cut = gt >= MaxLineLength / 2 ? gt + 1 : MaxLineLength;
        lines += piece.left(cut);
        lines += QLatin1Char('\n');
        i += cut;
    }
    return lines;
}
