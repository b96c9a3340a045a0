#pragma once

#include "views/common/PlayerFilterChoices.h"

#include <functional>

class QBoxLayout;
class QComboBox;
class QWidget;

// The combo boxes of the filter panels: each entry shows its text and carries its value.
class FilterChooser {
public:
    // Replaces the entries and stands on the first, without signalling a change.
    static void fill(QComboBox* combo, const PlayerFilterChoices::Entries& entries);
    // A chooser under its label, added to a filter panel and standing on "All"; `changed` runs
    // at every change of entry.
    static QComboBox* add(QWidget* owner, QBoxLayout* panel, const QString& name,
                          const QString& label, const std::function<void()>& changed);
    // The value of the current entry; 0 ("All") when there is none.
    static int value(const QComboBox* combo);
    // The text of the current entry when it is not the first, else empty (pitch kinds).
    static QString text(const QComboBox* combo);
};
