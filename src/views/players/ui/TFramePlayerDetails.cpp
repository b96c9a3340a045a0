/*
 * Holds the player's nine tabs, each page wrapped in a scroll area: four views filled here and
 * five placeholders that setTabView can later swap for real views. showPlayer opens the database
 * if needed. With drawing suspended, it clears every tab and fills details, notes and the history
 * shared by the weekly and training tabs. It then emits playerShown, which the placeholders
 * record. Values stored by setSettings take effect on the next fill.
 */
#include "views/players/ui/TFramePlayerDetails.h"

#include "model/AppSettings.h"
#include "model/TPlayerClass.h"
#include "storage/DbConnection.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"
#include "views/common/PlayerDetailsData.h"
#include "views/players/ui/NotesTab.h"
#include "views/players/ui/PlayerTabPlaceholder.h"
#include "views/players/ui/TrainingTab.h"
#include "views/players/ui/WeeklyChangesTab.h"

#include <QScrollArea>

namespace {
// Turns drawing off for the life of the object, also when a DbError leaves the fill early.
class DrawingSuspended {
public:
    explicit DrawingSuspended(QWidget* widget) : m_widget(widget) {
        // Updates stay off until the destructor, which runs alike on normal exit and on a throw.
        m_widget->setUpdatesEnabled(false);
    }
    ~DrawingSuspended() { m_widget->setUpdatesEnabled(true); }
    DrawingSuspended(const DrawingSuspended&) = delete;
    DrawingSuspended& operator=(const DrawingSuspended&) = delete;

private:
    QWidget* m_widget;
};
} // namespace

TFramePlayerDetails::TFramePlayerDetails(TLRDB& db, QWidget* parent)
    : QTabWidget(parent), m_db(db) {
    setObjectName(QStringLiteral("PageControlPlayer"));
    m_details = new PlayerDetailsTab(db, this);
    m_weekly = new WeeklyChangesTab(this);
    m_training = new TrainingTab(this);
    m_notes = new NotesTab(this);
    // Each placeholder follows playerShown and is kept under its tab until replaced.
    auto later = [this](Tab tab, const char* name) {
        auto* placeholder = new PlayerTabPlaceholder(QLatin1String(name), this);
        connect(this, &TFramePlayerDetails::playerShown, placeholder,
                &PlayerTabPlaceholder::setPlayer);
        m_placeholders[tab] = placeholder;
        return placeholder;
    };
    // The order of these calls gives each page the index that view, placeholder and setTabView use
    // as its Tab.
    addTab(scrolled(m_details), QStringLiteral("Details"));
    addTab(scrolled(m_weekly), QStringLiteral("Weekly Changes"));
    addTab(scrolled(m_training), QStringLiteral("Training"));
    addTab(scrolled(later(TrainingPrediction, "TabSheetTrainingPrediction")),
           QStringLiteral("Training Prediction"));
    addTab(scrolled(later(MatchStats, "TabSheetMatchStats")), QStringLiteral("Match Stats"));
    addTab(scrolled(later(PlayerDismissals, "TabSheetPlayerDismissals")),
           QStringLiteral("Player Dismissals"));
    addTab(scrolled(m_notes), QStringLiteral("Notes"));
    addTab(scrolled(later(BattingChart, "TabSheetBattingChart")), QStringLiteral("Batting Chart"));
    addTab(scrolled(later(BowlingChart, "TabSheetBowlingChart")), QStringLiteral("Bowling Chart"));
    setCurrentIndex(Details);
}

void TFramePlayerDetails::setSettings(const AppSettings& settings) {
    m_detailsDisplay = settings.Details_Display;
    m_seasonNumber = settings.SeasonNumber;
    m_weekly->setGraphSetting(settings.GraphWeeklyChanges);
    m_training->setDisplay(settings.IncreaseColor, settings.Highlight,
                           settings.Training_Perc_Display == 1);
}

void TFramePlayerDetails::setNoteActions(QAction* add, QAction* edit, QAction* remove) {
    m_notes->setNoteActions(add, edit, remove);
}

void TFramePlayerDetails::setPlayerSource(PlayerDetailsTab::PlayerSource source) {
    m_details->setPlayerSource(std::move(source));
}

PlayerTabPlaceholder* TFramePlayerDetails::placeholder(Tab tab) const {
    // Out-of-range tabs and already replaced ones give nullptr.
    return tab >= 0 && tab < TabCount ? m_placeholders[tab] : nullptr;
}

// Each tab's content scrolls below the tab bar, which stays in place.
QWidget* TFramePlayerDetails::scrolled(QWidget* view) {
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("Scroll") + view->objectName());
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(view);
    return area;
}

QWidget* TFramePlayerDetails::view(Tab tab) const {
    // Pages are the scroll areas built by scrolled; the view is their inner widget.
    auto* area = qobject_cast<QScrollArea*>(widget(tab));
    return area ? area->widget() : nullptr;
}

void TFramePlayerDetails::setTabView(Tab tab, QWidget* view) {
    PlayerTabPlaceholder* old = placeholder(tab);
    // Only a tab still holding a placeholder is replaced, so a second call for the same tab does
    // nothing.
    if (!old || !view)
        return;
    const QString caption = tabText(tab);
    // removeTab moves the current page elsewhere, so a tab that was current is made current again
    // after the insert.
    const bool current = currentIndex() == tab;
    QWidget* oldPage = widget(tab);
    removeTab(tab);
    insertTab(tab, scrolled(view), caption);
    if (current)
        setCurrentIndex(tab);
    m_placeholders[tab] = nullptr;
    // The old scroll area is deleted later, taking its placeholder and that placeholder's
    // connection with it.
    oldPage->deleteLater();
}

void TFramePlayerDetails::clearTabs() {
    m_history.reset();
    m_details->clear();
    m_weekly->clear();
    m_training->clear();
    m_notes->setNote(QString());
}

void TFramePlayerDetails::showPlayer(const TPlayerClass* player) {
    // When the database is closed and cannot be opened, nothing changes and playerShown is not
    // emitted.
    if (!m_db.connection().isOpen() && m_db.OpenDatabase() != ResultCode::Ok)
        return;
    {
        // Gauges repaint at once on every new value; drawing waits until all tabs are filled.
        const DrawingSuspended suspended(this);
        fillTabs(player);
    }
    // Emitted after drawing resumes; 0 stands for no player.
    Q_EMIT playerShown(player ? player->id : 0);
}

void TFramePlayerDetails::fillTabs(const TPlayerClass* player) {
    // Clearing first means a null player leaves every tab empty.
    clearTabs();
    if (!player)
        return;
    m_details->showDetails(PlayerDetailsData::from(*player, m_db, m_detailsDisplay));
    m_notes->setNote(player->note);
    // The history is loaded once; both tabs get a pointer to the copy kept in m_history.
    m_history = PlayerHistory::load(m_db, *player);
    m_weekly->setHistory(&*m_history, m_seasonNumber);
    m_training->setHistory(&*m_history, m_seasonNumber);
}
