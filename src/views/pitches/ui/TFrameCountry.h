#pragma once

#include "views/common/ui/MainWindowPage.h"

#include <QLocale>

class QTableWidget;
class TLRDB;

// The "Countries" page: the game's weekly timetable per country in the user's locale, the
// manager's country highlighted.
class TFrameCountry : public MainWindowPage {
    Q_OBJECT
public:
    static constexpr int LoadStep = 12;

    explicit TFrameCountry(TLRDB& db, QWidget* parent = nullptr);

    void Load();
    void load(int step) override;
    // A new pavilion may bring another country.
    void reloadAfterTeamChange() override;

    // The locale the times and days are written in (the user's by default).
    void setLocale(const QLocale& locale) { m_locale = locale; }

private:
    TLRDB& m_db;
    QLocale m_locale;
    QTableWidget* m_grid = nullptr;
};
