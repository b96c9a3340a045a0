#pragma once

#include <QString>

#include <array>

// The 24 columns of the team player statistics list: caption, shown width, description, the
// kind of value and whether the column is shown. The column chooser and the sort work on this
// table; which columns are hidden is kept across runs in its text form (hiddenText).
class TeamStatsColumns {
public:
    enum class Kind {
        Text,       // the name
        Whole,      // a whole number
        OneDecimal, // an average or rate
        Figures     // best bowling, "4-20"
    };
    struct Column {
        QString caption;
        int width = 0;
        QString description;
        Kind kind = Kind::Whole;
        bool shown = true;
    };
    static constexpr int Count = 24;
    static constexpr int Name = 0;
    static constexpr int BestInnings = 19;
    static constexpr int BestMatch = 20;

    TeamStatsColumns();

    const Column& at(int column) const { return m_columns[std::size_t(column)]; }
    void setShown(int column, bool shown) { m_columns[std::size_t(column)].shown = shown; }
    // The width to give the column: its width when shown, 0 when hidden.
    int shownWidth(int column) const;
    // The column of a caption, compared without regard to case; -1 when there is none.
    // "Runs", "Ave" and "SR" are batting columns, their bowling twins end in a blank.
    int find(const QString& caption) const;
    // The line of the column chooser: caption + " (" + description + ")".
    QString chooserText(int column) const;

    // The hidden columns by number, joined by commas ("12,23"); empty when all are shown.
    QString hiddenText() const;
    // Shows every column but those the text names. Parts that name no column (a later build's
    // column, a damaged value) are passed over, so at worst a column is shown.
    void setHiddenText(const QString& text);

private:
    std::array<Column, Count> m_columns;
};
