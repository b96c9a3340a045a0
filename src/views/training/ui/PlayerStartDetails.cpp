/*
 * Shows a player's details as a name line, a form of eight captioned text values and a grid of
 * labelled gauges. The constructor builds every label and gauge once. showDetails() only fills
 * them in, so it can be called again for each player chosen.
 */
#include "views/training/ui/PlayerStartDetails.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
// Caption and object name of one text value row.
struct TextInfo {
    const char* caption;
    const char* name;
};

// The rows are in the order of the Text enum, and showDetails() fills values in that same order;
// moving one entry alone would put a value under another caption.
const TextInfo Texts[] = {
    {"Batsman :", "LabelBatsman"},     {"Bowler :", "LabelBowler"},
    {"Aggression:", "LabelAggression"}, {"Nationality:", "LabelNationality"},
    {"Dual Nationality:", "LabelNationality2"}, {"Age:", "LabelAge"},
    {"Rating :", "LabelRating"},       {"Wages:", "LabelWages"},
};

// Object names of the gauges, by the gauge index also used with PlayerDetailsData::gaugeLabel and
// the details' gauges.
const char* const GaugeNames[PlayerDetailsData::GaugeCount] = {
    "GaugeExperience",    "GaugeLeadership",    "GaugePFL",         "GaugeStamina",
    "GaugeWicketKeeping", "GaugeBattingForm",   "GaugeBowlingForm", "GaugeBatting",
    "GaugeBowling",       "GaugeConcentration", "GaugeConsistency", "GaugeFielding"};
} // namespace

PlayerStartDetails::PlayerStartDetails(QWidget* parent) : QWidget(parent) {
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("LabelPlayerName"));
    auto* texts = new QFormLayout;
    for (int t = 0; t < TextCount; ++t) {
        auto* value = new QLabel(this);
        value->setObjectName(QLatin1String(Texts[t].name));
        // Lets the user select and copy a value.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        texts->addRow(QLatin1String(Texts[t].caption), value);
        m_texts[t] = value;
    }
    auto* gauges = new QGridLayout;
    for (int g = 0; g < PlayerDetailsData::GaugeCount; ++g) {
        auto* gauge = new QProgressBar(this);
        gauge->setObjectName(QLatin1String(GaugeNames[g]));
        gauge->setAlignment(Qt::AlignCenter);
        gauge->setAccessibleName(PlayerDetailsData::gaugeLabel(g));
        // Each gauge takes its own row: its label in column 0 and the bar in column 1, the only
        // column that stretches.
        gauges->addWidget(new QLabel(PlayerDetailsData::gaugeLabel(g), this), g, 0);
        gauges->addWidget(gauge, g, 1);
        m_gauges[g] = gauge;
    }
    gauges->setColumnStretch(1, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(texts, 1);
    columns->addLayout(gauges, 1);
    auto* layout = new QVBoxLayout(this);
    // No margins, so the panel sits flush inside the window that holds it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_name);
    layout->addLayout(columns);
}

void PlayerStartDetails::showDetails(const PlayerDetailsData& d) {
    m_name->setText(QStringLiteral("Player Name : ") + d.name);
    // Must list the fields in the order of the Text enum and the Texts table.
    const QString values[TextCount] = {d.batsman,     d.bowler,       d.batAggression, d.nationality,
                                       d.nationality2, d.age,         d.rating,        d.wages};
    for (int t = 0; t < TextCount; ++t)
        m_texts[t]->setText(values[t]);
    for (int g = 0; g < PlayerDetailsData::GaugeCount; ++g) {
        const PlayerDetailsData::GaugeValue& value = d.gauges[g];
        // The range follows each gauge's own maximum, and the format text replaces Qt's default
        // percentage display.
        m_gauges[g]->setRange(0, value.maximum);
        m_gauges[g]->setValue(value.position());
        m_gauges[g]->setFormat(value.text);
    }
}
