/*
 * Helpers for a filter combo box. fill reloads the entries with signals blocked and selects the
 * first one. value reads the current item's data, or 0 with no selection. text is empty while the
 * first entry or nothing is selected.
 */
#include "views/ui/FilterChooser.h"

#include <QComboBox>
#include <QSignalBlocker>

void FilterChooser::fill(QComboBox* combo, const PlayerFilterChoices::Entries& entries) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const PlayerFilterChoices::Entry& entry : entries)
        combo->addItem(entry.text, entry.value);
    combo->setCurrentIndex(0);
}

int FilterChooser::value(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

QString FilterChooser::text(const QComboBox* combo) {
    return combo->currentIndex() <= 0 ? QString() : combo->currentText();
}
