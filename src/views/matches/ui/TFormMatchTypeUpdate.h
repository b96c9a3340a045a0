#pragma once

#include "views/matches/ui/MatchUpdateDialog.h"

class QComboBox;

// "Update Match Type": sets the match type of the matches selected in the matches list. Update
// with no type chosen asks for one and stays open.
class TFormMatchTypeUpdate : public MatchUpdateDialog {
public:
    TFormMatchTypeUpdate(MatchChanges& changes, Prompts& prompts, QWidget* parent = nullptr);

private:
    void resetChoice() override;
    void updateClicked() override;

    QComboBox* m_types = nullptr;
};
