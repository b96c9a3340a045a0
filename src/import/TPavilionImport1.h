#pragma once

#include "import/PageImporter.h"

class TokenWalker;

// The pavilion page: the club overview of the user's own team. Import reads the team's
// identity, leagues, positions and ranks; Write files them in the team record and the week's
// club snapshot (see PavilionWriter).
class TPavilionImport1 : public PageImporter {
public:
    TPavilionImport1() : PageImporter(ikPavilion) {}
    int Validate() override;
    int Write(ImportContext& context) override;

    QString TeamName; // the heading before its "(", blanks kept
    QString TeamID;   // the heading between "(" and ")"
    QString ManagerName;
    QString CountryID;
    QString CountryName;
    QString RegionID;
    QString RegionName;
    QString ODLeagueID;
    QString ODLeagueName;
    QString FCLeagueID; // "0" when the team plays no first-class league
    QString FCLeagueName;
    QString RV20LeagueID; // "0" when the team plays no twenty-over league
    QString RV20LeagueName;
    QString GroundID;
    QString GroundName;
    int ODPosition = 0;
    int FCPosition = 0;
    int RV20Position = 0;
    int NationalRank = 0;
    int GlobalRank = 0;

protected:
    // The body of id "office", the page-title div and the first text from there on that holds
    // "Pavilion"; HeaderIndex is where that text was found.
    int FindHeader() override;

private:
    // How reading one league ended: read, its label absent, or its cell or link absent.
    enum class League { Read, NoLabel, Broken };

    void ClearFields() override;
    // The game shows a "Challenge Team" link on every pavilion but the manager's own.
    bool ShowsChallengeLink() const;
    int ReadFields() override;
    bool ReadTeamHeading();
    // From the header: the first text holding label, then the next link whose first attribute
    // holds linkKey. Gives that attribute's value and the text after the link.
    bool ReadLink(QLatin1String label, QLatin1String linkKey, QString& value, QString& text);
    // From the header: the label, the next cell (the position) and the next league link.
    League ReadLeague(QLatin1String label, const char* positionName, int& position, QString& id,
                      QString& name);
    bool ReadRanking();
    int Number(QStringView text, const char* field);
    int CheckNumbers();
    static QString TooLarge(const QString& field);
    // A walker that starts at the header, remembering nothing of earlier searches.
    TokenWalker FromHeader() const;

    QString m_tooLarge; // the first position or rank read that is too large
};
