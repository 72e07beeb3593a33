/*
 * Reads a team's details from a JSON object into TeamDetails and writes them back, and turns
 * position sets into text and back. Reading refuses nothing: a missing or odd value becomes a
 * default or is dropped, so one bad entry leaves the rest usable. Each level keeps its unread keys
 * in otherKeys, and writing starts from those and sets the known fields on top, so foreign keys
 * survive a read and a write. The key arrays tie both directions together, since a key's index is
 * its enum value or its bit.
 */
#include "teamdetails.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>

namespace {

// Indexed by PitchRules, so the order must follow the enumerators: readKey casts the index and
// pitchRulesKey looks it up.
constexpr std::array<const char *, 3> PitchRulesKeys{"guideline", "league", "table"};
// Indexed by Gender; the empty key stands for Unknown, so what genderKey writes for it reads back
// the same.
constexpr std::array<const char *, 3> GenderKeys{"", "F", "M"};

// The word's place in FieldPositionKeys picks the bit: "ss" is at index 5 and gives 1 << 5 = 32.
std::optional<FieldPositions> positionBit(const QString &word)
{
    for (std::size_t i = 0; i < FieldPositionKeys.size(); ++i)
        if (word.compare(QLatin1String(FieldPositionKeys[i]), Qt::CaseInsensitive) == 0)
            return FieldPositions(1u << i);
    return std::nullopt;
}

FieldPositions readPositions(const QJsonValue &value)
{
    FieldPositions positions = 0;
    // An entry that is no string becomes empty text, matches no key and adds 0. Repeats set the
    // same bit, so ["C", "c", "X"] gives 2.
    for (const QJsonValue &entry : value.toArray())
        positions |= positionBit(entry.toString()).value_or(0);
    return positions;
}

QJsonArray positionsArray(FieldPositions positions)
{
    QJsonArray array;
    // Follows the keys' order, whatever order the positions were read in: 35 (32 + 2 + 1) gives P,
    // C, SS.
    for (std::size_t i = 0; i < FieldPositionKeys.size(); ++i)
        if (positions >> i & 1u)
            array.append(QLatin1String(FieldPositionKeys[i]));
    return array;
}

// A count of innings for a rule, or 0 (the rule off) for anything else.
int readInnings(const QJsonValue &value)
{
    const double number = value.toDouble(-1);
    const int innings = value.toInt(-1);
    // A value past MostInningsRule switches the rule off instead of being capped, so 13 gives 0,
    // not 12; 2.5 gives 0 as well.
    return innings >= 0 && innings <= MostInningsRule && number == innings ? innings : 0;
}

bool readFlag(const QJsonValue &value)
{
    return value.isBool() && value.toBool();
}

template<typename Enum, std::size_t N>
Enum readKey(const QJsonValue &value, const std::array<const char *, N> &keys, Enum fallback)
{
    const QString text = value.toString();
    // Capitals count here, unlike in positionBit: a gender of "f" falls back to Unknown.
    for (std::size_t i = 0; i < N; ++i)
        if (text == QLatin1String(keys[i]))
            return Enum(i);
    return fallback;
}

// The object without the keys that are read into fields, so that only the others are kept.
QJsonObject without(QJsonObject object, std::initializer_list<const char *> known)
{
    // The object is this function's own copy, so the caller's keeps its keys.
    for (const char *key : known)
        object.remove(QLatin1String(key));
    return object;
}

PlayingTime readPlayingTime(const QJsonObject &object)
{
    PlayingTime rules;
    rules.minInnings = readInnings(object.value(QLatin1String("minInnings")));
    rules.noSittingTwice = readFlag(object.value(QLatin1String("noSittingTwice")));
    rules.benchGoesRound = readFlag(object.value(QLatin1String("benchGoesRound")));
    rules.maxAtOnePosition = readInnings(object.value(QLatin1String("maxAtOnePosition")));
    rules.pitcherLeavesForGood = readFlag(object.value(QLatin1String("pitcherLeavesForGood")));
    rules.pitcherCatcherRules = readFlag(object.value(QLatin1String("pitcherCatcherRules")));
    // A key read above must be listed here too, or otherKeys would hold it a second time and count
    // in the comparison of two PlayingTime values.
    rules.otherKeys =
        without(object, {"minInnings", "noSittingTwice", "benchGoesRound", "maxAtOnePosition",
                         "pitcherLeavesForGood", "pitcherCatcherRules"});
    return rules;
}

QJsonObject playingTimeObject(const PlayingTime &rules)
{
    QJsonObject object = rules.otherKeys;
    object.insert(QLatin1String("minInnings"), rules.minInnings);
    object.insert(QLatin1String("noSittingTwice"), rules.noSittingTwice);
    object.insert(QLatin1String("benchGoesRound"), rules.benchGoesRound);
    object.insert(QLatin1String("maxAtOnePosition"), rules.maxAtOnePosition);
    object.insert(QLatin1String("pitcherLeavesForGood"), rules.pitcherLeavesForGood);
    object.insert(QLatin1String("pitcherCatcherRules"), rules.pitcherCatcherRules);
    return object;
}

PlayerDetails readPlayer(const QJsonObject &object)
{
    PlayerDetails player;
    player.name = object.value(QLatin1String("name")).toString().trimmed();
    // A JSON number reads as empty text here and so as no jersey number. Text is kept as written,
    // so "07" stays apart from "7".
    const QString number = object.value(QLatin1String("number")).toString();
    player.number = isJerseyNumber(number) ? number : QString();
    player.positions = readPositions(object.value(QLatin1String("positions")));
    player.prefers = readPositions(object.value(QLatin1String("prefers")));
    player.gender = readKey(object.value(QLatin1String("gender")), GenderKeys, Gender::Unknown);
    player.otherKeys = without(object, {"name", "number", "positions", "prefers", "gender"});
    return player;
}

QJsonObject playerObject(const PlayerDetails &player)
{
    QJsonObject object = player.otherKeys;
    object.insert(QLatin1String("name"), player.name);
    object.insert(QLatin1String("number"), player.number);
    object.insert(QLatin1String("positions"), positionsArray(player.positions));
    object.insert(QLatin1String("prefers"), positionsArray(player.prefers));
    object.insert(QLatin1String("gender"), genderKey(player.gender));
    return object;
}

} // namespace

QString positionsText(FieldPositions positions)
{
    QStringList words;
    for (const QJsonValue &key : positionsArray(positions))
        words.append(key.toString());
    return words.join(QLatin1Char(' '));
}

std::optional<FieldPositions> positionsFromText(const QString &text, QString *badWord)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    FieldPositions positions = 0;
    // Skipping empty parts lets separators stand at either end; blank text therefore gives the
    // empty set, not nothing.
    for (const QString &word : text.split(separators, Qt::SkipEmptyParts)) {
        const std::optional<FieldPositions> bit = positionBit(word);
        if (!bit) {
            // The first unknown word ends the reading, and badWord is written only in this case.
            if (badWord)
                *badWord = word;
            return std::nullopt;
        }
        positions |= *bit;
    }
    return positions;
}

QString pitchRulesKey(PitchRules rules)
{
    return QLatin1String(PitchRulesKeys.at(std::size_t(rules)));
}

QString genderKey(Gender gender)
{
    return QLatin1String(GenderKeys.at(std::size_t(gender)));
}

bool isJerseyNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,3}$"));
    return digits.match(text).hasMatch();
}

TeamDetails TeamDetails::fromJson(const QJsonObject &details)
{
    TeamDetails team;
    const QJsonValue ageGroup = details.value(QLatin1String("ageGroup"));
    // Only a string replaces the default; an empty one is still a string and is kept as empty.
    if (ageGroup.isString())
        team.ageGroup = ageGroup.toString().trimmed();
    team.pitchRulesTable = details.value(QLatin1String("pitchRulesTable")).toString();
    team.pitchRules =
        readKey(details.value(QLatin1String("pitchRules")), PitchRulesKeys, PitchRules::Guideline);
    // Needs pitchRulesTable to be read already. Under the other rules the table's text is kept
    // too, though they do not require it.
    if (team.pitchRules == PitchRules::Table && team.pitchRulesTable.isEmpty())
        team.pitchRules = PitchRules::Guideline;
    team.fielders = details.value(QLatin1String("fielders")).toInt() == 10 ? 10 : 9;
    team.playingTime = readPlayingTime(details.value(QLatin1String("playingTime")).toObject());
    QSet<QString> named;
    for (const QJsonValue &entry : details.value(QLatin1String("players")).toArray()) {
        PlayerDetails player = readPlayer(entry.toObject());
        // Names are compared after readPlayer has trimmed them, so a blank at the end does not
        // make a second player. An entry that is no object reads as nameless and is dropped.
        if (!player.name.isEmpty() && !named.contains(player.name)) {
            named.insert(player.name);
            team.players.append(player);
        }
    }
    team.otherKeys = without(details, {"ageGroup", "pitchRules", "pitchRulesTable", "fielders",
                                       "playingTime", "players"});
    return team;
}

QJsonObject TeamDetails::toJson() const
{
    QJsonObject object = otherKeys;
    object.insert(QLatin1String("ageGroup"), ageGroup);
    object.insert(QLatin1String("pitchRules"), pitchRulesKey(pitchRules));
    // After fromJson, otherKeys cannot bring an empty table's key back, since it was taken out
    // there.
    if (!pitchRulesTable.isEmpty())
        object.insert(QLatin1String("pitchRulesTable"), pitchRulesTable);
    object.insert(QLatin1String("fielders"), fielders);
    object.insert(QLatin1String("playingTime"), playingTimeObject(playingTime));
    QJsonArray array;
    for (const PlayerDetails &player : players)
        array.append(playerObject(player));
    object.insert(QLatin1String("players"), array);
    return object;
}

bool PlayerDetails::isBare() const
{
    return number.isEmpty() && positions == 0 && prefers == 0 && gender == Gender::Unknown
           && otherKeys.isEmpty();
}

PlayerDetails TeamDetails::detailsOf(const QString &name) const
{
    // The caller gets a copy either way, so changing it leaves players as it was.
    if (const PlayerDetails *known = player(name))
        return *known;
    PlayerDetails bare;
    bare.name = name;
    return bare;
}

const PlayerDetails *TeamDetails::player(const QString &name) const
{
    // The pointer goes into the players list, so it must not be held across a change to that list.
    // Names must match exactly; nothing is trimmed here.
    for (const PlayerDetails &player : players)
        if (player.name == name)
            return &player;
    return nullptr;
}
