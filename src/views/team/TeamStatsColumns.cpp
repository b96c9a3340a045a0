/*
 * Builds the 24 column entries from a constant table of caption, width, description and kind, and
 * answers lookups by column number or by caption. Every column starts shown, from the default of
 * Column; setShown, the chooser and setHiddenText change that. hiddenText writes the hidden set
 * out as comma-joined numbers so it can be stored and read back with setHiddenText on the next
 * run.
 */
#include "views/team/TeamStatsColumns.h"

#include <QStringList>

namespace {

// Plain C strings, so the table stays constant data; the constructor turns each into a QString.
struct ColumnInfo {
    const char* caption;
    int width;
    const char* description;
    TeamStatsColumns::Kind kind;
};

using K = TeamStatsColumns::Kind;
// The entry order is the column numbering, so it must match the header's constants: "Name" is 0,
// "BBI" is BestInnings (19), "BBM" is BestMatch (20). The bowling "Runs ", "Ave " and "SR " keep
// their trailing blank, which keeps them apart from the batting captions in find.
const ColumnInfo Infos[TeamStatsColumns::Count] = {
    {"Name", 100, "Player Name", K::Text},
    {"M", 40, "Matches Played", K::Whole},
    {"I", 40, "Number of Innings Batted", K::Whole},
    {"NO", 30, "Number of Not Outs", K::Whole},
    {"Runs", 40, "Number of Runs Scored", K::Whole},
    {"HS", 40, "High Score", K::Whole},
    {"Ave", 40, "Average Runs Scored", K::OneDecimal},
    {"SR", 40, "Stike Rate - Number of Runs Scored per 100 Balls", K::OneDecimal},
    {"100", 30, "100s - Number of times a Batsman has scored 100 runs or more on an Innings",
     K::Whole},
    {"50", 30,
     "50s - Number of times a Batsman has scored 50 runs or more but less than 100 runs in an "
     "Innings",
     K::Whole},
    {"Ct", 30, "Number of Catches taken", K::Whole},
    {"St", 30, "Number of Stumpings made", K::Whole},
    {"O", 40, "Overs Bowled", K::Whole},
    {"Mdns", 30, "Maiden Overs Bowled", K::Whole},
    {"Runs ", 40, "Runs Scored off Bowler", K::Whole},
    {"W", 40, "Wickets taken by Bowler", K::Whole},
    {"Ave ", 40, "Average Runs per Wicket", K::OneDecimal},
    {"SR ", 40, "Stike Rate - Number of Balls Bowled for each Wicket", K::OneDecimal},
    {"Econ", 30, "Economy - Average Runs scored per Over", K::OneDecimal},
    {"BBI", 40, "Best Bowling for an Innings", K::Figures},
    {"BBM", 40, "Best Bowling for a Match", K::Figures},
    {"5", 30, "Fifers - Number of times a bowler has take 5 wickets or more in an Innings",
     K::Whole},
    {"10", 30, "Tenfers - Number of times a bowler has taken 10 wickets or more in a Match",
     K::Whole},
    {"MOTM", 50, "Number of times the player has received Man of the Match", K::Whole},
};

} // namespace

TeamStatsColumns::TeamStatsColumns() {
    // m_columns has Count entries, as Infos does, so index i is valid in both; shown keeps its
    // default true.
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        m_columns[i].caption = QLatin1String(Infos[i].caption);
        m_columns[i].width = Infos[i].width;
        m_columns[i].description = QLatin1String(Infos[i].description);
        m_columns[i].kind = Infos[i].kind;
    }
}

int TeamStatsColumns::shownWidth(int column) const {
    return at(column).shown ? at(column).width : 0;
}

int TeamStatsColumns::find(const QString& caption) const {
    for (int i = 0; i < Count; ++i) {
        // The first match wins and the trailing blank counts: "runs" finds column 4, "Runs " finds
        // column 14.
        if (at(i).caption.compare(caption, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TeamStatsColumns::chooserText(int column) const {
    return at(column).caption + QStringLiteral(" (") + at(column).description + QLatin1Char(')');
}

QString TeamStatsColumns::hiddenText() const {
    QStringList hidden;
    for (int i = 0; i < Count; ++i) {
        // For example, with columns 12 and 23 hidden this gives "12,23".
        if (!at(i).shown)
            hidden.append(QString::number(i));
    }
    return hidden.join(QLatin1Char(','));
}

void TeamStatsColumns::setHiddenText(const QString& text) {
    // Every column is reset to shown first, so one hidden before but not named in the new text
    // comes back.
    for (Column& column : m_columns)
        column.shown = true;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // trimmed accepts " 12"; a part that is not a number or lies outside 0 to 23 is dropped,
        // so "12, x,30" hides only column 12.
        const int column = part.trimmed().toInt(&ok);
        if (ok && column >= 0 && column < Count)
            setShown(column, false);
    }
}
