/*
 * Builds the HTML text of the pavilion, squad and match pages in one of two styles. A Markup
 * object made from the Style writes every tag, attribute and escaped text, so the two styles
 * differ in one place: tag case, attribute quoting, entity escaping and line endings. Each public
 * page starts with pageHead, appends sections built by stateless helpers in document order, and
 * ends with pageFoot. pageFoot closes the "page" div that pageHead opens, along with body and
 * html.
 */
#include "ClubGeneratorPages.h"

#include "model/Vocabulary.h"

#include <QLocale>
#include <initializer_list>
#include <utility>

namespace {

using Attributes = std::initializer_list<std::pair<const char*, QString>>;

// Tags and texts in one of the two ways a page reaches the program.
class Markup {
public:
    // Only Served turns on the served form; any other Style value gives the serialised form.
    explicit Markup(ClubGeneratorPages::Style style)
        : m_served(style == ClubGeneratorPages::Style::Served) {}

    // Attributes are written in the order given, and each value passes through quoted but is not
    // escaped. For example, open("td", {{"class","x"}}) gives "<TD class=x>" when serialised: only
    // the tag name changes case, never the attribute name.
    QString open(const char* tag, Attributes attributes = {}) const {
        QString text = QLatin1Char('<') + name(tag);
        for (const auto& [attribute, value] : attributes)
            text += QLatin1Char(' ') + QLatin1String(attribute) + QLatin1Char('=') + quoted(value);
        return text + QLatin1Char('>');
    }
    // The closing tag goes through the same name() call as open, so its case always matches the
    // opening tag.
    QString close(const char* tag) const {
        return QStringLiteral("</") + name(tag) + QLatin1Char('>');
    }
    // The content is inserted as given, so callers must escape plain text with text() themselves.
    QString element(const char* tag, Attributes attributes, const QString& content) const {
        return open(tag, attributes) + content + close(tag);
    }
    // Text as the page writes it: the served page escapes apostrophes and the pound sign.
    QString text(const QString& plain) const {
        // The ampersand must be replaced first. Otherwise the "&lt;" added next would become
        // "&amp;lt;". For example, "a&<b" becomes "a&amp;&lt;b". The characters '>' and '"' are
        // left as they are in both styles.
        QString escaped = plain;
        escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
        escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
        if (m_served) {
            escaped.replace(QLatin1Char('\''), QLatin1String("&#39;"));
            // QChar(0xa3) is the pound sign. The serialised style keeps it as a plain character.
            escaped.replace(QChar(0xa3), QLatin1String("&pound;"));
        }
        return escaped;
    }
    // The served page ends lines with "\n" and the serialised page with "\r\n". Each section ends
    // with this so that line breaks match the style.
    QString lineEnd() const { return m_served ? QStringLiteral("\n") : QStringLiteral("\r\n"); }
    bool served() const { return m_served; }

private:
    // Only tag names are upper-cased in the serialised style. Attribute names stay as written.
    QString name(const char* tag) const {
        const QString lower = QLatin1String(tag);
        return m_served ? lower : lower.toUpper();
    }
    // A browser leaves simple values unquoted.
    QString quoted(const QString& value) const {
        // A value counts as simple if it is non-empty and has no space, '&' or '='. So "list" is
        // left bare when serialised, while "subheadernew squaddetails" and the empty value are
        // quoted in both styles. The served style always quotes.
        const bool simple = !value.isEmpty() && !value.contains(QLatin1Char(' ')) &&
                            !value.contains(QLatin1Char('&')) && !value.contains(QLatin1Char('='));
        if (!m_served && simple)
            return value;
        return QLatin1Char('"') + value + QLatin1Char('"');
    }

    bool m_served;
};

// Uses English digit grouping, so 12345 becomes "12,345". Attendance, ratings, wages and ranks all
// go through this.
QString number(int value) {
    return QLocale(QLocale::English).toString(value);
}

// Writes the document head, the opening of the body and the page title. The title appears twice,
// in <title> and in the "pagetitle" div, and is escaped both times. The trailing "page" div stays
// open until pageFoot.
QString pageHead(const Markup& m, const QString& title, const char* bodyId) {
    QString page;
    if (m.served())
        page += QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n");
    page += m.open("html") + m.open("head") +
            m.element("title", {}, m.text(title)) +
            m.lineEnd();
    if (m.served()) {
        // The served-only script, body tag, menu bar and content comment are literal text, already
        // lower-case and quoted, because they never appear in the serialised style.
        page += QStringLiteral("<script type=\"text/javascript\">function rvDrawLogo() { "
                               "document.getElementById('logo').innerHTML = '<img "
                               "src=\"/img/logo.gif\">'; }</script>\n");
        page += m.close("head") +
                QStringLiteral("<body id=\"%1\" onLoad=\"rvDrawLogo()\">\n")
                    .arg(QLatin1String(bodyId)) +
                QStringLiteral("<div id=\"menuBarWrapper\"><ul class=\"menu\"><li><a "
                               "href=\"office.asp\">Office</a></li><li><a href=\"squad.asp\">"
                               "Squad</a></li></ul></div>\n<!-- page content -->\n");
    } else {
        // In the serialised style the body carries only its id. There is no script, menu or
        // comment.
        page += m.close("head") + m.open("body", {{"id", QLatin1String(bodyId)}}) + m.lineEnd();
    }
    return page + m.open("div", {{"id", QStringLiteral("page")}}) +
           m.element("div", {{"class", QStringLiteral("pagetitle")}}, m.text(title)) +
           m.lineEnd();
}

// Closes the one div left open by pageHead. Any other div a page opens must be closed before this
// is called, as crowd() does.
QString pageFoot(const Markup& m) {
    return m.close("div") + m.lineEnd() + m.close("body") + m.close("html") + m.lineEnd();
}

// ---- Pavilion ----

QString labelRow(const Markup& m, const char* label, const QString& cells) {
    // The label is inserted unescaped. cells must already be complete td elements.
    return m.open("tr") + m.element("td", {}, QLatin1String(label)) + cells + m.close("tr") +
           m.lineEnd();
}

// The link text is escaped, but the href only passes through attribute quoting.
QString link(const Markup& m, const QString& href, const QString& text) {
    return m.element("a", {{"href", href}}, m.text(text));
}

QString ordinal(int position) {
    // The 11–13 check on the last two digits comes first, so 11, 12, 13 and 112 take "th", while
    // 22 gives "22nd" and 101 gives "101st".
    const int tens = position % 100;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                         : position % 10 == 1       ? "st"
                         : position % 10 == 2       ? "nd"
                         : position % 10 == 3       ? "rd"
                                                    : "th";
    return QString::number(position) + QLatin1String(suffix);
}

QString leagueRow(const Markup& m, const char* label, int league, int position,
                  const QString& name) {
    // The row has three cells: the label, the ordinal position, and the division name linked to
    // the league id.
    return labelRow(
        m, label,
        m.element("td", {}, ordinal(position)) +
            m.element("td", {},
                      link(m, QStringLiteral("league.asp?leagueID=%1").arg(league), name)));
}

} // namespace

QString ClubGeneratorPages::PavilionPage(const Pavilion& p, Style style) {
    // The rows follow a fixed order: manager, country, region, the three leagues, ground, and
    // rankings.
    const Markup m(style);
    QString page = pageHead(m, QStringLiteral("Ravelin \u00bb Pavilion"), "office");
    page += m.element("h3", {{"class", QStringLiteral("subheadernew")}},
                      m.text(p.teamName) + QStringLiteral(" (%1)").arg(p.teamId)) +
            m.lineEnd();
    page += m.open("table", {{"class", QStringLiteral("list")}}) + m.lineEnd();
    const auto cell = [&m](const QString& content) { return m.element("td", {}, content); };
    // The manager's link id is computed as teamId times three. It does not come from a field of
    // its own.
    page += labelRow(
        m, "General Manager:",
        cell(link(m, QStringLiteral("myoffice.asp?userID=%1").arg(p.teamId * 3), p.manager)));
    page += labelRow(
        m, "Country:",
        cell(link(m, QStringLiteral("country.asp?countryID=%1").arg(p.countryId), p.countryName)));
    page += labelRow(
        m, "Region:",
        cell(link(m, QStringLiteral("region.asp?regionID=%1").arg(p.regionId), p.regionName)));
    // Worked example: with season 6 and odLeague 23, 6 % 4 + 1 = 3 and 23 % 9 = 5, giving
    // "Division 3.5".
    page += leagueRow(m, "One Day League:", p.odLeague, p.odPosition,
                      QStringLiteral("Division %1.%2").arg(p.season % 4 + 1).arg(p.odLeague % 9));
    // An fcLeague of 0 leaves out the first-class row altogether.
    if (p.fcLeague != 0)
        page += leagueRow(m, "First Class League:", p.fcLeague, p.fcPosition,
                          QStringLiteral("FC Division %1").arg(p.fcLeague % 7));
    // The group letter counts up from 'A': with rv20League 8, 8 % 6 = 2, giving "RV20 Group C".
    page += leagueRow(m, "RV20:", p.rv20League, p.rv20Position,
                      QStringLiteral("RV20 Group %1").arg(QChar(u'A' + p.rv20League % 6)));
    page += labelRow(
        m, "Ground:",
        cell(link(m, QStringLiteral("ground.asp?groundID=%1").arg(p.groundId), p.groundName)));
    // Both ranks share one cell, separated by a br tag that open() writes unclosed in both styles.
    page += labelRow(
        m, "Team Ranking:", cell(number(p.nationalRank) + m.open("br") + number(p.globalRank)));
    page += m.close("table") + m.lineEnd();
    return page + pageFoot(m);
}

// ---- Squad ----

namespace {

using Player = ClubGeneratorSquad::Player;

// The title reads, for example, "Level 3 of 20". The word and the after text are inserted
// unescaped.
QString levelLink(const Markup& m, const char* type, int level, int top, const QString& word,
                  const QString& after = {}) {
    return m.element("a",
                     {{"href", QStringLiteral("showLevels.asp?type=") + QLatin1String(type)},
                      {"title", QStringLiteral("Level %1 of %2").arg(level).arg(top)}},
                     word + after);
}

QString span(const Markup& m, const char* cls, const QString& content) {
    return m.element("span", {{"class", QLatin1String(cls)}}, content);
}

// Levels above 20 reuse the word for 20, so 23 shows the same word as 20 while its link title
// still says 23.
QString skillWord(int level) {
    return Vocabulary::word(Vocabulary::SkillWords, std::min(level, 20));
}

QString skillRow(const Markup& m, const char* label, const QString& linkText) {
    return m.open("tr") + m.element("td", {}, QLatin1String(label)) +
           m.element("td", {}, linkText) + m.close("tr") + m.lineEnd();
}

// A stamina above the scale shows the top word with the "Maximum" mark right after it.
QString staminaLink(const Markup& m, int stamina) {
    // At or above MaximumStamina, the link claims level 10 of 10 and adds an asterisk titled
    // "Maximum". Below that, the real stamina is shown on a scale of 10, unlike the other skills,
    // which use 20.
    if (stamina >= ClubGeneratorSquad::MaximumStamina)
        return levelLink(
            m, "skill", 10, 10, skillWord(10),
            m.element("span", {{"title", QStringLiteral("Maximum")}}, QStringLiteral("*")));
    return levelLink(m, "skill", stamina, 10, skillWord(stamina));
}

QString fitness(const Markup& m, int code) {
    // Code 11 is written as plain text with no level link. Every other code links on a scale of
    // 10.
    if (code == 11)
        return QStringLiteral("changeable");
    return levelLink(m, "fitness", code, 10, Vocabulary::word(Vocabulary::FitnessWords, code));
}

QString identity(const Markup& m, const Player& p) {
    const QString nl = m.lineEnd();
    // A shirt number of 0 leaves the span empty rather than showing "0". The wage text is escaped,
    // so the served page writes the pound sign as "&pound;".
    return span(m, "player_shirtnumber", p.shirt ? QString::number(p.shirt) : QString()) + nl +
           span(m, "player_name",
                m.element("a", {{"href", QStringLiteral("player.asp?playerID=%1").arg(p.id)}},
                          m.text(p.name))) +
           nl + span(m, "label", QStringLiteral("Age:")) + QLatin1Char(' ') +
           span(m, "player_age", QString::number(p.age)) + nl +
           span(m, "label", QStringLiteral("RVR:")) + QLatin1Char(' ') +
           span(m, "player_rvr", number(p.rating)) + nl +
           span(m, "player_wage", m.text(QChar(0xa3) + number(p.wage) + QStringLiteral(" p/w"))) +
           nl;
}

QString attributes(const Markup& m, const Player& p) {
    using namespace Vocabulary;
    const QString nl = m.lineEnd();
    // The short bowler word is split: its first character goes to the hand span and the rest to
    // the type span. An empty word gives two empty spans.
    const QString bowler = word(BowlerTypeShort, p.bowlingType);
    return span(m, "player_aggression",
                levelLink(m, "aggression", p.batAggression, 5,
                          word(AggressionWords, p.batAggression))) +
           nl +
           span(m, "player_bathand", p.batHand == 2 ? QStringLiteral("L") : QStringLiteral("R")) +
           nl +
           span(m, "player_aggressionbowl",
                levelLink(m, "aggression", p.bowlAggression, 5,
                          word(AggressionWords, p.bowlAggression))) +
           nl + span(m, "player_bowlhand", bowler.left(1)) + QLatin1Char(' ') +
           span(m, "player_bowltype", bowler.mid(1)) + nl +
           span(m, "player_leadership",
                levelLink(m, "skill", p.leadership, 10, word(LeadershipWords, p.leadership))) +
           nl +
           span(m, "player_experience",
                levelLink(m, "skill", p.experience, 20, skillWord(p.experience))) +
           nl + span(m, "player_preference", word(PreferenceWords, p.preference)) + nl +
           span(m, "player_trait", word(TraitWords, p.trait)) + nl +
           span(m, "player_batform",
                levelLink(m, "form", p.batForm, 10, word(FormWords, p.batForm))) +
           nl +
           span(m, "player_bowlform",
                levelLink(m, "form", p.bowlForm, 10, word(FormWords, p.bowlForm))) +
           nl + span(m, "player_fitness", fitness(m, p.fitness)) + nl;
}

QString skills(const Markup& m, const Player& p) {
    using S = ClubGeneratorSquad;
    // Every skill except stamina is linked on a scale of 20, using the word capped by skillWord.
    const auto skill = [&m, &p](S::Skill s) {
        return levelLink(m, "skill", p.skills[s], 20, skillWord(p.skills[s]));
    };
    // The stamina row comes first and is built by staminaLink rather than the shared lambda.
    return m.open("table", {{"class", QStringLiteral("skills")}}) + m.lineEnd() +
           skillRow(m, "Stamina:", staminaLink(m, p.skills[S::Stamina])) +
           skillRow(m, "Wicket Keeping:", skill(S::Wicket)) +
           skillRow(m, "Batting:", skill(S::Batting)) +
           skillRow(m, "Concentration:", skill(S::Concentration)) +
           skillRow(m, "Bowling:", skill(S::Bowling)) +
           skillRow(m, "Consistency:", skill(S::Consistency)) +
           skillRow(m, "Fielding:", skill(S::Fielding)) + m.close("table") + m.lineEnd();
}

} // namespace

QString ClubGeneratorPages::SquadPage(const std::vector<Player>& players, const QString& teamName,
                                      Style style) {
    const Markup m(style);
    QString page = pageHead(m, QStringLiteral("Ravelin \u00bb Squad Details"), "squad");
    // The reserve of 4200 characters per player only sets capacity to avoid regrowth. It does not
    // change the output.
    page.reserve(int(players.size()) * 4200);
    page += m.element("h3", {{"class", QStringLiteral("subheadernew squaddetails")}},
                      QStringLiteral("Squad Details")) +
            m.lineEnd();
    // The team name is escaped. The count is the size of the vector passed in, so an empty squad
    // reads "have 0 players."
    page += m.element("p", {},
                      m.text(teamName) + QStringLiteral(" have %1 players.").arg(players.size())) +
            m.lineEnd();
    // Each player becomes one div holding the identity spans, the attribute spans and the skills
    // table, in that order.
    for (const Player& p : players) {
        page += m.open("div", {{"class", QStringLiteral("player")}}) + m.lineEnd() +
                identity(m, p) + attributes(m, p) + skills(m, p) + m.close("div") + m.lineEnd();
    }
    page += m.element("div", {{"class", QStringLiteral("menusect")}},
                      m.element("a", {{"href", QStringLiteral("squad.asp?view=list")}},
                                QStringLiteral("List view"))) +
            m.lineEnd();
    return page + pageFoot(m);
}

// ---- Match ----

namespace {

using Match = ClubGeneratorMatch::Match;
using Side = ClubGeneratorMatch::Side;
using Innings = ClubGeneratorMatch::Innings;
using Out = ClubGeneratorMatch::Out;

// This overload gives the link no title.
QString playerLink(const Markup& m, const ClubGeneratorMatch::Cricketer& c) {
    return m.element("a", {{"href", QStringLiteral("player.asp?playerID=%1").arg(c.id)}},
                     m.text(c.name));
}

// The orders go into a title attribute, which is quoted but not escaped.
QString playerLink(const Markup& m, const ClubGeneratorMatch::Cricketer& c,
                   const QString& orders) {
    return m.element("a",
                     {{"href", QStringLiteral("player.asp?playerID=%1").arg(c.id)},
                      {"title", orders}},
                     m.text(c.name));
}

// Each content string becomes one td cell, inserted unescaped.
QString cells(const Markup& m, std::initializer_list<QString> contents) {
    QString row = m.open("tr");
    for (const QString& content : contents)
        row += m.element("td", {}, content);
    return row + m.close("tr") + m.lineEnd();
}

// Header names are inserted as given, without escaping.
QString headings(const Markup& m, std::initializer_list<const char*> names) {
    QString row = m.open("tr");
    for (const char* name : names)
        row += m.element("th", {}, QLatin1String(name));
    return row + m.close("tr") + m.lineEnd();
}

// Overs as the scorecard writes them: "10", or "9.3" for an unfinished over.
QString overs(int balls) {
    // For example, 57 balls give "9.3", 60 give "10", and 0 gives "0".
    return balls % 6 ? QStringLiteral("%1.%2").arg(balls / 6).arg(balls % 6)
                     : QString::number(balls / 6);
}

// Bowler and fielder are positions in the fielding side's eleven. DidNotBat leaves the cell empty,
// and any value not listed also returns empty.
QString dismissal(const Markup& m, const ClubGeneratorMatch::BattingLine& line,
                  const Side& field) {
    const auto who = [&m, &field](int position) {
        return playerLink(m, field.eleven[size_t(position)]);
    };
    switch (line.how) {
    case Out::DidNotBat: return {};
    case Out::NotOut: return QStringLiteral("not out");
    case Out::Bowled: return QStringLiteral("b. ") + who(line.bowler);
    case Out::Lbw: return QStringLiteral("lbw b. ") + who(line.bowler);
    // The "&" goes through text() and is escaped in both styles, giving "c. &amp; b. ".
    case Out::CaughtAndBowled: return m.text(QStringLiteral("c. & b. ")) + who(line.bowler);
    case Out::Caught:
        return QStringLiteral("c. ") + who(line.fielder) + QStringLiteral(" b. ") + who(line.bowler);
    case Out::Stumped:
        return QStringLiteral("st. ") + who(line.fielder) + QStringLiteral(" b. ") +
               who(line.bowler);
    case Out::RunOut: return QStringLiteral("run out (") + who(line.fielder) + QLatin1Char(')');
    }
    return {};
}

QString battingTable(const Markup& m, const Match& match, const Innings& inn, int number) {
    const Side& bat = match.sides[size_t(inn.batting)];
    const Side& field = match.sides[size_t(1 - inn.batting)];
    const bool firstClass = ClubGeneratorMatch::IsFirstClass(match.type);
    // In first-class matches, innings 0 and 1 are each side's first innings and 2 and 3 their
    // second. In other types, only innings 0 is called "First".
    const bool first = firstClass ? number < 2 : number == 0;
    // With no orders, a single space still follows the team link in the heading.
    const QString orders =
        bat.orders.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" (%1)").arg(bat.orders);
    QString t = m.open("table", {{"class", QStringLiteral("scorecard")}}) + m.open("tr") +
                m.element("th", {{"colspan", QStringLiteral("6")}},
                          QLatin1String(first ? "First Innings of: " : "Second Innings of: ") +
                              m.element("a",
                                        {{"href", QStringLiteral("team.asp?teamID=%1").arg(bat.id)}},
                                        m.text(bat.name)) +
                              m.text(orders)) +
                m.close("tr") + m.lineEnd() + headings(m, {"Batsman", "How out", "R", "B", "4s", "6s"});
    // Batting line k belongs to position k of the batting eleven. The captain and keeper marks
    // compare against that index, so one player can carry both " (*) (+)".
    for (size_t k = 0; k < inn.lines.size(); ++k) {
        const ClubGeneratorMatch::BattingLine& line = inn.lines[k];
        QString name = playerLink(m, bat.eleven[k], line.orders);
        if (int(k) == bat.captain)
            name += QStringLiteral(" (*)");
        if (int(k) == bat.keeper)
            name += QStringLiteral(" (+)");
        t += cells(m, {name, dismissal(m, line, field), QString::number(line.runs),
                       QString::number(line.balls), QString::number(line.fours),
                       QString::number(line.sixes)});
    }
    // The Extras cell shows the total from inn.Extras() followed by the stored byes, leg byes,
    // wides and no-balls.
    t += cells(m, {QStringLiteral("Extras"), QStringLiteral("%1 (%2 b, %3 lb, %4 w, %5 nb)")
                                                 .arg(inn.Extras())
                                                 .arg(inn.byes)
                                                 .arg(inn.legByes)
                                                 .arg(inn.wides)
                                                 .arg(inn.noBalls)});
    // The totals cell is marked: the page's overs are read from the token after "Total".
    t += m.open("tr") + m.element("td", {}, QStringLiteral("Total")) +
         m.element("td", {{"class", QStringLiteral("Total")}},
                   QStringLiteral("%1 (%2 overs, %3 wickets)")
                       .arg(inn.runs)
                       .arg(overs(inn.balls))
                       .arg(inn.wickets)) +
         m.close("tr") + m.lineEnd();
    return t + m.close("table") + m.lineEnd();
}

QString fallOfWickets(const Markup& m, const Innings& inn) {
    // There are always ten wicket columns. For example, after three wickets the last seven cells
    // of each row are empty.
    QString t = m.open("table", {{"class", QStringLiteral("fow")}}) + m.open("tr") +
                m.element("th", {}, QStringLiteral("FOW"));
    for (int w = 1; w <= 10; ++w)
        t += m.element("th", {}, QString::number(w));
    t += m.close("tr") + m.lineEnd();
    // The two rows are walked through pointers to the innings' vectors, so no vector is copied.
    for (const auto& [label, values] :
         {std::pair{"Total", &inn.fallRuns}, std::pair{"Batsman Out", &inn.fallBatsman}}) {
        t += m.open("tr") + m.element("td", {}, QLatin1String(label));
        for (size_t w = 0; w < 10; ++w)
            t += m.element("td", {}, w < values->size() ? QString::number((*values)[w]) : QString());
        t += m.close("tr") + m.lineEnd();
    }
    return t + m.close("table") + m.lineEnd();
}

QString bowlingTable(const Markup& m, const Match& match, const Innings& inn) {
    // Bowlers belong to the side not batting in this innings, and line.bowler is a position in its
    // eleven.
    const Side& field = match.sides[size_t(1 - inn.batting)];
    QString t = m.open("table", {{"class", QStringLiteral("bowling")}}) +
                headings(m, {"Bowler", "O", "M", "R", "W", "nb", "wd"});
    for (const ClubGeneratorMatch::BowlingLine& line : inn.bowling)
        t += cells(m, {playerLink(m, field.eleven[size_t(line.bowler)], line.orders),
                       overs(line.balls), QString::number(line.maidens),
                       QString::number(line.runs), QString::number(line.wickets),
                       QString::number(line.noBalls), QString::number(line.wides)});
    // A line break ends the innings.
    return t + m.close("table") + m.open("br") + m.lineEnd();
}

// One-day matches show the date with the start time plus pitch and weather. First-class matches
// show the date alone and a full-width result line instead.
QString matchFacts(const Markup& m, const Match& match) {
    const bool firstClass = ClubGeneratorMatch::IsFirstClass(match.type);
    const QString date = firstClass ? match.date.toString(QStringLiteral("dd/MM/yyyy"))
                                    : match.date.toString(QStringLiteral("dd/MM/yyyy")) +
                                          match.start.toString(QStringLiteral(" HH:mm"));
    QString t = m.open("table", {{"class", QStringLiteral("list")}}) + m.lineEnd() +
                cells(m, {QStringLiteral("Date:"), date}) +
                cells(m, {QStringLiteral("Ground:"),
                          m.element("a",
                                    {{"href", QStringLiteral("ground.asp?groundID=%1")
                                                  .arg(match.groundId)}},
                                    m.text(match.groundName))});
    const auto wide = [&m](const QString& content) -> QString {
        return m.open("tr") + m.element("td", {{"colspan", QStringLiteral("2")}}, content) +
               m.close("tr") + m.lineEnd();
    };
    if (firstClass) {
        t += wide(m.text(match.result));
    } else {
        // The pitch text is inserted unescaped.
        t += cells(m, {QStringLiteral("Pitch:"), match.pitch});
        const QString weather =
            Vocabulary::word(Vocabulary::WeatherWords, match.weather);
        t += cells(m, {QStringLiteral("Weather:"),
                       m.open("img", {{"src", QStringLiteral("/img/weather%1.gif").arg(match.weather)},
                                      {"title", weather}})});
    }
    // tossWinner indexes sides, and tossBat chooses between batting and fielding.
    t += wide(m.text(match.sides[size_t(match.tossWinner)].name) +
              (match.tossBat ? QStringLiteral(" won the toss and elected to bat.")
                             : QStringLiteral(" won the toss and elected to field.")));
    return t + m.close("table") + m.lineEnd();
}

QString crowd(const Markup& m, const Match& match) {
    // The attendance entries 0 to 4 are read in a fixed order: total, standing, uncovered,
    // covered, members.
    const auto line = [&m](const char* label, int value) {
        return m.element("p", {}, QLatin1String(label) + QLatin1Char(' ') + number(value));
    };
    const auto& a = match.attendance;
    return m.open("div", {{"id", QStringLiteral("rightmenu")}}) +
           m.element("h4", {}, QStringLiteral("Crowd")) + m.lineEnd() +
           line("Attendance:", a[0]) + line("Standing:", a[1]) +
           line("Uncovered Seats:", a[2]) + line("Covered Seats:", a[3]) +
           line("Members area:", a[4]) + m.close("div") + m.lineEnd();
}

} // namespace

// First-class matches get a different title form and the body id "matchinfofc".
QString ClubGeneratorPages::MatchPage(const Match& match, Style style) {
    const Markup m(style);
    const bool firstClass = ClubGeneratorMatch::IsFirstClass(match.type);
    const QString teams = match.sides[0].name + QStringLiteral(" v ") + match.sides[1].name;
    QString page = pageHead(m,
                            firstClass ? teams + QStringLiteral(" \u00bb FC Match")
                                       : QStringLiteral("Ravelin \u00bb ") + teams,
                            firstClass ? "matchinfofc" : "matchinfo");
    // Reserves about 9000 characters per innings plus 2000 as a capacity hint only.
    page.reserve(int(match.innings.size()) * 9000 + 2000);
    page += m.element("h3", {{"class", QStringLiteral("subheadernew")}},
                      m.text(teams) + QStringLiteral(" (%1)").arg(match.id)) +
            m.lineEnd();
    page += matchFacts(m, match);
    // Innings are written in stored order. The index k decides whether each heading says first or
    // second innings.
    for (size_t k = 0; k < match.innings.size(); ++k) {
        const Innings& inn = match.innings[k];
        page += battingTable(m, match, inn, int(k)) + fallOfWickets(m, inn) +
                bowlingTable(m, match, inn);
    }
    // The crowd block comes after every innings and closes its own div before pageFoot closes the
    // page div.
    page += crowd(m, match);
    return page + pageFoot(m);
}
