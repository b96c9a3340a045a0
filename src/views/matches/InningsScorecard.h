#pragma once

#include <QString>
#include <QStringList>

#include <array>

class TLRDB;
struct BattingLine;
struct BowlingLine;
struct InningsRecord;

// The scorecard of one innings of a stored match as its tab shows it: the batting table with
// dismissals, extras and total, the bowling table, the fall of wickets, the tab caption, the
// one-line summary and the three best batsmen and bowlers of the innings.
class InningsScorecard {
public:
    static constexpr int BattingRows = 11;
    static constexpr int BowlingRows = 10;
    static constexpr int Wickets = 10;
    static constexpr int BestSlots = 3;

    // The captains and wicket keepers of the match, marked in the batting table.
    struct Leaders {
        int homeCaptain = 0;
        int homeKeeper = 0;
        int awayCaptain = 0;
        int awayKeeper = 0;
    };

    // The texts of a row of the batting table; empty on a row without a batsman.
    struct BattingRow {
        QString name;
        QString nameHint; // the batsman's order
        QString fielder;  // the first column of the dismissal
        QString bowler;   // its second column
        QString runs;
        QString balls;
        QString fours;
        QString sixes;
    };
    struct BowlingRow {
        QString name;
        QString nameHint; // the bowler's order
        QString overs;
        QString maidens;
        QString runs;
        QString wickets;
        QString noBalls;
        QString wides;
    };
    // An empty slot holds player 0 and zeros.
    struct BestBatsman {
        int player = 0;
        QString name;
        int runs = 0;
        int howOut = 0;
        int balls = 0;
    };
    struct BestBowler {
        int player = 0;
        QString shortName;
        int runs = 0;
        int wickets = 0;
        int overs = 0;
    };

    InningsScorecard() { Clear(); }

    // The match, the innings number (1 to 4) and the leaders of the match; nothing is read yet.
    void Set(int match, int innings, const Leaders& leaders);
    int match() const { return m_match; }
    int innings() const { return m_innings; }

    // Every cell empty, "Extras ()" and "Total ()" with 0 runs, the caption "First Innings of: "
    // and every best slot empty.
    void Clear();
    // Clears, then with a match and an innings number reads the batting lines (until the first
    // missing position), the bowling lines (likewise) and the totals. False when the innings
    // has no first batting line: the innings was not played or not stored. A failing query
    // throws DbError.
    bool LoadInnings(TLRDB& db);

    const std::array<BattingRow, BattingRows>& batting() const { return m_batting; }
    const std::array<BowlingRow, BowlingRows>& bowling() const { return m_bowling; }
    const QString& extrasLine() const { return m_extrasLine; }
    const QString& extrasRuns() const { return m_extrasRuns; }
    const QString& totalLine() const { return m_totalLine; }
    const QString& totalRuns() const { return m_totalRuns; }
    // The score at each fall of wicket and the batting position of the batsman out.
    const std::array<QString, Wickets>& fallTotals() const { return m_fallTotals; }
    const std::array<QString, Wickets>& fallBatsmen() const { return m_fallBatsmen; }
    const QString& tabCaption() const { return m_tabCaption; }
    // "Team 250 85.3 overs" when all out, else "Team 180-4 60 overs"; empty when not loaded.
    const QString& summaryLine() const { return m_summaryLine; }
    const std::array<BestBatsman, BestSlots>& bestBatsmen() const { return m_bestBatsmen; }
    const std::array<BestBowler, BestSlots>& bestBowlers() const { return m_bestBowlers; }
    // The summary's lines of the slots that hold a player: "Name 45* (30)" for each batsman
    // (the star for not out), then "Name 4-23" (wickets, runs) for each bowler.
    QStringList batsmanLines() const;
    QStringList bowlerLines() const;

    // Overs stored in tenths: 500 reads "50", 385 reads "38.5".
    static QString oversText(int tenths);
    // The bowler's short name: what follows the first blank, or the whole name.
    static QString shortName(const QString& name);
    // The two dismissal cells of a how-out code.
    static std::pair<QString, QString> dismissalCells(const BattingLine& line);

private:
    void addBatting(int row, const BattingLine& line);
    void addBowling(int row, const BowlingLine& line);
    void addTotals(const InningsRecord& record);
    void rankBatsman(const BestBatsman& batsman);
    void rankBowler(const BestBowler& bowler);

    int m_match = 0;
    int m_innings = 0;
    Leaders m_leaders;
    std::array<BattingRow, BattingRows> m_batting;
    std::array<BowlingRow, BowlingRows> m_bowling;
    QString m_extrasLine;
    QString m_extrasRuns;
    QString m_totalLine;
    QString m_totalRuns;
    std::array<QString, Wickets> m_fallTotals;
    std::array<QString, Wickets> m_fallBatsmen;
    QString m_tabCaption;
    QString m_summaryLine;
    std::array<BestBatsman, BestSlots> m_bestBatsmen;
    std::array<BestBowler, BestSlots> m_bestBowlers;
};
