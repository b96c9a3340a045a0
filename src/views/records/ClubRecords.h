#pragma once

#include <QString>

#include <array>
#include <vector>

// What the "Records" page shows: five tabs of lines (a caption and its result text) and top-ten
// lists, and the best partnership of each wicket behind the "Partnerships" tab. A record
// nobody holds has an empty text; a list line without a player is empty.
struct ClubRecords {
    static constexpr int ListLength = 10;
    static constexpr int Wickets = 10;

    enum TabIndex { TeamTab, BattingTab, BowlingTab, PartnershipsTab, MiscTab, TabCount };

    struct Line {
        QString caption;
        QString text;
    };
    struct List {
        QString caption;
        std::array<QString, ListLength> lines;
    };
    struct Tab {
        QString caption;
        std::vector<Line> lines;
        std::vector<List> lists;

        // The text of the line with this caption; empty when there is none.
        QString text(const QString& lineCaption) const;
        // The list with this caption; null when there is none.
        const List* list(const QString& listCaption) const;
    };
    // The best partnership of one wicket, and every partnership for it.
    struct Partnership {
        int runs = 0;
        bool recorded = false; // a best partnership of two listed players was found
        QString firstName;
        QString secondName;
        int firstId = 0;
        int secondId = 0;
        int match = 0;
        int team = 0; // the batting team
        int sum = 0;  // the runs of every partnership for this wicket
        int count = 0;
    };

    std::array<Tab, TabCount> tabs;
    std::array<Partnership, Wickets> partnerships;

    // Every tab with its captions and empty result texts.
    static ClubRecords empty();

    QString text(TabIndex tab, const QString& lineCaption) const {
        return tabs[tab].text(lineCaption);
    }
    // Sets the text of a line; the caption must be one of the tab's.
    void setText(TabIndex tab, const QString& lineCaption, const QString& text);
    List& list(TabIndex tab, const QString& listCaption);
};
