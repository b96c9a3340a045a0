/*
 * Recognises and reads a played match's information page into fields that MatchWriter stores.
 * Validate finds the page-title div, reads the heading's teams and match number, then checks the
 * chosen MatchType against the weekday and the innings count, leaving it 0 when it does not fit.
 * ReadFields then walks forward from the header through date, ground, conditions, toss, innings
 * tables and attendance. Each step continues from where the previous one left the shared walker,
 * so the order of these calls matters. DeriveResult runs last, because it needs both the team IDs
 * found in the innings and the heading's team names.
 */
#include "import/TMatchImport1.h"

#include "import/ImportMessages.h"
#include "import/ImportText.h"
#include "import/InningsReader.h"
#include "import/MatchWriter.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "model/Vocabulary.h"
#include "storage/ResultCode.h"

namespace {

enum Side { NoSide, HomeSide, AwaySide };

// Used by ReadDate, where any field that is not a number, including a short or empty slice, takes
// the fallback.
int numberOr(QStringView text, int fallback) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

// The overs of an innings total, "185 (49.3 overs, 7 wickets)": the digits between "(" and
// "overs".
int totalOvers(QStringView text) {
    const qsizetype open = text.indexOf(u'(');
    if (open < 0)
        return 0;
    const qsizetype overs = text.indexOf(QLatin1String("overs"), open);
    if (overs < 0)
        return 0;
    // For "(49.3 overs" the slice is "49.3 ". MaxOvers records figures with their digits joined,
    // so this reads as 493.
    return ImportText::DigitsInt(text.mid(open + 1, overs - open - 1));
}

bool isTag(const THtmlInfo& token) {
    return token.IsTag();
}

// Searches from the token after the current one, remembering no earlier text.
bool nextText(TokenWalker& walker, QLatin1String needle) {
    // Next moves past the current token, so a repeated search cannot stop on the token it found
    // last time. Clearing the remembered text means RememberedText afterwards holds only text from
    // this search.
    walker.Next();
    walker.RememberText({});
    return walker.FindTextContaining(needle);
}

bool nextTag(TokenWalker& walker, QLatin1String name) {
    walker.Next();
    return walker.FindTag(name, isTag);
}

// Used instead of trimmed so that a name's leading characters stay in place for the prefix
// comparison in sameTeam.
QString trimRight(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end).toString();
}

// The heading's form of a team name: right-trimmed, then cut.
QString headingName(QStringView text) {
    // For example, "Tigers CC   " becomes "Tigers CC", and a 40-character name keeps only its
    // first 30 characters.
    return trimRight(text).left(TMatchImport1::NameLength);
}

// An empty heading name never matches, so a failed heading read assigns no innings to either side.
bool sameTeam(const QString& pageName, const QString& headingName) {
    return !headingName.isEmpty() && pageName.left(TMatchImport1::NameLength) == headingName;
}

} // namespace

int TMatchImport1::Validate() {
    // A nonzero code from PrepareTokens is an error and is returned unchanged.
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

// The header names the match type; a page of no known type is not read.
int TMatchImport1::ReadFields() {
    // MatchType is 0 either because nothing was chosen or because CheckType in FindHeader found
    // that the chosen type does not fit the page.
    if (MatchType == Unknown)
        return Fail(QStringLiteral("Unknown Match Type"));
    return ReadMatch();
}

int TMatchImport1::Write(ImportContext& context) {
    // A page that was never read holds no match to store.
    if (MatchID == 0)
        return Fail(ImportMessages::InvalidImportData());
    // MatchID is nonzero only after the heading named a match.
    return MatchWriter(context).Write(*this);
}

void TMatchImport1::ClearFields() {
    MatchTitle.clear();
    MatchID = HomeID = AwayID = GroundID = WeatherCode = 0;
    HomeName.clear();
    AwayName.clear();
    MatchDate = {};
    MatchDateText.clear();
    GroundName.clear();
    PitchText.clear();
    WeatherText.clear();
    TossWinnerID = TossDecision = WinnerID = 0;
    TossText.clear();
    ResultText.clear();
    HomeCaptain = AwayCaptain = HomeKeeper = AwayKeeper = 0;
    Attendance = Standing = Uncovered = Covered = Members = 0;
    Innings = {};
}

int TMatchImport1::FindHeader() {
    // Reset first, so a page that fails before its heading is read leaves MatchID at 0, and Write
    // then refuses it.
    MatchID = 0;
    TokenWalker walker(Tokens());
    // Both body ids are accepted, matching the one-day and first-class forms of the page.
    if (!walker.FindTag(QLatin1String("body"), [](const THtmlInfo& tag) {
            return TagTests::IdEquals(tag, QLatin1String("matchinfo")) ||
                   TagTests::IdEquals(tag, QLatin1String("matchinfofc"));
        }))
        return Fail(ImportMessages::InvalidImportData() +
                    QStringLiteral(" unable to locate body tag"));
    if (!walker.FindTag(QLatin1String("div"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueEquals(tag, QLatin1String("pagetitle"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    const QStringView title = walker.TextAfter();
    // The title must name a match, with "Ravelin" or "FC Match", and contain " v ".
    if (!(title.contains(QLatin1String("Ravelin")) || title.contains(QLatin1String("FC Match"))) ||
        !title.contains(QLatin1String(" v ")))
        return Fail(ImportMessages::NoPageHeader());
    // Every later search, in this class and in the reads that follow, starts from this index.
    HeaderIndex = walker.Index();
    MatchTitle = ImportText::PageTitlePart(title);
    // The match number is known from recognition on, so that a stored match can be found
    // before the page is read.
    ReadHeading();
    if (!nextText(walker, QLatin1String("Date:")) || !nextTag(walker, QLatin1String("td")))
        return Fail(ImportMessages::InvalidImportData());
    // The date here only supplies the weekday; ReadDateAndGround reads it again and keeps it.
    const QDate date = ReadDate(walker.TextAfter());

    bool firstClassLike = false;
    CountInnings(firstClassLike);
    // An invalid date gives weekday 0, and ProposeType then keeps the chosen type.
    const int weekday = date.isValid() ? date.dayOfWeek() : 0;
    const int proposed = ProposeType(weekday, MatchType, InningsCount);
    // For example, with nothing chosen on a Tuesday and four innings, ProposeType gives
    // FirstClass. The page looks first-class, so CheckType keeps FirstClass.
    MatchType = CheckType(MatchType, proposed, firstClassLike, InningsCount, MaxOvers);
    return ResultCode::Ok;
}

// Counts the innings headings from the header on and finds the largest innings overs; a page
// with three innings or more, a total above 50 overs or a result line of a two-innings match
// looks like a first-class match.
void TMatchImport1::CountInnings(bool& firstClassLike) {
    const THyperParse& tokens = Tokens();
    InningsCount = 0;
    MaxOvers = 0;
    bool resultLine = false;
    // The scan runs to the end of the page, so text after the scorecard is counted too.
    for (int i = HeaderIndex; i < tokens.Count(); ++i) {
        const QStringView text = tokens.Items(i).Text();
        // This is checked before the break, so the last token still counts as a result line.
        resultLine |=
            text.contains(QLatin1String("won by")) || text.contains(QLatin1String("was drawn"));
        // The steps below read the token at i + 1, so they stop one token early.
        if (i >= tokens.Count() - 1)
            break;
        if (text.contains(QLatin1String("Innings of")))
            ++InningsCount;
        if (text.contains(QLatin1String("Total")))
            MaxOvers = std::max(MaxOvers, totalOvers(tokens.Items(i + 1).Text()));
    }
    // Because of the joined digits, 500 means 50.0 overs: 49.3 overs reads as 493 and does not
    // count.
    firstClassLike = InningsCount >= 3 || MaxOvers > 500 || resultLine;
}

int TMatchImport1::ReadMatch() {
    // Cleared first so that a report left over from an earlier read cannot refuse this page.
    m_tooLarge.clear();
    TokenWalker walker(Tokens(), HeaderIndex);
    // The ground link is where the conditions start.
    if (!ReadHeading() || !ReadDateAndGround(walker) || !ReadConditions(walker) ||
        !ReadToss(walker))
        return Fail(ImportMessages::InvalidImportData());
    // A day that the month does not have would store the match without a date, where no
    // season, list or record finds it.
    if (!MatchDate.isValid())
        return Fail(ImportMessages::InvalidImportData() + QStringLiteral(" (the date \"") +
                    MatchDateText.trimmed() + QStringLiteral("\" is not a date)"));
    // ReadInnings already returns a failure code with its own message, so that message is passed
    // on as it is.
    if (const int rc = ReadInnings(walker))
        return rc;
    if (!ReadAttendance(walker))
        return Fail(ImportMessages::InvalidImportData());
    // A number too large for its column refuses the page instead of being stored as 0.
    if (!m_tooLarge.isEmpty())
        return Fail(ImportMessages::InvalidImportData() + QStringLiteral(" (the ") + m_tooLarge +
                    QStringLiteral(" is too large)"));
    // This runs only after innings and attendance succeed, because it uses the team IDs and runs
    // taken from the innings.
    DeriveResult();
    return ResultCode::Ok;
}

// "Home v Away (123456)".
bool TMatchImport1::ReadHeading() {
    // Uses its own walker from the header, so calling it from FindHeader and again from ReadMatch
    // finds the same heading.
    TokenWalker walker(Tokens(), HeaderIndex);
    if (!walker.FindTag(QLatin1String("h3"), [](const THtmlInfo& tag) {
            return tag.IsTag() &&
                   TagTests::ClassContainsLower(tag, QLatin1String("subheadernew"));
        }))
        return false;
    const QStringView heading = walker.TextAfter();
    const qsizetype versus = heading.indexOf(QLatin1String(" v "));
    // The last "(" is taken, so a bracket inside a team name does not end the away name early.
    const qsizetype open = heading.lastIndexOf(u'(');
    if (versus < 0)
        return false;
    HomeName = headingName(heading.left(versus));
    const qsizetype awayStart = versus + 3;
    // With no "(" after " v " the away name runs to the end of the heading. For "Tigers CC v Lions
    // (123456)" this gives "Tigers CC" and "Lions".
    AwayName = headingName(open > awayStart ? heading.mid(awayStart, open - awayStart)
                                            : heading.mid(awayStart));
    MatchID = ImportText::HeadingMatchId(heading);
    return MatchID != 0;
}

bool TMatchImport1::ReadDateAndGround(TokenWalker& walker) {
    // Each label is searched from the header, so a date found after the ground, or the reverse, is
    // still read.
    walker.SetIndex(HeaderIndex);
    if (!nextText(walker, QLatin1String("Date:")) || !nextTag(walker, QLatin1String("td")))
        return false;
    MatchDateText = walker.TextAfter().toString();
    MatchDate = ReadDate(MatchDateText);
    walker.SetIndex(HeaderIndex);
    if (!nextText(walker, QLatin1String("Ground:")))
        return false;
    walker.Next();
    if (!walker.FindTag(QLatin1String("a"), [](const THtmlInfo& tag) {
            return tag.IsTag() &&
                   tag.ParamValue(QLatin1String("href")).contains(QLatin1String("groundID"));
        }))
        return false;
    // IdAfter failing is taken to mean the number does not fit; the read goes on, and ReadMatch
    // refuses the page at the end.
    if (!ImportText::IdAfter(walker.Token().ParamValue(QLatin1String("href")),
                             QLatin1String("groundID="), GroundID))
        m_tooLarge = QStringLiteral("ground ID");
    // Leaves the walker on the ground link, where ReadConditions starts.
    GroundName = walker.TextAfter().toString();
    return true;
}

// A first-class page gives its result line; the others give the pitch and the weather.
bool TMatchImport1::ReadConditions(TokenWalker& walker) {
    if (IsFirstClass(MatchType)) {
        // The result sentence is found by its wording, and the text remembered since this point
        // becomes ResultText.
        walker.Next();
        walker.RememberText({});
        if (!walker.FindText([](QStringView text) {
                return text.contains(QLatin1String("won by")) ||
                       text.contains(QLatin1String("was drawn")) ||
                       text.contains(QLatin1String("was tied"));
            }))
            return false;
        ResultText = walker.RememberedText().trimmed().toString();
        return true;
    }
    // One-day pages give the pitch in the next cell and the weather as an image title, which is
    // turned into a code from the weather vocabulary.
    if (!nextText(walker, QLatin1String("Pitch:")) || !nextTag(walker, QLatin1String("td")))
        return false;
    PitchText = walker.TextAfter().trimmed().toString();
    if (!nextText(walker, QLatin1String("Weather:")) || !nextTag(walker, QLatin1String("img")))
        return false;
    WeatherText = walker.Token().ParamValue(QLatin1String("title")).toString();
    WeatherCode = Vocabulary::code(Vocabulary::WeatherWords, WeatherText);
    return true;
}

// "Tigers CC won the toss and elected to bat."
bool TMatchImport1::ReadToss(TokenWalker& walker) {
    if (!nextText(walker, QLatin1String("toss")))
        return false;
    // This is the remembered text of the toss search. For "Tigers CC won the toss and elected to
    // bat.", TossText becomes "Tigers CC" and the words after "elected to" give the decision code.
    const QStringView line = walker.RememberedText();
    const qsizetype won = line.indexOf(QLatin1String("won the"));
    // Without "won the", the whole trimmed line is kept as TossText.
    TossText = (won < 0 ? line : line.left(won)).trimmed().toString();
    TossDecision = Vocabulary::code(Vocabulary::TossWords,
                                    ImportText::After(line, QLatin1String("elected to")).toString());
    return true;
}

// Each innings is the part of the page from the next table up to the next line break.
int TMatchImport1::ReadInnings(TokenWalker& walker) {
    // Capped at MaxInnings, so a page with more innings headings than the array holds reads only
    // the first four.
    const int count = std::min(InningsCount, int(MaxInnings));
    for (int k = 0; k < count; ++k) {
        if (!nextTag(walker, QLatin1String("table")))
            return Fail(ImportMessages::InvalidImportData());
        const int begin = walker.Index();
        // Without a following line break the innings runs to the end of the tokens.
        const int end = nextTag(walker, QLatin1String("br")) ? walker.Index() + 1
                                                             : Tokens().Count();
        InningsReader reader(Tokens(), begin, end);
        MatchInnings& innings = Innings[size_t(k)];
        if (reader.Read(IsFirstClass(MatchType), innings) != ResultCode::Ok)
            return Fail(reader.Message());
        // Each side's ID comes from the innings whose team name matches the heading; a later
        // innings of the same side sets the same field again.
        switch (SideOf(innings.teamName)) {
        case HomeSide:
            HomeID = innings.teamId;
            break;
        case AwaySide:
            AwayID = innings.teamId;
            break;
        default:
            break;
        }
        MarkCaptains(innings);
        // Puts the walker back on the line break, so the next innings' table search starts after
        // it.
        walker.SetIndex(end - 1);
    }
    return ResultCode::Ok;
}

int TMatchImport1::SideOf(const QString& name) const {
    if (sameTeam(name, HomeName))
        return HomeSide;
    if (sameTeam(name, AwayName))
        return AwaySide;
    return NoSide;
}

// Zero IDs do not overwrite, so a later innings that names no captain or keeper keeps the earlier
// one.
void TMatchImport1::MarkCaptains(const MatchInnings& innings) {
    const int side = SideOf(innings.teamName);
    if (side == NoSide)
        return;
    int& captain = side == HomeSide ? HomeCaptain : AwayCaptain;
    int& keeper = side == HomeSide ? HomeKeeper : AwayKeeper;
    if (innings.captainId != 0)
        captain = innings.captainId;
    if (innings.keeperId != 0)
        keeper = innings.keeperId;
}

// The attendance box: the total and each part of the ground, each on its own line.
bool TMatchImport1::ReadAttendance(TokenWalker& walker) {
    // Moves past the last innings' line break, so the box search continues forward from the
    // scorecard.
    walker.Next();
    if (!walker.FindTag(QLatin1String("div"), [](const THtmlInfo& tag) {
            return tag.IsTag() &&
                   tag.ParamValue(QLatin1String("id")).contains(QLatin1String("rightmenu"));
        }))
        return false;
    // Each label is searched after the previous one, so the five figures must appear in this
    // order; the number is taken from the text remembered during the search.
    const auto number = [this, &walker](QLatin1String label, QLatin1String other, int& value) {
        walker.Next();
        walker.RememberText({});
        if (!walker.FindText([&](QStringView text) {
                // The empty string "none" disables the second label; only the uncovered seats
                // accept "Sitting:".
                return text.contains(label) || (other.size() > 0 && text.contains(other));
            }))
            return false;
        // Only the first figure that is too large is reported, and a ground ID report set earlier
        // is kept.
        if (!ImportText::DigitsToInt(walker.RememberedText(), value) && m_tooLarge.isEmpty())
            m_tooLarge = QStringLiteral("attendance");
        return true;
    };
    const QLatin1String none("");
    return number(QLatin1String("Attendance:"), none, Attendance) &&
           number(QLatin1String("Standing:"), none, Standing) &&
           number(QLatin1String("Uncovered Seats:"), QLatin1String("Sitting:"), Uncovered) &&
           number(QLatin1String("Covered Seats:"), none, Covered) &&
           number(QLatin1String("Members area:"), none, Members);
}

// The toss winner and the winner by name; without a winner's name a one-day result is worked
// out from the runs of the two innings.
void TMatchImport1::DeriveResult() {
    // Any toss text whose first 30 characters are not the home name gives the away ID, including
    // an empty one.
    TossWinnerID = TossText.left(NameLength) == HomeName ? HomeID : AwayID;
    const qsizetype wonBy = ResultText.indexOf(QLatin1String("won by"));
    if (wonBy >= 0) {
        // The name before "won by" chooses the winner, compared the same way.
        const QString winner = ResultText.left(wonBy).trimmed();
        WinnerID = winner.left(NameLength) == HomeName ? HomeID : AwayID;
        return;
    }
    // A first-class page without "won by", such as a draw, has no winner.
    WinnerID = 0;
    if (IsFirstClass(MatchType))
        return;
    const MatchInnings& first = Innings[0];
    const MatchInnings& second = Innings[1];
    // Innings 0 and 1 decide, with the side batting second taken as the chasing side.
    if (first.runs == second.runs) {
        ResultText = QStringLiteral("Match was a Tie.");
    } else if (second.runs < first.runs) {
        WinnerID = first.teamId;
        // An existing result text is kept. For example, 200 against 180 gives "won by 20 runs.".
        if (ResultText.isEmpty())
            ResultText = first.teamName + QStringLiteral(" won by ") +
                         QString::number(first.runs - second.runs) + QStringLiteral(" runs.");
    } else {
        WinnerID = second.teamId;
        // A successful chase, for example 201 for 6, gives "won by 4 wickets.", replacing any
        // result text.
        ResultText = second.teamName + QStringLiteral(" won by ") +
                     QString::number(10 - second.wickets) + QStringLiteral(" wickets.");
    }
}

int TMatchImport1::TeamOrders(int teamId) const {
    int orders = 0;
    const int count = std::min(InningsCount, int(MaxInnings));
    for (int k = 0; k < count; ++k) {
        // The last innings of the team decides. First-class types always give 2, and team ID 0
        // gives 0.
        if (teamId != 0 && Innings[size_t(k)].teamId == teamId)
            orders = IsFirstClass(MatchType) ? 2 : Innings[size_t(k)].teamOrders;
    }
    return orders;
}

QString TMatchImport1::StoredName(int teamId, const QString& headingName) const {
    const int count = std::min(InningsCount, int(MaxInnings));
    for (int k = 0; k < count; ++k) {
        const MatchInnings& innings = Innings[size_t(k)];
        // The innings must match the ID and also start with the heading's cut name; otherwise the
        // heading name is returned unchanged.
        if (teamId != 0 && innings.teamId == teamId && sameTeam(innings.teamName, headingName))
            return trimRight(innings.teamName);
    }
    return headingName;
}

bool TMatchImport1::IsFirstClass(int type) {
    return type == FirstClass || type == FirstClassFriendly;
}

int TMatchImport1::ProposeType(int weekday, int chosen, int inningsCount) {
    switch (weekday) {
    // Sunday keeps Cup and proposes Friendly for anything else.
    case Qt::Sunday:
        return chosen == Cup ? Cup : Friendly;
    // Tuesday keeps either Twenty20 type and proposes FirstClass otherwise.
    case Qt::Tuesday:
        return (chosen == Twenty20 || chosen == Twenty20Friendly) ? chosen : FirstClass;
    case Qt::Wednesday:
        return chosen == Twenty20Friendly ? Twenty20Friendly : Twenty20;
    // Thursday with fewer than three innings always proposes Twenty20; otherwise only
    // Twenty20Friendly is kept.
    case Qt::Thursday:
        if (inningsCount < 3)
            return Twenty20;
        return chosen == Twenty20Friendly ? Twenty20Friendly : Twenty20;
    case Qt::Friday:
        return (chosen == Twenty20 || chosen == Twenty20Friendly) ? chosen : OneDay;
    default:
        return chosen;
    }
}

int TMatchImport1::CheckType(int chosen, int proposed, bool firstClassLike, int inningsCount,
                             int maxOvers) {
    // Nothing chosen, as during recognition, takes the proposed type.
    if (chosen == Unknown)
        chosen = proposed;
    if (!firstClassLike) {
        // A page that does not look first-class rejects a first-class proposal with three or more
        // innings, and a first-class choice with fewer than three.
        if ((IsFirstClass(proposed) && inningsCount > 2) ||
            (IsFirstClass(chosen) && inningsCount < 3))
            return Unknown;
        return chosen;
    }
    // A first-class-looking page rejects a Friday proposal, and fewer than three innings with a
    // largest overs figure under 50.
    if (proposed == OneDay || (inningsCount < 3 && maxOvers < 50))
        return Unknown;
    return chosen;
}

QDate TMatchImport1::ReadDate(QStringView text) {
    // Fixed positions: "05/07/2021" gives day 5, month 7, year 2021. A day the month does not
    // have, such as "31/02/2021", gives an invalid date, which ReadMatch refuses.
    const int day = numberOr(text.mid(0, 2), 1);
    const int month = numberOr(text.mid(3, 2), 1);
    const int year = numberOr(text.mid(6, 4), 1970);
    return QDate(year, month, day);
}
