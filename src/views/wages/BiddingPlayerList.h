#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

class DbConnection;

// A player on the transfer list the manager follows, with his values when the page was
// imported, his selling team and what the player row knows of him.
struct TBiddingPlayer {
    int playerId = 0;
    QString name;
    int teamId = 0;
    QString teamName;
    int age = 17;
    QDateTime importDate;
    QString importDateText;
    QDateTime deadline;
    QString deadlineText;
    int askingPrice = 0;
    int currentBid = 0;
    bool notify = false;
    int minutesBefore = 5;
    int stamina = 0;
    int batting = 0;
    int concentration = 0;
    int bowling = 0;
    int consistency = 0;
    int fielding = 0;
    int wicket = 0;
    int battingForm = 0;
    int bowlingForm = 0;
    int fitness = 0;
    int rating = 0;
    int wages = 0;
    int battingAggression = 0;
    int bowlingAggression = 0;
    int battingHand = 0;
    int bowlingType = 0;
    int experience = 0;
    int leadership = 0;
    int preference = 0;
    int trait = 0;

    // The lines the chooser shows for the player under the mouse, joined by CR LF.
    QString description() const;
    // The list's texts: import date (short date), deadline (date and time), asking price.
    QString importDateCaption() const;
    QString deadlineCaption() const;
    QString askingPriceCaption() const;
};

// The bidding players of the "Select a Player" chooser: every stored bid whose selling team and
// player are both stored.
class BiddingPlayerList {
public:
    // The chooser's columns, in order.
    enum Column { Name, Team, Age, ImportDate, Deadline, AskingPrice, ColumnCount };

    // Every bidding player, newest import first. The player id and the two dates must be whole
    // numbers (ConversionError otherwise); any other value that is empty or not a number reads
    // 0, or the default of its field.
    static std::vector<TBiddingPlayer> load(DbConnection& connection);

    // Stable sort by a column; names without regard to case, surname first when asked
    // ("Sort_Player" 1).
    static void sort(std::vector<TBiddingPlayer>& players, Column column, bool ascending,
                     bool surnameFirst);
    // The name as it sorts: with surnameFirst the part after the first blank, a blank and the
    // part before it ("John Smith" sorts as "Smith John", a single name gains a blank).
    static QString nameSortKey(const QString& name, bool surnameFirst);
};
