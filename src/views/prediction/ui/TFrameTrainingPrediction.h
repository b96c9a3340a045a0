#pragma once

#include "model/PlayerModelSettings.h"
#include "model/TrainingPredictionInputs.h"

#include <QTimer>
#include <QWidget>

class Clock;
class PredictionLevelsBox;
class PredictionSeasonGrid;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class SettingsStore;
class TLRDB;

// The "Training Prediction" tab of the Players page: where the selected player's seven
// trainable skills will stand after a chosen number of weeks in chosen nets, how they develop to
// the end of this season and the four after it, and the wage they would command. Recalculates
// one second after the manager's last change of a choice.
class TFrameTrainingPrediction : public QWidget {
    Q_OBJECT
public:
    static constexpr int RecalculationDelayMs = 1000;
    static constexpr int MaxTrainingWeeks = 200;

    TFrameTrainingPrediction(TLRDB& db, SettingsStore& settings, const Clock& clock,
                             QWidget* parent = nullptr);

    // Start-up's load: hands over the last player again (none at start-up), with the settings
    // and season dates as they are now.
    void load();
    // Shows the inputs as the current values, sets the choices to their starting values and,
    // when there is a player (age above 0), predicts at once.
    void SetPlayer(const TrainingPredictionInputs& inputs);
    // Recalculates the estimated levels, the grid and the wages from the current choices, now.
    void Predict();

    const TrainingPredictionInputs& inputs() const { return m_inputs; }
    int playerId() const { return m_playerId; }
    QTimer& timer() { return m_timer; }

public Q_SLOTS:
    // The player selected in the squad list, 0 for none: his state is read from the database
    // (age, wages, the replay of his weekly rows, his newest nets, the weeks left) and shown.
    void setPlayerId(int playerId);

Q_SIGNALS:
    void predicted();

private:
    QWidget* buildChoices();
    QComboBox* addNetsChoice(class QFormLayout* form, const QString& caption, const QString& name,
                             int maxNets);
    PredictionChoices choices() const;
    SkillWages currentWages() const;
    void setStartingChoices();
    void choiceChanged();
    void timerFired();
    void showCurrent();

    TLRDB& m_db;
    SettingsStore& m_settings;
    const Clock& m_clock;
    PlayerModelSettings m_model;
    TrainingPredictionInputs m_inputs;
    int m_playerId = 0;
    // Set while the frame fills its own choices, which are not the manager's changes.
    bool m_filling = false;
    QTimer m_timer;

    QSpinBox* m_weeks = nullptr;
    PerNetArea<QComboBox*> m_nets{};
    QPushButton* m_clear = nullptr;
    QLabel* m_weeksLeft = nullptr;
    PredictionLevelsBox* m_current = nullptr;
    PredictionLevelsBox* m_estimated = nullptr;
    PredictionSeasonGrid* m_grid = nullptr;
};
