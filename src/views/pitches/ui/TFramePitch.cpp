/*
 * Runs the pitch page. The constructor wires two combo boxes, a save button and two grids to a
 * single-shot timer, so each choice waits ChoiceDelayMs before ShowChoice reads the planner and
 * refills the plans, the favour highlight and the days text. Load fills the combos from the
 * planner's kinds and stored pitch while m_filling is set, which keeps the combos' own signals
 * from reacting, then shows every plan and starts the timer. SavePitch stores the current index
 * and reports failures through the prompts.
 */
#include "views/pitches/ui/TFramePitch.h"

#include "core/Prompts.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"
#include "views/common/ui/PlannerGrid.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One row per favour from PitchPlanner::favours(), with the pitch as the caption and its players
// in one cell. highlighted takes the row's index before the row is appended and stays -1 when no
// pitch equals current.
PlannerTable favourTable(const QString& current) {
    PlannerTable table{QString(), {QStringLiteral("Pitch Type"), QStringLiteral("Favoured by")},
                       {}, -1};
    for (const auto& favour : PitchPlanner::favours()) {
        if (current == QLatin1String(favour.pitch))
            table.highlighted = int(table.rows.size());
        table.rows.append({QLatin1String(favour.pitch), {{QLatin1String(favour.favouredBy), 0}}});
    }
    return table;
}

} // namespace

TFramePitch::TFramePitch(TLRDB& db, Prompts& prompts, QWidget* parent)
    : MainWindowPage(parent), m_db(db), m_prompts(prompts), m_planner(db.connection()) {
    setObjectName(QStringLiteral("TFramePitch"));
    // start() restarts a running timer, so a burst of changes within the delay leads to a single
    // ShowChoice.
    m_timer.setSingleShot(true);
    m_timer.setInterval(ChoiceDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &TFramePitch::ShowChoice);

    m_current = new QComboBox;
    m_current->setObjectName(QStringLiteral("ComboCurrentPitch"));
    m_desired = new QComboBox;
    m_desired->setObjectName(QStringLiteral("ComboDesiredPitch"));
    auto* currentLabel = new QLabel(QStringLiteral("&Current Pitch"));
    currentLabel->setBuddy(m_current);
    auto* desiredLabel = new QLabel(QStringLiteral("&Desired Pitch"));
    desiredLabel->setBuddy(m_desired);
    m_save = new QPushButton(QStringLiteral("&Save Pitch"));
    m_save->setObjectName(QStringLiteral("ButtonSavePitch"));
    m_save->setToolTip(QStringLiteral("Save Pitch Information"));
    auto* form = new QFormLayout;
    form->addRow(currentLabel, m_current);
    form->addRow(desiredLabel, m_desired);
    form->addRow(m_save);
    m_days = new QLabel;
    m_days->setObjectName(QStringLiteral("LabelChangeDays"));
    form->addRow(m_days);

    auto* changer = new QGroupBox(QStringLiteral("Pitch Changer"));
    auto* changerLayout = new QVBoxLayout(changer);
    m_plans = PlannerGrid::create(QStringLiteral("GridPitchPlans"));
    changerLayout->addWidget(m_plans);

    auto* notesBox = new QGroupBox(QStringLiteral("Notes"));
    auto* notes = new QPlainTextEdit(PitchPlanner::notes());
    notes->setObjectName(QStringLiteral("MemoNotes"));
    notes->setReadOnly(true);
    (new QVBoxLayout(notesBox))->addWidget(notes);
    m_favours = PlannerGrid::create(QStringLiteral("GridFavours"));

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(m_favours);
    left->addWidget(notesBox);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(changer, 2);

    connect(m_current, &QComboBox::currentIndexChanged, this, &TFramePitch::currentChosen);
    // Changes the page makes itself while m_filling is set must not schedule an update; a user's
    // change restarts the delay.
    connect(m_desired, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            m_timer.start();
    });
    connect(m_save, &QPushButton::clicked, this, &TFramePitch::SavePitch);
    // Until a pitch is chosen, every kind is listed with no row highlighted.
    PlannerGrid::fill(m_favours, favourTable(QString()), Qt::AlignLeft | Qt::AlignVCenter);
}

void TFramePitch::load(int step) {
    if (step == LoadStep)
        Load();
}

void TFramePitch::reloadAfterImport(const ImportedKinds& imported) {
    // Imports without the ikGround kind leave the page as it is.
    if (imported[ikGround])
        Load();
}

void TFramePitch::attachActions(const ActionLookup& action) {
    QAction* save = action(QStringLiteral("ActionSavePitch"));
    if (!save)
        return;
    save->setStatusTip(QStringLiteral("Save Pitch Information"));
    // Without this disconnect a click would call SavePitch twice, once directly and once through
    // the action's triggered signal. With no action found, the button keeps its direct connection.
    disconnect(m_save, &QPushButton::clicked, this, &TFramePitch::SavePitch);
    connect(m_save, &QPushButton::clicked, save, &QAction::trigger);
    connect(save, &QAction::triggered, this, &TFramePitch::SavePitch);
}

std::optional<QString> TFramePitch::chosen(const QComboBox* combo) const {
    // An index of -1 means nothing is chosen, as after a clear or when no stored pitch was found.
    if (combo->currentIndex() < 0)
        return std::nullopt;
    return combo->currentText();
}

void TFramePitch::showPlans(const QList<PitchPlanner::PlanRow>& plans) {
    PlannerTable table{QString(),
                       {QStringLiteral("Current"), QStringLiteral("Day1"), QStringLiteral("Day2"),
                        QStringLiteral("Day3"), QStringLiteral("Day4")},
                       {},
                       -1};
    for (const auto& plan : plans) {
        // Each plan becomes a row captioned with its current kind, with one cell per entry of
        // days.
        PlannerTable::Row row{plan.current, {}};
        for (const QString& day : plan.days)
            row.cells.append({day, 0});
        table.rows.append(row);
    }
    PlannerGrid::fill(m_plans, table, Qt::AlignLeft | Qt::AlignVCenter);
}

void TFramePitch::Load() {
    // A database that cannot be read leaves the page as it was; the window says why.
    try {
        fillFromDatabase();
    } catch (const DbError&) {
        // fillFromDatabase sets m_filling first; without this reset, a failed read would leave
        // both combo handlers muted for good.
        m_filling = false;
    }
}

void TFramePitch::fillFromDatabase() {
    // clear, addItems and setCurrentIndex all emit currentIndexChanged; m_filling makes both
    // handlers ignore them.
    m_filling = true;
    const QStringList kinds = m_planner.kinds();
    m_current->clear();
    m_desired->clear();
    m_current->addItems(kinds);
    m_desired->addItems(kinds);
    const std::optional<int> stored = m_planner.storedPitch(int(kinds.size()));
    // When storedPitch yields nothing, both combos get -1 and stay unselected.
    m_current->setCurrentIndex(stored.value_or(-1));
    m_desired->setCurrentIndex(stored.value_or(-1));
    m_filling = false;
    // Shows every plan, not yet narrowed to the current kind; the timer started below brings
    // ShowChoice, which narrows them and rewrites the cleared days text.
    showPlans(m_planner.plans());
    m_days->clear();
    m_timer.start();
}

void TFramePitch::currentChosen(int index) {
    if (m_filling)
        return;
    // A new current pitch starts the desired one at the same kind.
    m_filling = true;
    m_desired->setCurrentIndex(index);
    m_filling = false;
    m_timer.start();
}

void TFramePitch::ShowChoice() {
    // ShowChoice is public and may run while the timer is pending; stopping it avoids a second,
    // identical update.
    m_timer.stop();
    try {
        showChoice();
    } catch (const DbError& e) {
        m_days->setText(QStringLiteral("The pitch change plans could not be read: ") +
                        e.message());
    }
}

void TFramePitch::showChoice() {
    const auto current = chosen(m_current);
    const auto desired = chosen(m_desired);
    // The plans are narrowed only when both combos have a choice, otherwise the grid keeps what it
    // showed; the favours and the days text are rewritten in every case.
    if (current && desired)
        showPlans(m_planner.plans(*current));
    PlannerGrid::fill(m_favours, favourTable(current.value_or(QString())),
                      Qt::AlignLeft | Qt::AlignVCenter);
    m_days->setText(m_planner.changeText(current, desired));
}

void TFramePitch::SavePitch() {
    // Only the current pitch is stored, as its index in the kinds list.
    if (m_current->currentIndex() < 0) {
        m_prompts.warning(QStringLiteral("Nothing was saved: choose the current pitch first."));
        return;
    }
    try {
        if (m_planner.savePitch(m_current->currentIndex()) != ResultCode::Ok)
            m_prompts.error(QStringLiteral("The pitch could not be saved."));
    } catch (const DbError& e) {
        m_prompts.error(QStringLiteral("The pitch could not be saved: ") + e.message());
    }
}
