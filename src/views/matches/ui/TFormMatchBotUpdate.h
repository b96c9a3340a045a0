#pragma once

#include "views/matches/ui/MatchUpdateDialog.h"

class QCheckBox;

// "Update Match Type" for the bot team mark: sets or clears the mark of the matches selected in
// the matches list. The box starts unticked.
class TFormMatchBotUpdate : public MatchUpdateDialog {
public:
    TFormMatchBotUpdate(MatchChanges& changes, Prompts& prompts, QWidget* parent = nullptr);

private:
    void resetChoice() override;
    void updateClicked() override;

    QCheckBox* m_bot = nullptr;
};
