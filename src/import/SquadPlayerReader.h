#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <array>

class THtmlInfo;
class THyperParse;
class TokenWalker;
class TPlayerDetails;

// Reads the players of the squad page one after the other, each from where the previous one
// ended: the player's block (a div whose class holds "player"), then his spans, level links and
// the seven skills, in the order the page shows them.
class SquadPlayerReader {
public:
    enum class Outcome {
        Read,      // one more player
        ListEnded, // no further player: the list ends successfully
        Failed,    // a marker is missing or a value is not a number (Message, Result)
    };

    // walker walks tokens; it stands where the next player's search begins.
    SquadPlayerReader(const THyperParse& tokens, TokenWalker& walker)
        : m_tokens(tokens), m_walker(walker) {}

    Outcome Read(TPlayerDetails& player);
    QString Message() const { return m_message; }
    int Result() const { return m_result; }

    // A link to a player's page.
    static bool IsPlayerLink(const THtmlInfo& tag);
    // The level N of a skill link's title "Level N of M": the digits before "of", joined; 0
    // when the title has no "of" or no digits there.
    static int LevelOf(QStringView title);
    // The same; false (and 0) when the level is too large to be stored.
    static bool LevelOf(QStringView title, int& level);

private:
    // What the page says of one player, before it is turned into codes.
    struct PlayerText {
        QString shirt;
        QString id;
        QString name;
        QString age;
        QString rating;
        QString wage;
        QString batAggression;
        QString batHand;
        QString bowlAggression;
        QString bowlHand;
        QString bowlType;
        QString leadership;
        int experience = 0;
        QString preference;
        QString trait;
        QString batForm;
        QString bowlForm;
        QString fitness;
        bool changeableFitness = false;
        std::array<int, 7> skills{}; // in the order of SkillLabels
    };

    bool NextPlayerBlock();
    Outcome ReadIdentity(PlayerText& text);
    bool ReadSpans(PlayerText& text);
    bool ReadFitness(PlayerText& text);
    bool ReadSkills(PlayerText& text);
    Outcome Build(const PlayerText& text, TPlayerDetails& player);

    // The next span whose class holds marker.
    bool FindSpan(QLatin1String marker);
    // The next link to a level description ("showLevels").
    bool FindLevelLink();
    // The span, then the text after it; false with message when the span is missing.
    bool SpanText(QLatin1String marker, QString& text, const QString& message);
    // The span, then the next level link's text; the messages for a missing span and link.
    bool LevelLinkText(QLatin1String marker, QString& text, const QString& spanMessage);
    // The title of the skill's level link.
    bool ReadSkill(QLatin1String label, bool stamina, QStringView& title);
    QString TextAfter() const;
    bool Fail(const QString& message, int result = 1);

    const THyperParse& m_tokens;
    TokenWalker& m_walker;
    QString m_message;
    int m_result = 0;
};
