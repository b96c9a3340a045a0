/*
 * Shows six text lines and two two-column tables of squad facts computed by TeamTrivia.
 * ShowTeamStats first puts an empty TeamTrivia on screen. It then fetches the estimated wages
 * through the callback given at construction, computes the trivia from the database and shows it.
 * showTrivia writes every label and rebuilds both tables from the trivia's rows. The page is
 * filled at LoadStep, and again after imports of squad, nets, match or player data and after any
 * settings change.
 */
#include "views/team/ui/TFrameTeamStats.h"

#include "storage/DbError.h"
#include "views/common/ui/TableFit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* newTable(const QString& name, const QString& first, QWidget* parent) {
    // Starts with no rows and two columns, label and player count; showTrivia sets the row count
    // each time.
    auto* table = new QTableWidget(0, 2, parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels({first, QStringLiteral("Players")});
    table->verticalHeader()->hide();
    // Read-only and without selection, the tables only display; the hints on the count cells carry
    // the names.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    TableFit::install(table, 0);
    return table;
}

// One row: its label, and the player count whose hint is the row's names.
void setRow(QTableWidget* table, int row, const QString& label, const QString& players,
            const QString& hint) {
    table->setItem(row, 0, new QTableWidgetItem(label));
    auto* cell = new QTableWidgetItem(players);
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An empty hint leaves the cell without a tooltip.
    if (!hint.isEmpty())
        cell->setToolTip(hint);
    table->setItem(row, 1, cell);
}

} // namespace

TFrameTeamStats::TFrameTeamStats(TLRDB& db, EstimatedWages estimatedWages, QWidget* parent)
    : MainWindowPage(parent), m_db(db), m_estimatedWagesOf(std::move(estimatedWages)) {
    setObjectName(QStringLiteral("FrameTeamStats"));
    auto* lines = new QVBoxLayout;
    m_captain = newLine(QStringLiteral("LabelCaptain"));
    m_averageAge = newLine(QStringLiteral("LabelAverageAge"));
    m_dualNationality = newLine(QStringLiteral("LabelDualNationality"));
    m_averageAggression = newLine(QStringLiteral("LabelAverageAggression"));
    m_wages = newLine(QStringLiteral("LabelWages"));
    m_estimatedWages = newLine(QStringLiteral("LabelEstWages"));
    for (QLabel* line : {m_captain, m_averageAge, m_dualNationality, m_averageAggression, m_wages,
                         m_estimatedWages})
        lines->addWidget(line);

    auto* countryBox = new QGroupBox(QStringLiteral("Country Information"), this);
    m_countries =
        newTable(QStringLiteral("StringGridCountry"), QStringLiteral("Country"), countryBox);
    auto* countryLayout = new QVBoxLayout(countryBox);
    countryLayout->addWidget(m_countries, 1);
    countryLayout->addStretch();
    auto* aggressionBox = new QGroupBox(QStringLiteral("Aggression Information"), this);
    m_aggression = newTable(QStringLiteral("StringGridAggression"), QStringLiteral("Aggression"),
                            aggressionBox);
    auto* aggressionLayout = new QVBoxLayout(aggressionBox);
    aggressionLayout->addWidget(m_aggression, 1);
    aggressionLayout->addStretch();
    auto* tables = new QHBoxLayout;
    tables->addWidget(countryBox);
    tables->addWidget(aggressionBox);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lines);
    layout->addLayout(tables, 1);
    // Starts in the reset state, so the labels and tables have their reset texts before the first
    // load.
    showTrivia(TeamTrivia::empty());
}

QLabel* TFrameTeamStats::newLine(const QString& name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    return label;
}

void TFrameTeamStats::ShowTeamStats() {
    // Reset first, so that a DbError from the wages callback or the computation leaves the reset
    // texts and not the previous figures.
    showTrivia(TeamTrivia::empty());
    try {
        const std::vector<int> wages =
            m_estimatedWagesOf ? m_estimatedWagesOf() : std::vector<int>();
        showTrivia(TeamTrivia::compute(m_db, wages));
    } catch (const DbError&) {
        // A database that cannot be read: the reset texts stay.
    }
}

void TFrameTeamStats::showTrivia(const TeamTrivia& t) {
    m_captain->setText(t.captainLine);
    m_averageAge->setText(t.averageAgeLine);
    m_dualNationality->setText(t.dualNationalityLine);
    m_averageAggression->setText(t.averageAggressionLine);
    m_wages->setText(t.wagesLine);
    m_estimatedWages->setText(t.estimatedWagesLine);
    // setRowCount trims or extends the table to the new number of rows, and setItem then replaces
    // both cells of every remaining row, so nothing of an old row survives.
    m_countries->setRowCount(int(t.countries.size()));
    for (int row = 0; row < int(t.countries.size()); ++row) {
        const TeamTrivia::CountryRow& c = t.countries[std::size_t(row)];
        setRow(m_countries, row, c.name, c.playersText(), c.hint());
    }
    m_aggression->setRowCount(int(t.aggression.size()));
    for (int row = 0; row < int(t.aggression.size()); ++row) {
        const TeamTrivia::AggressionRow& a = t.aggression[std::size_t(row)];
        setRow(m_aggression, row, a.label, a.playersText(), a.hint());
    }
}

void TFrameTeamStats::load(int step) {
    // Only step LoadStep (15) fills the page.
    if (step == LoadStep)
        ShowTeamStats();
}

void TFrameTeamStats::reloadAfterImport(const ImportedKinds& imported) {
    if (imported[ikSquad] || imported[ikNets] || imported[ikMatch] || imported[ikPlayer])
        ShowTeamStats();
}

void TFrameTeamStats::reloadAfterSettings(const SettingsChanges&) {
    ShowTeamStats();
}
