/*
 * Builds a panel of nine labelled combo boxes and a Reset button, and turns their current entries
 * into a PlayerStatsFilter. The Names table, the Chooser enum and the two member arrays share one
 * order, so one index picks the same chooser everywhere. Entries come from PlayerFilterChoices:
 * either the fixed ones, or those read for one player from the database. Each refill lands on the
 * first entry. Only the user's picks and a Reset that moved something emit changed.
 */
#include "views/common/ui/PlayerFilterPanel.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
struct ChooserName {
    const char* label;
    const char* objectName;
};
// Indexed by Chooser, so its rows must stay in the enum's order.
constexpr ChooserName Names[PlayerFilterPanel::ChooserCount] = {
    {"Games", "ComboGames"},
    {"Pitch", "ComboPitch"},
    {"Weather", "ComboWeather"},
    {"Batting Orders", "ComboBattingOrders"},
    {"Bowling Orders", "ComboBowlingOrders"},
    {"Batting Position", "ComboBattingPosition"},
    {"Bowling Position", "ComboBowlingPosition"},
    {"Team Orders", "ComboTeamOrders"},
    {"Season No", "ComboSeason"},
};

// Each entry's value is kept as the item data that value() reads back; ending on entry 0 emits no
// activated, so a refill reports no change.
void fill(QComboBox* box, const PlayerFilterChoices::Entries& entries) {
    box->clear();
    for (const PlayerFilterChoices::Entry& entry : entries)
        box->addItem(entry.text, entry.value);
    box->setCurrentIndex(0);
}
} // namespace

PlayerFilterPanel::PlayerFilterPanel(PlayerFilterChoices::Positions positions, QWidget* parent)
    : QWidget(parent), m_positions(positions) {
    // Two rows of five, so that the panel fits the lower half of the page.
    constexpr int PerRow = 5;
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    for (int i = 0; i < ChooserCount; ++i) {
        auto* label = new QLabel(QLatin1String(Names[i].label), this);
        // The labels are shown as written, never as mnemonics.
        label->setTextFormat(Qt::PlainText);
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(Names[i].objectName));
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(8);
        label->setBuddy(box);
        // Each group of five takes two grid rows, label above box: chooser 7 goes to rows 2 and 3
        // of column 2.
        layout->addWidget(label, 2 * (i / PerRow), i % PerRow);
        layout->addWidget(box, 2 * (i / PerRow) + 1, i % PerRow);
        m_choosers[std::size_t(i)] = box;
        m_labels[std::size_t(i)] = label;
        // activated fires only for the user's choice, so refills and reset() never report through
        // it.
        connect(box, &QComboBox::activated, this, &PlayerFilterPanel::changed);
    }
    auto* resetButton = new QPushButton(QStringLiteral("Reset"), this);
    resetButton->setObjectName(QStringLiteral("ButtonReset"));
    // The last chooser (8) sits in row 3, column 3, so Reset lands beside it in column 4; the
    // stretch on the empty column 5 keeps the grid packed to the left.
    layout->addWidget(resetButton, 3, PerRow - 1);
    layout->setColumnStretch(PerRow, 1);
    connect(resetButton, &QPushButton::clicked, this, &PlayerFilterPanel::reset);
    setChoices(PlayerFilterChoices::none(positions));
}

void PlayerFilterPanel::setChoices(const PlayerFilterChoices& c) {
    const PlayerFilterChoices::Entries* lists[ChooserCount] = {
        &c.games,           &c.pitch,           &c.weather,    &c.battingOrders, &c.bowlingOrders,
        &c.battingPositions, &c.bowlingPositions, &c.teamOrders, &c.seasons};
    for (int i = 0; i < ChooserCount; ++i)
        fill(m_choosers[std::size_t(i)], *lists[i]);
}

void PlayerFilterPanel::setChooserShown(Chooser which, bool shown) {
    m_choosers[which]->setVisible(shown);
    m_labels[which]->setVisible(shown);
}

void PlayerFilterPanel::setCaption(Chooser which, const QString& caption) {
    m_labels[which]->setText(caption);
}

void PlayerFilterPanel::setEntries(Chooser which, const PlayerFilterChoices::Entries& entries) {
    fill(m_choosers[which], entries);
}

void PlayerFilterPanel::reset() {
    bool moved = false;
    for (QComboBox* box : m_choosers) {
        // Read before the reset; setCurrentIndex emits no activated, so the single changed below
        // is the only report.
        moved = moved || box->currentIndex() > 0;
        box->setCurrentIndex(0);
    }
    if (moved)
        Q_EMIT changed();
}

int PlayerFilterPanel::value(Chooser which) const {
    return m_choosers[which]->currentData().toInt();
}

PlayerStatsFilter PlayerFilterPanel::filter() const {
    PlayerStatsFilter f;
    f.games = value(Games);
    // Pitch is filtered by its text, and only when off the first entry; the other choosers give
    // their item data as an int.
    if (m_choosers[Pitch]->currentIndex() > 0)
        f.pitch = m_choosers[Pitch]->currentText();
    f.weather = value(Weather);
    f.battingOrders = value(BattingOrders);
    f.bowlingOrders = value(BowlingOrders);
    f.battingPosition = value(BattingPosition);
    f.bowlingPosition = value(BowlingPosition);
    f.teamOrders = value(TeamOrders);
    f.season = value(Season);
    return f;
}

void PlayerFilterPanel::setChoicesFor(TLRDB& db, int playerId) {
    PlayerFilterChoices choices = PlayerFilterChoices::none(m_positions);
    // The database is opened only when it is not open yet; a failed open leaves the fixed entries.
    if (db.connection().isOpen() || db.OpenDatabase() == ResultCode::Ok) {
        try {
            choices = PlayerFilterChoices::forPlayer(db, playerId, m_positions);
        } catch (const DbError&) {
            // The choosers keep only their fixed entries.
        }
    }
    setChoices(choices);
}
