#pragma once

struct ImportContext;
class TPavilionImport1;
class TTeamClass;

// Files what the pavilion importer read: the user's team record (team, region, ground and the
// current season's leagues) and the ranks and league positions of this training week's club
// snapshot. The first pavilion import (no team number stored yet) also fixes the stored team
// number for good.
class PavilionWriter {
public:
    explicit PavilionWriter(ImportContext& context) : m_context(context) {}

    // 0, 4 when an ID of the page is not a number (ErrorText says which), or the result of the
    // first failing save.
    int Write(TPavilionImport1& page);

private:
    // The page's IDs as numbers; the team ID only matters on the first import.
    struct Ids {
        int team = 0;
        int ground = 0;
        int odLeague = 0;
        int fcLeague = 0;
        int rv20League = 0;
        int region = 0;
        int country = 0;
    };

    int ConvertIds(TPavilionImport1& page, bool firstImport, Ids& ids);
    // The stored record of the team, so that saving it keeps what the page does not show
    // (ground capacities among them).
    void LoadRecord(TTeamClass& team);
    static void SetFields(TTeamClass& team, const TPavilionImport1& page, const Ids& ids);

    ImportContext& m_context;
};
