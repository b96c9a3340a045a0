/*
 * The bot-team update dialog. Its choice is one checkbox, whose state goes to
 * MatchChanges::SetBotTeam for every listed match.
 */
#include "views/matches/ui/TFormMatchBotUpdate.h"

#include "views/matches/MatchChanges.h"

#include <QCheckBox>

TFormMatchBotUpdate::TFormMatchBotUpdate(MatchChanges& changes, Prompts& prompts, QWidget* parent)
    : MatchUpdateDialog(changes, prompts, parent) {
    setObjectName(QStringLiteral("FormMatchBotUpdate"));
    m_bot = new QCheckBox(this);
    m_bot->setObjectName(QStringLiteral("CheckBoxBotTeam"));
    build(QStringLiteral("Set Match(s) to Bot games : "), m_bot);
    // This runs after build, because the gauge must exist. The dialog starts with no matches and a
    // 0-to-0 gauge.
    SetMatches({});
}

void TFormMatchBotUpdate::resetChoice() {
    m_bot->setChecked(false);
}

void TFormMatchBotUpdate::updateClicked() {
    // The state is read at the click and captured by value for the change.
    const bool bot = m_bot->isChecked();
    apply([this, bot](const QList<int>& matches, const std::function<void(int)>& progress) {
        return m_changes.SetBotTeam(matches, bot, progress);
    });
}
