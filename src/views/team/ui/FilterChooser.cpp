/*
 * Helpers for the filter combo boxes: they fill a combo from PlayerFilterChoices entries, store
 * each entry's value as item data, and read the choice back as a value or as the pitch text.
 */
#include "views/team/ui/FilterChooser.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

void FilterChooser::fill(QComboBox* combo, const PlayerFilterChoices::Entries& entries) {
    // The blocker keeps clear, addItem and setCurrentIndex from emitting currentIndexChanged, so a
    // refill does not start a recalculation.
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const PlayerFilterChoices::Entry& entry : entries)
        combo->addItem(entry.text, entry.value);
    combo->setCurrentIndex(0);
}

QComboBox* FilterChooser::add(QWidget* owner, QBoxLayout* panel, const QString& name,
                              const QString& label, const std::function<void()>& changed) {
    auto* box = new QVBoxLayout;
    box->addWidget(new QLabel(label, owner));
    auto* combo = new QComboBox(owner);
    combo->setObjectName(name);
    fill(combo, {{QStringLiteral("All"), 0}});
    box->addWidget(combo);
    panel->addLayout(box);
    QObject::connect(combo, &QComboBox::currentIndexChanged, owner, changed);
    return combo;
}

int FilterChooser::value(const QComboBox* combo) {
    // An empty combo has index -1 and reads as 0.
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

QString FilterChooser::text(const QComboBox* combo) {
    // Index 0 is the "All" entry and gives an empty text, which means no pitch filter.
    return combo->currentIndex() <= 0 ? QString() : combo->currentText();
}
