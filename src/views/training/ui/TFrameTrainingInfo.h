#pragma once

#include "views/common/ui/MainWindowPage.h"

class QTableWidget;
class TLRDB;

// The "Training Info" page: the weeks one level of training takes, one row per training kind
// and one column per age 17 to 35. Row 0 is the header row of the ages; column 0 names the kind.
class TFrameTrainingInfo : public MainWindowPage {
    Q_OBJECT
public:
    // The step of loading all data that fills the grid.
    static constexpr int LoadStep = 21;
    static constexpr int KindCount = 17;
    static constexpr int FirstAge = 17;
    static constexpr int LastAge = 35;

    explicit TFrameTrainingInfo(TLRDB& db, QWidget* parent = nullptr);

    // Fills the grid again from the database; a table that cannot be read leaves "0" cells.
    void refill();
    // The training kind of a row: the index of the kind named in its first column, 0 when none
    // is (as for the header row).
    int kindOfRow(int row) const;

    void load(int step) override;
    void reloadAfterSettings(const SettingsChanges& changes) override;

    QTableWidget* grid() const { return m_grid; }

Q_SIGNALS:
    // A double-click (or Enter) on a row asks for the edit dialog of that row's kind.
    void editRequested(int kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillHeaders();
    void requestEdit();

    TLRDB& m_db;
    QTableWidget* m_grid = nullptr;
};
