#pragma once

#include "views/matches/MatchDetails.h"

#include <QDialog>

#include <array>

class Prompts;
class QComboBox;
class QLabel;
class QPushButton;
class TLRDB;

// Lets the user set what a scorecard does not give for one stored match: the pitch, the weather
// (of each of the three days of a first-class match), the man of the match and the match
// reporter's twelve ratings. The caller sets the match and shows the dialog; it fills itself
// anew each time it is shown, and afterwards Cancelled() says whether anything was saved.
class TFormMatchInformation : public QDialog {
    Q_OBJECT
public:
    TFormMatchInformation(TLRDB& db, Prompts& prompts, QWidget* parent = nullptr);

    void SetMatchID(int match) { m_matchId = match; }
    int MatchID() const { return m_matchId; }
    // False after Save; true after any other way of closing.
    bool Cancelled() const { return m_cancelled; }
    // Set by any change of a selection since the dialog was filled.
    bool Changed() const { return m_changed; }

    // Cancel, Escape and the window's close button: closing with unsaved changes asks first,
    // and No keeps the dialog open.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int Days = MatchDetails::Days;
    static constexpr int Ratings = MatchDetails::RatingCount;

    QWidget* buildMatchBox();
    QWidget* buildReporterBox();
    QComboBox* addList(const QString& name);
    // Reads the match and fills every list anew; a match that cannot be read leaves the
    // dialog empty with Save disabled.
    void fill();
    void fillLists(bool loaded);
    // A first-class match shows the weather of three days and no man of the match.
    void showFor(bool firstClass);
    void select(const MatchDetails::Choices& choices);
    MatchDetails::Choices selection() const;
    void markChanged() { m_changed = true; }
    void saveClicked();

    Prompts& m_prompts;
    MatchDetails m_details;
    int m_matchId = 0;
    bool m_cancelled = false;
    bool m_changed = false;

    QLabel* m_date = nullptr;
    QLabel* m_ground = nullptr;
    QComboBox* m_pitch = nullptr;
    std::array<QLabel*, Days> m_weatherLabels{};
    std::array<QComboBox*, Days> m_weather{};
    QLabel* m_motmLabel = nullptr;
    QComboBox* m_motm = nullptr;
    std::array<QComboBox*, Ratings> m_ratings{};
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
};
