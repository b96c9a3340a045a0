#pragma once

#include "model/AppSettings.h"
#include "views/common/ui/ColorButton.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <memory>

class DbConnection;
class Prompts;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class SettingsNavigator;
class SettingsStore;
class TLRDB;
class TrainingWeeksEditor;

// The settings dialog ("Longroom Settings"): every preference of the settings table on pages,
// chosen from a tree or a column of buttons, plus the training weeks editor. OK and Apply check
// the values and store them; the main window reacts through the flags and applied().
class TFormSettings : public QDialog {
    Q_OBJECT
public:
    enum Page {
        PageAppearance,
        PageDisplay,
        PageSeason,
        PageCaptain,
        PageMarkers,
        PageRatings,
        PageTraining,
        PageRecords,
        PageCharts,
        PageWindow,
        PageCount
    };

    // Asks for a theme file starting from the current name; empty when the user cancelled.
    using SkinFileChooser = std::function<QString(QWidget* parent, const QString& current)>;

    // The dialog works through the main window's data access object, so that its diagnostic
    // mode applies to the training weeks saved here.
    TFormSettings(SettingsStore& settings, TLRDB& db, Prompts& prompts, QWidget* parent = nullptr);
    // A dialog of its own over the connection, with a data access object of its own.
    TFormSettings(SettingsStore& settings, DbConnection& connection, Prompts& prompts,
                  QWidget* parent = nullptr);
    ~TFormSettings() override;

    // Fills every control from the settings, clears the training weeks and the flags. The main
    // window calls it before each showing.
    void loadControls();

    // Something was edited since loading or the last Apply.
    bool isChanged() const { return m_changed; }
    // A theme was previewed: after Cancel the main window applies the stored one again.
    bool themeTried() const { return m_themeTried; }
    // The innings or wickets needed for the records changed since loading.
    bool recordsSizesChanged() const { return m_recordsSizesChanged; }
    // The season number was edited since loading (even when set back to its old value).
    bool seasonChanged() const { return m_seasonChanged; }
    // The values as last loaded or stored.
    const AppSettings& values() const { return m_values; }
    int currentPage() const;

    void setSkinFileChooser(SkinFileChooser chooser) { m_skinFileChooser = std::move(chooser); }
    void setColorChooser(const ColorButton::Chooser& chooser);

public Q_SLOTS:
    // Cancel, Escape and closing the window: asks first when something was edited.
    void reject() override;

Q_SIGNALS:
    // Apply stored the values; the main window loads its settings again.
    void applied();

private:
    using Choices = QList<QPair<QString, int>>;

    TFormSettings(SettingsStore& settings, std::unique_ptr<TLRDB> ownDb, TLRDB* sharedDb,
                  Prompts& prompts, QWidget* parent);

    void buildPages();
    void buildAppearancePage();
    void buildDisplayPage();
    void buildSeasonPage();
    void buildCaptainPage();
    void buildMarkersPage();
    void buildRatingsPage();
    void buildTrainingPage();
    void buildRecordsPage();
    void buildChartsPage();
    void buildWindowPage();
    void buildButtons();
    QFormLayout* newPage(Page page, const QString& caption);

    QComboBox* addChoice(QFormLayout* form, SettingsKeys::Key key, const QString& label,
                         const Choices& choices);
    QSpinBox* addNumber(QFormLayout* form, SettingsKeys::Key key, const QString& label, int minimum,
                        int maximum);
    QCheckBox* addCheck(QFormLayout* form, SettingsKeys::Key key, const QString& label);
    ColorButton* addColor(QFormLayout* form, SettingsKeys::Key key, const QString& label);
    QLineEdit* addText(SettingsKeys::Key key);

    void showValues(const AppSettings& values);
    AppSettings collectValues() const;
    int choiceValue(SettingsKeys::Key key) const;
    QString skinFileName() const;

    void edited();
    void skinChosen();
    void chooseSkinFile();
    void seasonEdited(int season);
    void algorithmChosen();
    void updateEnabling();

    bool checkValues();
    bool refuse(Page page, QWidget* control, const QString& message);
    bool saveValues();
    void okClicked();
    void applyClicked();
    void markUnchanged();
    void showPage(int page);

    SettingsStore& m_store;
    Prompts& m_prompts;
    std::unique_ptr<TLRDB> m_ownDb; // only when the dialog was given a bare connection
    TLRDB& m_db;
    AppSettings m_values;

    SettingsNavigator* m_navigator = nullptr;
    QStackedWidget* m_pages = nullptr;
    QHash<SettingsKeys::Key, QComboBox*> m_choices;
    QHash<SettingsKeys::Key, QSpinBox*> m_numbers;
    QHash<SettingsKeys::Key, QCheckBox*> m_checks;
    QHash<SettingsKeys::Key, ColorButton*> m_colors;
    QHash<SettingsKeys::Key, QLineEdit*> m_texts;
    // Kept apart from the preferences: the address is checked and stored on its own.
    QLineEdit* m_serviceAddress = nullptr;
    // Kept apart from the preferences the pages read: only the tables' CSV export reads it.
    QCheckBox* m_csvByteOrderMark = nullptr;
    QList<QSpinBox*> m_weights;
    QPushButton* m_skinBrowse = nullptr;
    TrainingWeeksEditor* m_trainingWeeks = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
    SkinFileChooser m_skinFileChooser;

    bool m_loading = false;
    bool m_changed = false;
    bool m_themeTried = false;
    bool m_recordsSizesChanged = false;
    bool m_seasonChanged = false;
    // The season message of Apply is shown once per change.
    bool m_seasonMessageDue = false;
};
