#pragma once

#include "import/MatchInnings.h"
#include "import/TokenWalker.h"

#include <QString>

class THyperParse;

// Reads one innings of a scorecard from its part of the page: the tokens from the innings'
// table up to the line break that ends it. In order: the innings heading with the batting
// team, eleven batting lines, extras, total, fall of wickets and the bowling lines.
class InningsReader {
public:
    // Reads the tokens from begin up to (not including) end; the last of them is never
    // examined, as with a whole page.
    InningsReader(const THyperParse& tokens, int begin, int end);

    // 0, or 1 with Message() when a marker or cell is missing. First-class innings read as
    // many fall-of-wicket cells as wickets fell (at least one), others always ten.
    int Read(bool firstClass, MatchInnings& innings);
    const QString& Message() const { return m_message; }

    // Overs as the scorecard writes them, in tenths: "9.3" is 93, "10" is 100.
    static int OversInTenths(QStringView figure);
    // The how-out code of a dismissal text ("c. & b." is caught and bowled, 6); a text that
    // starts with no known dismissal is 0.
    static int HowOutCode(QStringView text);
    // "12 (4 b, 3 lb, 4 w, 1 nb)": the total and each kind of extra. A number too large for
    // an int is read as 0 and sets tooLarge when given.
    static void ReadExtras(QStringView text, MatchInnings& innings, bool* tooLarge = nullptr);
    // "201 (49.3 overs, 8 wickets)": runs, overs and wickets; tooLarge as above.
    static void ReadTotal(QStringView text, MatchInnings& innings, bool* tooLarge = nullptr);

private:
    bool ReadHeading(MatchInnings& innings);
    bool ReadBatsman(MatchInnings& innings, TBat& bat);
    bool ReadDismissal(TBat& bat);
    bool ReadFallOfWickets(bool firstClass, MatchInnings& innings);
    bool ReadBowling(MatchInnings& innings);
    // Searches from the token after the current one.
    bool NextText(QLatin1String needle);
    bool NextTag(QLatin1String name);
    bool NextPlayerLink();
    // The next cell's number; false when there is no further cell.
    bool NextCellNumber(int& value);
    bool Fail(const QString& message);

    TokenWalker m_walker;
    // The numbers of the innings; one too large for its column is remembered and refuses the
    // innings once it is read, instead of being stored as 0.
    int Number(QStringView text);
    int Id(QStringView href, QLatin1String key);
    int Overs(QStringView figure);

    QString m_message;
    bool m_tooLarge = false;
};
