#pragma once

#include "core/Prompts.h"
#include "storage/DbConnection.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <vector>

// The database the benchmarks measure against: a file made by CreateDatabase in a temporary
// folder, for the manager's team 9 in season 40, with players and years of their weekly rows
// written in one transaction. Each kind of row has a description and one add function; matches
// and their batting and bowling lines join the same way when a benchmark needs them.
class BenchDatabase {
    // Declared first: the data access objects below are built on them.
    QTemporaryDir m_dir;
    DbConnection m_connection;

    class SilentPrompts : public Prompts {
    public:
        PromptAnswer ask(const PromptRequest&) override { return {false, false}; }
    };
    SilentPrompts m_prompts;

public:
    static constexpr int CurrentSeason = 40;
    static constexpr int Team = 9;
    static constexpr int WeeksPerSeason = 16;
    // The squad of the squad list, player load and selection benchmarks.
    static constexpr int SquadPlayers = 40;
    static constexpr int SquadSeasons = 10;

    struct Player {
        int id = 1;
        QString name;
        int age = 26;
        int wages = 2000;
        int squadNo = 0;
        int teamId = Team;
        PlayerStart start;
        // A note, and a marker on one skill, as a manager keeps them.
        bool noteAndMarker = true;
    };

    // Weekly rows of one player, one a week from `first`, the last of them in the current
    // season: his levels rise by a step every twelve weeks or so (stamina to 11), his nets,
    // forms and fitness vary from week to week.
    struct History {
        QDate first = QDate(2011, 1, 1);
        int weeks = SquadSeasons * WeeksPerSeason;
    };

    BenchDatabase();

    // A database holding the squad, made at the first call and kept for every run of the
    // program.
    static BenchDatabase& squad();

    // The squad: players 1 to SquadPlayers of the team, ten seasons of weekly rows each.
    void addSquad();
    void addPlayers(const std::vector<Player>& players, const History& history);

    DbConnection& connection() { return m_connection; }
    Prompts& prompts() { return m_prompts; }

    TLRDB lr{m_connection, m_prompts};
    SettingsStore settings{m_connection};

private:
    void writePlayer(const Player& player, const History& history);
};
