/*
 * Reads a page into an importer in a fixed order: ClearFields, then Tokenize, then FindHeader,
 * then ReadFields, with Write left to a later call. Tokens live in a parser that importers may
 * share, so one parse of PageText serves every importer handed the same parser. Every failure goes
 * through Fail, which sets ErrorText and returns a code. The base FindHeader, ReadFields and Write
 * report NotBuilt until a subclass overrides them.
 */
#include "import/PageImporter.h"

#include "import/ImportContext.h"
#include "import/ImportMessages.h"
#include "storage/ResultCode.h"

PageImporter::PageImporter(TImportKind kind)
    : m_kind(kind), m_parser(std::make_shared<THyperParse>()) {}

PageImporter::~PageImporter() = default;

// Fields and ErrorText are cleared first, so an empty page returns Ok with nothing read and no
// stale message.
int PageImporter::Import() {
    ClearFields();
    ErrorText.clear();
    if (PageText.isEmpty())
        return ResultCode::Ok;
    // Tokenize has already set ErrorText; the result here is ZeroArgument rather than the default
    // result of Fail.
    if (!Tokenize())
        return ResultCode::ZeroArgument;
    // Any nonzero code from FindHeader ends the import before a field is read.
    if (const int rc = FindHeader())
        return rc;
    return ReadFields();
}

int PageImporter::FindHeader() {
    return NotBuilt();
}

int PageImporter::ReadFields() {
    return NotBuilt();
}

int PageImporter::Write(ImportContext&) {
    return NotBuilt();
}

void PageImporter::SetProgress(THyperParse::Progress progress) {
    m_parser->setProgress(std::move(progress));
}

bool PageImporter::Tokenize() {
    // The parser is run only when its tokens are not already those of PageText.
    if (!m_parser->IsParsedFrom(PageText)) {
        m_parser->Source = PageText;
        const bool parsed = m_parser->Execute();
        // Source is cleared whether or not parsing succeeded, so the parser keeps its tokens but
        // not a copy of the page.
        m_parser->Source.clear();
        if (!parsed) {
            Fail(PageReadError());
            return false;
        }
    }
    // Reused tokens are checked as well, so a page that gave no tokens fails every time it is
    // asked for.
    if (m_parser->Count() == 0) {
        Fail(ImportMessages::InvalidImportData());
        return false;
    }
    return true;
}

QString PageImporter::PageReadError() const {
    switch (m_parser->LastFailure()) {
    case THyperParse::Failure::TooLarge:
        return ImportMessages::PageTooLarge();
    case THyperParse::Failure::OutOfMemory:
        return ImportMessages::PageOutOfMemory();
    default:
        // Any other failure kind, or none, gives an empty reason.
        return {};
    }
}

// Unlike Import, a page without text fails here with a message.
int PageImporter::PrepareTokens() {
    ErrorText.clear();
    if (PageText.isEmpty())
        return Fail(ImportMessages::NoImportData());
    return Tokenize() ? ResultCode::Ok : ResultCode::ZeroArgument;
}

int PageImporter::Fail(const QString& message, int result) {
    ErrorText = message;
    return result;
}

int PageImporter::NotBuilt() {
    return Fail(ImportMessages::NotBuiltYet());
}
