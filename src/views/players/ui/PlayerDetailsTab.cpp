/*
 * Shows one player's details as labelled texts, gauges and flags, and lets nationality, wages and
 * shirt number be edited in place. showDetails fills every widget from a PlayerDetailsData and
 * enables the edit buttons; clear empties them, closes any open edit and disables the buttons.
 * Each edit button toggles. The first click hides the text and shows a combo box or spin box in
 * the same grid cell. The second click stores the value through TLRDB, writes it into the player
 * from m_selected only on ResultCode::Ok, and emits a signal with the player's id whether or not
 * the value was stored.
 */
#include "views/players/ui/PlayerDetailsTab.h"

#include "model/TPlayerClass.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"
#include "views/players/CountryList.h"
#include "views/common/PlayerDetailsData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <climits>

namespace {
// The caption tells which click comes next: Edit opens the editor, Save stores its value.
const QString EditCaption = QStringLiteral("Edit");
const QString SaveCaption = QStringLiteral("Save");

// Object names of the gauges, in gauge index order.
const std::array<const char*, PlayerDetailsData::GaugeCount> GaugeNames = {
    "GaugeExperience",    "GaugeLeadership",    "GaugePFL",         "GaugeStamina",
    "GaugeWicketKeeping", "GaugeBattingForm",   "GaugeBowlingForm", "GaugeBatting",
    "GaugeBowling",       "GaugeConcentration", "GaugeConsistency", "GaugeFielding"};

// The flag picture of a country: the program carries no flag images, so each country gets
// three bands in colours of its own, the same every time.
QPixmap flagPicture(int country) {
    QPixmap flag(24, 16);
    // Country 1 gets picture 0; showFlag draws only countries above 0.
    const int picture = country - 1;
    QPainter painter(&flag);
    for (int band = 0; band < 3; ++band) {
        // Bands sit 120 degrees apart and each country steps the hue by 47: country 3 gives hues
        // 94, 214 and 334.
        const int hue = (picture * 47 + band * 120) % 360;
        painter.fillRect(band * 8, 0, 8, 16, QColor::fromHsv(hue, 160, 220));
    }
    painter.setPen(Qt::darkGray);
    // The rectangle is shrunk by one pixel so its right and bottom edges fall inside the 24 by 16
    // picture.
    painter.drawRect(flag.rect().adjusted(0, 0, -1, -1));
    return flag;
}

void showFlag(QLabel* label, int country) {
    // Country 0 (none) clears the pixmap as well as hiding the label, and showNationalityTexts
    // relies on that to keep the flag hidden.
    if (country > 0)
        label->setPixmap(flagPicture(country));
    else
        label->clear();
    label->setVisible(country > 0);
}
} // namespace

PlayerDetailsTab::PlayerDetailsTab(TLRDB& db, QWidget* parent) : QWidget(parent), m_db(db) {
    setObjectName(QStringLiteral("TabSheetDetails"));
    // Grid columns: 0 caption, 1 value or its editor, 2 flag, 3 edit button; rows 0 to 13 hold one
    // field each.
    auto* texts = new QGridLayout;
    m_name = addText(texts, 0, QStringLiteral("Player Name :"), QStringLiteral("LabelName"));
    m_batsman = addText(texts, 1, QStringLiteral("Batsman :"), QStringLiteral("LabelBatsman"));
    m_bowler = addText(texts, 2, QStringLiteral("Bowler :"), QStringLiteral("LabelBowler"));
    m_batAggression =
        addText(texts, 3, QStringLiteral("Bat Aggression:"), QStringLiteral("LabelBatAggression"));
    m_bowlAggression = addText(texts, 4, QStringLiteral("Bowl Aggression:"),
                               QStringLiteral("LabelBowlAggression"));
    m_nationality =
        addText(texts, 5, QStringLiteral("Nationality:"), QStringLiteral("LabelNationality"));
    m_nationality2 =
        addText(texts, 6, QStringLiteral("Dual Nationality:"), QStringLiteral("LabelNationality2"));
    m_age = addText(texts, 7, QStringLiteral("Age:"), QStringLiteral("LabelAge"));
    m_rating =
        addText(texts, 8, QStringLiteral("Ravelin Rating:  "), QStringLiteral("LabelRating"));
    m_wages = addText(texts, 9, QStringLiteral("Wages:"), QStringLiteral("LabelWages"));
    m_estimatedWages =
        addText(texts, 10, QStringLiteral("Est Wages:"), QStringLiteral("LabelEstWages"));
    m_estimatedWages->setToolTip(QStringLiteral("Estimated Wage for next Season"));
    m_shirtNumber =
        addText(texts, 11, QStringLiteral("Shirt Number:"), QStringLiteral("LabelShirtNumber"));
    m_preference =
        addText(texts, 12, QStringLiteral("Preference :"), QStringLiteral("LabelPreference"));
    m_trait = addText(texts, 13, QStringLiteral("Trait :"), QStringLiteral("LabelTrait"));

    m_flag = new QLabel(this);
    m_flag->setObjectName(QStringLiteral("ImageFlag"));
    m_flag2 = new QLabel(this);
    m_flag2->setObjectName(QStringLiteral("ImageFlag2"));
    // The flags sit beside the nationality rows 5 and 6.
    texts->addWidget(m_flag, 5, 2);
    texts->addWidget(m_flag2, 6, 2);

    m_countries = new QComboBox(this);
    m_countries->setObjectName(QStringLiteral("ComboBoxNationality"));
    m_countries2 = new QComboBox(this);
    m_countries2->setObjectName(QStringLiteral("ComboBoxNationality2"));
    // Each editor shares the grid cell of the label it replaces; the code shows only one of the
    // two at a time.
    texts->addWidget(m_countries, 5, 1);
    texts->addWidget(m_countries2, 6, 1);
    m_wagesEdit = new QSpinBox(this);
    m_wagesEdit->setObjectName(QStringLiteral("SpinEditWages"));
    m_wagesEdit->setRange(0, INT_MAX);
    texts->addWidget(m_wagesEdit, 9, 1);
    m_shirtNumberEdit = new QSpinBox(this);
    m_shirtNumberEdit->setObjectName(QStringLiteral("SpinEditShirtNumber"));
    // 0 is allowed, and SquadSort treats 0 as no shirt number.
    m_shirtNumberEdit->setRange(0, 99);
    texts->addWidget(m_shirtNumberEdit, 11, 1);

    m_nationalityButton = addEditButton(texts, 5, QStringLiteral("ButtonEditNationality"));
    m_wagesButton = addEditButton(texts, 9, QStringLiteral("ButtonEditWages"));
    m_shirtNumberButton = addEditButton(texts, 11, QStringLiteral("ButtonEditShirtNumber"));
    connect(m_nationalityButton, &QPushButton::clicked, this,
            &PlayerDetailsTab::toggleNationalityEdit);
    connect(m_wagesButton, &QPushButton::clicked, this, &PlayerDetailsTab::toggleWagesEdit);
    connect(m_shirtNumberButton, &QPushButton::clicked, this,
            &PlayerDetailsTab::toggleShirtNumberEdit);
    texts->setColumnStretch(1, 1);
    // Stretching the empty row below the last field keeps the fields packed at the top.
    texts->setRowStretch(14, 1);

    auto* gauges = new QGridLayout;
    createGauges(gauges);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(texts, 1);
    layout->addLayout(gauges, 1);
    // Starts blank, with the editors hidden and the edit buttons disabled until showDetails.
    clear();
}

QLabel* PlayerDetailsTab::addText(QGridLayout* grid, int row, const QString& caption,
                                  const QString& name) {
    grid->addWidget(new QLabel(caption, this), row, 0);
    auto* value = new QLabel(this);
    value->setObjectName(name);
    // The value can be selected with the mouse; its caption cannot.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(value, row, 1);
    return value;
}

QPushButton* PlayerDetailsTab::addEditButton(QGridLayout* grid, int row, const QString& name) {
    auto* button = new QPushButton(EditCaption, this);
    button->setObjectName(name);
    grid->addWidget(button, row, 3);
    return button;
}

void PlayerDetailsTab::createGauges(QGridLayout* grid) {
    for (int g = 0; g < PlayerDetailsData::GaugeCount; ++g) {
        // Gauge g takes row g, and its caption comes from PlayerDetailsData for the same index.
        grid->addWidget(new QLabel(PlayerDetailsData::gaugeLabel(g), this), g, 0);
        auto* gauge = new QProgressBar(this);
        gauge->setObjectName(QLatin1String(GaugeNames[std::size_t(g)]));
        gauge->setTextVisible(true);
        gauge->setAlignment(Qt::AlignCenter);
        grid->addWidget(gauge, g, 1);
        m_gauges[std::size_t(g)] = gauge;
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(PlayerDetailsData::GaugeCount, 1);
}

void PlayerDetailsTab::setEditing(QPushButton* button, bool editing) {
    // Changes only the caption; which editor is open is kept in the m_nationalityOpen, m_wagesOpen
    // and m_shirtOpen flags.
    button->setText(editing ? SaveCaption : EditCaption);
}

void PlayerDetailsTab::clear() {
    for (QLabel* label : {m_name, m_batsman, m_bowler, m_batAggression, m_bowlAggression,
                          m_nationality, m_nationality2, m_age, m_rating, m_wages, m_estimatedWages,
                          m_shirtNumber, m_preference, m_trait}) {
        label->clear();
        // show() brings back labels that an open edit had hidden.
        label->show();
    }
    for (QProgressBar* gauge : m_gauges) {
        // A cleared gauge is empty with no text; the range 0 to 20 holds only until showDetails
        // sets each gauge's maximum.
        gauge->setRange(0, 20);
        gauge->setValue(0);
        gauge->setFormat(QString());
    }
    showFlag(m_flag, 0);
    showFlag(m_flag2, 0);
    m_countries->hide();
    m_countries2->hide();
    m_wagesEdit->hide();
    m_shirtNumberEdit->hide();
    // Open edits are dropped without being stored.
    m_nationalityOpen = m_wagesOpen = m_shirtOpen = false;
    for (QPushButton* button : {m_nationalityButton, m_wagesButton, m_shirtNumberButton}) {
        setEditing(button, false);
        button->setEnabled(false);
    }
}

void PlayerDetailsTab::showDetails(const PlayerDetailsData& d) {
    m_name->setText(d.name);
    m_batsman->setText(d.batsman);
    m_bowler->setText(d.bowler);
    m_batAggression->setText(d.batAggression);
    m_bowlAggression->setText(d.bowlAggression);
    m_nationality->setText(d.nationality);
    m_nationality2->setText(d.nationality2);
    m_age->setText(d.age);
    m_rating->setText(d.rating);
    m_wages->setText(d.wages);
    m_estimatedWages->setText(d.estimatedWages);
    m_shirtNumber->setText(d.shirtNumber);
    m_preference->setText(d.preference);
    m_trait->setText(d.trait);
    for (std::size_t g = 0; g < m_gauges.size(); ++g) {
        const PlayerDetailsData::GaugeValue& value = d.gauges[g];
        // Each gauge takes its maximum from the data, so gauges can use different scales.
        m_gauges[g]->setRange(0, value.maximum);
        m_gauges[g]->setValue(value.position());
        m_gauges[g]->setFormat(value.text);
    }
    showFlag(m_flag, d.nationalityId);
    showFlag(m_flag2, d.nationality2Id);
    // The buttons are enabled only once a player has been shown.
    for (QPushButton* button : {m_nationalityButton, m_wagesButton, m_shirtNumberButton})
        button->setEnabled(true);
}

// ---- The three edits ------------------------------------------------------------------------
// A value goes into the player object only when the database stored it, so the tab never shows
// a value that is not stored.

void PlayerDetailsTab::toggleNationalityEdit() {
    // m_selected supplies the player; when it is unset or returns null, the click does nothing.
    TPlayerClass* player = m_selected ? m_selected() : nullptr;
    if (!player)
        return;
    if (m_nationalityOpen)
        saveNationality(*player);
    else
        openNationalityEdit(*player);
}

void PlayerDetailsTab::openNationalityEdit(const TPlayerClass& player) {
    std::vector<CountryList::Country> countries;
    try {
        // If the country list cannot be read, the edit stays closed and the texts remain.
        countries = CountryList::load(m_db.connection());
    } catch (const DbError&) {
        return;
    }
    m_countries->clear();
    m_countries2->clear();
    // The dual nationality list starts with None (0) so that it can be removed; the first list has
    // no such entry.
    m_countries2->addItem(QStringLiteral("None"), 0);
    for (const CountryList::Country& country : countries) {
        m_countries->addItem(country.name, country.id);
        m_countries2->addItem(country.name, country.id);
    }
    // findData gives -1 for a country that is not in the list, such as nationality 0 in the first
    // box, and the box is then left empty; saveNationality skips an empty box.
    m_countries->setCurrentIndex(m_countries->findData(player.nationality));
    m_countries2->setCurrentIndex(m_countries2->findData(player.nationality2));
    m_nationality->hide();
    m_nationality2->hide();
    m_flag->hide();
    m_flag2->hide();
    m_countries->show();
    m_countries2->show();
    m_nationalityOpen = true;
    setEditing(m_nationalityButton, true);
}

void PlayerDetailsTab::saveNationality(TPlayerClass& player) {
    try {
        // A box with nothing chosen is not stored.
        if (m_countries->currentIndex() >= 0) {
            const int country = m_countries->currentData().toInt();
            // The two updates are separate: the first can be stored when the second is not, and an
            // exception in the first skips the second.
            if (m_db.UpdatePlayerNationality(player.id, country) == ResultCode::Ok)
                player.nationality = country;
        }
        if (m_countries2->currentIndex() >= 0) {
            const int country = m_countries2->currentData().toInt();
            if (m_db.UpdatePlayerNationality2(player.id, country) == ResultCode::Ok)
                player.nationality2 = country;
        }
    } catch (const DbError&) {
        // Nothing more is stored; the tab shows what the database holds at the next refresh.
    }
    // The labels and flags still show what showDetails last set; only the editor closes.
    showNationalityTexts();
    // Emitted even when nothing was stored.
    Q_EMIT nationalitySaved(player.id);
}

void PlayerDetailsTab::showNationalityTexts() {
    m_countries->hide();
    m_countries2->hide();
    m_nationality->show();
    m_nationality2->show();
    // A flag comes back only if it holds a picture, so a player without a second nationality keeps
    // that flag hidden.
    m_flag->setVisible(!m_flag->pixmap().isNull());
    m_flag2->setVisible(!m_flag2->pixmap().isNull());
    m_nationalityOpen = false;
    setEditing(m_nationalityButton, false);
}

void PlayerDetailsTab::toggleWagesEdit() {
    TPlayerClass* player = m_selected ? m_selected() : nullptr;
    if (!player)
        return;
    if (!m_wagesOpen) {
        // The first click loads the stored wages into the spin box and returns; the next click
        // stores them.
        m_wagesEdit->setValue(player->wages);
        m_wages->hide();
        m_wagesEdit->show();
        m_wagesOpen = true;
        setEditing(m_wagesButton, true);
        return;
    }
    const int wages = m_wagesEdit->value();
    try {
        // player->wages changes only when the database reports ResultCode::Ok.
        if (m_db.UpdatePlayerWages(player->id, wages) == ResultCode::Ok) {
            player->wages = wages;
            // The estimated wage is never below the wages.
            player->estimatedWage = player->EstimateWage();
        }
    } catch (const DbError&) {
        // Not stored: the player keeps the wages the database holds.
    }
    m_wagesEdit->hide();
    m_wages->show();
    m_wagesOpen = false;
    setEditing(m_wagesButton, false);
    // Emitted whether or not the wages were stored.
    Q_EMIT wagesSaved(player->id);
}

void PlayerDetailsTab::toggleShirtNumberEdit() {
    TPlayerClass* player = m_selected ? m_selected() : nullptr;
    if (!player)
        return;
    if (!m_shirtOpen) {
        // The first click opens the spin box at the current number; a player without a number
        // starts at 0.
        m_shirtNumberEdit->setValue(player->shirtNumber);
        m_shirtNumber->hide();
        m_shirtNumberEdit->show();
        m_shirtOpen = true;
        setEditing(m_shirtNumberButton, true);
        return;
    }
    const int number = m_shirtNumberEdit->value();
    try {
        // The player keeps his old number unless SetSquadNumber returns ResultCode::Ok.
        if (m_db.SetSquadNumber(player->id, number) == ResultCode::Ok)
            player->shirtNumber = number;
    } catch (const DbError&) {
        // Not stored: the list shows the numbers the database holds once it is loaded again.
    }
    m_shirtNumberEdit->hide();
    m_shirtNumber->show();
    m_shirtOpen = false;
    setEditing(m_shirtNumberButton, false);
    // Emitted whether or not the number was stored.
    Q_EMIT shirtNumberSaved(player->id);
}
