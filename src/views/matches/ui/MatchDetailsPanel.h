#pragma once

#include <QGroupBox>

#include <array>

class MatchDisplay;
class QGridLayout;
class QLabel;
class QPushButton;

// The details of the match shown on the matches page: teams (the caption), date, pitch, ground,
// weather, toss, result, attendance, the match reporter's twelve ratings and the man of the
// match, and the "Edit Match Details" button.
class MatchDetailsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit MatchDetailsPanel(QWidget* parent = nullptr);

    void display(const MatchDisplay& match);
    QPushButton* editButton() const { return m_edit; }

private:
    QLabel* addLine(QGridLayout* grid, int row, const QString& caption, const QString& name);
    QWidget* buildAttendance();
    QWidget* buildReporter();

    QLabel* m_date = nullptr;
    QLabel* m_pitch = nullptr;
    QLabel* m_ground = nullptr;
    QLabel* m_weather = nullptr;
    QLabel* m_toss = nullptr;
    QLabel* m_result = nullptr;
    QGroupBox* m_attendance = nullptr;
    std::array<QLabel*, 4> m_places{};
    std::array<QLabel*, 12> m_ratings{};
    QLabel* m_manOfTheMatch = nullptr;
    QPushButton* m_edit = nullptr;
};
