#pragma once

#include "views/common/ui/MainWindowPage.h"
#include "views/pitches/PitchPlanner.h"

#include <QTimer>

class Prompts;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TLRDB;

// The "Pitches" page: how many days the club's pitch takes to change from the current kind to
// the desired one by the stored plans, the plans from the current kind, and which players each
// kind favours. The current pitch is kept as a setting. Updates one second after a choice.
class TFramePitch : public MainWindowPage {
    Q_OBJECT
public:
    static constexpr int ChoiceDelayMs = 1000;
    static constexpr int LoadStep = 11;

    TFramePitch(TLRDB& db, Prompts& prompts, QWidget* parent = nullptr);

    void Load();
    // Shows the plans from the current pitch, marks its favour row and the days of the change.
    void ShowChoice();
    void SavePitch();

    void load(int step) override;
    void reloadAfterImport(const ImportedKinds& imported) override;
    void attachActions(const ActionLookup& action) override;

    QTimer& timer() { return m_timer; }

private:
    std::optional<QString> chosen(const QComboBox* combo) const;
    void showPlans(const QList<PitchPlanner::PlanRow>& plans);
    void currentChosen(int index);
    void fillFromDatabase();
    void showChoice();

    TLRDB& m_db;
    Prompts& m_prompts;
    PitchPlanner m_planner;
    QTimer m_timer;
    bool m_filling = false;

    QComboBox* m_current = nullptr;
    QComboBox* m_desired = nullptr;
    QTableWidget* m_plans = nullptr;
    QTableWidget* m_favours = nullptr;
    QLabel* m_days = nullptr;
    QPushButton* m_save = nullptr;
};
