#include "import/TPavilionImport1.h"

#include "import/ImportMessages.h"
#include "import/ImportText.h"
#include "import/PavilionWriter.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "storage/ResultCode.h"

namespace {

// A search for a tag by name alone must not stop on a text token that merely follows a tag of
// that name.
bool isTag(const THtmlInfo& token) {
    return token.IsTag();
}

QString digitsAfter(QStringView value, QLatin1String key) {
    return ImportText::DigitsOnly(ImportText::After(value, key));
}

} // namespace

int TPavilionImport1::Validate() {
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TPavilionImport1::FindHeader() {
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("body"), [](const THtmlInfo& tag) {
            return TagTests::IdEquals(tag, QLatin1String("office"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    if (!walker.FindTag(QLatin1String("div"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueEquals(tag, QLatin1String("pagetitle"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    // The text right after the div is tested first, then every text token from there on.
    walker.RememberText(walker.TextAfter());
    if (!walker.FindTextContaining(QLatin1String("Pavilion")))
        return Fail(ImportMessages::InvalidImportData());
    HeaderIndex = walker.Index();
    return ResultCode::Ok;
}


int TPavilionImport1::Write(ImportContext& context) {
    return PavilionWriter(context).Write(*this);
}

void TPavilionImport1::ClearFields() {
    for (QString* text : {&TeamName, &TeamID, &ManagerName, &CountryID, &CountryName, &RegionID,
                          &RegionName, &ODLeagueID, &ODLeagueName, &FCLeagueID, &FCLeagueName,
                          &RV20LeagueID, &RV20LeagueName, &GroundID, &GroundName})
        text->clear();
    ODPosition = FCPosition = RV20Position = NationalRank = GlobalRank = 0;
    m_tooLarge.clear();
}

bool TPavilionImport1::ShowsChallengeLink() const {
    const THyperParse& tokens = Tokens();
    for (int i = 0; i < tokens.Count() - 1; ++i) {
        const THtmlInfo& token = tokens.Items(i);
        if (!token.IsTag() && token.Text().contains(QLatin1String("Challenge Team")))
            return true;
    }
    return false;
}

TokenWalker TPavilionImport1::FromHeader() const {
    return TokenWalker(Tokens(), HeaderIndex);
}

int TPavilionImport1::ReadFields() {
    if (ShowsChallengeLink())
        return Fail(QStringLiteral("You are trying to import another managers pavilion"));
    QString managerValue;
    QString countryValue;
    QString regionValue;
    QString groundValue;
    if (!ReadTeamHeading() ||
        !ReadLink(QLatin1String("General Manager:"), QLatin1String("myoffice.asp?userID"),
                  managerValue, ManagerName) ||
        !ReadLink(QLatin1String("Country:"), QLatin1String("country.asp?countryID"), countryValue,
                  CountryName) ||
        !ReadLink(QLatin1String("Region:"), QLatin1String("regionID"), regionValue, RegionName))
        return Fail(ImportMessages::InvalidImportData());
    CountryID = digitsAfter(countryValue, QLatin1String("countryID="));
    RegionID = digitsAfter(regionValue, QLatin1String("regionID="));

    if (ReadLeague(QLatin1String("One Day League:"), "one-day league position", ODPosition,
                   ODLeagueID, ODLeagueName) != League::Read)
        return Fail(ImportMessages::InvalidImportData());
    // A team may play no first-class or no twenty-over league: that league is stored as 0.
    if (ReadLeague(QLatin1String("First Class League:"), "first-class league position", FCPosition,
                   FCLeagueID, FCLeagueName) == League::Broken ||
        ReadLeague(QLatin1String("RV20:"), "twenty-over league position", RV20Position,
                   RV20LeagueID, RV20LeagueName) == League::Broken)
        return Fail(ImportMessages::InvalidImportData());

    if (!ReadLink(QLatin1String("Ground:"), QLatin1String("groundID"), groundValue, GroundName) ||
        !ReadRanking())
        return Fail(ImportMessages::InvalidImportData());
    GroundID = digitsAfter(groundValue, QLatin1String("groundID="));
    return CheckNumbers();
}

// A number too large for its column would be stored as 0, and a negative team ID would become
// the user's team: the page is refused instead, naming the field.
int TPavilionImport1::CheckNumbers() {
    if (!m_tooLarge.isEmpty())
        return Fail(TooLarge(m_tooLarge));
    const struct {
        const QString& id;
        const char* name;
    } ids[] = {{CountryID, "country ID"},
               {RegionID, "region ID"},
               {ODLeagueID, "one-day league ID"},
               {FCLeagueID, "first-class league ID"},
               {RV20LeagueID, "twenty-over league ID"},
               {GroundID, "ground ID"}};
    for (const auto& id : ids) {
        int value = 0;
        if (!ImportText::DigitsToInt(id.id, value))
            return Fail(TooLarge(QLatin1String(id.name)));
    }
    const QString team = TeamID.trimmed();
    if (team.startsWith(QLatin1Char('-')) && ImportText::DigitsOnly(team).size() > 0)
        return Fail(ImportMessages::InvalidImportData() +
                    QStringLiteral(" (the team ID is negative)"));
    int value = 0;
    if (!team.isEmpty() && ImportText::DigitsOnly(team) == team &&
        !ImportText::DigitsToInt(team, value))
        return Fail(TooLarge(QStringLiteral("team ID")));
    return ResultCode::Ok;
}

QString TPavilionImport1::TooLarge(const QString& field) {
    return ImportMessages::InvalidImportData() + QStringLiteral(" (the ") + field +
           QStringLiteral(" is too large)");
}

// The digits of text as a position or rank; one too large is remembered by name and refuses
// the page once it has been read.
int TPavilionImport1::Number(QStringView text, const char* field) {
    int value = 0;
    if (!ImportText::DigitsToInt(text, value) && m_tooLarge.isEmpty())
        m_tooLarge = QLatin1String(field);
    return value;
}

// "Lions XI (4711)": the team ID is what the last brackets hold and the name everything
// before them, so that a name with brackets of its own ("Lions (North) XI (4711)") keeps them.
bool TPavilionImport1::ReadTeamHeading() {
    TokenWalker walker = FromHeader();
    if (!walker.FindTag(QLatin1String("h3"), [](const THtmlInfo& tag) {
            return TagTests::ClassContainsLower(tag, QLatin1String("subheadernew"));
        }))
        return false;
    const QStringView heading = walker.TextAfter();
    const qsizetype open = heading.lastIndexOf(u'(');
    TeamName = (open < 0 ? heading : heading.left(open)).toString();
    const qsizetype close = open < 0 ? -1 : heading.indexOf(u')', open);
    if (open >= 0 && close > open)
        TeamID = heading.mid(open + 1, close - open - 1).toString();
    return true;
}

bool TPavilionImport1::ReadLink(QLatin1String label, QLatin1String linkKey, QString& value,
                                QString& text) {
    TokenWalker walker = FromHeader();
    if (!walker.FindTextContaining(label) ||
        !walker.FindTag(QLatin1String("a"), [linkKey](const THtmlInfo& tag) {
            return TagTests::FirstValueContains(tag, linkKey);
        }))
        return false;
    value = walker.Token().ParamValueAt(0).toString();
    text = walker.TextAfter().toString();
    return true;
}

TPavilionImport1::League TPavilionImport1::ReadLeague(QLatin1String label, const char* positionName,
                                                      int& position, QString& id, QString& name) {
    TokenWalker walker = FromHeader();
    if (!walker.FindTextContaining(label)) {
        id = QStringLiteral("0");
        name.clear();
        return League::NoLabel;
    }
    if (!walker.FindTag(QLatin1String("td"), isTag))
        return League::Broken;
    position = Number(walker.TextAfter(), positionName);
    if (!walker.FindTag(QLatin1String("a"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueContains(tag, QLatin1String("leagueID"));
        }))
        return League::Broken;
    id = digitsAfter(walker.Token().ParamValueAt(0), QLatin1String("leagueID="));
    name = walker.TextAfter().toString();
    return League::Read;
}

// "Team Ranking:", then the national rank in the next cell and the global rank after the next
// line break.
bool TPavilionImport1::ReadRanking() {
    TokenWalker walker = FromHeader();
    if (!walker.FindTextContaining(QLatin1String("Team Ranking:")) ||
        !walker.FindTag(QLatin1String("td"), isTag))
        return false;
    NationalRank = Number(walker.TextAfter(), "national rank");
    if (!walker.FindTag(QLatin1String("br"), isTag))
        return false;
    GlobalRank = Number(walker.TextAfter(), "global rank");
    return true;
}
