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

    THyperParse();
    ~THyperParse();
    THyperParse(const THyperParse&) = delete;
    THyperParse& operator=(const THyperParse&) = delete;

    // The text to tokenize, set before Execute.
    QString Source;

    // Discards the tokens of an earlier run and tokenizes Source.
    void Execute();
    int Count() const { return int(m_tokens.size()); }
    // The token at a zero-based index, valid until the next Execute or the parser's end.
    const THtmlInfo& Items(int index) const { return m_tokens[size_t(index)]; }

    void setProgress(Progress progress, int intervalMs = 10);
    // True when the tokens are those of exactly this text (a copy sharing its characters): lets
    // importers that are handed the same page skip tokenizing it again.
    bool IsParsedFrom(const QString& text) const;

private:
    class Arena;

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
