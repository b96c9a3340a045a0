/*
 * A dialog that edits how far a player's seven skills were into their current levels when his
 * weekly rows begin. setPlayer resets the cancel flag and calls fill, which loads the player and
 * his stored start values, shows his details, and sets the level labels and inputs while m_filling
 * keeps those settings from marking the form dirty. Each input change is passed through
 * PlayerStartValues::clamp and marks the form dirty. setDirty keeps the Save button enabled
 * exactly while there are edits. save writes typed() through PlayerStartValues::save and refills
 * on success, and reject asks before dropping edits and records the outcome in m_cancelled.
 */
#include "views/training/ui/TFormPlayerStart.h"

#include "core/Prompts.h"
#include "model/TPlayerClass.h"
#include "storage/DbError.h"
#include "views/common/PlayerDetailsData.h"
#include "views/training/PlayerStartValues.h"
#include "views/training/ui/PlayerStartDetails.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Both tables are indexed by the Input enum, so each must keep seven entries in the order Stamina
// to Consistency. The names become the accessible names of the spin boxes.
const char* const InputNames[TFormPlayerStart::InputCount] = {
    "Stamina", "Batting", "Bowling", "Fielding", "Wicket Keeping", "Concentration", "Consistency"};
// The captions with their mnemonics, clear of "&Save" and "&Close".
const char* const InputCaptions[TFormPlayerStart::InputCount] = {
    "S&tamina :", "&Batting :",       "B&owling :",    "&Fielding :",
    "&Wicket Keeping :", "Co&ncentration :", "Cons&istency :"};
// Asked by reject only when there are unsaved edits.
const QString CancelQuestion = QStringLiteral("Are you sure you wish to cancel without saving ?");
} // namespace

TFormPlayerStart::TFormPlayerStart(TLRDB& db, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_db(db), m_prompts(prompts) {
    setObjectName(QStringLiteral("FormPlayerStart"));
    setWindowTitle(QStringLiteral("Set Player Sub Values"));
    m_details = new PlayerStartDetails(this);
    auto* box = new QGroupBox(QStringLiteral("Starting Sub Values"), this);
    auto* form = new QFormLayout(box);
    for (int i = 0; i < InputCount; ++i) {
        auto* row = new QHBoxLayout;
        m_levels[i] = new QLabel(box);
        // Out-of-range values are accepted as typed and held to 0 to 99 at once.
        m_inputs[i] = new QSpinBox(box);
        m_inputs[i]->setRange(-999, 999);
        m_inputs[i]->setObjectName(QStringLiteral("EditStart%1").arg(i));
        m_inputs[i]->setAccessibleName(QLatin1String(InputNames[i]));
        m_levels[i]->setBuddy(m_inputs[i]);
        row->addWidget(m_levels[i]);
        row->addWidget(m_inputs[i], 1);
        auto* caption = new QLabel(QLatin1String(InputCaptions[i]), box);
        caption->setBuddy(m_inputs[i]);
        form->addRow(caption, row);
        // i is captured by value so each spin box reports its own index to inputChanged.
        connect(m_inputs[i], &QSpinBox::valueChanged, this, [this, i] { inputChanged(i); });
    }
    m_save = new QPushButton(QStringLiteral("&Save"), this);
    m_save->setObjectName(QStringLiteral("ButtonSave"));
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName(QStringLiteral("ButtonClose"));
    // Auto-default is off on both buttons so that Save stays the only default button.
    m_save->setAutoDefault(false);
    m_close->setAutoDefault(false);
    // Enter saves what was typed (nothing while there is no edit); Escape closes.
    m_save->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, &TFormPlayerStart::save);
    connect(m_close, &QPushButton::clicked, this, &TFormPlayerStart::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_details);
    layout->addWidget(box);
    layout->addLayout(buttons);
    // Save starts disabled until the first edit.
    setDirty(false);
}

void TFormPlayerStart::setPlayer(int playerId) {
    m_player = playerId;
    // Cleared so that a cancel left by an earlier player does not carry over.
    m_cancelled = false;
    fill();
}

void TFormPlayerStart::fill() {
    TPlayerClass player(m_db, m_player);
    PlayerStart start;
    try {
        player.Load();
        start = PlayerStartValues::load(m_db, m_player);
    } catch (const std::exception&) {
        // Shows what could be read; the inputs start from 0.
    }
    // Runs even when loading threw, so the details show whatever the player object holds.
    showDetails(player);
    const int levels[InputCount] = {player.CappedStamina(),     player.week.batting,
                                    player.week.bowling,        player.week.fielding,
                                    player.week.wicket,         player.week.concentration,
                                    player.week.consistency};
    const int values[InputCount] = {start.stamina,  start.batting, start.bowling, start.fielding,
                                    start.wicket,   start.conc,    start.cons};
    // setValue emits valueChanged, and inputChanged would mark the form dirty without this flag.
    // Clamping still happens during the fill.
    m_filling = true;
    for (int i = 0; i < InputCount; ++i) {
        // The label sits left of the spin box, so a level of 12 shows "12." and an input of 45
        // reads beside it as 12.45.
        m_levels[i]->setText(QString::number(levels[i]) + QLatin1Char('.'));
        m_inputs[i]->setValue(values[i]);
    }
    m_filling = false;
    setDirty(false);
}

void TFormPlayerStart::showDetails(const TPlayerClass& player) {
    PlayerDetailsData details;
    try {
        // If from throws, details stays default-constructed. If one of the nationality calls
        // throws, the values already assigned stay. In both cases the catch then sets the name to
        // the player's name with his id text in parentheses.
        details = PlayerDetailsData::from(player, m_db, m_displayMode);
        details.nationality = player.NationalityText();
        details.nationality2 = player.Nationality2Text();
    } catch (const std::exception&) {
        // The countries could not be read: the rest still shows.
        details.name = player.name + QLatin1String(" (") + player.IdText() + QLatin1Char(')');
    }
    m_details->showDetails(details);
}

void TFormPlayerStart::inputChanged(int index) {
    QSpinBox* input = m_inputs[index];
    // Setting the held value emits valueChanged again. The nested call finds the value already
    // held and only marks the form dirty.
    const int held = PlayerStartValues::clamp(input->value());
    if (held != input->value())
        input->setValue(held);
    if (!m_filling)
        setDirty(true);
}

PlayerStart TFormPlayerStart::typed() const {
    // Each value goes to its own skill by name, never by position.
    PlayerStart start;
    start.stamina = m_inputs[Stamina]->value();
    start.batting = m_inputs[Batting]->value();
    start.bowling = m_inputs[Bowling]->value();
    start.fielding = m_inputs[Fielding]->value();
    start.wicket = m_inputs[Wicket]->value();
    start.conc = m_inputs[Concentration]->value();
    start.cons = m_inputs[Consistency]->value();
    return start;
}

bool TFormPlayerStart::save() {
    // With no edits nothing is written and the call counts as a success.
    if (!m_dirty)
        return true;
    const QString failure = PlayerStartValues::save(m_db, m_player, typed());
    // On failure m_dirty stays true, so the edits remain and Save stays enabled.
    if (!failure.isEmpty()) {
        m_prompts.error(QStringLiteral("The start values were not saved: %1").arg(failure));
        return false;
    }
    // Re-reads what was stored, so the inputs show the saved values and the form is clean again.
    fill();
    return true;
}

void TFormPlayerStart::reject() {
    // If the user declines, the dialog stays open with its edits and m_cancelled is left as it
    // was.
    if (m_dirty) {
        if (!m_prompts.confirmDefaultNo(CancelQuestion))
            return;
        m_cancelled = true;
    } else {
        m_cancelled = false;
    }
    QDialog::reject();
}

void TFormPlayerStart::setDirty(bool dirty) {
    m_dirty = dirty;
    m_save->setEnabled(dirty);
}
