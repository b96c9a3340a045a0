#include "views/team/ui/TeamPage.h"

#include "model/TTeamClass.h"
#include "model/TeamLogo.h"
#include "model/TeamSummary.h"
#include "storage/DbError.h"
#include "storage/TLRDB.h"
#include "views/team/ui/TeamSummaryPanel.h"

#include <QAction>
#include <QTabWidget>
#include <QVBoxLayout>

TeamPage::TeamPage(TLRDB& db, TTeamClass& team, const QString& workingDir, QWidget* parent)
    : MainWindowPage(parent), m_db(db), m_team(team) {
    setObjectName(QStringLiteral("TeamPage"));
    m_summary = new TeamSummaryPanel(this);
    m_summary->workingDir = workingDir;
    m_summary->showLogo(TeamLogo::find(workingDir));
    m_teamTabs = new QTabWidget(this);
    m_teamTabs->setObjectName(QStringLiteral("PageControlTeam"));
    for (const char* caption : {"Trivia", "Match Stats", "Ground Info", "Last 5 OD",
                                "Morale/Sponsors/Members", "Members", "Ranking"}) {
        auto* sheet = new QWidget(m_teamTabs);
        auto* sheetLayout = new QVBoxLayout(sheet);
        sheetLayout->setContentsMargins(0, 0, 0, 0);
        m_teamTabs->addTab(sheet, QString::fromLatin1(caption));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_summary);
    layout->addWidget(m_teamTabs);
}

// The summary is cheap to fill, so it is filled in one go: letting the event loop run between
// its parts would only open a door to re-entry.
void TeamPage::ShowTeamSummary() {
    m_summary->clearGauges();
    m_summary->setRankings(QString(), QString());
    try {
        m_summary->showTeam(m_team);
        TeamSummary summary;
        summary.Load(m_db, m_team.id);
        m_summary->showSummary(summary);
    } catch (const DbError&) {
        // A database without its tables or with a damaged row: the summary shows what it has.
    }
}

void TeamPage::load(int step) {
    if (step == SummaryLoadStep)
        ShowTeamSummary();
}

// The pavilion, nets and club information pages change the team itself, the ground page its
// ground; the main window has loaded the team object again before this.
void TeamPage::reloadAfterImport(const ImportedKinds& imported) {
    if (imported[ikPavilion] || imported[ikNets] || imported[ikGround] || imported[ikClubInfo])
        ShowTeamSummary();
}

void TeamPage::reloadAfterTeamChange() {
    ShowTeamSummary();
}

void TeamPage::attachActions(const ActionLookup& action) {
    QAction* psychs = action(QStringLiteral("ActionSavePsychs"));
    if (!psychs) {
        connect(m_summary, &TeamSummaryPanel::psychologistsToggled, this,
                &TeamPage::togglePsychologists);
        return;
    }
    connect(m_summary, &TeamSummaryPanel::psychologistsToggled, psychs, &QAction::trigger);
    connect(psychs, &QAction::triggered, this, &TeamPage::togglePsychologists);
}

void TeamPage::togglePsychologists() {
    if (!m_summary->psychologistsEditing()) {
        if (m_team.id > 0)
            m_summary->beginPsychologistsEdit(m_team.psychologists);
        return;
    }
    const int psychologists = m_summary->psychologistsValue();
    if (psychologists > 0) {
        m_db.UpdateTeamPsychs(m_team.id, psychologists);
        // The main window loads the team again and every page shows it (this one included).
        Q_EMIT teamChanged();
        return;
    }
    ShowTeamSummary();
}

QWidget* TeamPage::subTabSheet(const QString& caption) {
    for (int i = 0; i < m_teamTabs->count(); ++i) {
        if (m_teamTabs->tabText(i) == caption)
            return m_teamTabs->widget(i);
    }
    return nullptr;
}
