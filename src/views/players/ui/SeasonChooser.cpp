/*
 * Lists the catch-all entry (data 0) and then the given seasons, each with its season as item
 * data, and forwards each index change as seasonChosen; refills run under a signal blocker, so
 * they report nothing.
 */
#include "views/players/ui/SeasonChooser.h"

#include <QSignalBlocker>

SeasonChooser::SeasonChooser(QWidget* parent) : QComboBox(parent) {
    setSeasons({});
    connect(this, &QComboBox::currentIndexChanged, this,
            [this] { Q_EMIT seasonChosen(chosenSeason()); });
}

void SeasonChooser::setSeasons(const std::vector<int>& seasons) {
    const QSignalBlocker quiet(this);
    clear();
    addItem(QStringLiteral("Current and Previous"), 0);
    for (int season : seasons)
        addItem(QString::number(season), season);
    setCurrentIndex(0);
}

int SeasonChooser::chosenSeason() const {
    // An empty combo (index -1) reads as 0, the catch-all value.
    return currentIndex() >= 0 ? currentData().toInt() : 0;
}
