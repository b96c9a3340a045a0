/*
 * A modal dialog that sets one match type on a list of matches. The combo box is filled from
 * MatchList's match type choices, with each choice's value kept as item data. SetMatches stores
 * the matches, clears the choice and sizes the gauge to their count. Update reads the chosen value
 * and passes MatchChanges::SetMatchType to MatchChangeFailure::run; that call's progress callback
 * moves the gauge, and the dialog is accepted once run returns.
 */
#include "views/ui/TFormMatchTypeUpdate.h"

#include "core/Prompts.h"
#include "views/MatchChanges.h"
#include "views/MatchList.h"
#include "views/ui/MatchChangeFailure.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TFormMatchTypeUpdate::TFormMatchTypeUpdate(MatchChanges& changes, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_changes(changes), m_prompts(prompts) {
    setObjectName(QStringLiteral("FormMatchTypeUpdate"));
    setWindowTitle(QStringLiteral("Update Match Type"));
    m_types = new QComboBox(this);
    m_types->setObjectName(QStringLiteral("ComboBoxMatchType"));
    for (const MatchList::Choice& choice : MatchList::matchTypeChoices())
        m_types->addItem(choice.text, choice.value);
    m_gauge = new QProgressBar(this);
    m_gauge->setObjectName(QStringLiteral("GaugeProgress"));
    auto* update = new QPushButton(QStringLiteral("Update"), this);
    update->setObjectName(QStringLiteral("ButtonUpdate"));
    update->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));

    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Set Match(s) to Match Type : "), this));
    choice->addWidget(m_types);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(update);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(m_gauge);
    layout->addLayout(buttons);

    connect(update, &QPushButton::clicked, this, &TFormMatchTypeUpdate::updateClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Starts with no matches, so the gauge range is 0 to 0 and no type is chosen until SetMatches
    // is called again.
    SetMatches({});
}

void TFormMatchTypeUpdate::SetMatches(const QList<int>& matches) {
    m_matches = matches;
    // Index -1 leaves the combo with no current item, which updateClicked takes as no type chosen.
    m_types->setCurrentIndex(-1);
    // The gauge counts matches done: with three matches the range is 0 to 3, and each progress
    // callback sets the count reached so far.
    m_gauge->setRange(0, int(matches.size()));
    m_gauge->setValue(0);
}

void TFormMatchTypeUpdate::updateClicked() {
    if (m_types->currentIndex() < 0) {
        m_prompts.information(QStringLiteral("Please select a Game Type"));
        return;
    }
    // The stored item data, not the combo index, is the type value passed on.
    const int type = m_types->currentData().toInt();
    // The outer lambda captures by reference and runs inside run's call; the inner callback
    // captures this so the gauge moves as each match is done.
    MatchChangeFailure::run(m_prompts, m_changes, [&] {
        return m_changes.SetMatchType(m_matches, type,
                                      [this](int done) { m_gauge->setValue(done); });
    });
    accept();
}
