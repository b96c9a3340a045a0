/*
 * A dialog that marks a list of matches as bot games or not. SetMatches stores the match ids,
 * unchecks the box, and sizes the progress bar to the number of matches. Update calls SetBotTeam
 * through MatchChangeFailure::run, which tells the user when the change could not be stored. The
 * progress callback moves the gauge as matches are done, and the dialog is then accepted.
 */
#include "views/ui/TFormMatchBotUpdate.h"

#include "views/MatchChanges.h"
#include "views/ui/MatchChangeFailure.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TFormMatchBotUpdate::TFormMatchBotUpdate(MatchChanges& changes, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_changes(changes), m_prompts(prompts) {
    setObjectName(QStringLiteral("FormMatchBotUpdate"));
    setWindowTitle(QStringLiteral("Update Match Type"));
    m_bot = new QCheckBox(this);
    m_bot->setObjectName(QStringLiteral("CheckBoxBotTeam"));
    m_gauge = new QProgressBar(this);
    m_gauge->setObjectName(QStringLiteral("GaugeProgress"));
    auto* update = new QPushButton(QStringLiteral("Update"), this);
    update->setObjectName(QStringLiteral("ButtonUpdate"));
    update->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));

    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Set Match(s) to Bot games : "), this));
    choice->addWidget(m_bot);
    choice->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(update);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(m_gauge);
    layout->addLayout(buttons);

    connect(update, &QPushButton::clicked, this, &TFormMatchBotUpdate::updateClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Starts with no matches, so the gauge range is 0 to 0 until SetMatches is called with real
    // ids.
    SetMatches({});
}

void TFormMatchBotUpdate::SetMatches(const QList<int>& matches) {
    m_matches = matches;
    m_bot->setChecked(false);
    // One step per match: with 4 matches the range is 0 to 4, and each done count from the
    // callback moves the bar.
    m_gauge->setRange(0, int(matches.size()));
    m_gauge->setValue(0);
}

void TFormMatchBotUpdate::updateClicked() {
    const bool bot = m_bot->isChecked();
    // The result of run is not used: the dialog is accepted whether or not the change was stored,
    // and run has already reported any failure.
    MatchChangeFailure::run(m_prompts, m_changes, [&] {
        return m_changes.SetBotTeam(m_matches, bot, [this](int done) { m_gauge->setValue(done); });
    });
    accept();
}
