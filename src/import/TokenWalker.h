#pragma once

#include "import/ImportText.h"
#include "import/THyperParse.h"

// Walks a token list by index the way every importer does: a search starts at the current
// token, either finds its marker there (leaving the index on it) or moves on by one. The last
// token is never examined, so a search that reaches it fails.
//
// Like the importers' own steps, the walker remembers the last tag name and the last text it
// read: a name is taken only from a tag and a text only from a text token; on a token of the
// other sort the remembered value stays and is tested again.
class TokenWalker {
public:
    // A walker over the tokens before end (all tokens when end is negative): a part of a page,
    // such as one innings of a scorecard, is walked as if it were a list of its own.
    explicit TokenWalker(const THyperParse& tokens, int index = 0, int end = -1)
        : m_tokens(tokens), m_index(index), m_end(end < 0 ? tokens.Count() : end) {}

    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    void Next() { ++m_index; }
    int End() const { return m_end; }
    bool AtEnd() const { return m_index >= m_end - 1; }
    const THtmlInfo& Token() const { return m_tokens.Items(m_index); }
    // Text of the token after the current one, whatever that token is.
    QStringView TextAfter() const {
        return m_index + 1 < m_end ? m_tokens.Items(m_index + 1).Text() : QStringView();
    }
    // The remembered text, for a search that tests a text read earlier first.
    void RememberText(QStringView text) { m_text = text; }
    QStringView RememberedText() const { return m_text; }

    // The next tag named lowerName (compared after lower-casing the tag name) for which
    // accept(token) holds.
    template <typename Accept> bool FindTag(QLatin1String lowerName, Accept accept) {
        for (; !AtEnd(); ++m_index) {
            const THtmlInfo& token = Token();
            if (token.IsTag())
                m_name = token.TagName();
            if (ImportText::EqualsIgnoringAsciiCase(m_name, lowerName) && accept(token))
                return true;
        }
        return false;
    }
    bool FindTag(QLatin1String lowerName) {
        return FindTag(lowerName, [](const THtmlInfo&) { return true; });
    }

    // The next position where the remembered text satisfies accept(text).
    template <typename Accept> bool FindText(Accept accept) {
        for (; !AtEnd(); ++m_index) {
            const THtmlInfo& token = Token();
            if (!token.IsTag())
                m_text = token.Text();
            if (accept(m_text))
                return true;
        }
        return false;
    }
    bool FindTextContaining(QLatin1String needle) {
        return FindText([needle](QStringView text) { return text.contains(needle); });
    }

private:
    const THyperParse& m_tokens;
    int m_index;
    int m_end;
    QStringView m_name;
    QStringView m_text;
};
