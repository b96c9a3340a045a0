#pragma once

#include <QSet>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

struct ImportContext;
class DbStatement;
class TPlayerDetails;

// Stores the players of a squad page: every player of the user's team is released first, so
// that those no longer on the page keep all their rows with team 0; then each player of the
// page is inserted or updated, his training row of the current training week inserted or
// updated (the nets of that week stay as the nets import left them), and his shirt number set.
class SquadWriter {
public:
    explicit SquadWriter(ImportContext& context);
    ~SquadWriter();
    SquadWriter(const SquadWriter&) = delete;
    SquadWriter& operator=(const SquadWriter&) = delete;

    // 0, or the result of the first failing statement: 70 for an insert, 71 for an update that
    // fails or changes no row.
    int Write(const std::vector<TPlayerDetails>& players);

private:
    int ReleaseSquad();
    int SavePlayer(const TPlayerDetails& player);
    int InsertPlayer(const TPlayerDetails& player);
    // Age, team and name always; the other values only where the page gives a value that is
    // not 0 and differs from the stored one. The bat hand and nationalities stay as stored.
    int UpdatePlayer(const TPlayerDetails& player, const DbStatement& stored);
    // The players that have a training row of the week already.
    void FindWeekRows();
    int SaveTraining(const TPlayerDetails& player);
    int InsertTraining(const TPlayerDetails& player);
    int UpdateTraining(const TPlayerDetails& player);

    ImportContext& m_context;
    qint64 m_weekSeconds = 0; // the training week, as weekly rows are keyed
    QString m_weekText;       // the same date in the fixed text form of training rows
    QSet<int> m_weekRows;
    // Prepared once per page, reset for each player.
    std::unique_ptr<DbStatement> m_findPlayer;
    std::unique_ptr<DbStatement> m_insertPlayer;
    std::unique_ptr<DbStatement> m_insertTraining;
    std::unique_ptr<DbStatement> m_updateTraining;
};
