#pragma once

#include <QDialog>

class QListWidget;
class TeamStatsColumns;

// The column chooser of the team player statistics: one ticked line per shown column. "Ok"
// marks the ticked columns shown and the others hidden; "Cancel" or closing changes nothing.
class TFormColumnselect : public QDialog {
    Q_OBJECT
public:
    explicit TFormColumnselect(QWidget* parent = nullptr);

    // Shows the columns' lines and waits for the user; true when "Ok" changed the table.
    bool choose(TeamStatsColumns& columns);

    QListWidget* list() const { return m_list; }

private:
    QListWidget* m_list = nullptr;
};
