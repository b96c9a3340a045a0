/*
 * The match information dialog. Each non-spontaneous show reloads the match from MatchDetails
 * through fill: fillLists fills the lists, showFor shows the rows that fit the match type, select
 * applies the stored choices, and the changed flag is reset. Save writes the current selection and
 * closes; when saving fails the dialog stays open. Every other way of closing asks for
 * confirmation if any list was changed.
 */
#include "views/matches/ui/TFormMatchInformation.h"

#include "core/Prompts.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <iterator>

namespace {

using Entry = MatchDetails::Entry;

const QString CancelQuestion = QStringLiteral("Are you sure you wish to cancel without saving ?");

// The rows of the reporter's summary, each with the name its two lists are known by.
struct RatingRow {
    const char* label;
    const char* name;
};
// Row r's home list is m_ratings[r] and its away list is m_ratings[r + 6]. For example, Fielding
// (r = 5) uses entries 5 and 11.
constexpr RatingRow RatingRows[] = {
    {"Top Order :", "TopOrder"},       {"Middle Order :", "MiddleOrder"},
    {"Lower Order :", "LowerOrder"},   {"Seam Bowlers :", "SeamBowlers"},
    {"Spin Bowlers :", "SpinBowlers"}, {"Fielding :", "Fielding"},
};
constexpr int RatingRowCount = int(std::size(RatingRows));

// Each entry's value becomes the item data, which selectValue and selectedValue later look up.
void fillEntries(QComboBox* list, const QList<Entry>& entries) {
    list->clear();
    for (const Entry& entry : entries)
        list->addItem(entry.text, entry.value);
}

void selectValue(QComboBox* list, const std::optional<int>& value) {
    // No value, or a value not in the list, gives index -1, which leaves the list blank.
    list->setCurrentIndex(value ? list->findData(*value) : -1);
}

// A blank list gives no value, so it is saved as unset rather than as 0.
std::optional<int> selectedValue(const QComboBox* list) {
    if (list->currentIndex() < 0)
        return std::nullopt;
    return list->currentData().toInt();
}

} // namespace

TFormMatchInformation::TFormMatchInformation(TLRDB& db, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_details(db) {
    setObjectName(QStringLiteral("FormMatchInformation"));
    setModal(true);
    // Made in the order of the tab chain: the lists from the top, then the buttons.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildMatchBox());
    layout->addWidget(buildReporterBox());
    m_save = new QPushButton(QStringLiteral("&Save"), this);
    m_save->setObjectName(QStringLiteral("ButtonSave"));
    // With autoDefault off, neither button becomes the dialog's default when focused.
    m_save->setAutoDefault(false);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("ButtonCancel"));
    m_cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    connect(m_save, &QPushButton::clicked, this, &TFormMatchInformation::saveClicked);
    connect(m_cancel, &QPushButton::clicked, this, &TFormMatchInformation::reject);
}

QComboBox* TFormMatchInformation::addList(const QString& name) {
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Every list marks the form changed. Filling and selecting also fire this signal, which is why
    // fill resets the flag at its end.
    connect(list, &QComboBox::currentIndexChanged, this, &TFormMatchInformation::markChanged);
    return list;
}

QWidget* TFormMatchInformation::buildMatchBox() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    m_date = new QLabel(box);
    m_date->setObjectName(QStringLiteral("LabelDate"));
    m_ground = new QLabel(box);
    m_ground->setObjectName(QStringLiteral("LabelGround"));
    grid->addWidget(new QLabel(QStringLiteral("Date :"), box), 0, 0);
    grid->addWidget(m_date, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ground :"), box), 1, 0);
    grid->addWidget(m_ground, 1, 1);

    m_pitch = addList(QStringLiteral("ComboBoxPitch"));
    grid->addWidget(new QLabel(QStringLiteral("Pitch :"), box), 2, 0);
    grid->addWidget(m_pitch, 2, 1);

    // There are three weather rows starting at grid row 3. The man of the match goes at row 3 +
    // Days.
    const QString weatherLabels[Days] = {QStringLiteral("Weather :"), QStringLiteral("Day 2 :"),
                                         QStringLiteral("Day 3 :")};
    for (int day = 0; day < Days; ++day) {
        const QString number = QString::number(day + 1);
        auto* label = new QLabel(weatherLabels[day], box);
        label->setObjectName(QStringLiteral("LabelWeather") + number);
        m_weatherLabels[size_t(day)] = label;
        m_weather[size_t(day)] = addList(QStringLiteral("ComboBoxWeather") + number);
        grid->addWidget(label, 3 + day, 0);
        grid->addWidget(m_weather[size_t(day)], 3 + day, 1);
    }

    m_motmLabel = new QLabel(QStringLiteral("MOTM :"), box);
    m_motmLabel->setObjectName(QStringLiteral("LabelMOTM"));
    m_motm = addList(QStringLiteral("ComboBoxMOTM"));
    grid->addWidget(m_motmLabel, 3 + Days, 0);
    grid->addWidget(m_motm, 3 + Days, 1);
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* TFormMatchInformation::buildReporterBox() {
    auto* box = new QGroupBox(QStringLiteral("Reporters Summary"), this);
    box->setObjectName(QStringLiteral("GroupBoxReporter"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Home Team"), box), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Away Team"), box), 0, 2);
    for (int row = 0; row < RatingRowCount; ++row) {
        const QString name = QLatin1String(RatingRows[row].name);
        grid->addWidget(new QLabel(QLatin1String(RatingRows[row].label), box), row + 1, 0);
        m_ratings[size_t(row)] = addList(QStringLiteral("ComboBoxHome") + name);
        m_ratings[size_t(row + RatingRowCount)] = addList(QStringLiteral("ComboBoxAway") + name);
        grid->addWidget(m_ratings[size_t(row)], row + 1, 1);
        grid->addWidget(m_ratings[size_t(row + RatingRowCount)], row + 1, 2);
    }
    return box;
}

void TFormMatchInformation::showEvent(QShowEvent* event) {
    // A window brought back from the task bar is shown again by the system: nothing changed.
    if (!event->spontaneous())
        fill();
    QDialog::showEvent(event);
}

// When Load returns false or throws, the lists stay empty and Save is disabled. Only a thrown
// DbError brings an error prompt.
void TFormMatchInformation::fill() {
    bool loaded = false;
    QString failure;
    try {
        loaded = m_details.Load(m_matchId);
    } catch (const DbError& error) {
        failure = error.message();
    }
    fillLists(loaded);
    showFor(loaded && m_details.firstClass());
    select(loaded ? m_details.storedChoices() : MatchDetails::Choices{});
    m_save->setEnabled(loaded);
    // The flag is reset after select, because clearing and selecting the lists set it.
    m_changed = false;
    if (!failure.isEmpty())
        m_prompts.error(QStringLiteral("The match details could not be read.\r\n") + failure);
}

void TFormMatchInformation::fillLists(bool loaded) {
    setWindowTitle(loaded ? m_details.caption() : QString());
    m_date->setText(loaded ? m_details.dateText() : QString());
    m_ground->setText(loaded ? m_details.groundName() : QString());
    const QList<Entry> none;
    const QList<Entry> weathers = loaded ? MatchDetails::weatherEntries() : none;
    for (QComboBox* list : m_weather)
        fillEntries(list, weathers);
    m_pitch->clear();
    if (loaded)
        m_pitch->addItems(m_details.pitchKinds());
    fillEntries(m_motm, loaded ? m_details.manOfTheMatchEntries() : none);
    // The team headings stand out from the batsmen listed under them.
    QFont heading = m_motm->font();
    heading.setBold(true);
    // Item data 0 marks a team heading, which gets the bold font.
    for (int i = 0; i < m_motm->count(); ++i) {
        if (m_motm->itemData(i).toInt() == 0)
            m_motm->setItemData(i, heading, Qt::FontRole);
    }
    const QList<Entry> levels = loaded ? MatchDetails::ratingEntries() : none;
    for (QComboBox* list : m_ratings)
        fillEntries(list, levels);
}

// A first-class match shows weather for days 2 and 3 and hides the man of the match; any other
// match does the reverse. Day 1 always shows. adjustSize then fits the dialog to the rows that are
// now visible.
void TFormMatchInformation::showFor(bool firstClass) {
    m_motmLabel->setVisible(!firstClass);
    m_motm->setVisible(!firstClass);
    m_motm->setEnabled(!firstClass);
    for (int day = 1; day < Days; ++day) {
        m_weatherLabels[size_t(day)]->setVisible(firstClass);
        m_weather[size_t(day)]->setVisible(firstClass);
    }
    adjustSize();
}

void TFormMatchInformation::select(const MatchDetails::Choices& choices) {
    // The pitch list is filled by text without item data, so it is matched by text. A stored kind
    // not in the list leaves it blank.
    m_pitch->setCurrentIndex(choices.pitch ? m_pitch->findText(*choices.pitch) : -1);
    for (size_t day = 0; day < m_weather.size(); ++day)
        selectValue(m_weather[day], choices.weather[day]);
    selectValue(m_motm, choices.manOfTheMatch);
    for (size_t i = 0; i < m_ratings.size(); ++i)
        selectValue(m_ratings[i], choices.ratings[i]);
}

MatchDetails::Choices TFormMatchInformation::selection() const {
    MatchDetails::Choices choices;
    // With nothing chosen, choices.pitch stays empty.
    if (m_pitch->currentIndex() >= 0)
        choices.pitch = m_pitch->currentText();
    for (size_t day = 0; day < m_weather.size(); ++day)
        choices.weather[day] = selectedValue(m_weather[day]);
    choices.manOfTheMatch = selectedValue(m_motm);
    for (size_t i = 0; i < m_ratings.size(); ++i)
        choices.ratings[i] = selectedValue(m_ratings[i]);
    return choices;
}

void TFormMatchInformation::saveClicked() {
    // Starting from a failing code means a thrown DbError also reaches the prompt below.
    int rc = ResultCode::CannotOpen;
    QString reason;
    try {
        rc = m_details.Save(selection());
        if (rc != ResultCode::Ok)
            reason = m_details.lastError();
    } catch (const DbError& error) {
        reason = error.message();
    }
    if (rc != ResultCode::Ok) {
        // The dialog stays open with the user's choices, so that nothing chosen is lost.
        m_prompts.error(QStringLiteral("The match details could not be saved.") +
                        (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason));
        return;
    }
    // m_cancelled records that the dialog closed through Save.
    m_cancelled = false;
    m_changed = false;
    accept();
}

// This also runs for Escape and for closing the window, because QDialog sends both here.
void TFormMatchInformation::reject() {
    // Every way of closing other than Save leaves the match as it was.
    m_cancelled = true;
    // The question is asked only after a list has changed. Answering No keeps the dialog open with
    // its choices.
    if (m_changed && !m_prompts.confirm(CancelQuestion, PromptButtons::YesNo))
        return;
    QDialog::reject();
}
