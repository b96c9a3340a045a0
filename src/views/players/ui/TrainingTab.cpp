/*
 * Shows a player's replayed training weeks in a read-only table. setHistory stores the history and
 * the current season, refills the season chooser and calls fill. fill asks TrainingWeekList to
 * build the rows for the chosen season and writes each row as cells. Choosing another season calls
 * fill again through the chooser's signal. setDisplay only stores the colour, the highlight style
 * and the remaining flag, so rows already shown keep their look until the next fill.
 */
#include "views/players/ui/TrainingTab.h"

#include "views/common/ui/ColorButton.h"
#include "views/common/ui/TableFit.h"
#include "views/players/PlayerHistory.h"
#include "views/players/ui/SeasonChooser.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using L = TrainingWeekList;

TrainingTab::TrainingTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheetTraining"));
    m_seasons = new SeasonChooser(this);
    m_seasons->setObjectName(QStringLiteral("ComboBoxTrainingSeason"));
    connect(m_seasons, &SeasonChooser::seasonChosen, this, &TrainingTab::fill);

    m_list = new QTableWidget(0, L::Count, this);
    m_list->setObjectName(QStringLiteral("ListViewTraining"));
    QStringList captions;
    for (int column = 0; column < L::Count; ++column)
        captions.append(L::caption(column));
    m_list->setHorizontalHeaderLabels(captions);
    m_list->verticalHeader()->hide();
    // Each row is one text line tall plus a small margin, which is enough because word wrap is
    // turned off below.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setWordWrap(false);
    TableFit::install(m_list);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Show Training Information for Season :"), this));
    top->addWidget(m_seasons);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addStretch();
    // The starting style: highlight 0 is not 1, so changed cells get a coloured background, and
    // remaining values are not shown.
    setDisplay(65280, 0, false);
}

void TrainingTab::setDisplay(int increaseColor, int highlight, bool showRemaining) {
    m_increase = ColorButton::toQColor(increaseColor);
    m_changeOnText = highlight == 1;
    m_showRemaining = showRemaining;
}

void TrainingTab::setHistory(const PlayerHistory* history, int currentSeason) {
    m_history = history;
    m_currentSeason = currentSeason;
    m_seasons->setSeasons(history ? history->seasons() : std::vector<int>());
    fill();
}

void TrainingTab::clear() {
    // Keeps the stored current season but empties the season chooser and the table.
    setHistory(nullptr, m_currentSeason);
}

void TrainingTab::fill() {
    // Without a history the row list is empty, so the table ends up with no rows.
    m_rows = m_history ? L::build(m_history->replay, m_seasons->chosenSeason(), m_currentSeason,
                                  m_showRemaining)
                       : std::vector<L::Row>();
    // Drawing is suspended while every cell is replaced, so the table repaints once at the end.
    // clearContents deletes the old items before the row count changes.
    m_list->setUpdatesEnabled(false);
    m_list->clearContents();
    m_list->setRowCount(int(m_rows.size()));
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const L::Row& row = m_rows[std::size_t(r)];
        for (int column = 0; column < L::Count; ++column) {
            auto* item = new QTableWidgetItem(row.cells[std::size_t(column)]);
            // Only a cell whose skill changed level in that week is coloured. With highlight 1 the
            // text takes the colour; otherwise the background does.
            if (row.changed(column)) {
                if (m_changeOnText)
                    item->setForeground(m_increase);
                else
                    item->setBackground(m_increase);
            }
            m_list->setItem(r, column, item);
        }
    }
    m_list->setUpdatesEnabled(true);
}
