/*
 * Checks that a page is the squad details page, reads its players and hands them to SquadWriter.
 * Validate tokenizes the page and finds the header. ReadFields starts from HeaderIndex, requires
 * at least one player link, then lets SquadPlayerReader read player blocks one after another until
 * the list ends. Write refuses an empty list before anything is stored.
 */
#include "import/TSquadImport1.h"

#include "import/ImportMessages.h"
#include "import/SquadPlayerReader.h"
#include "import/SquadWriter.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "storage/ResultCode.h"

int TSquadImport1::Validate() {
    // A nonzero code from tokenizing is returned unchanged, so the header is never searched in a
    // page that failed to tokenize.
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TSquadImport1::FindHeader() {
    TokenWalker walker(Tokens());
    // Each search continues from where the previous one stopped, so the body, the h3 and the
    // "Squad Details" text must appear in that order.
    if (!walker.FindTag(QLatin1String("body"), [](const THtmlInfo& tag) {
            return TagTests::IdEquals(tag, QLatin1String("squad"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    if (!walker.FindTag(QLatin1String("h3"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueContains(tag, QLatin1String("squaddetails"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    if (!walker.FindTextContaining(QLatin1String("Squad Details")))
        return Fail(ImportMessages::InvalidImportData());
    HeaderIndex = walker.Index();
    return ResultCode::Ok;
}

int TSquadImport1::Write(ImportContext& context) {
    // Storing no players would still release the whole squad.
    if (Players.empty())
        return Fail(ImportMessages::InvalidImportData());
    return SquadWriter(context).Write(Players);
}

int TSquadImport1::ReadFields() {
    TokenWalker walker(Tokens(), HeaderIndex);
    // The walker starts at HeaderIndex, so the header text found by FindHeader is the first text
    // tested here, now in any ASCII case.
    if (!walker.FindText([](QStringView text) {
            return ImportText::ContainsIgnoringAsciiCase(text, QLatin1String("squad details"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    // A squad page without a single player link is refused.
    TokenWalker links(Tokens(), HeaderIndex);
    // A second walker only checks that a player link exists after the header; the reading below
    // starts again from HeaderIndex.
    if (!links.FindTag(QLatin1String("a"), SquadPlayerReader::IsPlayerLink))
        return Fail(ImportMessages::InvalidImportData());

    walker.SetIndex(HeaderIndex);
    SquadPlayerReader reader(Tokens(), walker);
    for (;;) {
        TPlayerDetails player;
        const SquadPlayerReader::Outcome outcome = reader.Read(player);
        // One player block that cannot be read refuses the whole page, passing on the reader's own
        // message and result code.
        if (outcome == SquadPlayerReader::Outcome::Failed)
            return Fail(reader.Message(), reader.Result());
        if (outcome == SquadPlayerReader::Outcome::ListEnded)
            break;
        Players.push_back(player);
    }
    // Player links outside any player block are no players: storing an empty squad would
    // release every player of the team.
    if (Players.empty())
        return Fail(ImportMessages::InvalidImportData());
    return ResultCode::Ok;
}
