/*
 * Builds the records page and keeps its labels in step with RecordsData. The constructor lays out
 * the six filter choosers, the all-players box and one tab sheet per ClubRecords tab, taking the
 * tab shapes from empty records so the labels exist before any data is read. ShowRecords fills the
 * choosers, reads the record player list and computes. Later filter changes and the all-players
 * box go through the single-shot timer to Recalculate, which reads the records, reports a read
 * failure on the problem line and copies the held records into the labels. The m_filling flag
 * keeps the choosers' own signals from starting the timer while they are refilled.
 */
#include "views/records/ui/TFrameRecords.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/TLRDB.h"
#include "views/common/ui/ReadProblemLine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Refills a chooser with the entries in order, each item carrying its value as data, and selects
// the first one, which is the "All" entry of the lists RecordsData gives.
void fill(QComboBox* chooser, const PlayerFilterChoices::Entries& entries) {
    chooser->clear();
    for (const PlayerFilterChoices::Entry& e : entries)
        chooser->addItem(e.text, e.value);
    chooser->setCurrentIndex(0);
}

int value(const QComboBox* chooser) {
    // An empty chooser has index -1 and reads as 0, the "All" value; otherwise the value stored
    // with the chosen entry is returned.
    return chooser->currentIndex() < 0 ? 0 : chooser->currentData().toInt();
}

// The object name of a label: the prefix and tab caption, then the line's caption without
// blanks and signs ("LabelBattingMostRuns", "LabelBowlingTop10Innings3").
QString nameOf(const QString& prefix, const QString& caption) {
    QString name = prefix;
    for (const QChar c : caption) {
        if (c.isLetterOrNumber())
            name += c;
    }
    return name;
}

} // namespace

TFrameRecords::TFrameRecords(TLRDB& db, QWidget* parent)
    : MainWindowPage(parent), m_db(db), m_data(db), m_records(ClubRecords::empty()) {
    setObjectName(QStringLiteral("TFrameRecords"));
    m_timer.setObjectName(QStringLiteral("TimerRefresh"));
    // Single shot: each filter change restarts it, and only its timeout runs Recalculate, once.
    m_timer.setSingleShot(true);
    m_timer.setInterval(RefreshDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &TFrameRecords::Recalculate);

    auto* panel = new QHBoxLayout;
    const auto addChooser = [&](const char* label, const char* name) {
        panel->addWidget(new QLabel(QString::fromLatin1(label), this));
        QComboBox* chooser = newChooser(QString::fromLatin1(name));
        panel->addWidget(chooser);
        return chooser;
    };
    m_gameType = addChooser("Game Type :", "ComboBoxGameType");
    m_games = addChooser("Games", "ComboBoxGames");
    m_pitch = addChooser("Pitch", "ComboBoxPitch");
    m_weather = addChooser("Weather", "ComboBoxWeather");
    m_teamOrders = addChooser("Team Orders", "ComboBoxTeamOrders");
    m_season = addChooser("Season No", "ComboBoxSeason");
    m_allPlayers = new QCheckBox(QStringLiteral("All Players :"), this);
    m_allPlayers->setObjectName(QStringLiteral("CheckBoxAllPlayers"));
    m_allPlayers->setToolTip(QStringLiteral("Show Stats for all Players (both current and past)"));
    m_allPlayers->setLayoutDirection(Qt::RightToLeft);
    connect(m_allPlayers, &QCheckBox::clicked, this, &TFrameRecords::allPlayersClicked);
    panel->addWidget(m_allPlayers);
    panel->addStretch(1);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControlRecords"));
    // The tab sheets are built from the empty records set in the initializer, so the number of
    // labels per tab is fixed here and later records only change their texts.
    for (int t = 0; t < ClubRecords::TabCount; ++t)
        m_tabs->addTab(buildTab(m_records.tabs[size_t(t)], t), m_records.tabs[size_t(t)].caption);

    m_problem = new ReadProblemLine(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panel);
    layout->addWidget(m_problem);
    // The tabs get the stretch, so the panel and problem line keep their natural height.
    layout->addWidget(m_tabs, 1);
}

QComboBox* TFrameRecords::newChooser(const QString& name) {
    auto* chooser = new QComboBox(this);
    chooser->setObjectName(name);
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Every index change, including those caused by clear and addItem in fill, reaches
    // filterChanged; m_filling screens out the ones from refilling.
    connect(chooser, &QComboBox::currentIndexChanged, this, &TFrameRecords::filterChanged);
    return chooser;
}

QWidget* TFrameRecords::buildTab(const ClubRecords::Tab& tab, int index) {
    auto* sheet = new QWidget(m_tabs);
    sheet->setObjectName(QStringLiteral("TabSheet") + tab.caption);
    auto* layout = new QHBoxLayout(sheet);
    auto* lines = new QGridLayout;
    int row = 0;
    for (const ClubRecords::Line& line : tab.lines) {
        auto* caption = new QLabel(line.caption, sheet);
        auto* result = new QLabel(sheet);
        // Only the result label gets an object name, such as "LabelBattingMostRuns"; the caption
        // label stays unnamed.
        result->setObjectName(nameOf(QStringLiteral("Label") + tab.caption, line.caption));
        result->setTextFormat(Qt::PlainText);
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lines->addWidget(caption, row, 0);
        lines->addWidget(result, row, 1);
        // A label's position in m_results[index] is its line's position in the tab, which
        // showRecords relies on to pair texts with labels.
        m_results[size_t(index)].push_back(result);
        ++row;
    }
    // The empty row after the last line takes the spare height, keeping the lines at the top of
    // the sheet.
    lines->setRowStretch(row, 1);
    lines->setColumnStretch(1, 1);
    layout->addLayout(lines, 1);
    for (const ClubRecords::List& list : tab.lists) {
        auto* box = new QGroupBox(list.caption, sheet);
        box->setObjectName(nameOf(QStringLiteral("GroupBox") + tab.caption, list.caption));
        auto* boxLayout = new QVBoxLayout(box);
        for (size_t k = 0; k < list.lines.size(); ++k) {
            auto* line = new QLabel(box);
            // List lines are numbered from 1, so the third line of a list gets the list's name
            // followed by 3.
            line->setObjectName(nameOf(QStringLiteral("Label") + tab.caption, list.caption) +
                                QString::number(k + 1));
            line->setTextFormat(Qt::PlainText);
            boxLayout->addWidget(line);
            // The lines of all lists of a tab go into one vector, list after list; showRecords
            // walks the lists in the same order with one running index.
            m_listLines[size_t(index)].push_back(line);
        }
        boxLayout->addStretch(1);
        layout->addWidget(box, 1);
    }
    return sheet;
}

void TFrameRecords::load(int step) {
    // Only the records step of the load sequence does anything on this page.
    if (step == RecordsLoadStep)
        ShowRecords();
}

void TFrameRecords::reloadAfterImport(const ImportedKinds& imported) {
    // A scorecard brings new records; a squad page changes who is in the squad.
    if (imported[ikMatch] || imported[ikSquad]) {
        // The player list is read first because the import can change the squad; Recalculate then
        // runs at once instead of after the delay.
        rebuildPlayers();
        Recalculate();
    }
}

void TFrameRecords::reloadAfterSettings(const SettingsChanges& changes) {
    // A change of the record thresholds only restarts the delay; Recalculate reads the thresholds
    // afresh on every run.
    if (changes.recordsSizesChanged)
        m_timer.start();
}

// Each computation starts from empty records, so a record without a holder shows nothing; the
// texts shown are only replaced once the new ones are read, so a failed read keeps them.
void TFrameRecords::ShowRecords() {
    // A pending delayed run is dropped because this call computes anyway.
    m_timer.stop();
    fillChoosers();
    rebuildPlayers();
    Recalculate();
}

void TFrameRecords::fillChoosers() {
    RecordsData::FilterChoices choices;
    try {
        choices = m_data.filterChoices();
    } catch (const DbError&) {
        // The choosers keep "All" only.
        const PlayerFilterChoices::Entries all{{QStringLiteral("All"), 0}};
        // Aggregate order: game types, games, pitches, weather, team orders, seasons.
        choices = {all, all, all, all, all, all};
    }
    // The refill must not start the timer through the choosers' index changes; ShowRecords
    // computes right after.
    m_filling = true;
    fill(m_gameType, choices.gameTypes);
    fill(m_games, choices.games);
    fill(m_pitch, choices.pitches);
    fill(m_weather, choices.weather);
    fill(m_teamOrders, choices.teamOrders);
    fill(m_season, choices.seasons);
    m_filling = false;
}

void TFrameRecords::rebuildPlayers() {
    try {
        // The check box decides between the current squad and every past and present player.
        m_players = m_data.recordPlayers(m_allPlayers->isChecked());
        m_playersProblem.clear();
    } catch (const DbError& e) {
        m_playersProblem = e.message();
    }
}

PlayerStatsFilter TFrameRecords::filter() const {
    PlayerStatsFilter f;
    f.gameType = value(m_gameType);
    f.games = value(m_games);
    // The pitch is passed by its text, or as an empty text when "All" (index 0) is chosen or the
    // chooser is empty.
    f.pitch = m_pitch->currentIndex() > 0 ? m_pitch->currentText() : QString();
    f.weather = value(m_weather);
    f.teamOrders = value(m_teamOrders);
    f.season = value(m_season);
    return f;
}

void TFrameRecords::Recalculate() {
    // Stopping the timer keeps a pending delayed run from computing the same records again right
    // after a direct call.
    m_timer.stop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString problem = m_playersProblem;
    try {
        // A player list that failed to load skips the computation, and its reason becomes the
        // message.
        if (problem.isEmpty())
            m_records = m_data.compute(filter(), m_players, m_data.thresholds());
    } catch (const DbError& e) {
        problem = e.message();
    }
    // Records of another player list, or half read, would pass for the records asked for: the
    // page keeps the ones it shows and says why.
    m_problem->say(problem.isEmpty()
                       ? QString()
                       : QStringLiteral("The records could not be read again (") + problem +
                             QStringLiteral("); they show what was read before."));
    // This also runs after a failure, so the labels show the records still held, which are the
    // ones read before.
    showRecords();
    QApplication::restoreOverrideCursor();
    // Emitted after every run, whether new records were read or not.
    Q_EMIT recalculated();
}

void TFrameRecords::showRecords() {
    for (size_t t = 0; t < m_records.tabs.size(); ++t) {
        const ClubRecords::Tab& tab = m_records.tabs[t];
        // The bound on m_results keeps a tab with more lines than labels from indexing past the
        // labels built in the constructor.
        for (size_t i = 0; i < tab.lines.size() && i < m_results[t].size(); ++i)
            m_results[t][i]->setText(tab.lines[i].text);
        // k counts list lines across all lists of the tab, matching the flattened order of
        // m_listLines.
        size_t k = 0;
        for (const ClubRecords::List& list : tab.lists) {
            for (const QString& line : list.lines) {
                if (k < m_listLines[t].size())
                    m_listLines[t][k]->setText(line);
                ++k;
            }
        }
    }
}

void TFrameRecords::filterChanged() {
    // Index changes made by fillChoosers are not treated as user changes.
    if (m_filling)
        return;
    // Every change starts the delay again, so a run of quick changes gives one computation.
    m_timer.start();
}

void TFrameRecords::allPlayersClicked() {
    m_timer.stop();
    // The player list is read now, under the new box state; the computation waits for the delay,
    // as after a filter change.
    rebuildPlayers();
    m_timer.start();
}
