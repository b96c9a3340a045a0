#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class TTeamClass;
class TeamSummary;

// The summary of the user's team at the top of the "Team" tab: identity, leagues and ground,
// the three gauges, staff counts and rankings, with the team picture on the left.
class TeamSummaryPanel : public QWidget {
    Q_OBJECT
public:
    explicit TeamSummaryPanel(QWidget* parent = nullptr);

    // Identity, leagues, ground and staff counts of the team; ends an edit of the
    // psychologists. The edit button works only for a stored team (id above 0).
    void showTeam(TTeamClass& team);
    void clearGauges();
    void setGauge(int index, int value, const QString& text);
    void setRankings(const QString& national, const QString& global);
    // The gauges and rankings of the newest snapshot; a gauge without a value stays clear.
    void showSummary(const TeamSummary& summary);

    // The psychologists edit: the count's label gives way to an edit field and back.
    bool psychologistsEditing() const;
    void beginPsychologistsEdit(int current);
    void endPsychologistsEdit();
    int psychologistsValue() const;

    // The team picture: drawn at natural size, or scaled proportionally when large.
    void showLogo(const QString& file);
    // Chooses the replacement picture on double click; tests put a fixed answer here.
    std::function<QString()> pickLogoFile;
    QString workingDir;

    QLabel* logo() const { return m_logo; }
    QPushButton* psychologistsButton() const { return m_psychsButton; }
    QSpinBox* psychologistsEdit() const { return m_psychsEdit; }

Q_SIGNALS:
    void logoReplaced(const QString& file);
    void psychologistsToggled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addValue(class QFormLayout* form, const QString& caption, const QString& name);
    void replaceLogo();

    QLabel* m_logo = nullptr;
    QLabel* m_teamId = nullptr;
    QLabel* m_teamName = nullptr;
    QLabel* m_manager = nullptr;
    QLabel* m_country = nullptr;
    QLabel* m_region = nullptr;
    QLabel* m_odLeague = nullptr;
    QLabel* m_rv20League = nullptr;
    QLabel* m_fcLeague = nullptr;
    QLabel* m_ground = nullptr;
    QLabel* m_financialAdvisors = nullptr;
    QLabel* m_prOfficers = nullptr;
    QLabel* m_battingCoaches = nullptr;
    QLabel* m_bowlingCoaches = nullptr;
    QLabel* m_wkCoaches = nullptr;
    QLabel* m_staminaCoaches = nullptr;
    QLabel* m_fieldingCoaches = nullptr;
    QLabel* m_psychologists = nullptr;
    QPushButton* m_psychsButton = nullptr;
    QSpinBox* m_psychsEdit = nullptr;
    QLabel* m_nationalRank = nullptr;
    QLabel* m_globalRank = nullptr;
    QProgressBar* m_gauges[3] = {};
};
