/*
 * Builds the served HTML pages as strings: club information, ground, nets, player details and a
 * match summary. Each page opens with head, which sets the title and body id, adds its table rows
 * and level links, and closes with foot, with CRLF line ends throughout. Names and other free text
 * pass through esc, numbers through number, and skill, mood and weather codes become words through
 * Vocabulary.
 */
#include "ClubGeneratorOtherPages.h"

#include "model/Vocabulary.h"

#include <QLocale>

namespace {

using Player = ClubGeneratorSquad::Player;

// Text as the served page writes it.
QString esc(const QString& plain) {
    // Ampersands are replaced first, so the entities added for '<' and apostrophes are not escaped
    // again: "A & B's" becomes A &amp; B&#39;s. Only these three characters change.
    QString text = plain;
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return text;
}

QString number(int value) {
    // Integer with English digit grouping: 1234567 becomes 1,234,567.
    return QLocale(QLocale::English).toString(value);
}

QString head(const QString& title, const char* bodyId) {
    // The escaped title fills both the title element and the page title div, while bodyId goes in
    // as given.
    return QStringLiteral("<html><head><title>%1</title>\r\n"
                          "<script type=\"text/javascript\">function rvDrawLogo() { return 0; }"
                          "</script></head>\r\n<body id=\"%2\" onLoad=\"rvDrawLogo()\">\r\n"
                          "<div id=\"menuBarWrapper\"><a href=\"squad.asp\">Squad</a></div>\r\n"
                          "<div id=\"page\">\r\n<div class=\"pagetitle\">%1</div>\r\n")
        .arg(esc(title), QLatin1String(bodyId));
}

QString foot() {
    return QStringLiteral("<div class=\"menusect\"><a href=\"help.asp\">Help</a></div>\r\n"
                          "</div>\r\n</body></html>\r\n");
}

QString row(const QString& label, const QString& cell) {
    return QStringLiteral("  <tr><td>%1</td><td>%2</td></tr>\r\n").arg(label, cell);
}

QString level(int value, int top, const QString& word) {
    // Link to the levels page whose tooltip reads Level value of top, such as Level 7 of 20; word
    // is inserted as given, not escaped.
    return QStringLiteral("<a href=\"showLevels.asp?t=sk\" title=\"Level %1 of %2\">%3</a>")
        .arg(value)
        .arg(top)
        .arg(word);
}

} // namespace

QString ClubGeneratorOtherPages::ClubPage(const Club& c) {
    using namespace Vocabulary;
    QString page = head(QStringLiteral("Ravelin \u00bb Club Information"), "club");
    page += QStringLiteral("<h3 class=\"clubinfo\">Club Information</h3>\r\n<table class=\"list\">\r\n");
    // Academy condition is shown as a level out of 10.
    page += row(QStringLiteral("Youth Academy Condition:"),
                level(c.academyCondition, 10, Vocabulary::word(ConditionWords, c.academyCondition)));
    page += row(QStringLiteral("Academy Investment:"),
                QStringLiteral("&pound;") + number(c.academyInvestment));
    page += row(QStringLiteral("Intensive Training Sessions:"), number(c.intensiveTraining));
    // Code 10 prints as plain Changeable with no link; every other code becomes a morale word
    // linked to the morale levels page. Sponsors, club morale and members' confidence all use it.
    const auto confidence = [](int code) {
        return code == 10 ? QStringLiteral("Changeable")
                          : QStringLiteral("<a href=\"showLevels.asp?t=mo\">%1</a>")
                                .arg(Vocabulary::word(MoraleWords, code));
    };
    page += row(QStringLiteral("Sponsors&#39; confidence:"), confidence(c.sponsors));
    page += row(QStringLiteral("Club Morale:"), confidence(c.morale));
    page += row(QStringLiteral("Club Members:"), number(c.members));
    page += row(QStringLiteral("Members confidence:"), confidence(c.membersConfidence));
    // Label and count pairs, in the order the rows appear on the page.
    const std::pair<const char*, int> staff[] = {
        {"Bowling Coaches:", c.bowlingCoaches},
        {"Batting Coaches:", c.battingCoaches},
        {"Fielding Coaches:", c.fieldingCoaches},
        {"Wicket Keeping Coaches:", c.keepingCoaches},
        {"Stamina Coaches:", c.staminaCoaches},
        {"Sports Psychologists:", c.psychologists},
        {"Public Relations Officers:", c.prOfficers},
        {"Financial Advisors:", c.financialAdvisors}};
    for (const auto& [label, count] : staff)
        page += row(QLatin1String(label), number(count));
    return page + QStringLiteral("</table>\r\n") + foot();
}

QString ClubGeneratorOtherPages::GroundPage(const Ground& g) {
    QString page = head(QStringLiteral("Ravelin \u00bb Ground"), "ground");
    page += QStringLiteral("<table class=\"list\">\r\n");
    page += row(QStringLiteral("Groundsman:"),
                QStringLiteral("<a href=\"staff.asp?staffID=8\">B. Roller</a>"));
    page += row(QStringLiteral("Last improved on:"), QStringLiteral("02/01/2010"));
    // Capacity is the sum of the four stand sizes, and each stand follows on its own row.
    page += row(QStringLiteral("Capacity:"),
                number(g.standing + g.uncovered + g.covered + g.members));
    page += row(QStringLiteral("Standing Room:"), number(g.standing));
    page += row(QStringLiteral("Uncovered Seats:"), number(g.uncovered));
    page += row(QStringLiteral("Covered Seats:"), number(g.covered));
    page += row(QStringLiteral("Members Seats:"), number(g.members));
    page += QStringLiteral("</table>\r\n<p>Default Pitch Condition <select name=\"pitch\">");
    // g.pitch gets SELECTED only on an exact match with one of these six names; any other value
    // leaves no option marked.
    for (const char* pitch : {"Green", "Flat", "Dusty", "Cracked", "Hard and Fast", "Slow"}) {
        const QString name = QLatin1String(pitch);
        page += QStringLiteral("<option value=\"%1\"%2>%1</option>")
                    .arg(name, name == g.pitch ? QStringLiteral(" SELECTED") : QString());
    }
    return page + QStringLiteral("</select></p>\r\n") + foot();
}

QString ClubGeneratorOtherPages::NetsPage(const std::vector<NetSlot>& slots,
                                          const std::vector<Player>& squad) {
    QString page = head(QStringLiteral("Ravelin \u00bb Nets"), "nets");
    page += QStringLiteral("<h3 class=\"trainingsessions\">Training Sessions</h3>\r\n"
                           "<form method=\"post\" action=\"nets.asp\"><table class=\"list\">\r\n");
    // Sessions are numbered from 1. This counter hides the number() helper inside this function.
    int number = 0;
    for (const NetSlot& slot : slots) {
        ++number;
        page += QStringLiteral("  <tr><td><a href=\"nets.asp?s=%1\">Session %1</a></td><td>%2</td>"
                               "<td><select name=\"nets%1\"><option value=\"0\">-</option>")
                    .arg(number)
                    .arg(slot.kind);
        // Each session's select starts with a '-' option of value 0, then lists every squad
        // player; the one whose id equals slot.player is marked selected.
        for (const Player& p : squad)
            page += QStringLiteral("<option value=\"%1\"%2>%3</option>")
                        .arg(p.id)
                        .arg(p.id == slot.player ? QStringLiteral(" selected") : QString(),
                             esc(p.name));
        page += QStringLiteral("</select></td></tr>\r\n");
    }
    return page + QStringLiteral("</table></form>\r\n") + foot();
}

// A null transfer leaves out the transfer block; a current bid shows only when above zero.
QString ClubGeneratorOtherPages::PlayerPage(const Player& p, const PlayerTeam& team,
                                            const Transfer* transfer) {
    using namespace Vocabulary;
    QString page = head(QStringLiteral("Ravelin \u00bb Player Details"), "playerdetails");
    page += QStringLiteral("<p>He currently has %1 weeks left on his contract.</p>\r\n"
                           "<div class=\"playerdetails\">\r\n")
                .arg(p.age % 5 + 1);
    // A shirt number prefix appears only when it is non-zero.
    const QString shirt = p.shirt ? QStringLiteral("%1. ").arg(p.shirt) : QString();
    page += QStringLiteral("<h3 class=\"subheadernew\">%1%2 (%3)</h3>\r\n")
                .arg(shirt, esc(p.name))
                .arg(p.id);
    // One multi-argument arg fills the nine placeholders in order. Batting hand code 2 prints LH,
    // and any other code RH.
    page += QStringLiteral("<p>%1 %2 batsman, %3 %4 bowler.\r\nLeadership: %5, experience: %6,\r\n"
                           "batting form %7, bowling form %8, fitness %9.</p>\r\n")
                .arg(level(p.batAggression, 5, Vocabulary::word(AggressionWords, p.batAggression)),
                     p.batHand == 2 ? QStringLiteral("LH") : QStringLiteral("RH"),
                     level(p.bowlAggression, 5, Vocabulary::word(AggressionWords, p.bowlAggression)),
                     Vocabulary::word(BowlerTypeShort, p.bowlingType),
                     level(p.leadership, 20, Vocabulary::word(LeadershipWords, p.leadership)),
                     level(p.experience, 20, experienceWord(p.experience)),
                     level(p.batForm, 20, Vocabulary::word(FormWords, p.batForm)),
                     level(p.bowlForm, 20, Vocabulary::word(FormWords, p.bowlForm)),
                     level(p.fitness, 12, Vocabulary::word(FitnessWords, p.fitness)));
    page += QStringLiteral("<table class=\"list\">\r\n");
    page += row(QStringLiteral("Plays For:"), QStringLiteral("<a href=\"team.asp?teamID=%1\">%2</a>")
                                                   .arg(team.id)
                                                   .arg(esc(team.name)));
    page += row(QStringLiteral("Nationality:"), esc(team.nationality));
    // The dual nationality row appears only when that field is non-empty.
    if (!team.nationality2.isEmpty())
        page += row(QStringLiteral("Dual Nationality:"), esc(team.nationality2));
    page += row(QStringLiteral("Age:"), QStringLiteral("%1 years").arg(p.age));
    page += row(QStringLiteral("Ravelin Rating:"), number(p.rating));
    page += row(QStringLiteral("Wages:"),
                QStringLiteral("<span>&pound;%1 p/w</span>").arg(number(p.wage)));
    page += row(QStringLiteral("Preference:"),
                QStringLiteral("<span>%1</span>").arg(Vocabulary::word(PreferenceWords, p.preference)));
    page += row(QStringLiteral("Trait:"),
                QStringLiteral("<span>%1</span>").arg(Vocabulary::word(TraitWords, p.trait)));
    page += QStringLiteral("</table>\r\n");
    if (transfer) {
        page += QStringLiteral("<div class=\"transfer\"><p>Deadline:<br />%1</p>\r\n"
                               "<p>Asking Price: &pound;%2</p>\r\n")
                    .arg(transfer->deadline.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
                         number(transfer->askingPrice));
        if (transfer->currentBid > 0)
            page += QStringLiteral("<p>Current Bid:<br />&pound;%1</p>\r\n")
                        .arg(number(transfer->currentBid));
        page += QStringLiteral("</div>\r\n");
    }
    page += QStringLiteral("<table class=\"skills\">\r\n");
    const char* const labels[] = {"Stamina:", "Wicket Keeping:", "Batting:", "Concentration:",
                                  "Bowling:", "Consistency:",    "Fielding:"};
    // Labels are indexed by skill number, so their order follows the squad's skill numbering.
    // Stamina is out of 10, showing level 10 plus a marker image when at MaximumStamina; every
    // other skill is out of 20.
    for (int skill = 0; skill < ClubGeneratorSquad::SkillCount; ++skill) {
        const int value = p.skills[size_t(skill)];
        QString cell;
        if (skill == ClubGeneratorSquad::Stamina)
            cell = value == ClubGeneratorSquad::MaximumStamina
                       ? level(10, 10, Vocabulary::word(SkillWords, 10)) +
                             QStringLiteral(" <img src=\"/img/max.gif\" title=\"maximum stamina\" />")
                       : level(value, 10, Vocabulary::word(SkillWords, value));
        else
            cell = level(value, 20, Vocabulary::word(SkillWords, value));
        page += row(QLatin1String(labels[skill]), cell);
    }
    return page + QStringLiteral("</table>\r\n</div>\r\n") + foot();
}

QString ClubGeneratorOtherPages::SummaryPage(const ClubGeneratorMatch::Match& match,
                                             const Report& report) {
    using namespace Vocabulary;
    // First-class matches get a different title, drop the pitch and weather rows and add a per-day
    // table; other matches show pitch and weather once.
    const bool firstClass = ClubGeneratorMatch::IsFirstClass(match.type);
    const QString teams = match.sides[0].name + QStringLiteral(" v ") + match.sides[1].name;
    QString page = head(firstClass ? teams + QStringLiteral(" \u00bb FC Match")
                                   : QStringLiteral("Ravelin \u00bb ") + teams,
                        "matchsummary");
    page += QStringLiteral("<h3 class=\"subheadernew\">%1 (%2)</h3>\r\n<table class=\"list\">\r\n")
                .arg(esc(teams))
                .arg(match.id);
    page += row(QStringLiteral("Date:"), match.date.toString(QStringLiteral("dd/MM/yyyy")));
    page += row(QStringLiteral("Ground:"), QStringLiteral("<a href=\"ground.asp?groundID=%1\">%2</a>")
                                                .arg(match.groundId)
                                                .arg(esc(match.groundName)));
    if (!firstClass) {
        page += row(QStringLiteral("Pitch:"), esc(match.pitch));
        page += row(QStringLiteral("Weather:"), QStringLiteral("<img src=\"/img/w.gif\" title=\"%1\" />")
                                                    .arg(Vocabulary::word(WeatherWords, match.weather)));
    }
    page += QStringLiteral("  <tr><td colspan=\"2\">%1 won the toss</td></tr>\r\n</table>\r\n")
                .arg(esc(match.sides[size_t(match.tossWinner)].name));
    page += QStringLiteral("<table class=\"list\">\r\n  <tr><th>Reporter&#39;s Summary</th><td>%1</td>"
                           "<td>%2</td><td></td></tr>\r\n")
                .arg(esc(match.sides[0].name), esc(match.sides[1].name));
    const char* const labels[] = {"Top Order:",    "Middle Order:", "Lower Order:",
                                  "Seam Bowling:", "Spin Bowling:", "Fielding:"};
    // One row per home entry, home and away side by side; labels are indexed by the same position,
    // so report entries follow the six labels' order.
    for (size_t r = 0; r < report.home.size(); ++r)
        page += QStringLiteral("  <tr><td>%1</td><td>%2</td><td>%3</td></tr>\r\n")
                    .arg(QLatin1String(labels[r]),
                         level(report.home[r], 20, Vocabulary::word(SkillWords, report.home[r])),
                         level(report.away[r], 20, Vocabulary::word(SkillWords, report.away[r])));
    page += QStringLiteral("</table>\r\n");
    if (firstClass) {
        page += QStringLiteral("<table class=\"list\">\r\n");
        const auto days = [&page](const char* label, const std::array<QString, 3>& cells) {
            page += QStringLiteral("  <tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\r\n")
                        .arg(QLatin1String(label), cells[0], cells[1], cells[2]);
        };
        days("Pitch", report.pitch);
        days("Weather", {Vocabulary::word(WeatherWords, report.weather[0]), Vocabulary::word(WeatherWords, report.weather[1]),
                         Vocabulary::word(WeatherWords, report.weather[2])});
        // Reorders attendance, which stores the total first, so the total row comes last.
        const int crowd[] = {match.attendance[1], match.attendance[2], match.attendance[3],
                             match.attendance[4], match.attendance[0]};
        const char* const crowdLabels[] = {"Standing", "Sitting", "Covered Seats", "Members Area",
                                           "Total"};
        for (int i = 0; i < 5; ++i)
            days(crowdLabels[i], {number(crowd[i]), number(crowd[i] * 9 / 10),
                                  number(crowd[i] * 7 / 10)});
        page += QStringLiteral("</table>\r\n");
    }
    // A zero man-of-the-match id prints none named; otherwise the text links to the player by id.
    page += QStringLiteral("<p>MOTM: %1</p>\r\n")
                .arg(report.manOfTheMatch
                         ? QStringLiteral("<a href=\"player.asp?playerID=%1\">man of the match</a>")
                               .arg(report.manOfTheMatch)
                         : QStringLiteral("none named"));
    // The right menu lists attendance in stored order, total first.
    page += QStringLiteral("<div id=\"rightmenu\"><p>Attendance: %1</p><p>Standing: %2</p>"
                           "<p>Uncovered Seats: %3</p><p>Covered Seats: %4</p>"
                           "<p>Members area: %5</p></div>\r\n")
                .arg(number(match.attendance[0]), number(match.attendance[1]),
                     number(match.attendance[2]), number(match.attendance[3]),
                     number(match.attendance[4]));
    return page + foot();
}
