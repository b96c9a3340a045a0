/*
 * Builds the fixed captions of the records page and finds its lines and lists by caption. empty()
 * creates the five tabs with blank texts, including one "Wicket #n" line per wicket on the
 * partnerships tab, and empty top-ten lists. The const lookups on a tab return an empty text or
 * null for an unknown caption, while setText and the non-const list throw std::logic_error, so a
 * caption mistyped by a filler fails loudly.
 */
#include "views/records/ClubRecords.h"

#include <initializer_list>
#include <stdexcept>

namespace {

// Captions are Latin-1; each line starts with empty text and each list with ListLength empty
// strings.
ClubRecords::Tab tab(const char* caption, std::initializer_list<const char*> lines,
                     std::initializer_list<const char*> lists) {
    ClubRecords::Tab t;
    t.caption = QString::fromLatin1(caption);
    for (const char* line : lines)
        t.lines.push_back({QString::fromLatin1(line), QString()});
    for (const char* list : lists)
        t.lists.push_back({QString::fromLatin1(list), {}});
    return t;
}

} // namespace

// Linear search with exact comparison; the first line with the caption wins.
QString ClubRecords::Tab::text(const QString& lineCaption) const {
    for (const Line& line : lines) {
        if (line.caption == lineCaption)
            return line.text;
    }
    return {};
}

const ClubRecords::List* ClubRecords::Tab::list(const QString& listCaption) const {
    for (const List& l : lists) {
        if (l.caption == listCaption)
            return &l;
    }
    return nullptr;
}

// Captions are matched exactly, so callers must pass them character for character, including the
// trailing space of "Most Runs Conceded ".
ClubRecords ClubRecords::empty() {
    ClubRecords r;
    r.tabs[TeamTab] = tab("Team",
                          {"Highest Score Batting 1st", "Highest Score Batting 2nd",
                           "Lowest Score Batting 1st", "Lowest Score Batting 2nd",
                           "Highest Match Aggregate", "Lowest Match Aggregate", "Bunny", "Nemisis",
                           "Draws"},
                          {});
    r.tabs[BattingTab] = tab("Batting",
                             {"Most Centuries", "Highest Average", "Highest Individual Score",
                              "Most Runs", "Most Fifties", "Most Fours", "Most Sixes",
                              "Best Strike Rate", "Most Ducks"},
                             {"Top 10", "Top 10 Innings"});
    r.tabs[BowlingTab] = tab("Bowling",
                             {"Most Wickets", "Best Average", "Best Economy Rate",
                              "Best Strike Rate", "Best Figures (Match)", "Best Figures (Innings)",
                              "Most Runs Conceded ", "Most Fifers"},
                             {"Top 10", "Top 10 Innings"});
    r.tabs[PartnershipsTab] = tab("Partnerships", {}, {});
    // Wicket 3 gives the caption "Wicket #3"; ten lines are added in wicket order.
    for (int wicket = 1; wicket <= Wickets; ++wicket)
        r.tabs[PartnershipsTab].lines.push_back(
            {QStringLiteral("Wicket #") + QString::number(wicket), QString()});
    r.tabs[MiscTab] = tab("Misc",
                          {"Most Wicketkeeper Catches", "Most Fielder Catches", "Most Stumpings",
                           "Most Matches as Captain", "Most Man of the Match"},
                          {"Top 10 Appearances"});
    return r;
}

// Comparison is exact; an unknown caption throws with the caption in the message, leaving every
// line unchanged.
void ClubRecords::setText(TabIndex tabIndex, const QString& lineCaption, const QString& text) {
    for (Line& line : tabs[tabIndex].lines) {
        if (line.caption == lineCaption) {
            line.text = text;
            return;
        }
    }
    throw std::logic_error("no such record line: " + lineCaption.toStdString());
}

// The returned reference points into the tab's list vector and stays valid while that vector is
// not resized.
ClubRecords::List& ClubRecords::list(TabIndex tabIndex, const QString& listCaption) {
    for (List& l : tabs[tabIndex].lists) {
        if (l.caption == listCaption)
            return l;
    }
    throw std::logic_error("no such record list: " + listCaption.toStdString());
}
