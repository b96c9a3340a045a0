/*
 * Sets the type of the matches chosen in the matches list through the shared update dialog, with
 * one type list as its only choice. The dialog starts with no type chosen, and Update does nothing
 * until one is picked.
 */
#include "views/matches/ui/TFormMatchTypeUpdate.h"

#include "core/Prompts.h"
#include "views/matches/MatchChanges.h"
#include "views/matches/MatchList.h"

#include <QComboBox>

TFormMatchTypeUpdate::TFormMatchTypeUpdate(MatchChanges& changes, Prompts& prompts, QWidget* parent)
    : MatchUpdateDialog(changes, prompts, parent) {
    setObjectName(QStringLiteral("FormMatchTypeUpdate"));
    m_types = new QComboBox(this);
    m_types->setObjectName(QStringLiteral("ComboBoxMatchType"));
    for (const MatchList::Choice& choice : MatchList::matchTypeChoices())
        m_types->addItem(choice.text, choice.value);
    // The list is filled before build() is given it, so every match type is offered from the
    // start.
    build(QStringLiteral("Set Match(s) to Match Type : "), m_types);
    SetMatches({});
}

void TFormMatchTypeUpdate::resetChoice() {
    // An index of -1 shows no type at all, so the user has to make a fresh choice each time.
    m_types->setCurrentIndex(-1);
}

void TFormMatchTypeUpdate::updateClicked() {
    if (m_types->currentIndex() < 0) {
        m_prompts.information(QStringLiteral("Please select a Game Type"));
        return;
    }
    // The type is read now and captured by value, so the lambda does not depend on the combo box
    // later.
    const int type = m_types->currentData().toInt();
    apply([this, type](const QList<int>& matches, const std::function<void(int)>& progress) {
        return m_changes.SetMatchType(matches, type, progress);
    });
}
