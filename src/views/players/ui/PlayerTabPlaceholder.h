#pragma once

#include <QWidget>

// A tab whose view comes later ("Training Prediction", "Match Stats", "Player Dismissals",
// "Batting Chart", "Bowling Chart"). It keeps the player handed to it, so that the view that
// replaces it receives the same hand-over.
class PlayerTabPlaceholder : public QWidget {
    Q_OBJECT
public:
    explicit PlayerTabPlaceholder(const QString& name, QWidget* parent = nullptr);

    int playerId() const { return m_playerId; }

public Q_SLOTS:
    // 0: no player.
    void setPlayer(int playerId) { m_playerId = playerId; }

private:
    int m_playerId = 0;
};
