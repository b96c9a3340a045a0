#pragma once

#include "import/THyperParse.h"
#include "import/TImportKind.h"

#include <QString>
#include <memory>

struct ImportContext;

// The contract of every importer: the window hands it the page text, asks it whether it
// recognises the page (Validate), lets it read the page (Import) and then store what it read
// (Write). Every step returns a result code: 0 success, 1 failure with ErrorText set, 4 an
// unexpected failure, 17 a step out of range; writers return the codes of the data access
// operations.
class PageImporter {
public:
    explicit PageImporter(TImportKind kind);
    virtual ~PageImporter();
    PageImporter(const PageImporter&) = delete;
    PageImporter& operator=(const PageImporter&) = delete;

    TImportKind Kind() const { return m_kind; }

    QString PageText;  // the source to read, set by the window
    QString ErrorText; // the message of the last failure, without any prefix
    int HeaderIndex = 0;

    // Tokenizes PageText and finds the page header; 0 when the page is of this kind. Reads
    // nothing else and writes nothing.
    virtual int Validate() = 0;
    // Reads every field of the page into the importer: a page without text reads as nothing,
    // a page that gives no tokens fails, then the header is found and the fields are read.
    virtual int Import();
    // Stores what Import read. The caller runs it inside one transaction.
    virtual int Write(ImportContext& context);

    // Importers handed the same parser share its tokens: recognising one page with nine
    // importers then tokenizes it once.
    void SetParser(std::shared_ptr<THyperParse> parser) { m_parser = std::move(parser); }
    void SetProgress(THyperParse::Progress progress);
    // Why the last page could not be tokenized at all (too large, out of memory); empty when it
    // was. Importers that share a parser share the answer.
    QString PageReadError() const;

protected:
    // The steps of Import that differ by kind of page. Without them Import is not built.
    virtual void ClearFields() {}
    virtual int FindHeader();
    virtual int ReadFields();
    // Tokenizes PageText unless the parser already holds its tokens. False when the page gives
    // no tokens ("Invalid Import Data") or cannot be tokenized (PageReadError).
    bool Tokenize();
    // "No Import Data Available" when there is no page text, else Tokenize.
    int PrepareTokens();
    const THyperParse& Tokens() const { return *m_parser; }
    int Fail(const QString& message, int result = 1);
    // The result of an Import or Write that this build cannot do yet.
    int NotBuilt();

private:
    TImportKind m_kind;
    std::shared_ptr<THyperParse> m_parser;
};
