/*
 * Turns the strings the pavilion importer read into the stored team record and this week's ranks.
 * The page's IDs are converted first, and the first one that is not a number stops the write
 * before anything is saved. On the first import the team number comes from the page and is stored
 * in the settings; later imports use the team number already held in the context. The stored
 * record is loaded before the page's fields are set on it, so saving keeps what the page does not
 * show. The team is saved before the ranks, and the first failing save ends the write with its
 * code.
 */
#include "import/PavilionWriter.h"

#include "core/Clock.h"
#include "storage/SettingsStore.h"
#include "import/ImportContext.h"
#include "import/TPavilionImport1.h"
#include "model/TTeamClass.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"
#include "storage/TrainingWeekDate.h"

namespace {

// An ID as the game writes it in its links: a whole number.
bool toId(const QString& text, int& id) {
    // QString::toInt gives false, and sets id to 0, for empty text, anything but an optional sign
    // and digits, or a number outside the range of int.
    bool ok = false;
    id = text.toInt(&ok);
    return ok;
}

} // namespace

int PavilionWriter::Write(TPavilionImport1& page) {
    // A team ID of 0 in the context marks the first import.
    const bool firstImport = m_context.teamId == 0;
    Ids ids;
    if (const int rc = ConvertIds(page, firstImport, ids))
        return rc;

    TTeamClass team(m_context.db.connection());
    // After the first import the page's TeamID is neither converted nor used.
    team.id = firstImport ? ids.team : m_context.teamId;
    LoadRecord(team);
    if (firstImport) {
        // The team number is stored before the team is saved; a failure here returns before any
        // record is written.
        if (const int rc = m_context.settings.setInteger(SettingsKeys::TeamNumber, team.id))
            return rc;
    }
    SetFields(team, page, ids);
    // The country name is passed only on the first import; countryId is still set from the page on
    // every import by SetFields.
    if (firstImport)
        team.SetCountry(ids.country, page.CountryName);
    if (const int rc = team.Save(m_context.seasonNumber))
        return rc;

    // Ranks are filed under midnight at the start of the training week of the clock's current
    // time.
    const QDate week = TrainingWeekDate(m_context.clock.now());
    return m_context.db.SaveTeamRanks(team.id, QDateTime(week, QTime(0, 0)), page.NationalRank,
                                      page.GlobalRank, page.ODPosition, page.FCPosition,
                                      page.RV20Position);
}

// The table binds each page string to the Ids member it fills, so one loop converts them all. The
// team ID is checked first, and only on a first import. The first field that is not a number sets
// ErrorText and stops the loop: a GroundID of "12a" gives "Invalid Import Data (the ground ID is
// not a number)". Members converted before it keep their values.
int PavilionWriter::ConvertIds(TPavilionImport1& page, bool firstImport, Ids& ids) {
    const struct {
        const QString& text;
        int& id;
        const char* what;
    } fields[] = {
        {page.GroundID, ids.ground, "ground ID"},
        {page.ODLeagueID, ids.odLeague, "one-day league ID"},
        {page.FCLeagueID, ids.fcLeague, "first-class league ID"},
        {page.RV20LeagueID, ids.rv20League, "twenty-over league ID"},
        {page.RegionID, ids.region, "region ID"},
        {page.CountryID, ids.country, "country ID"},
    };
    if (firstImport && !toId(page.TeamID, ids.team)) {
        page.ErrorText = QStringLiteral("Invalid Import Data (the team ID is not a number)");
        return ResultCode::CannotOpen;
    }
    for (const auto& field : fields) {
        if (!toId(field.text, field.id)) {
            page.ErrorText = QStringLiteral("Invalid Import Data (the ") +
                             QLatin1String(field.what) + QStringLiteral(" is not a number)");
            return ResultCode::CannotOpen;
        }
    }
    return ResultCode::Ok;
}

void PavilionWriter::LoadRecord(TTeamClass& team) {
    // Load stops at the first name it cannot find (a country that is not stored, say); the
    // ground is then read on its own, or saving would write its capacities back as 0.
    team.Load(m_context.seasonNumber);
    team.GroundName();
}

// Every field the page shows overwrites the stored value; the ground and region names go through
// setters rather than plain assignment.
void PavilionWriter::SetFields(TTeamClass& team, const TPavilionImport1& page, const Ids& ids) {
    team.name = page.TeamName;
    team.groundId = ids.ground;
    team.SetGroundName(page.GroundName);
    team.generalManager = page.ManagerName;
    team.odLeagueId = ids.odLeague;
    team.odLeague = page.ODLeagueName;
    team.fcLeagueId = ids.fcLeague;
    team.fcLeague = page.FCLeagueName;
    team.rv20LeagueId = ids.rv20League;
    team.rv20League = page.RV20LeagueName;
    team.regionId = ids.region;
    team.SetRegionName(page.RegionName);
    team.countryId = ids.country;
}
