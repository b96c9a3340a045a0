#include "import/TPlayerImport1.h"

#include "core/SystemClock.h"
#include "import/ImportContext.h"
#include "import/ImportMessages.h"
#include "import/ImportText.h"
#include "import/SquadWriter.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "model/Vocabulary.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

#include <array>

namespace {

bool isLevelLink(const THtmlInfo& tag) {
    return tag.ParamValue(QLatin1String("href")).contains(QLatin1String("showLevels"));
}

bool isTag(const THtmlInfo& token) {
    return token.IsTag();
}

// A label is looked for in the texts from the walker's place on, not in one it read before.
bool findLabel(TokenWalker& walker, QLatin1String label) {
    walker.RememberText(QStringView());
    return walker.FindTextContaining(label);
}

// The text up to (not including) the first occurrence of word, ignoring case; empty when the
// word does not occur.
QString before(QStringView text, QLatin1String word) {
    const qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : text.left(at).trimmed().toString();
}

// A position of the deadline text as a number, or the fallback when it is not one.
int part(const QString& text, int from, int length, int fallback) {
    bool ok = false;
    const int value = text.mid(from, length).toInt(&ok);
    return ok ? value : fallback;
}

// The skills of the page in the order they follow each other, with how messages name them.
constexpr std::array<const char*, 7> SkillLabels = {
    "Stamina:", "Wicket Keeping:", "Batting:", "Concentration:",
    "Bowling:", "Consistency:",    "Fielding:"};
constexpr std::array<const char*, 7> SkillNames = {
    "stamina", "wicket keeping", "batting", "concentration", "bowling", "consistency", "fielding"};

} // namespace

TPlayerImport1::TPlayerImport1() : PageImporter(ikPlayer) {
    static const SystemClock systemClock;
    m_clock = &systemClock;
}

int TPlayerImport1::Validate() {
    if (const int rc = PrepareTokens())
        return rc;
    return FindHeader();
}

int TPlayerImport1::FindHeader() {
    TokenWalker walker(Tokens());
    if (!walker.FindTag(QLatin1String("body"), [](const THtmlInfo& tag) {
            return TagTests::IdEquals(tag, QLatin1String("playerdetails"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    if (!walker.FindTag(QLatin1String("div"), [](const THtmlInfo& tag) {
            return TagTests::FirstValueEquals(tag, QLatin1String("pagetitle"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    walker.RememberText(walker.TextAfter());
    if (!walker.FindTextContaining(QLatin1String("Details")))
        return Fail(ImportMessages::InvalidImportData());
    HeaderIndex = walker.Index();
    if (!walker.FindTextContaining(QLatin1String("He currently has")))
        return Fail(ImportMessages::InvalidImportData());
    TokenWalker heading(Tokens(), HeaderIndex);
    if (!heading.FindTag(QLatin1String("h3"), [](const THtmlInfo& tag) {
            return TagTests::ClassContainsLower(tag, QLatin1String("subheadernew"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    PageTitle = heading.TextAfter().toString();
    return ResultCode::Ok;
}

void TPlayerImport1::ClearFields() {
    Player.Clear();
    PlayerTeamID = 0;
    PlayerTeamName.clear();
    HasShirtNumber = false;
    Nationality.clear();
    Nationality2.clear();
    HasDeadline = false;
    Deadline = m_clock->now();
    AskingPrice = 0;
    CurrentBid = 0;
    m_texts = Texts();
    m_problem.clear();
    m_problemResult = 0;
}

int TPlayerImport1::Refuse(const char* what, int result) {
    return Fail(ImportMessages::InvalidImportData() + QStringLiteral(" (") +
                    QString::fromUtf8(what) + QLatin1Char(')'),
                result);
}

// The first number that cannot be stored is remembered and refuses the page once it is read:
// without digits where some are needed (an unexpected failure), or too large for its column
// (which would otherwise be stored as 0).
void TPlayerImport1::Number(QStringView text, int& value, const char* name, bool required) {
    value = 0;
    if (!m_problem.isEmpty())
        return;
    if (required && ImportText::DigitsOnly(text).isEmpty()) {
        m_problem = QStringLiteral("the ") + QLatin1String(name) + QStringLiteral(" is not a number");
        m_problemResult = ResultCode::CannotOpen;
    } else if (!ImportText::DigitsToInt(text, value)) {
        m_problem = QStringLiteral("the ") + QLatin1String(name) + QStringLiteral(" is too large");
        m_problemResult = ResultCode::ZeroArgument;
    }
}

// The level of a skill link's title "Level N of M" is N; a title without "of" is its digits.
void TPlayerImport1::Level(QStringView title, int& value, const char* name) {
    const qsizetype of = title.indexOf(QLatin1String("of"));
    Number(of < 0 ? title : title.left(of), value, name);
}

int TPlayerImport1::ReadFields() {
    TokenWalker walker(Tokens(), HeaderIndex);
    if (!ReadHeading(walker) || !ReadStyle(walker) || !ReadLabels(walker) || !ReadSkills(walker))
        return Fail(ImportMessages::InvalidImportData());
    ReadDualNationality();
    // The user's own player is filed like a squad line: whatever his page shows about a
    // transfer is not his club's concern here.
    if (PlayerTeamID != OwnTeamID)
        ReadTransfer();

    Number(m_texts.heading, Player.id, "player ID", true);
    Number(m_texts.shirt, Player.shirtNumber, "shirt number");
    Number(m_texts.age, Player.age, "age", true);
    Number(m_texts.rating, Player.rating, "rating", true);
    Number(m_texts.wage, Player.wages, "wage");
    Number(m_texts.askingPrice, AskingPrice, "asking price");
    Number(m_texts.currentBid, CurrentBid, "current bid");
    if (!m_problem.isEmpty())
        return Fail(ImportMessages::InvalidImportData() + QStringLiteral(" (") + m_problem +
                        QLatin1Char(')'),
                    m_problemResult);

    Player.SetBattingAggression(m_texts.batAggression);
    Player.SetBattingHand(m_texts.batHand);
    Player.SetBowlingAggression(m_texts.bowlAggression);
    Player.SetBowlingType(m_texts.bowlType);
    Player.SetLeadership(m_texts.leadership);
    Player.SetBattingForm(m_texts.batForm);
    Player.SetBowlingForm(m_texts.bowlForm);
    Player.SetFitness(m_texts.fitness);
    Player.SetPreference(m_texts.preference);
    Player.SetTrait(m_texts.trait);

    if (HasDeadline && !m_texts.deadline.isEmpty()) {
        // By position: "17/01/2009 20:30".
        const QString& text = m_texts.deadline;
        const QDate date(part(text, 6, 4, 1970), part(text, 3, 2, 1), part(text, 0, 2, 1));
        const QTime time(part(text, 11, 2, 8), part(text, 14, 2, 0));
        if (!date.isValid() || !time.isValid())
            return Refuse("the deadline is not a date");
        Deadline = QDateTime(date, time);
    } else {
        AskingPrice = 0;
        CurrentBid = 0;
    }
    return ResultCode::Ok;
}

// "12. J. Smith (123456)": everything up to the first "." is the shirt number's prefix, the
// player ID the digits of the rest and the name what stands before the blank before "(".
bool TPlayerImport1::ReadHeading(TokenWalker& walker) {
    if (!walker.FindTag(QLatin1String("div"), [](const THtmlInfo& tag) {
            return tag.ParamCount() > 0 &&
                   ImportText::ContainsIgnoringAsciiCase(tag.ParamValueAt(0),
                                                         QLatin1String("playerdetails"));
        }) ||
        !walker.FindTag(QLatin1String("h3"), [](const THtmlInfo& tag) {
            return TagTests::ClassContainsLower(tag, QLatin1String("subheadernew"));
        }))
        return false;
    QString heading = walker.TextAfter().toString();
    const qsizetype dot = heading.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        HasShirtNumber = true;
        m_texts.shirt = heading.left(dot + 1);
        heading = heading.mid(dot + 1);
    }
    m_texts.heading = heading;
    const qsizetype open = heading.indexOf(QLatin1Char('('));
    Player.SetName(open < 0 ? heading : heading.left(std::max<qsizetype>(open - 1, 0)));
    return true;
}

// Batting and bowling aggression with the hand and bowling type after them, leadership,
// experience, the two forms and fitness.
bool TPlayerImport1::ReadStyle(TokenWalker& walker) {
    if (!walker.FindTag(QLatin1String("p"), isTag) ||
        !walker.FindTag(QLatin1String("a"), isLevelLink))
        return false;
    m_texts.batAggression = walker.TextAfter().toString();
    if (!walker.FindTag(QLatin1String("/a"), isTag))
        return false;
    m_texts.batHand = before(walker.TextAfter(), QLatin1String("batsman"));
    if (!walker.FindTag(QLatin1String("a"), isLevelLink))
        return false;
    m_texts.bowlAggression = walker.TextAfter().toString();
    if (!walker.FindTag(QLatin1String("/a"), isTag))
        return false;
    m_texts.bowlType = before(walker.TextAfter(), QLatin1String("bowler"));
    QString* words[] = {&m_texts.leadership, nullptr, &m_texts.batForm, &m_texts.bowlForm,
                        &m_texts.fitness};
    for (QString* word : words) {
        walker.Next();
        if (!walker.FindTag(QLatin1String("a"), isLevelLink))
            return false;
        if (word)
            *word = walker.TextAfter().toString();
        else // experience is stored as its level
            Level(walker.Token().ParamValue(QLatin1String("title")), Player.experience,
                  "experience level");
    }
    return true;
}

// The club he plays for, then the labelled values of the details table.
bool TPlayerImport1::ReadLabels(TokenWalker& walker) {
    if (!findLabel(walker, QLatin1String("Plays For:")) ||
        !walker.FindTag(QLatin1String("a"), [](const THtmlInfo& tag) {
            return tag.ParamValue(QLatin1String("href")).contains(QLatin1String("teamID"));
        }))
        return false;
    Number(ImportText::IdDigitsAfter(walker.Token().ParamValue(QLatin1String("href")),
                                     QLatin1String("teamID=")),
           PlayerTeamID, "team ID");
    PlayerTeamName = walker.TextAfter().trimmed().toString();
    const struct {
        const char* label;
        const char* tag;
        QString& text;
    } labels[] = {
        {"Nationality:", "td", Nationality},   {"Age:", "td", m_texts.age},
        {"Ravelin Rating:", "td", m_texts.rating}, {"Wages:", "span", m_texts.wage},
        {"Preference:", "span", m_texts.preference}, {"Trait:", "span", m_texts.trait},
    };
    for (const auto& label : labels) {
        if (!findLabel(walker, QLatin1String(label.label)) ||
            !walker.FindTag(QLatin1String(label.tag), isTag))
            return false;
        label.text = walker.TextAfter().toString();
    }
    return true;
}

// Each skill's label and level link. A stamina at the top of its scale carries a tag titled
// "maximum stamina" before the next label, and counts one level above the scale.
bool TPlayerImport1::ReadSkills(TokenWalker& walker) {
    int* levels[] = {&Player.stamina, &Player.wicket,      &Player.batting, &Player.concentration,
                     &Player.bowling, &Player.consistency, &Player.fielding};
    for (size_t i = 0; i < SkillLabels.size(); ++i) {
        if (!findLabel(walker, QLatin1String(SkillLabels[i])) ||
            !walker.FindTag(QLatin1String("a"), isLevelLink))
            return false;
        Level(walker.Token().ParamValue(QLatin1String("title")), *levels[i], SkillNames[i]);
        if (i == 0 && MaximumStamina(walker.Index()))
            Player.stamina = 11;
    }
    return true;
}

bool TPlayerImport1::MaximumStamina(int from) const {
    const THyperParse& tokens = Tokens();
    for (int i = from + 1; i < tokens.Count() - 1; ++i) {
        const THtmlInfo& token = tokens.Items(i);
        if (!token.IsTag() && token.Text().contains(QLatin1String("Wicket Keeping:")))
            return false;
        if (token.IsTag() &&
            token.ParamValue(QLatin1String("title")) == QLatin1String("maximum stamina"))
            return true;
    }
    return false;
}

void TPlayerImport1::ReadDualNationality() {
    TokenWalker walker(Tokens(), HeaderIndex);
    if (findLabel(walker, QLatin1String("Dual Nationality:")) &&
        walker.FindTag(QLatin1String("td"), isTag))
        Nationality2 = walker.TextAfter().toString();
}

// "Deadline:", the text after the next line break, "Asking Price:" with its own digits and,
// when shown, "Current Bid:" with the digits after the next line break. A page that lacks the
// deadline or the asking price has no transfer block.
void TPlayerImport1::ReadTransfer() {
    TokenWalker walker(Tokens(), HeaderIndex);
    if (!findLabel(walker, QLatin1String("Deadline:")) ||
        !walker.FindTag(QLatin1String("br"), isTag))
        return;
    const QString deadline = walker.TextAfter().trimmed().toString();
    if (!findLabel(walker, QLatin1String("Asking Price:")))
        return;
    HasDeadline = true;
    m_texts.deadline = deadline;
    m_texts.askingPrice = walker.RememberedText().toString();
    if (findLabel(walker, QLatin1String("Current Bid:")) &&
        walker.FindTag(QLatin1String("br"), isTag))
        m_texts.currentBid = walker.TextAfter().toString();
}

// Own player: his row and training row of the week like a squad line, his shirt number, his
// nationalities and wage. Another team's player: his row filed under that team, then his
// bidding row with the transfer block.
int TPlayerImport1::Write(ImportContext& context) {
    const int team = PlayerTeamID;
    const bool own = team == context.teamId;
    if (!own && !HasDeadline)
        return Fail(ImportMessages::InvalidImportData());
    SquadWriter rows(context);
    if (const int rc = rows.WritePlayer(Player, team, own))
        return rc;
    if (own && HasShirtNumber) {
        if (const int rc = context.db.SetSquadNumber(Player.id, Player.shirtNumber))
            return rc;
    }
    int nationality = 0;
    int nationality2 = 0;
    context.db.GetCountryId(Vocabulary::trimmedPageText(Nationality), nationality);
    if (!Nationality2.isEmpty())
        context.db.GetCountryId(Vocabulary::trimmedPageText(Nationality2), nationality2);
    if (const int rc = context.db.UpdatePlayerNationality(Player.id, nationality))
        return rc;
    if (const int rc = context.db.UpdatePlayerNationality2(Player.id, nationality2))
        return rc;
    if (const int rc = context.db.UpdatePlayerWages(Player.id, Player.wages))
        return rc;
    if (own)
        return ResultCode::Ok;

    PlayerBidding bidding;
    bidding.player = Player.id;
    bidding.team = team;
    bidding.experience = Player.experience;
    bidding.rvr = Player.rating;
    bidding.pfl = Player.fitness;
    bidding.bowlForm = Player.bowlingForm;
    bidding.batForm = Player.battingForm;
    bidding.wicket = Player.wicket;
    bidding.field = Player.fielding;
    bidding.cons = Player.consistency;
    bidding.bowling = Player.bowling;
    bidding.conc = Player.concentration;
    bidding.batting = Player.batting;
    bidding.stamina = Player.stamina;
    bidding.minutesBefore = 5;
    bidding.notify = false;
    bidding.currentBid = CurrentBid;
    bidding.askingPrice = AskingPrice;
    bidding.deadline = Deadline;
    bidding.importDate = context.clock.now();
    return context.db.SavePlayerBidding(bidding, PlayerTeamName);
}
