/*
 * Builds one innings tab and fills it from a scorecard. The constructor puts the batting, bowling
 * and fall-of-wickets tables and the extras and total labels on a sheet inside a scroll area. The
 * tables take fixed row counts from InningsScorecard, and newTable gives every cell an item.
 * display and setCell therefore only change the text and tooltip of items that already exist. The
 * constructor ends by showing a default-constructed scorecard, so every cell has text before the
 * first match is shown. All widgets are children of m_sheet and are owned through Qt's parent
 * chain.
 */
#include "views/matches/ui/InningsScorecardFrame.h"

#include "views/common/ui/TableFit.h"
#include "views/matches/InningsScorecard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Batting columns: the name, the two of the dismissal, then the figures.
enum BattingColumn { BatName, BatFielder, BatBowler, BatRuns, BatBalls, BatFours, BatSixes };

} // namespace

InningsScorecardFrame::InningsScorecardFrame(QWidget* parent) : QWidget(parent) {
    // The tables sit on a sheet that scrolls as a whole when the tab is smaller than the
    // innings: every table shows all its rows, none scrolls on its own.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollInnings"));
    scroll->setFrameShape(QFrame::NoFrame);
    // With a resizable widget, the scroll area sizes the sheet to its viewport. Scroll bars appear
    // only when the sheet's layout needs more room than the viewport has.
    scroll->setWidgetResizable(true);
    m_sheet = new QWidget(scroll);
    m_sheet->setObjectName(QStringLiteral("SheetInnings"));
    scroll->setWidget(m_sheet);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // The fielder and bowler columns have empty titles. The row count comes from BattingRows, so
    // display can index every row of the batting table without checks.
    m_batting = newTable(QStringLiteral("TableBatting"),
                         {QStringLiteral("Name"), QString(), QString(), QStringLiteral("Runs"),
                          QStringLiteral("Balls"), QStringLiteral("4s"), QStringLiteral("6s")},
                         InningsScorecard::BattingRows);
    m_bowling =
        newTable(QStringLiteral("TableBowling"),
                 {QStringLiteral("Name"), QStringLiteral("Overs"), QStringLiteral("Maidens"),
                  QStringLiteral("Runs"), QStringLiteral("Wickets"), QStringLiteral("No Balls"),
                  QStringLiteral("Wides")},
                 InningsScorecard::BowlingRows);
    // There is one column per wicket, titled 1 to Wickets. Row 0 holds the totals and row 1 the
    // batsman out, the same rows display writes.
    QStringList wickets;
    for (int i = 1; i <= InningsScorecard::Wickets; ++i)
        wickets << QString::number(i);
    m_fow = newTable(QStringLiteral("TableFOW"), wickets, 2);
    m_fow->setVerticalHeaderLabels({QStringLiteral("Total"), QStringLiteral("Batsman Out")});
    // newTable hides vertical headers; this table shows its header again for the two row titles.
    // Its corner button is turned off because nothing in these tables can be selected.
    m_fow->verticalHeader()->show();
    m_fow->setCornerButtonEnabled(false);
    // The batting and bowling tables each pass their name column to TableFit; the fall of wickets
    // passes none.
    TableFit::install(m_batting, BatName);
    TableFit::install(m_bowling, 0);
    TableFit::install(m_fow);
    auto* fowTitle = new QLabel(QStringLiteral("FOW"), m_sheet);

    m_extras = newLabel(QStringLiteral("LabelExtras"));
    m_extrasRuns = newLabel(QStringLiteral("LabelExtrasRuns"));
    m_total = newLabel(QStringLiteral("LabelTotal"));
    m_totalRuns = newLabel(QStringLiteral("LabelTotalRuns"));
    auto* lines = new QGridLayout;
    lines->addWidget(m_extras, 0, 0);
    lines->addWidget(m_extrasRuns, 0, 1, Qt::AlignRight);
    lines->addWidget(m_total, 1, 0);
    lines->addWidget(m_totalRuns, 1, 1, Qt::AlignRight);

    // The batting with its extras and total on the left, the bowling on the right, the fall of
    // wickets below both; the room left over stays below.
    auto* batting = new QVBoxLayout;
    batting->addWidget(m_batting);
    batting->addLayout(lines);
    batting->addStretch();
    auto* bowling = new QVBoxLayout;
    bowling->addWidget(m_bowling);
    bowling->addStretch();
    auto* tables = new QHBoxLayout;
    // Stretch factors 3 and 2 share the spare width about three to two. For example, 500 spare
    // pixels give the batting side about 300 and the bowling side about 200.
    tables->addLayout(batting, 3);
    tables->addLayout(bowling, 2);
    auto* layout = new QVBoxLayout(m_sheet);
    layout->addLayout(tables);
    layout->addWidget(fowTitle);
    layout->addWidget(m_fow);
    layout->addStretch();
    // This fills every cell and label from a default scorecard, so the tab shows that text until a
    // real innings is displayed.
    display(InningsScorecard());
}

// Makes a rows × headers.size() table with a QTableWidgetItem in every cell. setCell calls item()
// on these cells and uses the result directly, so every cell needs one.
QTableWidget* InningsScorecardFrame::newTable(const QString& name, const QStringList& headers,
                                              int rows) {
    auto* table = new QTableWidget(rows, int(headers.size()), m_sheet);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    // Compact rows, so that a whole innings fits without scrolling.
    table->verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 4);
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // The tables only show data: cells cannot be edited or selected.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < headers.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem);
    }
    return table;
}

QLabel* InningsScorecardFrame::newLabel(const QString& name) {
    auto* label = new QLabel(m_sheet);
    label->setObjectName(name);
    // Plain text makes characters such as "<" or "&" in a value show as written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Expects an item at row and column, made by newTable. The hint becomes the tooltip, and the
// default empty hint clears any tooltip from an earlier display.
void InningsScorecardFrame::setCell(QTableWidget* table, int row, int column, const QString& text,
                                    const QString& hint) {
    QTableWidgetItem* item = table->item(row, column);
    item->setText(text);
    item->setToolTip(hint);
}

// Rewrites every cell and label on each call, so nothing from a previously shown innings remains.
// The loops run to the fixed counts, so the scorecard's arrays must hold at least BattingRows,
// BowlingRows and Wickets entries.
void InningsScorecardFrame::display(const InningsScorecard& card) {
    for (int row = 0; row < InningsScorecard::BattingRows; ++row) {
        const InningsScorecard::BattingRow& r = card.batting()[size_t(row)];
        setCell(m_batting, row, BatName, r.name, r.nameHint);
        setCell(m_batting, row, BatFielder, r.fielder);
        setCell(m_batting, row, BatBowler, r.bowler);
        setCell(m_batting, row, BatRuns, r.runs);
        setCell(m_batting, row, BatBalls, r.balls);
        setCell(m_batting, row, BatFours, r.fours);
        setCell(m_batting, row, BatSixes, r.sixes);
    }
    for (int row = 0; row < InningsScorecard::BowlingRows; ++row) {
        const InningsScorecard::BowlingRow& r = card.bowling()[size_t(row)];
        // The values are listed in column order. Only column 0, the name, gets the name hint as
        // its tooltip; every other column gets an empty hint.
        const QString cells[] = {r.name, r.overs, r.maidens, r.runs, r.wickets, r.noBalls, r.wides};
        for (int column = 0; column < int(std::size(cells)); ++column)
            setCell(m_bowling, row, column, cells[column], column == 0 ? r.nameHint : QString());
    }
    // Column i is the fall of wicket i + 1. Its total goes in row 0 and the batsman out in row 1.
    for (int i = 0; i < InningsScorecard::Wickets; ++i) {
        setCell(m_fow, 0, i, card.fallTotals()[size_t(i)]);
        setCell(m_fow, 1, i, card.fallBatsmen()[size_t(i)]);
    }
    m_extras->setText(card.extrasLine());
    m_extrasRuns->setText(card.extrasRuns());
    m_total->setText(card.totalLine());
    m_totalRuns->setText(card.totalRuns());
}
