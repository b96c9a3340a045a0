/*
 * Computes the squad trivia texts. compute starts from empty(), lists every country and sorts the
 * squad's names under them, then reads the squad in one statement and sums ages, wages, dual
 * nationalities and aggression levels. It then picks a captain by the highest captainScore.
 * Averages of whole numbers are rounded with roundHalfEven; the average age is shown to one
 * decimal.
 */
#include "views/team/TeamTrivia.h"

#include "model/Vocabulary.h"
#include "storage/DbStatement.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <QLocale>

namespace {

const QChar Pound(0x00A3);

// The amount is formatted with the default QLocale, so the digit grouping follows the user's
// locale, after a pound sign.
QString money(qint64 amount) {
    return Pound + QLocale().toString(amount);
}

// The opening parenthesis is part of middle, so only the closing one is added here.
QString wagesText(const char* lead, qint64 sum, const char* middle, qint64 average) {
    return QLatin1String(lead) + money(sum) + QLatin1String(middle) + money(average) +
           QLatin1Char(')');
}

// One player of the squad as the trivia reads him.
struct SquadPlayer {
    QString name;
    int age = 0;
    int leadership = 0;
    int experience = 0; // of his newest weekly row; 0 without one
    int nationality = 0;
    int nationality2 = 0;
    qint64 wages = 0;
    int aggression = 0;
};

// The squad in the order the players table returns it, each with the experience of his newest
// week: one statement for the whole squad.
std::vector<SquadPlayer> readSquad(TLRDB& db, int team) {
    // The correlated subquery picks each player's PTN_Experience from his row with the latest
    // PTN_Date1, so the whole squad comes from one statement instead of one per player.
    DbStatement query(
        db.connection(),
        QStringLiteral("select PLY_Name, PLY_age, PLY_leadership, "
                       "(select PTN_Experience from LRPlayerTraining "
                       "where PTN_PlayerID = PLY_ID order by PTN_Date1 desc limit 1), "
                       "PLY_nationality, PLY_nationality2, PLY_Wages, PLY_aggresion "
                       "from LRPlayers where PLY_TeamID = ?"));
    query.bind(1, team);
    std::vector<SquadPlayer> squad;
    while (query.step()) {
        SquadPlayer p;
        p.name = query.text(0);
        p.age = int(query.integer(1));
        p.leadership = int(query.integer(2));
        p.experience = int(query.integer(3));
        p.nationality = int(query.integer(4));
        p.nationality2 = int(query.integer(5));
        p.wages = query.integer(6);
        p.aggression = int(query.integer(7));
        squad.push_back(p);
    }
    return squad;
}

// Every country with an id above 0 is listed by name, even when there is no team, and starts with
// empty name lists.
void fillCountries(TLRDB& db, int team, std::vector<TeamTrivia::CountryRow>& countries) {
    DbStatement list(db.connection(), QStringLiteral("select CTY_ID, CTY_Name from LRCountry "
                                                     "where CTY_ID > 0 order by CTY_Name asc"));
    while (list.step())
        countries.push_back({int(list.integer(0)), list.text(1), {}, {}});
    if (team == 0)
        return;
    // Every player once, by name; each goes to the rows of his two countries.
    DbStatement players(db.connection(),
                        QStringLiteral("select PLY_Name, PLY_nationality, PLY_nationality2 "
                                       "from LRPlayers where PLY_TeamID = ? order by PLY_Name"));
    players.bind(1, team);
    while (players.step()) {
        const QString name = players.text(0);
        const qint64 first = players.integer(1);
        const qint64 second = players.integer(2);
        // A player whose two nationalities are the same country is listed in both lists of that
        // row. A nationality of 0, or an id that is not listed, matches no row.
        for (TeamTrivia::CountryRow& row : countries) {
            if (row.countryId == first)
                row.firstNationality.append(name);
            if (row.countryId == second)
                row.secondNationality.append(name);
        }
    }
}

} // namespace

QString TeamTrivia::CountryRow::playersText() const {
    return QString::number(firstNationality.size()) + QStringLiteral(" (") +
           QString::number(secondNationality.size()) + QLatin1Char(')');
}

QString TeamTrivia::CountryRow::hint() const {
    // The empty string adds a blank line between the two groups; with no second names the text
    // ends in a line break.
    return (firstNationality + QStringList{QString()} + secondNationality).join(QLatin1Char('\n'));
}

// With the default weights 20, 70 and 40, age 25, leadership 5 and experience 3 give 20 x 4 x 10 +
// 5 x 10 x 70 + 3 x 10 x 40 = 800 + 3500 + 1200 = 5500. Age 15 gives (15 - 16) / 2 = 0 and no age
// penalty; age 13 gives -1 and subtracts 200.
qint64 TeamTrivia::captainScore(int age, int leadership, int experience,
                                const CaptainWeights& weights) {
    // Integer division cuts toward zero, as the score wants for players under 16.
    return qint64(weights.age) * ((age - 16) / 2) * 10 +
           qint64(leadership) * 10 * weights.leadership +
           qint64(experience) * 10 * weights.experience;
}

qint64 TeamTrivia::roundHalfEven(qint64 num, qint64 den) {
    if (den == 0)
        return 0;
    // The sign moves to num, so the remainder steps below can assume a positive divisor.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    qint64 quotient = num / den;
    qint64 rest = num % den;
    if (rest < 0) { // floor for negative sums
        quotient -= 1;
        rest += den;
    }
    // For example, 7/2 gives quotient 3, rest 1; the half goes to the even 4. 5/2 stays at 2. -7/2
    // becomes quotient -4, rest 1 after the floor step and stays at -4. A negative odd quotient
    // has remainder -1, which the != 0 test still catches.
    if (2 * rest > den || (2 * rest == den && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

TeamTrivia TeamTrivia::empty() {
    TeamTrivia t;
    t.captainLine = QStringLiteral("The best player to be captain would be unknown");
    t.averageAgeLine = QStringLiteral("The average age of your squad is unknown");
    t.dualNationalityLine = QStringLiteral("There are 0 players with dual nationality.");
    t.averageAggressionLine = QStringLiteral("The average aggression of your squad is unknown");
    t.wagesLine = wagesText("Salary : ", 0, " (The average wage of your squad is ", 0);
    // Without a squad, the estimated line shows the same zero sums as the current one.
    t.estimatedWagesLine = t.wagesLine;
    for (int level = 1; level <= 5; ++level)
        t.aggression[std::size_t(level - 1)].label =
            Vocabulary::word(Vocabulary::AggressionWords, level);
    return t;
}

// The weights and the team number come from the settings, so CaptainWeights' defaults are not used
// on this path.
TeamTrivia TeamTrivia::compute(TLRDB& db, const std::vector<int>& estimatedWages) {
    SettingsStore settings(db.connection());
    CaptainWeights weights;
    weights.age = settings.integer(SettingsKeys::Captain_Age);
    weights.leadership = settings.integer(SettingsKeys::Captain_Leadership);
    weights.experience = settings.integer(SettingsKeys::Captain_Experience);
    return compute(db, settings.integer(SettingsKeys::TeamNumber), weights, estimatedWages);
}

TeamTrivia TeamTrivia::compute(TLRDB& db, int team, const CaptainWeights& weights,
                               const std::vector<int>& estimatedWages) {
    TeamTrivia t = empty();
    // The countries are filled before the squad is read, so they are listed even when team is 0.
    fillCountries(db, team, t.countries);
    // Without a team number there is no squad yet.
    const std::vector<SquadPlayer> squad =
        team == 0 ? std::vector<SquadPlayer>{} : readSquad(db, team);

    qint64 ageSum = 0;
    qint64 wageSum = 0;
    int dual = 0;
    for (const SquadPlayer& p : squad) {
        ageSum += p.age;
        wageSum += p.wages;
        // Only a player with both nationality ids above 0 counts as dual.
        if (p.nationality > 0 && p.nationality2 > 0)
            ++dual;
        // An aggression outside 1 to 5 goes to no row and does not count in the average.
        if (p.aggression >= 1 && p.aggression <= 5)
            t.aggression[std::size_t(p.aggression - 1)].names.append(p.name);
    }
    const qint64 count = qint64(squad.size());

    // Weighted mean of the levels: players at 2, 2 and 3 give 7 / 3, which rounds to level 2. With
    // no player at levels 1 to 5, roundHalfEven gets a divisor of 0 and the word for level 0 is
    // looked up.
    qint64 weighted = 0;
    qint64 counted = 0;
    for (int level = 1; level <= 5; ++level) {
        const qint64 n = t.aggression[std::size_t(level - 1)].names.size();
        weighted += level * n;
        counted += n;
    }
    t.averageAggressionLine =
        QStringLiteral("The average aggression of your squad is ") +
        Vocabulary::word(Vocabulary::AggressionWords, int(roundHalfEven(weighted, counted)));

    // An empty squad shows "0.0" here and a wage average of 0, since roundHalfEven returns 0 for a
    // divisor of 0.
    const double averageAge = count == 0 ? 0.0 : double(ageSum) / double(count);
    t.averageAgeLine =
        QStringLiteral("The average age of your squad is ") + QString::number(averageAge, 'f', 1);
    t.wagesLine = wagesText("Players salaries : ", wageSum, " (The average wage of your squad is ",
                            roundHalfEven(wageSum, count));
    t.dualNationalityLine = QStringLiteral("There are ") + QString::number(dual) +
                            QStringLiteral(" players with dual nationality.");

    // Without estimated wages this line shows the current wage sum and no average.
    t.estimatedWagesLine = QStringLiteral("Est Players salaries : ") + money(wageSum);
    if (!estimatedWages.empty()) {
        qint64 estimated = 0;
        for (int wage : estimatedWages)
            estimated += wage;
        t.estimatedWagesLine = wagesText("Est Players salaries : ", estimated,
                                         " (The est average wage of your squad is ",
                                         roundHalfEven(estimated, qint64(estimatedWages.size())));
    }

    // The first player to beat every earlier score, and 0, is the captain.
    t.captainLine = QStringLiteral("The best player to be captain would be ...");
    // A score must be above 0 to count, so when every score is 0 or less the line stays "...". A
    // tie keeps the earlier player.
    qint64 best = 0;
    for (const SquadPlayer& p : squad) {
        const qint64 score = captainScore(p.age, p.leadership, p.experience, weights);
        if (score > best) {
            best = score;
            t.captainLine = QStringLiteral("The best player to be captain would be ") + p.name;
        }
    }
    return t;
}
