/*
 * Finds and reads the club information page, then stores it. Validate prepares the tokens and
 * calls FindHeader, which records HeaderIndex. ReadFields needs that index: it starts one walker
 * there and moves it forward label by label, so the labels must appear on the page in the order
 * they are searched for. Words are turned into codes through the Vocabulary tables, and counts are
 * parsed only once every one has been found. Write then sends the fields to the database in a
 * chain of calls that stops at the first result that is not Ok.
 */
#include "import/TClubInfoImport1.h"

#include "core/Clock.h"
#include "import/ImportContext.h"
#include "import/ImportMessages.h"
#include "import/ImportText.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "model/Vocabulary.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"
#include "storage/TrainingWeekDate.h"

#include <functional>

namespace {

// A label is looked for in the text of every token, tags included.
bool findLabel(TokenWalker& walker, const std::function<bool(QStringView)>& accept) {
    // The walker stays on the matching token, so the next search starts from the label itself.
    // When nothing matches, the walker is left at the end and every later search fails too.
    for (; !walker.AtEnd(); walker.Next()) {
        if (accept(walker.Token().Text()))
            return true;
    }
    return false;
}

bool isTag(const THtmlInfo& token) {
    return token.IsTag();
}

// The cell from the token after the td up to its closing tag, tags written with their
// brackets; false when the page ends first.
bool readCell(TokenWalker& walker, QString& cell) {
    // The first Next skips the td the walker stands on. Tags are written back inside brackets, so
    // tokens td, a, "Fair", /a, /td give the cell "<a …>Fair</a>".
    cell.clear();
    for (walker.Next(); !walker.AtEnd(); walker.Next()) {
        const THtmlInfo& token = walker.Token();
        // Text tokens are tested as well as tags, so any token containing "/td" in any case ends
        // the cell.
        if (ImportText::ContainsIgnoringAsciiCase(token.Text(), QLatin1String("/td")))
            return true;
        if (token.IsTag())
            cell += QLatin1Char('<') + token.Text() + QLatin1Char('>');
        else
            cell += token.Text();
    }
    return false;
}

// "changeable" when the cell says so, else the text of the link in the cell.
QString cellWord(const QString& cell) {
    // This test is case-sensitive, unlike the search for "</a>" below.
    if (cell.contains(QLatin1String("Changeable")))
        return QStringLiteral("changeable");
    // open is the end of the first tag in the cell, so the word is whatever lies between that tag
    // and the first "</a>". For "<a href=x>Fair</a>", open is 9 and close is 14, so mid(10, 4)
    // gives "Fair".
    const qsizetype open = cell.indexOf(QLatin1Char('>'));
    const qsizetype close = cell.indexOf(QLatin1String("</a>"), 0, Qt::CaseInsensitive);
    // A cell with no tag, or with no "</a>" after the first '>', yields an empty word.
    if (open < 0 || close <= open)
        return QString();
    return cell.mid(open + 1, close - open - 1);
}

QString unableToLocate(const char* what) {
    return QStringLiteral("Unable to Locate : ") + QLatin1String(what);
}

} // namespace

int TClubInfoImport1::Validate() {
    // A failure while preparing the tokens is returned as it is, and the header is not searched
    // for.
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TClubInfoImport1::FindHeader() {
    // The walker starts at the first token, and the h3 is searched for only after the body.
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("body"), [](const THtmlInfo& tag) {
            return tag.ParamValue(QLatin1String("id")) == QLatin1String("club");
        }))
        return Fail(ImportMessages::InvalidImportData() +
                    QStringLiteral(" unable to find body tag"));
    if (!walker.FindTag(QLatin1String("h3"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueEquals(tag, QLatin1String("clubinfo"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    HeaderIndex = walker.Index();
    return ResultCode::Ok;
}

void TClubInfoImport1::ClearFields() {
    // Resets each of the fifteen fields, so that a value from an earlier read cannot carry over.
    for (int* value : {&YACondition, &YAInvestment, &IntensiveTraining, &SponsorsConfidence,
                       &ClubMembers, &MembersConfidence, &BowlingCoaches, &BattingCoaches,
                       &FieldingCoaches, &KeepingCoaches, &StaminaCoaches, &Psychologists,
                       &PROfficers, &FinancialAdvisers, &ClubMorale})
        *value = 0;
}

int TClubInfoImport1::ReadFields() {
    TokenWalker walker(Tokens(), HeaderIndex);
    // The lambda shares the one walker, so each label is looked for after the previous find.
    const auto label = [&walker](const char* text) {
        const QLatin1String needle(text);
        return findLabel(walker, [needle](QStringView t) { return t.contains(needle); });
    };

    if (!label("Youth Academy Condition:"))
        return Fail(unableToLocate("Youth Academy Condition"));
    if (!walker.FindTag(QLatin1String("a"), [](const THtmlInfo& tag) {
            return tag.ParamValue(QLatin1String("href")).contains(QLatin1String("showLevels"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    // The condition is the text after the first level link that follows its label.
    YACondition = Vocabulary::code(Vocabulary::ConditionWords, walker.TextAfter().toString());

    QString investment;
    QString intensive;
    QString members;
    QString cell;
    // Investment, intensive sessions and members are kept as text here and turned into numbers in
    // the last loop, along with the coaches.
    if (!label("Academy Investment:"))
        return Fail(unableToLocate("Academy Investment"));
    if (!walker.FindTag(QLatin1String("td"), isTag))
        return Fail(ImportMessages::InvalidImportData());
    investment = walker.TextAfter().toString();
    if (!label("Intensive Training Sessions:"))
        return Fail(unableToLocate("Intensive Training Sessions"));
    if (!walker.FindTag(QLatin1String("td"), isTag))
        return Fail(ImportMessages::InvalidImportData());
    intensive = walker.TextAfter().toString();

    if (!findLabel(walker, [](QStringView t) {
            return t.contains(QLatin1String("Sponsors")) &&
                   t.contains(QLatin1String("confidence:"));
        }))
        return Fail(unableToLocate("Sponsors' confidence"));
    // The cell is read only when its td was found, because readCell starts from the walker's
    // current token.
    if (!walker.FindTag(QLatin1String("td"), isTag) || !readCell(walker, cell))
        return Fail(ImportMessages::InvalidImportData() + QStringLiteral(" : no closing tags"));
    SponsorsConfidence = Vocabulary::code(Vocabulary::SponsorWords, cellWord(cell));
    if (!label("Club Morale:"))
        return Fail(unableToLocate("Club Morale"));
    if (!walker.FindTag(QLatin1String("td"), isTag) || !readCell(walker, cell))
        return Fail(ImportMessages::InvalidImportData() + QStringLiteral(" : no closing tags"));
    ClubMorale = Vocabulary::code(Vocabulary::MoraleWords, cellWord(cell));
    if (!label("Club Members:"))
        return Fail(unableToLocate("Club Members"));
    if (!walker.FindTag(QLatin1String("td"), isTag))
        return Fail(ImportMessages::InvalidImportData());
    members = walker.TextAfter().toString();
    if (!label("Members confidence:"))
        return Fail(unableToLocate("Members confidence"));
    if (!walker.FindTag(QLatin1String("td"), isTag) || !readCell(walker, cell))
        return Fail(ImportMessages::InvalidImportData() +
                    QStringLiteral(" : no closing tags (2)"));
    MembersConfidence = Vocabulary::code(Vocabulary::MoraleWords, cellWord(cell));

    // A null missing entry marks a count whose text was read above. The staff counts start with
    // empty text and are filled in by the first loop.
    struct Count {
        const char* label;
        const char* missing;
        QString text;
        int* value;
        const char* name;
    };
    Count counts[] = {
        {"Academy Investment:", nullptr, investment, &YAInvestment, "academy investment"},
        {"Intensive Training Sessions:", nullptr, intensive, &IntensiveTraining,
         "intensive training sessions"},
        {"Club Members:", nullptr, members, &ClubMembers, "club members"},
        {"Bowling Coaches:", "Bowling Coaches", {}, &BowlingCoaches, "bowling coaches"},
        {"Batting Coaches:", "Batting Coaches", {}, &BattingCoaches, "batting coaches"},
        {"Fielding Coaches:", "Fielding Coaches", {}, &FieldingCoaches, "fielding coaches"},
        {"Wicket Keeping Coaches:", "Wicket Keeping Coaches", {}, &KeepingCoaches,
         "wicket keeping coaches"},
        {"Stamina Coaches:", "Stamina Coaches", {}, &StaminaCoaches, "stamina coaches"},
        {"Sports Psychologists:", "Sports Psychologists", {}, &Psychologists,
         "sports psychologists"},
        {"Public Relations Officers:", "Public Relations Officers:", {}, &PROfficers,
         "public relations officers"},
        {"Financial Advisors:", "Financial Advisors", {}, &FinancialAdvisers,
         "financial advisors"},
    };
    // The first loop only locates text and cannot fail on a value, so a page is refused for a
    // missing label before any number is checked.
    for (Count& count : counts) {
        if (!count.missing)
            continue;
        if (!label(count.label))
            return Fail(unableToLocate(count.missing));
        if (!walker.FindTag(QLatin1String("td"), isTag))
            return Fail(ImportMessages::InvalidImportData());
        count.text = walker.TextAfter().toString();
    }
    // A number too large for its column refuses the page instead of being stored as 0.
    for (const Count& count : counts) {
        // Every count is parsed, including the three read earlier. The first count that does not
        // fit its field ends the read, and its name goes into the message.
        if (!ImportText::DigitsToInt(count.text, *count.value))
            return Fail(ImportMessages::InvalidImportData() + QStringLiteral(" (the ") +
                        QLatin1String(count.name) + QStringLiteral(" are too large)"));
    }
    return ResultCode::Ok;
}

// Members and staff with the team, the club snapshot of the training week, then the coaches.
int TClubInfoImport1::Write(ImportContext& context) {
    TLRDB& db = context.db;
    const int team = context.teamId;
    // The snapshot is always filed under the training week of the clock's current time, at
    // midnight.
    const QDateTime week(TrainingWeekDate(context.clock.now()), QTime(0, 0));
    TeamCoaches coaches;
    coaches.batting = BattingCoaches;
    coaches.bowling = BowlingCoaches;
    coaches.fielding = FieldingCoaches;
    coaches.wicketKeeping = KeepingCoaches;
    coaches.fitness = StaminaCoaches;
    // The members and staff are saved first, because their result is what shows whether the team
    // is stored at all.
    int rc = db.UpdateTeamMembersStaff(team, ClubMembers, PROfficers, FinancialAdvisers);
    // The team number names no stored team: its club cannot be filed before its pavilion.
    if (rc == ResultCode::UpdateFailed)
        return Fail(ImportMessages::ImportPavilionFirst(Kind()), rc);
    // Any other failure is passed on without a message of its own, and the later steps are
    // skipped.
    if (rc == ResultCode::Ok)
        rc = db.UpdateTeamPsychs(team, Psychologists);
    if (rc == ResultCode::Ok)
        rc = db.SaveTeamClubInfo(team, week, YACondition, SponsorsConfidence, MembersConfidence,
                                 IntensiveTraining, YAInvestment, ClubMembers);
    // Morale is saved in a separate call from the club snapshot, with the same team and the same
    // week.
    if (rc == ResultCode::Ok)
        rc = db.SaveTeamFitnessMorale(team, 0, week, ClubMorale);
    if (rc == ResultCode::Ok)
        rc = db.UpdateTeamStaff(team, coaches);
    return rc;
}
