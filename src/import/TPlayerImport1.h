#pragma once

#include "import/PageImporter.h"
#include "model/TPlayerDetails.h"

#include <QDateTime>

class Clock;
class TokenWalker;

// The player details page: one player, of the user's team or of any other. A player of the
// user's team is filed like one line of the squad page, with his nationalities; a player of
// another team (one on the transfer list) is stored with a bidding row.
class TPlayerImport1 : public PageImporter {
public:
    TPlayerImport1();
    int Validate() override;
    int Write(ImportContext& context) override;

    // The user's team, set by the window before Import: the transfer block of his own player's
    // page is not read, so it cannot refuse that page.
    int OwnTeamID = 0;
    // The clock that dates an import whose page shows no deadline (the system's by default).
    void SetClock(const Clock& clock) { m_clock = &clock; }

    QString PageTitle; // the player's heading, shown in the list of browser pages

    TPlayerDetails Player;
    int PlayerTeamID = 0;   // the club he plays for, from the "Plays For:" link
    QString PlayerTeamName; // that club's name, trimmed
    bool HasShirtNumber = false;
    QString Nationality;  // country names as the page shows them
    QString Nationality2; // empty when the page shows no second nationality
    // The transfer block, read for another team's player only; he cannot be stored without it.
    bool HasDeadline = false;
    QDateTime Deadline; // the moment of Import when the page shows no deadline
    int AskingPrice = 0;
    int CurrentBid = 0;

protected:
    // The body of id "playerdetails", the page-title div, the first text from there holding
    // "Details" (HeaderIndex), then "He currently has"; PageTitle is the text after the first
    // h3 of class "subheadernew" from the header on.
    int FindHeader() override;

private:
    void ClearFields() override;
    int ReadFields() override;
    bool ReadHeading(TokenWalker& walker);
    bool ReadStyle(TokenWalker& walker);
    bool ReadLabels(TokenWalker& walker);
    bool ReadSkills(TokenWalker& walker);
    void ReadDualNationality();
    void ReadTransfer();
    bool MaximumStamina(int from) const;
    int Refuse(const char* what, int result = 1);
    void Number(QStringView text, int& value, const char* name, bool required = false);
    void Level(QStringView title, int& value, const char* name);

    // What the page says before it becomes codes.
    struct Texts {
        QString shirt;
        QString heading;
        QString batAggression;
        QString batHand;
        QString bowlAggression;
        QString bowlType;
        QString leadership;
        QString batForm;
        QString bowlForm;
        QString fitness;
        QString age;
        QString rating;
        QString wage;
        QString preference;
        QString trait;
        QString deadline;
        QString askingPrice;
        QString currentBid;
    } m_texts;
    QString m_problem; // why a number refused the page
    int m_problemResult = 0;
    const Clock* m_clock;
};
