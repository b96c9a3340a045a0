#pragma once

#include "import/THtmlInfo.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

// Turns page source into a flat list of tokens: tags cut at the angle brackets and split into a
// name and attributes, and runs of text with their character references decoded. It builds no
// tree and knows no elements; what the importers find depends on its exact rules (which
// characters are dropped, when a text token begins, how an attribute is cut, what a reference
// becomes), including where they differ from a conforming HTML parser.
//
// Numeric references: codes 0 to 31 and 160 become a space; codes 128 to 159 are read as the
// Windows-1252 characters they stand for in pages of the 8-bit era (&#150; is an en dash);
// the letters of the fold table above 255 become plain letters (&#322; is "l"); any other code
// above 255 becomes that Unicode character, so a name written with a reference reads the same as
// the name written plainly. References that are not a number, or longer than four characters
// after "&#", stay as written.
class THyperParse {
public:
    // Reports progress while a page is tokenized: characters done and in total. Called at most
    // once per interval; absent, it costs one test per thousand tokens.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    // The longest source the tokenizer reads: 16 MB. The game's pages are tens to a few hundred
    // kilobytes, so this is forty times the largest of them; a page of the very smallest tags
    // needs about 28 bytes of tokens per character, so even at the limit the tokens stay under
    // half a gigabyte, and every length fits the ints that tokens keep.
    static constexpr qsizetype MaxSourceLength = 16 * 1024 * 1024;

    // Why the last Execute gave no tokens although the source had some.
    enum class Failure { None, TooLarge, OutOfMemory };

    THyperParse();
    ~THyperParse();
    THyperParse(const THyperParse&) = delete;
    THyperParse& operator=(const THyperParse&) = delete;

    // The text to tokenize, set before Execute.
    QString Source;

    // Discards the tokens of an earlier run and tokenizes Source. False, with no tokens at all,
    // when Source is longer than MaxSourceLength or memory ran out on the way: a page is either
    // tokenized whole or not at all.
    bool Execute();
    Failure LastFailure() const { return m_failure; }
    int Count() const { return int(m_tokens.size()); }
    // The token at a zero-based index, valid until the next Execute or the parser's end.
    const THtmlInfo& Items(int index) const { return m_tokens[size_t(index)]; }

    void setProgress(Progress progress, int intervalMs = 10);
    // True when the tokens are those of exactly this text (a copy sharing its characters): lets
    // importers that are handed the same page skip tokenizing it again.
    bool IsParsedFrom(const QString& text) const;

private:
    class Arena;

    void discard(bool freeMemory);
    void scan();
    const char16_t* scanText(const char16_t* start);
    const char16_t* scanTag(const char16_t* p);
    void parseTag(THtmlInfo& token);
    void addComment(THtmlInfo& token);
    void addParam(const char16_t* word, int length);
    QStringView upperCased(QStringView word);
    void afterToken(const char16_t* position);
    void reportProgress(const char16_t* position);

    QString m_text; // keeps the characters that tokens point into alive
    bool m_parsed = false;
    Failure m_failure = Failure::None;
    std::vector<THtmlInfo> m_tokens;
    std::vector<THtmlInfo::Param> m_params;
    std::unique_ptr<Arena> m_arena;

    Progress m_progress;
    int m_progressIntervalMs = 10;
    qint64 m_lastReportMs = 0;
    unsigned m_tokensSinceCheck = 0;
    const char16_t* m_begin = nullptr;
    const char16_t* m_end = nullptr;
};
