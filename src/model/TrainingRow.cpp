#include "model/TrainingRow.h"

#include "model/StrictColumns.h"
#include "storage/DbStatement.h"

namespace {
// Columns in the order of the select below.
enum Column {
    Date,
    Season,
    Batting,
    Concentration,
    Bowling,
    Consistency,
    Fielding,
    Stamina,
    Wicket,
    Experience,
    BatForm,
    BowlForm,
    Fitness,
    Rating,
    NetsStamina,
    NetsBat,
    NetsBowl,
    NetsField,
    NetsWicket
};

int value(const DbStatement& row, int column) {
    return int(StrictColumns::wholeNumber(row, column));
}
} // namespace

bool TrainingRow::anyNets() const {
    for (int count : nets) {
        if (count >= 1)
            return true;
    }
    return false;
}

std::vector<TrainingRow> TrainingRow::loadForPlayer(DbConnection& connection, int playerId) {
    DbStatement query(
        connection,
        QStringLiteral(
            "Select PTN_Date1, PTN_Season, PTN_Batting, PTN_Conc, PTN_Bowling, PTN_Cons, "
            "PTN_Field, "
            "PTN_Stamina, PTN_Wicket, PTN_Experience, PTN_BatForm, PTN_BowlForm, PTN_PFL, PTN_RVR, "
            "PTN_NetsStamina, PTN_NetsBat, PTN_NetsBowl, PTN_NetsField, PTN_NetsWicket "
            "from LRPlayerTraining Where PTN_PlayerID = ? Order By PTN_Date1 ASC, rowid ASC"));
    query.bind(1, playerId);
    std::vector<TrainingRow> rows;
    while (query.step()) {
        TrainingRow r;
        r.date = StrictColumns::wholeNumber(query, Date);
        r.season = value(query, Season);
        r.levels[Skill::Batting] = value(query, Batting);
        r.levels[Skill::Concentration] = value(query, Concentration);
        r.levels[Skill::Bowling] = value(query, Bowling);
        r.levels[Skill::Consistency] = value(query, Consistency);
        r.levels[Skill::Fielding] = value(query, Fielding);
        r.levels[Skill::Stamina] = value(query, Stamina);
        r.levels[Skill::Wicket] = value(query, Wicket);
        r.experience = value(query, Experience);
        r.battingForm = value(query, BatForm);
        r.bowlingForm = value(query, BowlForm);
        r.fitness = value(query, Fitness);
        r.rating = value(query, Rating);
        r.nets[NetArea::Stamina] = value(query, NetsStamina);
        r.nets[NetArea::Batting] = value(query, NetsBat);
        r.nets[NetArea::Bowling] = value(query, NetsBowl);
        r.nets[NetArea::Fielding] = value(query, NetsField);
        r.nets[NetArea::Wicket] = value(query, NetsWicket);
        rows.push_back(r);
    }
    return rows;
}
