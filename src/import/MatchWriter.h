#pragma once

struct BattingLine;
struct BowlingLine;
struct ImportContext;
struct MatchInnings;
struct MatchRecord;
class TMatchImport1;

// Stores what the match importer read: the match with its teams and ground, then each
// innings with its eleven batting lines and its bowling lines, creating the players it names.
// A match stored before is replaced, but what the scorecard does not carry survives: the
// reporter's row (ratings and man of the match) and the pitch and weather that the page does
// not show (days 2 and 3 always, day 1 too for the first-class types).
class MatchWriter {
public:
    explicit MatchWriter(ImportContext& context) : m_context(context) {}

    // 0, or the result of the first save that fails. The caller runs it in one transaction.
    int Write(const TMatchImport1& page);

private:
    MatchRecord Record(const TMatchImport1& page) const;
    int WriteInnings(const TMatchImport1& page, int number);

    ImportContext& m_context;
};
