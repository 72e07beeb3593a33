#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

// The team's details that the `.season` keeps beside the games (Workbook::teamDetails()): the
// age group and pitching rules, the fielders and playing-time rules of game day, and per
// player his jersey number, positions and gender. Read from the details object and written
// back to it; keys this reader does not know, at any level, are kept as they were.
//
// What is read when a value is missing or wrong (nothing is refused; the coach's other
// details stay):
//   ageGroup          any text, blanks at the ends dropped (the rest rules read it through
//                     ageGroupFromKey, an unknown one as no limits); missing: "no limits"
//   pitchRules        "guideline", "league" or "table"; anything else, or "table" without
//                     pitchRulesTable text: "guideline"
//   fielders          10, or else 9
//   playingTime       minInnings and maxAtOnePosition whole numbers 0 to MostInningsRule,
//                     else 0 (the rule off); the four others true only when JSON true
//   players           objects with a name (blanks at the ends dropped), the first of a name
//                     taken; number: text of one to three digits, else none; positions and
//                     prefers: the known positions, each once, others dropped; gender "F" or
//                     "M", else none

// The positions in the rotation's order, as the coach writes them; "OF" is the fourth
// outfielder, played only by a team of ten fielders.
inline constexpr std::array<const char *, 10> FieldPositionKeys{"P",  "C",  "1B", "2B", "3B",
                                                                "SS", "LF", "CF", "RF", "OF"};
// A set of positions, bit i for FieldPositionKeys[i].
using FieldPositions = std::uint16_t;

// "P C SS" in the keys' order; "" for none.
QString positionsText(FieldPositions positions);
// The positions in a text such as "p, c ss" (blanks or commas between, capitals not
// counting); nothing when a word is no position, which `badWord` then holds.
std::optional<FieldPositions> positionsFromText(const QString &text, QString *badWord = nullptr);

enum class PitchRules { Guideline, League, Table };
enum class Gender { Unknown, Female, Male };

// The league's playing-time rules; 0 or false is the rule off.
inline constexpr int MostInningsRule = 12;
struct PlayingTime {
    int minInnings = 0;                // every player present plays at least this many
    bool noSittingTwice = false;       // nobody sits two innings in a row
    bool benchGoesRound = false;       // nobody sits twice before everyone has sat once
    int maxAtOnePosition = 0;          // at most this many innings at one position
    bool pitcherLeavesForGood = false; // a pitcher taken off the mound does not come back
    bool pitcherCatcherRules = false;  // the pitchers' rest rules on pitching and catching
    QJsonObject otherKeys;

    friend bool operator==(const PlayingTime &, const PlayingTime &) = default;
};

struct PlayerDetails {
    QString name;                 // as typed on the sheets
    QString number;               // the jersey number, up to three digits; "" for none
    FieldPositions positions = 0; // may play; none given: he may play every one
    FieldPositions prefers = 0;
    Gender gender = Gender::Unknown;
    QJsonObject otherKeys;

    // Nothing but the name.
    bool isBare() const;

    friend bool operator==(const PlayerDetails &, const PlayerDetails &) = default;
};

inline constexpr qsizetype MostNumberDigits = 3;

struct TeamDetails {
    QString ageGroup = QStringLiteral("no limits");
    PitchRules pitchRules = PitchRules::Guideline;
    QString pitchRulesTable; // a league's CSV as read, kept so the team needs no file
    int fielders = 9;
    PlayingTime playingTime;
    QList<PlayerDetails> players;
    QJsonObject otherKeys;

    static TeamDetails fromJson(const QJsonObject &details);
    QJsonObject toJson() const;

    // The player's details by his name as typed; nothing when there are none.
    const PlayerDetails *player(const QString &name) const;
    // The same, or his name alone when there are none.
    PlayerDetails detailsOf(const QString &name) const;

    friend bool operator==(const TeamDetails &, const TeamDetails &) = default;
};

// The keys of pitchRules and gender in the file.
QString pitchRulesKey(PitchRules rules);
QString genderKey(Gender gender);
// Whether a jersey number may be kept: empty, or one to three digits.
bool isJerseyNumber(const QString &text);
