/*
 * Turns a season into JSON text and back, refusing a file rather than dropping what it cannot
 * place. Reading first tries the text in parts on several threads; when that gives nothing, the
 * whole text is parsed as one document, and that way words the refusal. Both ways end in seasonIn,
 * which checks what stands around the games. Game values taken from JSON documents go through
 * Reader, which stops at its first fault and keeps the message with the place it was found.
 * Writing uses the same key names and column keys, so what one side spells the other finds.
 */
#include "seasonfile.h"

#include "seasontext.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

namespace {

const QString Format = QStringLiteral("tallyhand-season");

// The file's names, never translated.
namespace key {
const QString format = QStringLiteral("format");
const QString version = QStringLiteral("version");
const QString digest = QStringLiteral("teamFileSha256");
const QString previous = QStringLiteral("previousTeamFileSha256");
const QString details = QStringLiteral("details");
const QString games = QStringLiteral("games");
const QString date = QStringLiteral("date");
const QString opponent = QStringLiteral("opponent");
const QString home = QStringLiteral("home");
const QString runsFor = QStringLiteral("runsFor");
const QString runsAgainst = QStringLiteral("runsAgainst");
const QString innings = QStringLiteral("innings");
const QString note = QStringLiteral("note");
const QString lines = QStringLiteral("lines");
const QString name = QStringLiteral("name");
const QString plans = QStringLiteral("plans");
} // namespace key

// Sizes of an object that holds each required name and nothing else. Once the required names have
// been found, a different size shows that there is one too many. Plans add one to the file's
// count.
constexpr qsizetype KeysOfAFile = 6;
constexpr qsizetype KeysOfAGame = 8;

// A line's values are grouped by sheet, as a column's key names it only within its sheet
// (the batting and the pitching walks are both "bb").
const QString &sheetKey(SheetKind kind)
{
    // A function-local static is made once even when several reading threads come here together,
    // and the reference returned stays valid after the call.
    static const auto keys =
        perSheetKind<QString>({QStringLiteral("batting"), QStringLiteral("fielding"),
                               QStringLiteral("pitching"), QStringLiteral("stolen")});
    return keys[slotOf(kind)];
}

// The column keys as the file spells them, looked up without making a text of each.
const std::array<QLatin1StringView, GameColumnCount> &columnKeys()
{
    // The views hold no characters of their own, so the keys in gameColumns() have to stay in
    // place as long as this table is used.
    static const auto keys = [] {
        std::array<QLatin1StringView, GameColumnCount> made{};
        for (std::size_t column = 0; column < GameColumnCount; ++column)
            made[column] = QLatin1StringView(gameColumns()[column].key);
        return made;
    }();
    return keys;
}

// Each sheet's game columns, found once.
GameColumnRange columnsOf(SheetKind kind)
{
    // The ranges are half open: loops run from first up to, but not including, end.
    static const auto ranges = [] {
        std::array<GameColumnRange, SheetKindCount> found{};
        for (const SheetKind each : AllSheetKinds)
            found[slotOf(each)] = gameColumnsOf(each);
        return found;
    }();
    return ranges[slotOf(kind)];
}

// The context has to be the one given to QT_TRANSLATE_NOOP at each message; under another one the
// lookup finds no translation and gives back the source text.
QString translated(const char *text)
{
    return QCoreApplication::translate("SeasonFile", text);
}

QJsonObject lineToJson(const GameLine &line)
{
    QJsonObject object{{key::name, line.name}};
    for (const SheetKind kind : AllSheetKinds) {
        const GameColumnRange range = gameColumnsOf(kind);
        QJsonObject values;
        // The test is whether a value is there, not whether it is nonzero, so a typed 0 is written
        // and an empty cell is not.
        for (std::size_t column = range.first; column < range.end; ++column)
            if (const std::optional<int> value = line.values.at(column))
                values.insert(columnKeys()[column], *value);
        if (!values.isEmpty())
            object.insert(sheetKey(kind), values);
    }
    return object;
}

// All eight names are written even when a value is empty, since gameOf refuses a game that lacks
// one. A game without a valid date gets null, which dateOf reads back as an invalid QDate.
QJsonObject gameToJson(const Game &game)
{
    QJsonArray lines;
    for (const GameLine &line : game.lines)
        lines.append(lineToJson(line));
    return {{key::date, game.date.isValid() ? QJsonValue(game.date.toString(Qt::ISODate))
                                            : QJsonValue(QJsonValue::Null)},
            {key::opponent, game.opponent},
            {key::home, game.home},
            {key::runsFor, game.runsFor},
            {key::runsAgainst, game.runsAgainst},
            {key::innings, game.innings},
            {key::note, game.note},
            {key::lines, lines}};
}

// Where in the file a reader is, told only when something there is refused.
struct Place {
    qsizetype game = -1; // from 0; none outside the games
    qsizetype line = -1;
    QString player;
    std::optional<SheetKind> sheet;

    QString described() const
    {
        if (game < 0)
            return {};
        QString place = translated(QT_TRANSLATE_NOOP("SeasonFile", "game %1")).arg(game + 1);
        if (line >= 0)
            place =
                translated(QT_TRANSLATE_NOOP("SeasonFile", "%1, line %2")).arg(place).arg(line + 1);
        // The name is put in after the numbered places are filled, so a percent sign in it is not
        // taken for a placeholder.
        if (!player.isEmpty())
            place += QStringLiteral(" (%1)").arg(player);
        if (sheet)
            place += QStringLiteral(", ") + sheetKey(*sheet);
        return place;
    }
};

// How many parts a season of that many games is read in: up to four, each of at least
// gamesAPart games.
qsizetype partsFor(qsizetype games, qsizetype gamesAPart)
{
    constexpr qsizetype MostParts = 4;
    // hardware_concurrency() may give 0 when the number is not known, which counts as one core
    // here.
    const qsizetype cores = qMax<qsizetype>(1, qsizetype(std::thread::hardware_concurrency()));
    // The division rounds down, which keeps each part at gamesAPart games or more: 170 games at 50
    // apart make 3 parts if there are that many cores, and 1000 games make at most 4. gamesAPart
    // must be above 0.
    return qBound<qsizetype>(1, qMin(games / gamesAPart, qMin(MostParts, cores)), MostParts);
}

// The fault is kept apart from its message, so that the quick lookup of a line can test a number
// without making any text.
enum class NumberFault { None, Missing, NotANumber, NotWhole, OutOfRange };

// Both least and most are allowed values. Callers convert to int only after None, so the range
// they give has to fit an int.
NumberFault faultOf(const QJsonValue &value, int least, int most)
{
    if (value.isUndefined())
        return NumberFault::Missing;
    if (!value.isDouble())
        return NumberFault::NotANumber;
    const double number = value.toDouble();
    // JSON does not tell whole numbers from others by type, so the value itself is tested: 4.0
    // passes as 4, and 4.5 is refused.
    if (number != std::trunc(number))
        return NumberFault::NotWhole;
    if (number < least || number > most)
        return NumberFault::OutOfRange;
    return NumberFault::None;
}

// Reads the JSON of a season's parts into the model, stopping at the first thing that is not
// what a game holds; `problem` then says what and where.
class Reader
{
public:
    // Set in refuse() alone. Each public method that returns nothing has gone through it, so
    // callers may take the text without testing it again.
    std::optional<QString> problem;

    std::optional<QList<Game>> games(const QJsonValue &value)
    {
        if (!value.isArray())
            return notAList(key::games);
        const QJsonArray array = value.toArray();
        QList<Game> games;
        games.reserve(array.size());
        for (qsizetype index = 0; index < array.size(); ++index) {
            std::optional<Game> game = gameAt(array.at(index), index);
            if (!game)
                return std::nullopt;
            games << std::move(*game);
        }
        return games;
    }

    // The game at that place of the file's list.
    std::optional<Game> gameAt(const QJsonValue &value, qsizetype index)
    {
        // The place is set before anything is read and cleared afterwards, so that a later refusal
        // about the file itself is not blamed on the last game. On a refusal the message has been
        // worded before the clearing.
        place_ = {index, -1, {}, {}};
        std::optional<Game> game = gameOf(value);
        place_ = {};
        return game;
    }

    // Returns nullopt so that a method with any optional result can refuse and return in one
    // statement.
    std::nullopt_t refuse(const QString &what)
    {
        const QString place = place_.described();
        problem = place.isEmpty() ? what : place + QStringLiteral(": ") + what;
        return std::nullopt;
    }

    // The object holds a name beyond those it may hold, or lacks one.
    std::nullopt_t refuseUnknown(const QJsonObject &object, const QStringList &known)
    {
        for (auto each = object.constBegin(); each != object.constEnd(); ++each)
            if (!known.contains(each.key()))
                return unknown(each.key());
        return refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "a value is missing")));
    }

    // Items of a list have no name of their own, so they are passed without one and the place in
    // front of the message tells which item is meant.
    std::optional<QJsonObject> object(const QJsonValue &value, const QString &name = {})
    {
        if (value.isObject())
            return value.toObject();
        if (name.isEmpty())
            return refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "it is not an object")));
        return refuse(
            translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not an object")).arg(name));
    }

private:
    std::nullopt_t missing(const QString &name)
    {
        return refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is missing")).arg(name));
    }

    std::nullopt_t notAList(const QString &name)
    {
        return refuse(
            translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not a list")).arg(name));
    }

    std::nullopt_t refuseNumber(NumberFault fault, const QJsonValue &value, const QString &name,
                                int least, int most)
    {
        switch (fault) {
        case NumberFault::Missing: return missing(name);
        case NumberFault::NotANumber:
            return refuse(
                translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not a number")).arg(name));
        case NumberFault::NotWhole:
            return refuse(
                translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not a whole number"))
                    .arg(name));
        // None is listed to complete the switch; callers come here with a fault. OutOfRange gets
        // the message below, which needs the value and both limits.
        case NumberFault::OutOfRange:
        case NumberFault::None: break;
        }
        // 17 significant digits tell any two doubles apart, so a value just outside a limit is not
        // shown as the limit itself, while 400 still shows as 400.
        return refuse(
            translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is %2, outside what a game holds "
                                                       "(%3 to %4)"))
                .arg(name, QString::number(value.toDouble(), 'g', 17))
                .arg(least)
                .arg(most));
    }

    std::optional<int> number(const QJsonObject &object, const QString &name, int least, int most)
    {
        // A name the object lacks gives an undefined value, which faultOf tells as Missing rather
        // than as a wrong type.
        const QJsonValue value = object.value(name);
        if (const NumberFault fault = faultOf(value, least, most); fault != NumberFault::None)
            return refuseNumber(fault, value, name, least, most);
        return int(value.toDouble());
    }

    std::optional<QString> text(const QJsonObject &object, const QString &name, qsizetype longest,
                                bool oneLine)
    {
        const QJsonValue value = object.value(name);
        if (value.isUndefined())
            return missing(name);
        if (!value.isString())
            return refuse(
                translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not a text")).arg(name));
        QString text = value.toString();
        // The length is in UTF-16 code units, as QString counts, so a character outside the basic
        // plane takes two of them. A text of exactly the longest size passes.
        if (text.size() > longest)
            return refuse(
                translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is longer than %2 characters"))
                    .arg(name)
                    .arg(longest));
        if (oneLine && (text.contains(u'\n') || text.contains(u'\r')))
            return refuse(
                translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" holds a line break")).arg(name));
        return text;
    }

    // Two kinds of nothing are kept apart: an empty optional means the date was refused, while an
    // optional holding an invalid QDate means the game has no date, written as null.
    std::optional<QDate> dateOf(const QJsonObject &game)
    {
        const QJsonValue value = game.value(key::date);
        if (value.isNull())
            return QDate();
        if (value.isUndefined())
            return missing(key::date);
        const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
        // Writing the date out again and comparing holds the file to the one spelling the writer
        // uses; a text that parses as a date but is spelled otherwise is refused.
        if (value.isString() && date.isValid() && date.toString(Qt::ISODate) == value.toString())
            return date;
        return refuse(
            translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not a date (yyyy-MM-dd) or null"))
                .arg(key::date));
    }

    // The header is checked whole before any line is read, so a fault in it is told ahead of one
    // in the lines. The game is filled in only after those checks.
    std::optional<Game> gameOf(const QJsonValue &value)
    {
        const std::optional<QJsonObject> object = this->object(value);
        if (!object)
            return std::nullopt;
        Game game;
        const std::optional<QDate> date = dateOf(*object);
        std::optional<QString> opponent, note;
        std::optional<int> runsFor, runsAgainst, innings;
        // The chain stops at the first field that fails, so problem keeps the message of that
        // field and no later one replaces it.
        if (!date || !(opponent = text(*object, key::opponent, seasonfile::MostNameLength, true))
            || !(runsFor = number(*object, key::runsFor, 0, seasonfile::MostRuns))
            || !(runsAgainst = number(*object, key::runsAgainst, 0, seasonfile::MostRuns))
            || !(innings = number(*object, key::innings, 0, seasonfile::MostInnings))
            || !(note = text(*object, key::note, seasonfile::MostNoteLength, false)))
            return std::nullopt;
        const QJsonValue home = object->value(key::home);
        if (home.isUndefined())
            return missing(key::home);
        if (!home.isBool())
            return refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not true or false"))
                              .arg(key::home));
        const QJsonValue lines = object->value(key::lines);
        if (lines.isUndefined())
            return missing(key::lines);
        if (!lines.isArray())
            return notAList(key::lines);
        // All eight names have been found by now, so a different size means the game holds another
        // one.
        if (object->size() != KeysOfAGame)
            return refuseUnknown(*object, {key::date, key::opponent, key::home, key::runsFor,
                                           key::runsAgainst, key::innings, key::note, key::lines});
        game.date = *date;
        game.opponent = *opponent;
        game.home = home.toBool();
        game.runsFor = *runsFor;
        game.runsAgainst = *runsAgainst;
        game.innings = *innings;
        game.note = *note;

        const QJsonArray array = lines.toArray();
        game.lines.reserve(array.size());
        for (qsizetype index = 0; index < array.size(); ++index) {
            // Set before the line is read, so that even a line that is no object is told by its
            // number.
            place_.line = index;
            std::optional<GameLine> line = lineOf(array.at(index));
            if (!line)
                return std::nullopt;
            game.lines << std::move(*line);
            // Without this, a refusal in the next line before its name is read would show this
            // player beside that line's number.
            place_.player.clear();
        }
        place_.line = -1;
        return game;
    }

    std::optional<GameLine> lineOf(const QJsonValue &value)
    {
        const std::optional<QJsonObject> object = this->object(value);
        if (!object)
            return std::nullopt;
        GameLine line;
        const std::optional<QString> name =
            text(*object, key::name, seasonfile::MostNameLength, true);
        if (!name)
            return std::nullopt;
        // Lines are added up by this key, and GameTotals::of passes over a line whose key is
        // empty, so its values would count for nobody.
        if (playerKey(*name).isEmpty())
            return refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "the player has no name")));
        line.name = *name;
        place_.player = line.name;
        // A failed try may have filled some of the line's values already. They came from the same
        // object, so the reading below either writes the same ones again or refuses the line.
        if (sheetsLookedUp(*object, line))
            return line;
        // Something in it is refused: each name the line holds is looked at in its order, as
        // the message tells the first thing refused.
        place_.sheet.reset();
        for (auto each = object->constBegin(); each != object->constEnd(); ++each) {
            const QString key = each.key();
            if (key == key::name)
                continue;
            const auto kind = std::find_if(AllSheetKinds.begin(), AllSheetKinds.end(),
                                           [&](SheetKind sheet) { return key == sheetKey(sheet); });
            if (kind == AllSheetKinds.end())
                return unknown(key);
            if (!valuesOf(*kind, each.value(), line))
                return std::nullopt;
        }
        return line;
    }

    // A line as it nearly always is: each sheet and each column looked up by its name, no text
    // made of any name; true when that took all the line holds and refused nothing. Otherwise
    // the line is read name by name, which tells what is refused.
    bool sheetsLookedUp(const QJsonObject &object, GameLine &line)
    {
        qsizetype taken = 1; // the name
        for (const SheetKind kind : AllSheetKinds) {
            const QJsonValue values = object.value(sheetKey(kind));
            if (values.isUndefined())
                continue;
            ++taken;
            if (!values.isObject() || !columnsLookedUp(kind, values.toObject(), line))
                return false;
        }
        // Comparing counts finds an unknown name without looking at it: a line with a name,
        // batting and pitching takes 3, and one more name makes the size 4, so the answer is
        // false.
        return taken == object.size();
    }

    // Static, as it words no refusal: neither problem nor place_ changes, and valuesOf finds the
    // fault again and tells it.
    static bool columnsLookedUp(SheetKind kind, const QJsonObject &values, GameLine &line)
    {
        const GameColumnRange range = columnsOf(kind);
        const auto &keys = columnKeys();
        qsizetype taken = 0;
        for (std::size_t column = range.first; column < range.end; ++column) {
            const QJsonValue number = values.value(keys[column]);
            if (number.isUndefined())
                continue;
            ++taken;
            // A value refused here ends the lookup at once; columns before it in the range may
            // already be filled.
            if (faultOf(number, 0, gameColumns()[column].maximum) != NumberFault::None)
                return false;
            line.values[column] = int(number.toDouble());
        }
        return taken == values.size();
    }

    bool valuesOf(SheetKind kind, const QJsonValue &value, GameLine &line)
    {
        const std::optional<QJsonObject> values = object(value, sheetKey(kind));
        if (!values)
            return false;
        // Set after the object check, whose message names the sheet itself. From here on messages
        // name a column key, and "bb" alone would not tell batting from pitching.
        place_.sheet = kind;
        const GameColumnRange range = columnsOf(kind);
        const auto &keys = columnKeys();
        for (auto each = values->constBegin(); each != values->constEnd(); ++each) {
            const QString key = each.key();
            std::size_t column = range.first;
            // The search stays inside the sheet's own range, since the same key can stand for a
            // column of another sheet.
            while (column < range.end && key != keys[column])
                ++column;
            if (column == range.end) {
                unknown(key);
                return false;
            }
            const QJsonValue number = each.value();
            const int most = gameColumns()[column].maximum;
            if (const NumberFault fault = faultOf(number, 0, most); fault != NumberFault::None) {
                refuseNumber(fault, number, key, 0, most);
                return false;
            }
            line.values[column] = int(number.toDouble());
        }
        // Reached only when all values were taken. After a refusal the sheet may stay set, as the
        // message is made by then and gameAt clears the whole place.
        place_.sheet.reset();
        return true;
    }

    std::nullopt_t unknown(const QString &name)
    {
        return refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not known")).arg(name));
    }

    // Read by refuse() at the moment of refusal, so it has to be up to date before any step that
    // may refuse.
    Place place_;
};

// 64 hexadecimal digits, small letters, as the writer writes them.
std::optional<QByteArray> digestFrom(const QJsonValue &value)
{
    static constexpr qsizetype DigestLength = 32;
    const QByteArray text = value.toString().toLatin1();
    // fromHex passes over characters that are not hexadecimal digits, so 64 characters alone prove
    // nothing; turning the bytes back into digits and comparing does. A value that is no string is
    // refused by the isString test.
    if (!value.isString() || text.size() != 2 * DigestLength || text.toLower() != text
        || QByteArray::fromHex(text).toHex() != text)
        return std::nullopt;
    return QByteArray::fromHex(text);
}

// The season a parsed game file holds: its games read from it, or read already from the text
// in parts (the document then holds an empty list).
std::variant<seasonfile::Season, QString> seasonIn(const QJsonDocument &document,
                                                   std::optional<QList<Game>> gamesRead)
{
    // The format name and number are checked before anything else, so that a file of another kind
    // or format is told as that and not as a fault in one of its values.
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(key::format) != Format)
        return translated(QT_TRANSLATE_NOOP("SeasonFile", "it is not a Tallyhand game file"));
    const QJsonValue version = root.value(key::version);
    if (version.isUndefined())
        return translated(QT_TRANSLATE_NOOP("SeasonFile", "it has no format number"));
    // Compared as JSON values, so the number 2 is taken and the text "2" is not.
    const bool withPlans = version == seasonfile::PlansFormatVersion;
    if (version != seasonfile::FormatVersion && !withPlans)
        return translated(QT_TRANSLATE_NOOP("SeasonFile",
                                            "it is written in format %1, which this version "
                                            "of Tallyhand cannot read"))
            .arg(version.isDouble() ? QString::number(version.toDouble(), 'g', 17)
                                    : version.toVariant().toString());

    Reader reader;
    seasonfile::Season season;
    const std::optional<QByteArray> digest = digestFrom(root.value(key::digest));
    if (!digest)
        return translated(QT_TRANSLATE_NOOP("SeasonFile",
                                            "\"%1\" is not the SHA-256 digest of a team file"))
            .arg(key::digest);
    season.teamFileDigest = *digest;
    // Null stands for no earlier team file. A missing name gives an undefined value, which is not
    // null, so it goes on to digestFrom and is refused there.
    if (const QJsonValue previous = root.value(key::previous); !previous.isNull()) {
        const std::optional<QByteArray> before = digestFrom(previous);
        if (!before)
            return translated(QT_TRANSLATE_NOOP("SeasonFile",
                                                "\"%1\" is neither null nor the SHA-256 digest "
                                                "of a team file"))
                .arg(key::previous);
        season.previousTeamFileDigest = *before;
    }
    const std::optional<QJsonObject> details =
        reader.object(root.value(key::details), key::details);
    if (!details)
        return *reader.problem;
    season.details = *details;
    // When the games were read in parts, this still checks that the document has a list under the
    // name; its empty result is then set aside for the games passed in.
    std::optional<QList<Game>> games = reader.games(root.value(key::games));
    if (!games)
        return *reader.problem;
    season.games = gamesRead ? std::move(*gamesRead) : std::move(*games);
    if (withPlans) {
        // Checked here so that a file lacking the plans is told by that name. It also makes the
        // count below sure, as all seven names are then known to be there.
        if (!root.contains(key::plans))
            return translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is missing")).arg(key::plans);
        auto plans = seasonfile::plansFromJson(root.value(key::plans));
        if (const QString *problem = std::get_if<QString>(&plans))
            return *problem;
        season.plans = std::move(std::get<QList<GameDayPlan>>(plans));
    }
    // Plans in a file of format 1 make 7 names where 6 are expected, and as they are not among the
    // known names then, the file is refused as holding one not known.
    if (root.size() != KeysOfAFile + (withPlans ? 1 : 0)) {
        QStringList known{key::format,   key::version, key::digest,
                          key::previous, key::details, key::games};
        if (withPlans)
            known << key::plans;
        reader.refuseUnknown(root, known);
        return *reader.problem;
    }
    return season;
}

} // namespace

namespace seasonfile {

// Gives the 32 raw bytes, as Season holds them; write() makes the hexadecimal digits.
QByteArray digestOf(const QByteArray &teamFileBytes)
{
    return QCryptographicHash::hash(teamFileBytes, QCryptographicHash::Sha256);
}

// Joins the path without looking whether such a file exists.
QString pathBeside(const TeamFileName &team)
{
    return QDir(team.folder()).filePath(team.baseName() + QStringLiteral(".season"));
}

QJsonArray gamesToJson(const QList<Game> &games)
{
    QJsonArray array;
    for (const Game &game : games)
        array.append(gameToJson(game));
    return array;
}

// Uses the same Reader as the season file, so the same limits and messages hold for games that
// come from elsewhere.
std::variant<QList<Game>, QString> gamesFromJson(const QJsonValue &games)
{
    Reader reader;
    if (std::optional<QList<Game>> read = reader.games(games))
        return std::move(*read);
    return *reader.problem;
}

QByteArray write(const Season &season)
{
    // The version and the plans inserted below hang on the same test and must stay together:
    // seasonIn refuses format 2 without plans and format 1 with them. QJsonObject sorts its names,
    // so the order given here does not show in the file.
    QJsonObject root{{key::format, Format},
                     {key::version, season.plans.isEmpty() ? FormatVersion : PlansFormatVersion},
                     {key::digest, QString::fromLatin1(season.teamFileDigest.toHex())},
                     {key::previous,
                      season.previousTeamFileDigest.isEmpty()
                          ? QJsonValue(QJsonValue::Null)
                          : QJsonValue(QString::fromLatin1(season.previousTeamFileDigest.toHex()))},
                     {key::details, season.details},
                     {key::games, gamesToJson(season.games)}};
    if (!season.plans.isEmpty())
        root.insert(key::plans, plansToJson(season.plans));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::variant<Season, QString> read(const QByteArray &bytes)
{
    // A season shorter than this is read as one document sooner than its parts are started.
    constexpr qsizetype GamesAPart = 50;
    // At 50 games a part, fewer than 100 games go straight to the single document. Nothing from
    // this call does not mean the file is bad.
    if (std::optional<Season> season = readInParts(bytes, GamesAPart))
        return std::move(*season);
    return readAsOneDocument(bytes);
}

// A long season read in parts at once, each game read on its own, each part on a thread of
// its own: parsing the whole file as one document, then reading every value out of it, takes
// longer than the file takes to read; a game as this program writes it is read straight from
// its text, faster than a JSON document is made of it. Only a file read whole is taken this way;
// anything refused, or a text laid out otherwise, is read as one document, which tells what is
// wrong.
std::optional<Season> readInParts(const QByteArray &bytes, qsizetype gamesAPart)
{
    const std::optional<GamesInText> text = gamesInText(bytes);
    if (!text || text->games.size() < 2 * gamesAPart)
        return std::nullopt;
    const qsizetype count = text->games.size();
    const qsizetype parts = partsFor(count, gamesAPart);
    // The bounds come from the whole count, so the parts meet without gap or overlap: 170 games in
    // 3 parts start at 0, 56 and 113 and end at 170, giving 56, 57 and 57 games.
    const auto from = [&](qsizetype part) { return count * part / parts; };
    // One slot for each part, made before any thread starts, so that each thread writes its own
    // element and no lock is needed. A slot left empty means its part was refused.
    std::vector<std::optional<QList<Game>>> read(static_cast<std::size_t>(parts));
    // Works on this function's variables by reference, so the threads running it have to end
    // before the function returns.
    const auto readPart = [&](qsizetype part) {
        QList<Game> games;
        games.reserve(from(part + 1) - from(part));
        Reader reader;
        for (qsizetype index = from(part); index < from(part + 1); ++index) {
            const auto [first, end] = text->games.at(index);
            // A game as this program writes it is read straight from its text; any other
            // through its JSON document, which tells what is wrong with it.
            if (std::optional<Game> plain =
                    plainGameFromText(QByteArrayView(bytes.constData() + first, end - first))) {
                games << std::move(*plain);
                continue;
            }
            QJsonParseError error;
            // fromRawData copies nothing, so the document is parsed straight from the caller's
            // bytes, which have to stay unchanged meanwhile.
            const QJsonDocument game = QJsonDocument::fromJson(
                QByteArray::fromRawData(bytes.constData() + first, end - first), &error);
            // Leaving early keeps the part's slot empty, which gives up the whole attempt after
            // the threads are joined.
            if (error.error != QJsonParseError::NoError)
                return;
            std::optional<Game> taken = reader.gameAt(game.object(), index);
            if (!taken)
                return;
            games << std::move(*taken);
        }
        // Filled in one step after the last game, so a slot holds a whole part or nothing.
        read[std::size_t(part)] = std::move(games);
    };
    std::vector<std::thread> threads;
    // Starts at 1, as part 0 is read on the calling thread: 3 parts start 2 threads.
    for (qsizetype part = 1; part < parts; ++part)
        threads.emplace_back(readPart, part);
    readPart(0);
    QJsonParseError error;
    // Parsed on the calling thread while the others may still be reading. Its error is looked at
    // only after the joins.
    const QJsonDocument around = QJsonDocument::fromJson(text->around(bytes), &error);
    // Every thread is joined before any return below: destroying a std::thread still joinable ends
    // the program, and the threads use local variables.
    for (std::thread &thread : threads)
        thread.join();
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    QList<Game> games;
    games.reserve(count);
    // Taken in the order of the parts, not in the order they finished, so the games keep their
    // order in the file.
    for (std::optional<QList<Game>> &part : read) {
        if (!part)
            return std::nullopt;
        games << std::move(*part);
    }
    auto season = seasonIn(around, std::move(games));
    if (auto *taken = std::get_if<Season>(&season))
        return std::move(*taken);
    // The message from seasonIn is dropped here, since reading the text as one document words the
    // refusal.
    return std::nullopt;
}

std::variant<Season, QString> readAsOneDocument(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return translated(QT_TRANSLATE_NOOP("SeasonFile", "it is damaged (%1 at byte %2)"))
            .arg(error.errorString())
            .arg(error.offset);
    // No games are passed in, so seasonIn takes them from the document.
    return seasonIn(document, std::nullopt);
}

std::variant<Season, QString> readFile(const QString &path)
{
    const FileBytes file = readRegularFile(path, MaxFileSize);
    // A failure is told before the size, and the bytes are parsed only when the file was read
    // whole.
    if (file.failure)
        return *file.failure;
    if (!file.whole)
        return translated(QT_TRANSLATE_NOOP("SeasonFile",
                                            "it is larger than 16 MiB, too large for a game "
                                            "file"));
    return read(file.bytes);
}

} // namespace seasonfile
