/*
 * Shows the country timetable in one grid inside a group box captioned with the timetable's note.
 * The grid is built once in the constructor and refilled by Load, which the page's load step and a
 * team change both call; Load reads the manager's team from settings to pick the highlighted row.
 */
#include "views/pitches/ui/TFrameCountry.h"

#include "storage/DbError.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/common/ui/PlannerGrid.h"
#include "views/pitches/CountryTimetable.h"

#include <QGroupBox>
#include <QTableWidget>
#include <QVBoxLayout>

TFrameCountry::TFrameCountry(TLRDB& db, QWidget* parent) : MainWindowPage(parent), m_db(db) {
    setObjectName(QStringLiteral("TFrameCountry"));
    auto* box = new QGroupBox(QLatin1String(CountryTimetable::Caption));
    box->setObjectName(QStringLiteral("GroupCountries"));
    m_grid = PlannerGrid::create(QStringLiteral("GridCountries"));
    (new QVBoxLayout(box))->addWidget(m_grid);
    (new QVBoxLayout(this))->addWidget(box);
}

void TFrameCountry::load(int step) {
    // Only the page's own load step fills the grid; other steps are ignored.
    if (step == LoadStep)
        Load();
}

void TFrameCountry::reloadAfterTeamChange() {
    Load();
}

void TFrameCountry::Load() {
    // A database that cannot be read leaves the timetable as it was; the window says why.
    try {
        const int team = SettingsStore(m_db.connection()).integer(SettingsKeys::TeamNumber);
        PlannerGrid::fill(m_grid, CountryTimetable(m_db.connection()).load(team, m_locale),
                          Qt::AlignLeft | Qt::AlignVCenter);
    } catch (const DbError&) {
    }
}
