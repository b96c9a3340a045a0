/*
 * Edits the application settings in one dialog: a navigator switches a stack of pages, and each
 * page is a form whose controls are filed by settings key in one of five maps (choices, numbers,
 * checks, colors, texts). loadControls reads an AppSettings from the store and pushes it into
 * every mapped control, with m_loading set so the controls' change signals do not count as edits.
 * collectValues walks the same maps back into a copy of the last loaded or saved values. Ok and
 * Apply run checkValues and then saveValues; the service address, the CSV byte-order mark and the
 * training weeks sit outside the maps and are stored separately.
 */
#include "shell/ui/TFormSettings.h"

#include "core/Prompts.h"
#include "service/ServiceAddress.h"
#include "storage/DbError.h"
#include "storage/SettingsStore.h"
#include "shell/ui/SettingsNavigator.h"
#include "shell/ui/SkinManager.h"
#include "shell/ui/TrainingWeeksEditor.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <optional>

using Key = SettingsKeys::Key;

namespace {

QList<QPair<QString, int>> indexed(const QStringList& texts) {
    QList<QPair<QString, int>> choices;
    for (int i = 0; i < texts.size(); ++i)
        choices.append({texts.at(i), i});
    return choices;
}

const QStringList kDisplayForms = {QStringLiteral("Numbers"), QStringLiteral("Text"),
                                   QStringLiteral("Numbers (Text)"),
                                   QStringLiteral("Text (Numbers)")};
const QStringList kChartForms = {QStringLiteral("3D"), QStringLiteral("2D")};

QString withoutTrailingBlanks(QString text) {
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

// Uses the caller's data access: ownDb stays empty, so m_db refers to db.
TFormSettings::TFormSettings(SettingsStore& settings, TLRDB& db, Prompts& prompts, QWidget* parent)
    : TFormSettings(settings, nullptr, &db, prompts, parent) {}

// Builds a data access of its own over the connection; the dialog owns it for its lifetime.
TFormSettings::TFormSettings(SettingsStore& settings, DbConnection& connection, Prompts& prompts,
                             QWidget* parent)
    : TFormSettings(settings, std::make_unique<TLRDB>(connection, prompts), nullptr, prompts,
                    parent) {}

// Only one source is used: the owned data access when present, otherwise sharedDb, which must then
// be non-null.
TFormSettings::TFormSettings(SettingsStore& settings, std::unique_ptr<TLRDB> ownDb,
                             TLRDB* sharedDb, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_store(settings), m_prompts(prompts), m_ownDb(std::move(ownDb)),
      m_db(m_ownDb ? *m_ownDb : *sharedDb) {
    setObjectName(QStringLiteral("FormSettings"));
    setWindowTitle(QStringLiteral("Longroom Settings"));
    // The default theme-file chooser opens at the current name. An empty result means the user
    // chose nothing, and chooseSkinFile then leaves the field alone.
    m_skinFileChooser = [](QWidget* owner, const QString& current) {
        return QFileDialog::getOpenFileName(owner, QStringLiteral("Theme File"), current,
                                            QStringLiteral("Theme files (*.ini *.skn)"));
    };

    m_navigator = new SettingsNavigator;
    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("SettingsPages"));
    // Pages come before the buttons, and loadControls comes last, because showValues,
    // updateEnabling and markUnchanged use the controls and m_apply made by these builders.
    buildPages();
    buildButtons();
    // Works because newPage adds each page and its caption at the same position, so a navigator
    // index is also a stack index.
    connect(m_navigator, &SettingsNavigator::pageChosen, m_pages, &QStackedWidget::setCurrentIndex);
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_apply);
    resize(760, 560);
    loadControls();
}

TFormSettings::~TFormSettings() = default;

// ---- Building ------------------------------------------------------------------------------

void TFormSettings::buildPages() {
    // The build order fixes each page's stack index; showPage and refuse pass Page values as
    // indexes, so this order must match the Page enum.
    buildAppearancePage();
    buildDisplayPage();
    buildSeasonPage();
    buildCaptainPage();
    buildMarkersPage();
    buildRatingsPage();
    buildTrainingPage();
    buildRecordsPage();
    buildChartsPage();
    buildWindowPage();
}

// Adds one page to the stack and its caption to the navigator at the same position. It returns the
// form that takes the page's rows, which sits above a stretch that keeps the rows at the top.
QFormLayout* TFormSettings::newPage(Page page, const QString& caption) {
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("SettingsPage%1").arg(int(page)));
    auto* outer = new QVBoxLayout(widget);
    auto* title = new QLabel(caption);
    QFont font = title->font();
    font.setBold(true);
    // The title is 1.2 times the default size; for example, 10 pt becomes 12 pt.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    title->setFont(font);
    outer->addWidget(title);
    auto* form = new QFormLayout;
    // Lists keep their natural width; only text fields take the spare room.
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    outer->addLayout(form);
    outer->addStretch();
    m_pages->addWidget(widget);
    m_navigator->addPage(caption);
    return form;
}

void TFormSettings::buildAppearancePage() {
    QFormLayout* form = newPage(PageAppearance, QStringLiteral("Appearance"));
    // Built-in themes carry ids 1 to SkinManager::BuiltInCount. "External Skin" carries 0, which
    // updateEnabling and checkValues read as "use the theme file".
    Choices themes;
    for (int id = 1; id <= SkinManager::BuiltInCount; ++id)
        themes.append({SkinManager::skinName(id), id});
    themes.append({QStringLiteral("External Skin"), 0});
    QComboBox* skin = addChoice(form, SettingsKeys::SkinID, QStringLiteral("&Theme:"), themes);
    connect(skin, &QComboBox::currentIndexChanged, this, &TFormSettings::skinChosen);

    // addText adds no row of its own; the field shares this row with the Browse button, and the
    // label's buddy lets the mnemonic focus the field.
    QLineEdit* file = addText(SettingsKeys::CustomSkin);
    m_skinBrowse = new QPushButton(QStringLiteral("&Browse..."));
    m_skinBrowse->setObjectName(QStringLiteral("CustomSkinBrowse"));
    connect(m_skinBrowse, &QPushButton::clicked, this, &TFormSettings::chooseSkinFile);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file, 1);
    fileRow->addWidget(m_skinBrowse);
    auto* fileLabel = new QLabel(QStringLiteral("Theme &file:"));
    fileLabel->setBuddy(file);
    form->addRow(fileLabel, fileRow);

    addColor(form, SettingsKeys::IncreaseColor, QStringLiteral("&Increase color:"));
    addColor(form, SettingsKeys::DecreaseColor, QStringLiteral("&Decrease color:"));
    addChoice(form, SettingsKeys::Highlight, QStringLiteral("&Highlight changes by:"),
              indexed({QStringLiteral("Background"), QStringLiteral("Text")}));
}

void TFormSettings::buildDisplayPage() {
    QFormLayout* form = newPage(PageDisplay, QStringLiteral("Display"));
    addChoice(form, SettingsKeys::Data_Display, QStringLiteral("&Squad list values:"),
              indexed(kDisplayForms));
    addChoice(form, SettingsKeys::Details_Display, QStringLiteral("&Player detail values:"),
              indexed(kDisplayForms));
    addChoice(form, SettingsKeys::Sort_Player, QStringLiteral("Sort player &names by:"),
              indexed({QStringLiteral("First Name "), QStringLiteral("Surname")}));
    addChoice(form, SettingsKeys::Training_Perc_Display, QStringLiteral("&Training progress:"),
              indexed({QStringLiteral("Completed (0 -100)"), QStringLiteral("Remaining (100 - 0)")}));
}

void TFormSettings::buildSeasonPage() {
    QFormLayout* form = newPage(PageSeason, QStringLiteral("Season"));
    // The range starts at 1, but showValues lowers the minimum to 0 while no season has been set.
    QSpinBox* season = addNumber(form, SettingsKeys::SeasonNumber, QStringLiteral("&Season number:"),
                                 1, 9999);
    connect(season, &QSpinBox::valueChanged, this, &TFormSettings::seasonEdited);
    // The frequency and the address side by side, with what is sent: the service is off until
    // the user names one.
    auto* service = new QGroupBox(QStringLiteral("Message service"));
    auto* serviceForm = new QFormLayout(service);
    serviceForm->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    addChoice(serviceForm, SettingsKeys::Updates, QStringLiteral("Check for &messages:"),
              indexed({QStringLiteral("On Start"), QStringLiteral("Once per Day"),
                       QStringLiteral("Once per Week"), QStringLiteral("Once per Month"),
                       QStringLiteral("Never")}));
    // Not in the maps: loadControls reads it with its own fallback, and saveValues stores it
    // trimmed.
    m_serviceAddress = new QLineEdit;
    m_serviceAddress->setObjectName(SettingsKeys::name(SettingsKeys::ServiceAddress));
    m_serviceAddress->setPlaceholderText(QStringLiteral("https://..."));
    connect(m_serviceAddress, &QLineEdit::textChanged, this, &TFormSettings::edited);
    serviceForm->addRow(QStringLiteral("Service a&ddress:"), m_serviceAddress);
    auto* sent = new QLabel(QStringLiteral(
        "When an address is set, Longroom sends it your team's number and name, your manager's "
        "name, its version and the time of the last check, and receives messages and the "
        "current version. With no address, or with \"Never\", nothing is sent."));
    sent->setObjectName(QStringLiteral("ServiceAddressNote"));
    sent->setWordWrap(true);
    serviceForm->addRow(sent);
    form->addRow(service);
}

void TFormSettings::buildCaptainPage() {
    QFormLayout* form = newPage(PageCaptain, QStringLiteral("Captain"));
    form->addRow(new QLabel(QStringLiteral("Weights used when choosing a captain (0 to 100):")));
    addNumber(form, SettingsKeys::Captain_Leadership, QStringLiteral("&Leadership:"), 0, 100);
    addNumber(form, SettingsKeys::Captain_Experience, QStringLiteral("&Experience:"), 0, 100);
    addNumber(form, SettingsKeys::Captain_Age, QStringLiteral("A&ge:"), 0, 100);
}

void TFormSettings::buildMarkersPage() {
    QFormLayout* form = newPage(PageMarkers, QStringLiteral("Markers"));
    // Each marker has a name key and a color key. Putting the color buttons in m_colors lets
    // showValues, collectValues and setColorChooser treat them like the other colors.
    for (int i = 0; i < MarkerList::Count; ++i) {
        QLineEdit* name = addText(SettingsKeys::markerNameKey(i));
        name->setMaxLength(250);
        auto* color = new ColorButton(QStringLiteral("Color"));
        const Key colorKey = SettingsKeys::markerColorKey(i);
        color->setObjectName(SettingsKeys::name(colorKey));
        color->setAccessibleName(QStringLiteral("Marker %1 color").arg(i + 1));
        connect(color, &ColorButton::colorChosen, this, &TFormSettings::edited);
        m_colors.insert(colorKey, color);
        auto* row = new QHBoxLayout;
        row->addWidget(name, 1);
        row->addWidget(color);
        auto* label = new QLabel(QStringLiteral("Marker &%1:").arg(i + 1));
        label->setBuddy(name);
        form->addRow(label, row);
    }
}

void TFormSettings::buildRatingsPage() {
    QFormLayout* form = newPage(PageRatings, QStringLiteral("Ratings"));
    // The item data holds the stored algorithm numbers (4, 2, 1), not list positions; choiceValue
    // and updateEnabling compare against these numbers.
    QComboBox* algorithm = addChoice(form, SettingsKeys::skill_type, QStringLiteral("&Rating algorithm:"),
                                     {{QStringLiteral("Reporters Summary"), 4},
                                      {QStringLiteral("Tarks Algo"), 2},
                                      {QStringLiteral("Simple Algo"), 1}});
    connect(algorithm, &QComboBox::currentIndexChanged, this, &TFormSettings::algorithmChosen);
    const QStringList labels = {QStringLiteral("&Primary skills %:"), QStringLiteral("Secondary s&kills %:"),
                                QStringLiteral("S&tamina %:"),       QStringLiteral("&Form %:"),
                                QStringLiteral("E&xperience %:"),    QStringLiteral("F&itness %:")};
    // labels.at(i) needs RatingWeightCount to be at most six. m_weights keeps the boxes in key
    // order, which algorithmChosen relies on when it fills the default weights.
    for (int i = 0; i < SettingsKeys::RatingWeightCount; ++i)
        m_weights.append(addNumber(form, SettingsKeys::ratingWeightKeys()[i], labels.at(i), 0, 100));
}

void TFormSettings::buildTrainingPage() {
    QFormLayout* form = newPage(PageTraining, QStringLiteral("Training"));
    QComboBox* overflow = addChoice(form, SettingsKeys::TrainingOverflow,
                                    QStringLiteral("Progress &beyond a level:"),
                                    indexed({QStringLiteral("Do Nothing"), QStringLiteral("Reset to 0%"),
                                             QStringLiteral("Set Maximum 10%"),
                                             QStringLiteral("Set Maximum 20%"),
                                             QStringLiteral("Select Maximum")}));
    // Only index 4, "Select Maximum", enables the maximum box.
    connect(overflow, &QComboBox::currentIndexChanged, this, &TFormSettings::updateEnabling);
    addNumber(form, SettingsKeys::TrainingOverflowMax, QStringLiteral("&Maximum %:"), 0, 100);

    // Uses m_db, so the data access must be bound before buildPages runs.
    m_trainingWeeks = new TrainingWeeksEditor(m_db, m_prompts);
    m_trainingWeeks->setObjectName(QStringLiteral("TrainingWeeksEditor"));
    connect(m_trainingWeeks, &TrainingWeeksEditor::edited, this, &TFormSettings::edited);
    auto* group = new QGroupBox(QStringLiteral("Training weeks"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_trainingWeeks);
    form->addRow(group);
}

void TFormSettings::buildRecordsPage() {
    QFormLayout* form = newPage(PageRecords, QStringLiteral("Records"));
    // Both boxes also mark the dialog edited through addNumber. The extra flag records only user
    // changes to the record sizes, never values set while loading.
    for (Key key : {SettingsKeys::RecordsNumInnings, SettingsKeys::RecordsNumWickets}) {
        const QString label = key == SettingsKeys::RecordsNumInnings
                                  ? QStringLiteral("&Innings for the batting records:")
                                  : QStringLiteral("&Wickets for the bowling records:");
        QSpinBox* number = addNumber(form, key, label, 0, 9999);
        connect(number, &QSpinBox::valueChanged, this, [this] {
            if (!m_loading)
                m_recordsSizesChanged = true;
        });
    }
}

void TFormSettings::buildChartsPage() {
    QFormLayout* form = newPage(PageCharts, QStringLiteral("Charts"));
    addChoice(form, SettingsKeys::Batting_Graph, QStringLiteral("&Batting chart colors:"),
              indexed({QStringLiteral("Normal"), QStringLiteral("Dismissal"),
                       QStringLiteral("50s and 100s")}));
    const QStringList labels = {
        QStringLiteral("&Weekly changes:"), QStringLiteral("Player &dismissals:"),
        QStringLiteral("Batting c&hart:"),  QStringLiteral("Bowling cha&rt:"),
        QStringLiteral("&Ground info:"),    QStringLiteral("&Morale:"),
        QStringLiteral("&Last 5 one-day:"), QStringLiteral("M&embers:"),
        QStringLiteral("Ra&nking:")};
    // Requires the nine chart keys from GraphWeeklyChanges to GraphRanking to be consecutive. For
    // example, GraphWeeklyChanges + 2 takes the label "Batting c&hart:".
    for (int key = SettingsKeys::GraphWeeklyChanges; key <= SettingsKeys::GraphRanking; ++key)
        addChoice(form, Key(key), labels.at(key - SettingsKeys::GraphWeeklyChanges), indexed(kChartForms));
}

void TFormSettings::buildWindowPage() {
    QFormLayout* form = newPage(PageWindow, QStringLiteral("Window"));
    addChoice(form, SettingsKeys::AppPosition, QStringLiteral("&Position at start:"),
              indexed({QStringLiteral("Centre of Desktop"), QStringLiteral("Left of Desktop"),
                       QStringLiteral("Right of Desktop"), QStringLiteral("Top of Desktop"),
                       QStringLiteral("Bottom of Desktop"), QStringLiteral("Last Position on close")}));
    addCheck(form, SettingsKeys::ScreenSnap, QStringLiteral("Snap to the screen &edges"));
    addCheck(form, SettingsKeys::AppSize, QStringLiteral("Remember the window si&ze on exit"));
    addCheck(form, SettingsKeys::PlayerSort,
             QStringLiteral("Remember the squad &list's sort order on exit"));
    addCheck(form, SettingsKeys::LoadAll, QStringLiteral("Load all &views at start"));
    // Kept outside m_checks; loadControls and saveValues handle it on their own.
    m_csvByteOrderMark = new QCheckBox(
        QStringLiteral("Begin CSV exports with a &byte-order mark (for spreadsheets that need one)"));
    m_csvByteOrderMark->setObjectName(SettingsKeys::name(SettingsKeys::CsvByteOrderMark));
    connect(m_csvByteOrderMark, &QCheckBox::toggled, this, &TFormSettings::edited);
    form->addRow(m_csvByteOrderMark);
    QComboBox* navigation = addChoice(form, SettingsKeys::ButtonsMenu,
                                      QStringLiteral("Settings &navigation:"),
                                      indexed({QStringLiteral("Tree"), QStringLiteral("Buttons")}));
    // Switches the navigator as soon as the list changes. Index 1 means buttons.
    connect(navigation, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_navigator->setButtonsMode(index == 1); });
}

void TFormSettings::buildButtons() {
    m_ok = new QPushButton(QStringLiteral("&Ok"));
    m_ok->setObjectName(QStringLiteral("bsSkinButtonOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"));
    m_cancel->setObjectName(QStringLiteral("bsSkinButtonCancel"));
    m_apply = new QPushButton(QStringLiteral("&Apply"));
    m_apply->setObjectName(QStringLiteral("bsSkinButtonApply"));
    connect(m_ok, &QPushButton::clicked, this, &TFormSettings::okClicked);
    // reject is overridden, so Cancel first asks for confirmation when there are unsaved edits.
    connect(m_cancel, &QPushButton::clicked, this, &TFormSettings::reject);
    connect(m_apply, &QPushButton::clicked, this, &TFormSettings::applyClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    auto* body = new QHBoxLayout;
    m_navigator->setFixedWidth(150);
    body->addWidget(m_navigator);
    body->addWidget(m_pages, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
}

// Every helper names its control after the settings key and files it in the key's map; here each
// item's data is the value that gets stored.
QComboBox* TFormSettings::addChoice(QFormLayout* form, Key key, const QString& label,
                                    const Choices& choices) {
    auto* combo = new QComboBox;
    combo->setObjectName(SettingsKeys::name(key));
    for (const auto& [text, value] : choices)
        combo->addItem(text, value);
    connect(combo, &QComboBox::currentIndexChanged, this, &TFormSettings::edited);
    form->addRow(label, combo);
    m_choices.insert(key, combo);
    return combo;
}

QSpinBox* TFormSettings::addNumber(QFormLayout* form, Key key, const QString& label, int minimum,
                                   int maximum) {
    auto* spin = new QSpinBox;
    spin->setObjectName(SettingsKeys::name(key));
    spin->setRange(minimum, maximum);
    connect(spin, &QSpinBox::valueChanged, this, &TFormSettings::edited);
    form->addRow(label, spin);
    m_numbers.insert(key, spin);
    return spin;
}

QCheckBox* TFormSettings::addCheck(QFormLayout* form, Key key, const QString& label) {
    auto* check = new QCheckBox(label);
    check->setObjectName(SettingsKeys::name(key));
    connect(check, &QCheckBox::toggled, this, &TFormSettings::edited);
    form->addRow(check);
    m_checks.insert(key, check);
    return check;
}

ColorButton* TFormSettings::addColor(QFormLayout* form, Key key, const QString& label) {
    auto* button = new ColorButton(QStringLiteral("Choose..."));
    button->setObjectName(SettingsKeys::name(key));
    connect(button, &ColorButton::colorChosen, this, &TFormSettings::edited);
    form->addRow(label, button);
    m_colors.insert(key, button);
    return button;
}

// Makes the field without adding a row; the caller places it.
QLineEdit* TFormSettings::addText(Key key) {
    auto* edit = new QLineEdit;
    edit->setObjectName(SettingsKeys::name(key));
    connect(edit, &QLineEdit::textChanged, this, &TFormSettings::edited);
    m_texts.insert(key, edit);
    return edit;
}

// Reaches every color button, including the marker colors, so it must be called after
// construction.
void TFormSettings::setColorChooser(const ColorButton::Chooser& chooser) {
    for (ColorButton* button : std::as_const(m_colors))
        button->setChooser(chooser);
}

// ---- Values and controls -------------------------------------------------------------------

void TFormSettings::loadControls() {
    AppSettings values;
    // A database that cannot be read leaves the defaults on show.
    values.loadForEditing(m_store);
    // Kept as the base for collectValues and as the fallback for choiceValue.
    m_values = values;
    m_loading = true;
    showValues(values);
    m_trainingWeeks->reset();
    // A failed read of either separately stored value shows an empty address or an unchecked box
    // instead of ending the load.
    try {
        m_serviceAddress->setText(m_store.text(SettingsKeys::ServiceAddress));
    } catch (const DbError&) {
        m_serviceAddress->clear();
    }
    try {
        m_csvByteOrderMark->setChecked(m_store.boolean(SettingsKeys::CsvByteOrderMark));
    } catch (const DbError&) {
        m_csvByteOrderMark->setChecked(false);
    }
    // The flags are cleared only after every value is set, because setting values fires the edit
    // signals. markUnchanged then disables Apply.
    m_loading = false;
    m_themeTried = false;
    m_recordsSizesChanged = false;
    m_seasonChanged = false;
    m_seasonMessageDue = false;
    markUnchanged();
    showPage(PageAppearance);
}

void TFormSettings::showValues(const AppSettings& values) {
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it)
        it.value()->setCurrentIndex(it.value()->findData(values.integer(it.key())));
    for (auto it = m_numbers.cbegin(); it != m_numbers.cend(); ++it) {
        // A season that was never set shows as 0 until the user sets one; it cannot be
        // stepped back below 1 afterwards.
        if (it.key() == SettingsKeys::SeasonNumber)
            it.value()->setMinimum(values.SeasonNumber < 1 ? 0 : 1);
        it.value()->setValue(values.integer(it.key()));
    }
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it)
        it.value()->setChecked(values.boolean(it.key()));
    for (auto it = m_colors.cbegin(); it != m_colors.cend(); ++it)
        it.value()->setWindowsColor(values.integer(it.key()));
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it)
        it.value()->setText(values.text(it.key()));
    // Set directly, because the navigation list fires no change signal when its index is already
    // correct.
    m_navigator->setButtonsMode(values.ButtonsMenu == 1);
    // Likewise, the skin, algorithm and overflow handlers may not have fired, so the enabled
    // states are worked out here.
    updateEnabling();
}

AppSettings TFormSettings::collectValues() const {
    // Starting from m_values keeps every key that has no control, and every choice left blank, at
    // its loaded value.
    AppSettings values = m_values;
    // A stored value the list does not offer stays as it was.
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it) {
        if (it.value()->currentIndex() >= 0)
            values.setInteger(it.key(), it.value()->currentData().toInt());
    }
    for (auto it = m_numbers.cbegin(); it != m_numbers.cend(); ++it)
        values.setInteger(it.key(), it.value()->value());
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it)
        values.setBoolean(it.key(), it.value()->isChecked());
    for (auto it = m_colors.cbegin(); it != m_colors.cend(); ++it)
        values.setInteger(it.key(), it.value()->windowsColor());
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it)
        values.setText(it.key(), it.value()->text());
    // Replaces the raw field text with the version trimmed at the end; for example, "dark.ini  "
    // is stored as "dark.ini".
    values.CustomSkin = skinFileName();
    return values;
}

// Precondition: key must have been added through addChoice, because the map lookup is used without
// a null check.
int TFormSettings::choiceValue(Key key) const {
    const QComboBox* combo = m_choices.value(key);
    return combo->currentIndex() >= 0 ? combo->currentData().toInt() : m_values.integer(key);
}

// Only trailing blanks are dropped; leading ones stay.
QString TFormSettings::skinFileName() const {
    return withoutTrailingBlanks(m_texts.value(SettingsKeys::CustomSkin)->text());
}

// ---- Reactions to edits --------------------------------------------------------------------

void TFormSettings::edited() {
    if (m_loading)
        return;
    m_changed = true;
    m_apply->setEnabled(true);
}

// Enabling follows the list even while loading. Only built-in themes (1 or more) are previewed;
// External waits for a file. m_themeTried is set only when ApplySkin reports success.
void TFormSettings::skinChosen() {
    updateEnabling();
    if (m_loading)
        return;
    const int skin = choiceValue(SettingsKeys::SkinID);
    if (skin >= 1 && SkinManager::ApplySkin(skin, QString()))
        m_themeTried = true;
}

void TFormSettings::chooseSkinFile() {
    QLineEdit* edit = m_texts.value(SettingsKeys::CustomSkin);
    const QString file = m_skinFileChooser(this, skinFileName());
    if (file.isEmpty())
        return;
    edit->setText(file);
    // A previewed file changes the look as much as a built-in theme does; Cancel must be able
    // to undo it.
    if (SkinManager::ApplySkin(0, file))
        m_themeTried = true;
}

// Raising the minimum once a real season is entered stops the value stepping back to 0. For
// example, 0 then 3 sets the minimum to 1. The message flag is cleared only by Apply.
void TFormSettings::seasonEdited(int season) {
    if (m_loading)
        return;
    m_seasonChanged = true;
    m_seasonMessageDue = true;
    if (season >= 1)
        m_numbers.value(SettingsKeys::SeasonNumber)->setMinimum(1);
}

void TFormSettings::algorithmChosen() {
    // During loading the stored weights must survive, so only the enabled states are updated.
    if (m_loading) {
        updateEnabling();
        return;
    }
    const std::optional<SettingsKeys::RatingWeights> weights =
        SettingsKeys::ratingWeightDefaults(choiceValue(SettingsKeys::skill_type));
    // An algorithm with no default weights keeps the weights already shown.
    if (weights) {
        for (int i = 0; i < SettingsKeys::RatingWeightCount; ++i)
            m_weights.at(i)->setValue((*weights)[i]);
    }
    updateEnabling();
}

void TFormSettings::updateEnabling() {
    const bool external = choiceValue(SettingsKeys::SkinID) == 0;
    m_texts.value(SettingsKeys::CustomSkin)->setEnabled(external);
    m_skinBrowse->setEnabled(external);
    // "Reporters Summary" weighs everything fully; its weights are not edited.
    const bool weighted = choiceValue(SettingsKeys::skill_type) != 4;
    for (QSpinBox* weight : std::as_const(m_weights))
        weight->setEnabled(weighted);
    m_numbers.value(SettingsKeys::TrainingOverflowMax)
        ->setEnabled(choiceValue(SettingsKeys::TrainingOverflow) == 4);
}

// ---- Check, store and close ----------------------------------------------------------------

bool TFormSettings::checkValues() {
    if (choiceValue(SettingsKeys::SkinID) == 0) {
        QLineEdit* file = m_texts.value(SettingsKeys::CustomSkin);
        if (skinFileName().isEmpty())
            return refuse(PageAppearance, file, QStringLiteral("No Skin File Name has been entered"));
        if (!QFileInfo(skinFileName()).isFile())
            return refuse(PageAppearance, file, QStringLiteral("The Skin File specified does not exist"));
    }
    ColorButton* increase = m_colors.value(SettingsKeys::IncreaseColor);
    if (increase->windowsColor() == m_colors.value(SettingsKeys::DecreaseColor)->windowsColor())
        return refuse(PageAppearance, increase,
                      QStringLiteral("The Increase and Decrease Colors can not be the same"));
    QSpinBox* season = m_numbers.value(SettingsKeys::SeasonNumber);
    if (season->value() < 1)
        return refuse(PageSeason, season, QStringLiteral("The Season Number can not be 0"));
    const QString address = m_serviceAddress->text().trimmed();
    if (!address.isEmpty() && !ServiceAddress::isWebAddress(address))
        return refuse(PageSeason, m_serviceAddress,
                      QStringLiteral("The message service address must be an http:// or https:// address"));
    return true;
}

// The page is shown before the message and the focus, so the control being faulted is visible.
bool TFormSettings::refuse(Page page, QWidget* control, const QString& message) {
    showPage(page);
    m_prompts.error(message);
    control->setFocus();
    return false;
}

bool TFormSettings::saveValues() {
    const AppSettings values = collectValues();
    // A failed store returns false with no message of its own. m_values is updated straight after
    // the main save, so later failures leave it matching what was stored.
    if (values.save(m_store) != ResultCode::Ok)
        return false;
    m_values = values;
    if (m_store.setText(SettingsKeys::ServiceAddress, m_serviceAddress->text().trimmed()) !=
        ResultCode::Ok)
        return false;
    if (m_store.setBoolean(SettingsKeys::CsvByteOrderMark, m_csvByteOrderMark->isChecked()) !=
        ResultCode::Ok)
        return false;
    // The training weeks editor returns an empty string on success and otherwise a reason, which
    // is shown on the Training page.
    const QString weeksFailure = m_trainingWeeks->save();
    if (!weeksFailure.isEmpty())
        return refuse(PageTraining, m_trainingWeeks,
                      QStringLiteral("The training weeks were not saved: %1").arg(weeksFailure));
    return true;
}

// Ok does not show the season reminder; only Apply does.
void TFormSettings::okClicked() {
    if (!checkValues() || !saveValues())
        return;
    markUnchanged();
    accept();
}

// Unlike Ok, the dialog stays open. applied is emitted only after a successful save.
void TFormSettings::applyClicked() {
    if (!checkValues() || !saveValues())
        return;
    if (m_seasonMessageDue) {
        m_prompts.error(QStringLiteral(
            "The Season Number has changed.\n\rDon't forget to Import your Pavilion for this new season"));
        m_seasonMessageDue = false;
    }
    markUnchanged();
    Q_EMIT applied();
}

void TFormSettings::reject() {
    // Asks only when there are unsaved edits; answering Cancel keeps the dialog open.
    if (m_changed &&
        !m_prompts.confirm(QStringLiteral("Are you sure that you wish to cancel your changes?"),
                           PromptButtons::OkCancel))
        return;
    QDialog::reject();
}

void TFormSettings::markUnchanged() {
    m_changed = false;
    m_apply->setEnabled(false);
}

// Moves the navigator and the stack together so they stay in step.
void TFormSettings::showPage(int page) {
    m_navigator->setCurrentPage(page);
    m_pages->setCurrentIndex(page);
}

int TFormSettings::currentPage() const {
    return m_pages->currentIndex();
}
