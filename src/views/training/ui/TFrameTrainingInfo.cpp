/*
 * A main-window page that shows the weeks per level for every training kind and age in a read-only
 * grid. Row 0 holds the ages and column 0 holds the kind names. The body cells are read through
 * TrainingWeeksCell and formatted by it. The grid is refilled on the LoadStep loading step and
 * after any settings change. A double-click or Enter emits editRequested with the kind of the
 * current row, which is found again from the name in its first column.
 */
#include "views/training/ui/TFrameTrainingInfo.h"

#include "model/SettingsTrainingWeeks.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/TLRDB.h"
#include "views/common/ui/TableFit.h"
#include "views/training/TrainingWeeksCell.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The item can be selected but not edited in place.
QTableWidgetItem* readOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}
} // namespace

TFrameTrainingInfo::TFrameTrainingInfo(TLRDB& db, QWidget* parent) : MainWindowPage(parent), m_db(db) {
    setObjectName(QStringLiteral("FrameTrainingInfo"));
    auto* box = new QGroupBox(
        QStringLiteral("No. of Weeks to pop in a skill. (double click to edit values)"), this);
    box->setObjectName(QStringLiteral("GroupBoxTrainingInfo"));
    // KindCount + 1 = 18 rows and LastAge − FirstAge + 2 = 20 columns: 19 ages plus the name
    // column.
    m_grid = new QTableWidget(KindCount + 1, LastAge - FirstAge + 2, box);
    m_grid->setObjectName(QStringLiteral("GridTrainingInfo"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(m_grid);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch(1);
    fillHeaders();
    TableFit::install(m_grid, 0, TableFit::Height::Free);
    // The clicked row and column are not passed on; requestEdit uses the current row, which the
    // click has already selected.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &TFrameTrainingInfo::requestEdit);
    // Enter on a row is the keyboard's way to the edit dialog.
    m_grid->installEventFilter(this);
}

bool TFrameTrainingInfo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Return key and the keypad Enter are taken. Returning true stops the table
        // from handling the key itself.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            requestEdit();
            return true;
        }
    }
    return MainWindowPage::eventFilter(watched, event);
}

void TFrameTrainingInfo::fillHeaders() {
    m_grid->setItem(0, 0, readOnlyItem(QString()));
    for (int age = FirstAge; age <= LastAge; ++age)
        m_grid->setItem(0, age - FirstAge + 1, readOnlyItem(QString::number(age)));
    const QStringList kinds = SettingsTrainingWeeks::kindNames();
    for (int kind = 0; kind < KindCount; ++kind)
        m_grid->setItem(kind + 1, 0, readOnlyItem(kinds.value(kind)));
}

void TFrameTrainingInfo::refill() {
    fillHeaders();
    DbConnection& connection = m_db.connection();
    // If the connection cannot be opened, no reads are made and every body cell gets the text of
    // an empty value.
    const bool readable = connection.isOpen() || connection.open();
    for (int kind = 0; kind < KindCount; ++kind) {
        for (int age = FirstAge; age <= LastAge; ++age) {
            std::optional<double> weeks;
            try {
                if (readable)
                    weeks = TrainingWeeksCell::stored(connection, kind, age);
            } catch (const DbError&) {
                weeks.reset();
            }
            m_grid->setItem(kind + 1, age - FirstAge + 1,
                            readOnlyItem(TrainingWeeksCell::text(weeks)));
        }
    }
}

int TFrameTrainingInfo::kindOfRow(int row) const {
    const QTableWidgetItem* item = m_grid->item(row, 0);
    const QString name = item ? item->text().trimmed() : QString();
    const int kind = int(SettingsTrainingWeeks::kindNames().indexOf(name));
    // The header row has an empty name and gives 0, as does a name not in the list. A row named
    // with the third kind name gives 2.
    return name.isEmpty() || kind < 0 ? 0 : kind;
}

void TFrameTrainingInfo::requestEdit() {
    // With no current row, currentRow is −1, item returns null, and kind 0 is requested.
    Q_EMIT editRequested(kindOfRow(m_grid->currentRow()));
}

void TFrameTrainingInfo::load(int step) {
    // All other loading steps leave the grid as it is.
    if (step == LoadStep)
        refill();
}

void TFrameTrainingInfo::reloadAfterSettings(const SettingsChanges&) {
    refill();
}
