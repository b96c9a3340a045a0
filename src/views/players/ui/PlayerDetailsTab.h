#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class TLRDB;
class TPlayerClass;
struct PlayerDetailsData;

// The "Details" tab: the selected player's texts and twelve gauges, and three edits that each
// work in two steps (the first press shows an editor in place of the value, the second stores
// it): nationality, wages and shirt number. The edits act on the player selected in the squad
// list at the moment of the press and do nothing when none is.
class PlayerDetailsTab : public QWidget {
    Q_OBJECT
public:
    using PlayerSource = std::function<TPlayerClass*()>;

    explicit PlayerDetailsTab(TLRDB& db, QWidget* parent = nullptr);

    void setPlayerSource(PlayerSource source) { m_selected = std::move(source); }
    // Empties every text and gauge, ends the edit steps and disables the edits.
    void clear();
    void showDetails(const PlayerDetailsData& details);

    bool nationalityEditOpen() const { return m_nationalityOpen; }
    bool wagesEditOpen() const { return m_wagesOpen; }
    bool shirtNumberEditOpen() const { return m_shirtOpen; }

public Q_SLOTS:
    void toggleNationalityEdit();
    void toggleWagesEdit();
    void toggleShirtNumberEdit();

Q_SIGNALS:
    void nationalitySaved(int playerId);
    void wagesSaved(int playerId);
    void shirtNumberSaved(int playerId);

private:
    QLabel* addText(QGridLayout* grid, int row, const QString& caption, const QString& name);
    QPushButton* addEditButton(QGridLayout* grid, int row, const QString& name);
    void createGauges(QGridLayout* grid);
    void setEditing(QPushButton* button, bool editing);
    void openNationalityEdit(const TPlayerClass& player);
    void saveNationality(TPlayerClass& player);
    void showNationalityTexts();

    TLRDB& m_db;
    PlayerSource m_selected;
    bool m_nationalityOpen = false;
    bool m_wagesOpen = false;
    bool m_shirtOpen = false;

    QLabel* m_name = nullptr;
    QLabel* m_batsman = nullptr;
    QLabel* m_bowler = nullptr;
    QLabel* m_batAggression = nullptr;
    QLabel* m_bowlAggression = nullptr;
    QLabel* m_nationality = nullptr;
    QLabel* m_nationality2 = nullptr;
    QLabel* m_flag = nullptr;
    QLabel* m_flag2 = nullptr;
    QComboBox* m_countries = nullptr;
    QComboBox* m_countries2 = nullptr;
    QLabel* m_age = nullptr;
    QLabel* m_rating = nullptr;
    QLabel* m_wages = nullptr;
    QSpinBox* m_wagesEdit = nullptr;
    QLabel* m_estimatedWages = nullptr;
    QLabel* m_shirtNumber = nullptr;
    QSpinBox* m_shirtNumberEdit = nullptr;
    QLabel* m_preference = nullptr;
    QLabel* m_trait = nullptr;
    QPushButton* m_nationalityButton = nullptr;
    QPushButton* m_wagesButton = nullptr;
    QPushButton* m_shirtNumberButton = nullptr;
    std::array<QProgressBar*, 12> m_gauges{};
};
