#include "import/TGroundImport1.h"

#include "import/ImportContext.h"
#include "import/ImportMessages.h"
#include "import/ImportText.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

namespace {

bool isTag(const THtmlInfo& token) {
    return token.IsTag();
}

// A label is looked for in the text of every token from the walker's place on, tags included.
bool findLabel(TokenWalker& walker, QLatin1String label) {
    for (; !walker.AtEnd(); walker.Next()) {
        if (walker.Token().Text().contains(label))
            return true;
    }
    return false;
}

// The position of a pitch kind among the current pitch kinds the pitch planner lists (the
// distinct current kinds of the pitch change plans, as the database returns them); -1 when it
// is not among them.
int pitchPosition(TLRDB& db, const QString& pitch) {
    DbStatement query(db.connection(),
                      QStringLiteral("Select Distinct LRP_Current as LRP_Current from LRPitches"));
    for (int position = 0; query.step(); ++position) {
        if (query.text(0) == pitch)
            return position;
    }
    return -1;
}

} // namespace

int TGroundImport1::Validate() {
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TGroundImport1::FindHeader() {
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("body"), [](const THtmlInfo& tag) {
            return TagTests::IdEquals(tag, QLatin1String("ground"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    if (!walker.FindTag(QLatin1String("div"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueEquals(tag, QLatin1String("pagetitle"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    HeaderIndex = walker.Index();
    return ResultCode::Ok;
}
void TGroundImport1::ClearFields() {
    Capacity = StandingRoom = UncoveredSeats = CoveredSeats = MembersSeats = 0;
    DefaultPitch.clear();
}

int TGroundImport1::ReadFields() {
    TokenWalker walker(Tokens(), HeaderIndex);
    if (!walker.FindTag(QLatin1String("table"), [](const THtmlInfo& tag) {
            return TagTests::ClassContainsLower(tag, QLatin1String("list"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    if (!findLabel(walker, QLatin1String("Groundsman:")) ||
        !walker.FindTag(QLatin1String("a"), [](const THtmlInfo& tag) {
            return tag.ParamValue(QLatin1String("href")).contains(QLatin1String("staff.asp"));
        }))
        return Fail(ImportMessages::InvalidImportData() +
                    QStringLiteral(" unable to find Groundsman"));
    if (!findLabel(walker, QLatin1String("Last improved on:")) ||
        !walker.FindTag(QLatin1String("td"), isTag))
        return Fail(ImportMessages::InvalidImportData());
    const struct {
        const char* label;
        int& value;
        const char* name;
    } places[] = {
        {"Capacity:", Capacity, "capacity"},
        {"Standing Room:", StandingRoom, "standing room"},
        {"Uncovered Seats:", UncoveredSeats, "uncovered seats"},
        {"Covered Seats:", CoveredSeats, "covered seats"},
        {"Members Seats:", MembersSeats, "members seats"},
    };
    for (const auto& place : places) {
        if (!findLabel(walker, QLatin1String(place.label)) ||
            !walker.FindTag(QLatin1String("td"), isTag))
            return Fail(ImportMessages::InvalidImportData());
        // A number too large for its column refuses the page instead of being stored as 0.
        if (!ImportText::DigitsToInt(walker.TextAfter(), place.value))
            return Fail(ImportMessages::InvalidImportData() + QStringLiteral(" (the ") +
                        QLatin1String(place.name) + QStringLiteral(" is too large)"));
    }
    if (!findLabel(walker, QLatin1String("Default Pitch Condition")) ||
        !walker.FindTag(QLatin1String("select"), isTag) ||
        !walker.FindTag(QLatin1String("option"), [](const THtmlInfo& tag) {
            return tag.Text().contains(QLatin1String("SELECTED"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    QString pitch = walker.TextAfter().toString();
    while (!pitch.isEmpty() && pitch.back().isSpace())
        pitch.chop(1);
    DefaultPitch = pitch;
    return ResultCode::Ok;
}

// The page does not name its ground: the capacities go to the team's home ground. Without a
// stored team that has a ground there is nowhere to keep them, and the import says so instead
// of reporting capacities it did not store.
int TGroundImport1::Write(ImportContext& context) {
    int ground = 0;
    {
        DbStatement query(context.db.connection(),
                          QStringLiteral("Select TM_GroundID From LRTEAM Where TM_ID = ?"));
        query.bind(1, context.teamId);
        if (query.step())
            ground = int(query.integer(0));
    }
    if (ground == 0)
        return Fail(ImportMessages::ImportPavilionFirst(ikGround));
    GroundCapacity capacity;
    capacity.standing = StandingRoom;
    capacity.uncovered = UncoveredSeats;
    capacity.covered = CoveredSeats;
    capacity.members = MembersSeats;
    if (const int rc = context.db.UpdateGroundCapacity(context.teamId, capacity))
        return rc;
    return context.settings.setInteger(SettingsKeys::Pitch,
                                       pitchPosition(context.db, DefaultPitch));
}
