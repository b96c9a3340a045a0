#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>
#include <vector>

struct ImportContext;
class DbStatement;
class TPlayerDetails;

// Stores the players of a squad page: every player of the user's team is released first, so
// that those no longer on the page keep all their rows with team 0; then each player of the
// page is inserted or updated, his training row of the current training week inserted or
// updated (the nets of that week stay as the nets import left them), and his shirt number set.
//
// The tables have no index, so every row the writer touches is found by one scan of its table
// at the start and then reached by its rowid: the time grows with the squad and the tables, not
// with their product.
class SquadWriter {
public:
    // Files the training rows under the training week of the context's clock, or under week
    // when one is given (the nets page is filed under a week the user picks).
    explicit SquadWriter(ImportContext& context, const QDate& week = QDate());
    ~SquadWriter();
    SquadWriter(const SquadWriter&) = delete;
    SquadWriter& operator=(const SquadWriter&) = delete;

    // 0, or the result of the first failing statement: 70 for an insert, 71 for an update that
    // fails or changes no row.
    int Write(const std::vector<TPlayerDetails>& players);
    // One player of a player page, filed under team as a line of the squad page would be:
    // his row inserted or updated, and with training his training row of the week. Nobody is
    // released and no shirt number is given.
    int WritePlayer(const TPlayerDetails& player, int team, bool training);
    // A training row of the week holding the player's values and no nets, whether or not one
    // is stored already.
    int InsertTrainingRow(const TPlayerDetails& player);

private:
    static constexpr size_t OptionalCount = 7;

    // The rows of one player id (a table without keys may hold several) and the values of the
    // first of them that the page may change.
    struct StoredPlayer {
        QList<qint64> rows;
        std::array<qint64, OptionalCount> optional{};
    };
    // A row that wears a shirt number, as the writer found it.
    struct NumberedRow {
        qint64 row = 0;
        int player = 0;
    };

    // The stored players; only those of one id when player is not 0.
    void FindPlayers(int player = 0);
    int ReleaseSquad();
    int SavePlayer(const TPlayerDetails& player);
    int InsertPlayer(const TPlayerDetails& player);
    // Age, team and name always; the other values only where the page gives a value that is
    // not 0 and differs from the stored one. The bat hand and nationalities stay as stored.
    int UpdatePlayer(const TPlayerDetails& player, StoredPlayer& stored);
    // The training rows of the week already stored, by player; only those of one player when
    // player is not 0.
    void FindWeekRows(int player = 0);
    int SaveTraining(const TPlayerDetails& player);
    int InsertTraining(const TPlayerDetails& player);
    int UpdateTraining(const TPlayerDetails& player, const QList<qint64>& rows);
    // Each player of the page gets his shirt number, which no other player keeps.
    int SetSquadNumbers(const std::vector<TPlayerDetails>& players);
    qint64 LastInsertedRow();

    ImportContext& m_context;
    int m_team = 0;           // the team the players are filed under
    qint64 m_weekSeconds = 0; // the training week, as weekly rows are keyed
    QString m_weekText;       // the same date in the fixed text form of training rows
    QHash<int, StoredPlayer> m_players;
    QHash<int, QList<NumberedRow>> m_numberedRows; // by shirt number, 0 left out
    QHash<int, QList<qint64>> m_weekRows;
    // Prepared once per page, reset for each row.
    std::unique_ptr<DbStatement> m_insertPlayer;
    std::unique_ptr<DbStatement> m_insertTraining;
    std::unique_ptr<DbStatement> m_updateTraining;
    std::unique_ptr<DbStatement> m_setSquadNumber;
    std::unique_ptr<DbStatement> m_lastRow;
};
