#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TLRDB;

// The "Trivia" of the manager's squad: who would make the best captain, the squad's average age,
// aggression and wage, the wage bill estimated for next season, and how the squad splits by
// nationality and by batting aggression. Read from LRPlayers, LRPlayerTraining and LRCountry
// with a few statements for the whole squad.
class TeamTrivia {
public:
    struct CountryRow {
        int countryId = 0;
        QString name;
        QStringList firstNationality;  // by name
        QStringList secondNationality; // by name
        // "2 (1)": players of first and of second nationality.
        QString playersText() const;
        // The first names, an empty line, the second names.
        QString hint() const;
    };
    struct AggressionRow {
        QString label; // the AggressionWords entry of the level
        QStringList names;
        QString playersText() const { return QString::number(names.size()); }
        QString hint() const { return names.join(QLatin1Char('\n')); }
    };
    // The weights of the captain's score ("Captain_Age", "Captain_Leadership",
    // "Captain_Experience").
    struct CaptainWeights {
        int age = 20;
        int leadership = 70;
        int experience = 40;
    };

    QString captainLine;
    QString averageAgeLine;
    QString dualNationalityLine;
    QString averageAggressionLine;
    QString wagesLine;
    QString estimatedWagesLine;
    std::vector<CountryRow> countries;       // every country with an id above 0, by name
    std::array<AggressionRow, 5> aggression; // levels 1 to 5

    // The texts while nothing is computed, and the aggression rows without players.
    static TeamTrivia empty();
    // The squad of the team of "TeamNumber" with the captain weights of the settings.
    // estimatedWages holds the wage estimated for next season of every player of the squad
    // list; empty when the list has none. Throws DbError.
    static TeamTrivia compute(TLRDB& db, const std::vector<int>& estimatedWages);
    static TeamTrivia compute(TLRDB& db, int team, const CaptainWeights& weights,
                              const std::vector<int>& estimatedWages);

    // Captain_Age x trunc((age - 16) / 2) x 10 + leadership x 10 x Captain_Leadership +
    // experience x 10 x Captain_Experience.
    static qint64 captainScore(int age, int leadership, int experience,
                               const CaptainWeights& weights);
    // num / den rounded to the nearest whole number, halves to the even one; 0 when den is 0.
    static qint64 roundHalfEven(qint64 num, qint64 den);
};
