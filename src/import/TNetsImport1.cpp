/*
 * Reads the nets page into up to ten training slots and files them under one week. Validate
 * prepares the tokens and finds the header h3, whose index ReadFields needs: from there it
 * searches once per slot, reads the slot's kind from the next cell and the player chosen in the
 * slot's select list, and tallies the kinds. Write needs WeekDate set. It stores the per-kind
 * tallies as the team's coaches, zeroes every player's nets for that week, then adds one net per
 * filled slot. netsColumn and Count must accept the same kind names.
 */
#include "import/TNetsImport1.h"

#include "import/ImportContext.h"
#include "import/ImportMessages.h"
#include "import/ImportText.h"
#include "import/SquadWriter.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "model/TPlayerDetails.h"
#include "storage/DatePair.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

namespace {

// The training row column that holds the nets of a slot's kind; nullptr for a kind the nets
// cannot hold.
const char* netsColumn(const QString& kind) {
    // "Fitness" and "Stamina" share one column, as Count tallies both as FitnessSlots; an unknown
    // kind gets nullptr, which AddNet reports before building any query.
    if (kind == QLatin1String("Fitness") || kind == QLatin1String("Stamina"))
        return "PTN_NetsStamina";
    if (kind == QLatin1String("Batting"))
        return "PTN_NetsBat";
    if (kind == QLatin1String("Bowling"))
        return "PTN_NetsBowl";
    if (kind == QLatin1String("Fielding"))
        return "PTN_NetsField";
    if (kind == QLatin1String("Keeping"))
        return "PTN_NetsWicket";
    return nullptr;
}

// The chosen option of a slot's list: an option with an attribute named "selected", or whose
// second attribute reads "selected" in any case.
bool isSelectedOption(const THtmlInfo& token) {
    // At least two attributes are needed before ParamFull(1) is read, so an option with a single
    // attribute is never taken as chosen.
    if (!token.IsTag() ||
        !ImportText::EqualsIgnoringAsciiCase(token.TagName(), QLatin1String("option")) ||
        token.ParamCount() < 2)
        return false;
    return token.HasParam(QLatin1String("selected")) ||
           ImportText::ContainsIgnoringAsciiCase(token.ParamFull(1), QLatin1String("selected"));
}

} // namespace

int TNetsImport1::Validate() {
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TNetsImport1::FindHeader() {
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("body"), [](const THtmlInfo& tag) {
            return TagTests::IdEquals(tag, QLatin1String("nets"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    if (!walker.FindTag(QLatin1String("h3"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueEquals(tag, QLatin1String("trainingsessions"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    // A page with the right body and h3 but without this text gets the no-header message rather
    // than invalid data.
    if (!walker.TextAfter().contains(QLatin1String("Training Sessions")))
        return Fail(ImportMessages::NoPageHeader());
    // Every slot search in ReadFields restarts from this h3.
    HeaderIndex = walker.Index();
    return ResultCode::Ok;
}

void TNetsImport1::ClearFields() {
    Slots = {};
    FitnessSlots = BattingSlots = BowlingSlots = FieldingSlots = KeepingSlots = 0;
}

int TNetsImport1::ReadFields() {
    TokenWalker walker(Tokens(), HeaderIndex);
    // This only confirms the text exists after the header; the walker is moved back to the header
    // before each slot.
    if (!walker.FindText([](QStringView text) {
            return ImportText::ContainsIgnoringAsciiCase(text, QLatin1String("training sessions"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    for (int number = 1; number <= SlotCount; ++number) {
        const QString label = QStringLiteral("Session %1").arg(number);
        // Each slot is searched from the header afresh, so a slot's label is found wherever it
        // stands on the page.
        walker.SetIndex(HeaderIndex);
        bool found = false;
        bool ended = false;
        for (; !walker.AtEnd(); walker.Next()) {
            const THtmlInfo& token = walker.Token();
            if (token.IsTag()) {
                if (ImportText::EqualsIgnoringAsciiCase(token.TagName(), QLatin1String("div")) &&
                    TagTests::ClassEquals(token, QLatin1String("menusect"))) {
                    ended = true;
                    break;
                }
                if (ImportText::EqualsIgnoringAsciiCase(token.TagName(), QLatin1String("a")) &&
                    token.ParamValue(QLatin1String("href")).contains(label)) {
                    found = true;
                    break;
                }
            } else if (token.Text().contains(label)) {
                found = true;
                break;
            }
        }
        // The menu after the last slot, or the end of the page, ends the list of slots.
        if (ended || !found)
            break;
        // Slots not reached keep what ClearFields left. If the page shows six sessions, the search
        // for "Session 7" meets the menusect div, the loop stops, and Slots[6] to Slots[9] stay
        // empty, so Write skips them.
        TNet& slot = Slots[size_t(number - 1)];
        if (!ReadSlot(walker, number, slot))
            return Fail(ImportMessages::InvalidImportData());
        // Runs even when no player is chosen, so the coach counts follow the slot kinds, not the
        // filled slots.
        Count(slot.Kind);
        // The player's ID must be a number the training rows can hold.
        int player = 0;
        // An empty value means no player and passes. "12345" passes; " 12 34" fails because its
        // digits "1234" differ from the trimmed text; a digit string too long for an int fails in
        // DigitsToInt.
        if (!slot.PlayerValue.isEmpty() &&
            (ImportText::DigitsOnly(slot.PlayerValue) != slot.PlayerValue.trimmed() ||
             !ImportText::DigitsToInt(slot.PlayerValue, player)))
            return Fail(ImportMessages::InvalidImportData() +
                        QStringLiteral(" (the player of %1 is not a player ID)").arg(label));
    }
    return ResultCode::Ok;
}

bool TNetsImport1::ReadSlot(TokenWalker& walker, int number, TNet& slot) {
    // The predicate keeps a text token that follows a td from being taken; the kind is the text
    // after the first td tag past the label.
    if (!walker.FindTag(QLatin1String("td"), [](const THtmlInfo& t) { return t.IsTag(); }))
        return false;
    slot.Kind = walker.TextAfter().trimmed().toString();
    const QString list = QStringLiteral("nets%1").arg(number);
    // The slot's list is the select whose first attribute value holds "nets" and the slot number,
    // e.g. "nets3" for slot 3.
    if (!walker.FindTag(QLatin1String("select"), [&list](const THtmlInfo& tag) {
            return tag.ParamCount() > 0 && tag.ParamValueAt(0).contains(list);
        }))
        return false;
    // The first chosen option wins; reaching </select> first leaves PlayerValue empty.
    for (; !walker.AtEnd(); walker.Next()) {
        const THtmlInfo& token = walker.Token();
        if (token.IsTag() &&
            ImportText::EqualsIgnoringAsciiCase(token.TagName(), QLatin1String("/select")))
            return true; // no player chosen for this slot
        if (isSelectedOption(token) ||
            (!token.IsTag() && token.Text().contains(QLatin1String("selected")))) {
            slot.PlayerValue = token.ParamValue(QLatin1String("value")).trimmed().toString();
            slot.PlayerText = walker.TextAfter().toString();
            return true;
        }
    }
    // The page ended inside the list, which makes ReadFields fail the import.
    return false;
}

void TNetsImport1::Count(const QString& kind) {
    if (kind == QLatin1String("Fitness") || kind == QLatin1String("Stamina"))
        ++FitnessSlots;
    else if (kind == QLatin1String("Batting"))
        ++BattingSlots;
    else if (kind == QLatin1String("Bowling"))
        ++BowlingSlots;
    else if (kind == QLatin1String("Fielding"))
        ++FieldingSlots;
    else if (kind == QLatin1String("Keeping"))
        ++KeepingSlots;
}

// The coaches of each kind, then the week's nets afresh: every player's nets of the week are
// cleared and each slot with a player adds one net of its kind to his training row of the
// week (a row of zeros is made for him when the squad was not imported that week).
int TNetsImport1::Write(ImportContext& context) {
    // Without a week nothing is written, not even the coaches.
    if (!WeekDate.isValid())
        return Fail(ImportMessages::SelectNetsWeek());
    TeamCoaches coaches;
    coaches.batting = BattingSlots;
    coaches.bowling = BowlingSlots;
    coaches.fielding = FieldingSlots;
    coaches.wicketKeeping = KeepingSlots;
    coaches.fitness = FitnessSlots;
    // The team number names no stored team: its nets cannot be filed before its pavilion.
    if (const int rc = context.db.UpdateTeamStaff(context.teamId, coaches))
        return rc == ResultCode::UpdateFailed
                   ? Fail(ImportMessages::ImportPavilionFirst(Kind()), rc)
                   : rc;
    // The same seconds value keys the week in the clear, find and update statements.
    const qint64 week = DatePair::toSeconds(WeekDate);
    DbStatement clear(context.db.connection(),
                      QStringLiteral("update LRPlayerTraining Set PTN_NetsStamina = 0, "
                                     "PTN_NetsBat = 0, PTN_NetsBowl = 0, PTN_NetsField = 0, "
                                     "PTN_NetsWicket = 0 Where PTN_Date1 = ?"));
    clear.bind(1, week);
    // Clearing first means importing the same page twice leaves the same counts rather than
    // doubling them.
    clear.execute();
    for (int number = 1; number <= SlotCount; ++number) {
        const TNet& slot = Slots[size_t(number - 1)];
        if (slot.PlayerValue.isEmpty())
            continue;
        // The first failing slot stops the loop; the clear and earlier slots' nets stay written.
        if (const int rc = AddNet(context, week, number, slot))
            return rc;
    }
    return ResultCode::Ok;
}

int TNetsImport1::AddNet(ImportContext& context, qint64 week, int number, const TNet& slot) {
    const int player = slot.PlayerValue.toInt();
    // The list's "no player" entry names nobody.
    if (player == 0)
        return ResultCode::Ok;
    const char* column = netsColumn(slot.Kind);
    if (!column) {
        ErrorText = QStringLiteral("(Session %1 is of a kind the nets cannot hold: %2)")
                        .arg(number)
                        .arg(slot.Kind);
        return ResultCode::UpdateFailed;
    }
    bool stored = false;
    {
        // The scope destroys this statement before the insert and update run on the same
        // connection.
        DbStatement find(context.db.connection(),
                         QStringLiteral("Select rowid from LRPlayerTraining Where PTN_PlayerID = ? "
                                        "and PTN_Date1 = ?"));
        find.bind(1, player).bind(2, week);
        stored = find.step();
    }
    if (!stored) {
        // Default details with only the id set, so the week's training row starts at zero.
        TPlayerDetails zeros;
        zeros.id = player;
        if (const int rc = SquadWriter(context, WeekDate).InsertTrainingRow(zeros))
            return rc;
    }
    // A column name cannot be bound, so it is spliced in; it comes only from netsColumn's fixed
    // names. For a Batting slot this reads "Set PTN_NetsBat = PTN_NetsBat + 1".
    DbStatement add(context.db.connection(),
                    QStringLiteral("update LRPlayerTraining Set %1 = %1 + 1 Where PTN_PlayerID = ? "
                                   "and PTN_Date1 = ?")
                        .arg(QLatin1String(column)));
    add.bind(1, player).bind(2, week);
    // No row changed means the player's row for the week was not there, reported as UpdateFailed.
    return add.execute() > 0 ? ResultCode::Ok : ResultCode::UpdateFailed;
}
