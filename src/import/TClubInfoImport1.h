#pragma once

#include "import/PageImporter.h"

class TokenWalker;

// The club information page: youth academy, confidence, morale, members and staff. Write keeps
// the members and staff with the team and files the rest in the club snapshot of the training
// week.
class TClubInfoImport1 : public PageImporter {
public:
    TClubInfoImport1() : PageImporter(ikClubInfo) {}
    int Validate() override;
    int Write(ImportContext& context) override;

    int YACondition = 0; // ConditionWords
    int YAInvestment = 0;
    int IntensiveTraining = 0;
    int SponsorsConfidence = 0; // SponsorWords
    int ClubMembers = 0;
    int MembersConfidence = 0; // MoraleWords
    int BowlingCoaches = 0;
    int BattingCoaches = 0;
    int FieldingCoaches = 0;
    int KeepingCoaches = 0;
    int StaminaCoaches = 0;
    int Psychologists = 0;
    int PROfficers = 0;
    int FinancialAdvisers = 0;
    int ClubMorale = 0; // MoraleWords

protected:
    // The body of id "club" and the h3 whose first attribute is "clubinfo" (the title text is
    // not tested); HeaderIndex is the h3.
    int FindHeader() override;

private:
    void ClearFields() override;
    int ReadFields() override;
};
