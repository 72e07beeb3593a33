#include "seasonfile.h"

#include "wholefile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>

#include <cmath>
#include <optional>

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
} // namespace key

constexpr qsizetype KeysOfAFile = 6;
constexpr qsizetype KeysOfAGame = 8;

// A line's values are grouped by sheet, as a column's key names it only within its sheet
// (the batting and the pitching walks are both "bb").
const QString &sheetKey(SheetKind kind)
{
    static const auto keys =
        perSheetKind<QString>({QStringLiteral("batting"), QStringLiteral("fielding"),
                               QStringLiteral("pitching"), QStringLiteral("stolen")});
    return keys[slotOf(kind)];
}

// The column keys as the file spells them, looked up without making a text of each.
const std::array<QLatin1StringView, GameColumnCount> &columnKeys()
{
    static const auto keys = [] {
        std::array<QLatin1StringView, GameColumnCount> made{};
        for (std::size_t column = 0; column < GameColumnCount; ++column)
            made[column] = QLatin1StringView(gameColumns()[column].key);
        return made;
    }();
    return keys;
}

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
        for (std::size_t column = range.first; column < range.end; ++column)
            if (const std::optional<int> value = line.values.at(column))
                values.insert(columnKeys()[column], *value);
        if (!values.isEmpty())
            object.insert(sheetKey(kind), values);
    }
    return object;
}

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
        if (!player.isEmpty())
            place += QStringLiteral(" (%1)").arg(player);
        if (sheet)
            place += QStringLiteral(", ") + sheetKey(*sheet);
        return place;
    }
};

enum class NumberFault { None, Missing, NotANumber, NotWhole, OutOfRange };

NumberFault faultOf(const QJsonValue &value, int least, int most)
{
    if (value.isUndefined())
        return NumberFault::Missing;
    if (!value.isDouble())
        return NumberFault::NotANumber;
    const double number = value.toDouble();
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
    std::optional<QString> problem;

    std::optional<QList<Game>> games(const QJsonValue &value)
    {
        if (!value.isArray())
            return notAList(key::games);
        const QJsonArray array = value.toArray();
        QList<Game> games;
        games.reserve(array.size());
        for (qsizetype index = 0; index < array.size(); ++index) {
            place_ = {index, -1, {}, {}};
            std::optional<Game> game = gameOf(array.at(index));
            if (!game)
                return std::nullopt;
            games << std::move(*game);
        }
        place_ = {};
        return games;
    }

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
                return refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not known"))
                                  .arg(each.key()));
        return refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "a value is missing")));
    }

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
        case NumberFault::OutOfRange:
        case NumberFault::None: break;
        }
        return refuse(
            translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is %2, outside what a game holds "
                                                       "(%3 to %4)"))
                .arg(name, QString::number(value.toDouble(), 'g', 17))
                .arg(least)
                .arg(most));
    }

    std::optional<int> number(const QJsonObject &object, const QString &name, int least, int most)
    {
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

    std::optional<QDate> dateOf(const QJsonObject &game)
    {
        const QJsonValue value = game.value(key::date);
        if (value.isNull())
            return QDate();
        if (value.isUndefined())
            return missing(key::date);
        const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
        if (value.isString() && date.isValid() && date.toString(Qt::ISODate) == value.toString())
            return date;
        return refuse(
            translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not a date (yyyy-MM-dd) or null"))
                .arg(key::date));
    }

    std::optional<Game> gameOf(const QJsonValue &value)
    {
        const std::optional<QJsonObject> object = this->object(value);
        if (!object)
            return std::nullopt;
        Game game;
        const std::optional<QDate> date = dateOf(*object);
        std::optional<QString> opponent, note;
        std::optional<int> runsFor, runsAgainst, innings;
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
            place_.line = index;
            std::optional<GameLine> line = lineOf(array.at(index));
            if (!line)
                return std::nullopt;
            game.lines << std::move(*line);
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
        if (playerKey(*name).isEmpty())
            return refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "the player has no name")));
        line.name = *name;
        place_.player = line.name;
        qsizetype sheets = 0;
        for (const SheetKind kind : AllSheetKinds) {
            const QJsonValue values = object->value(sheetKey(kind));
            if (values.isUndefined())
                continue;
            ++sheets;
            if (!valuesOf(kind, values, line))
                return std::nullopt;
        }
        if (object->size() != 1 + sheets) {
            QStringList known{key::name};
            for (const SheetKind kind : AllSheetKinds)
                known << sheetKey(kind);
            return refuseUnknown(*object, known);
        }
        return line;
    }

    bool valuesOf(SheetKind kind, const QJsonValue &value, GameLine &line)
    {
        const std::optional<QJsonObject> values = object(value, sheetKey(kind));
        if (!values)
            return false;
        place_.sheet = kind;
        const GameColumnRange range = gameColumnsOf(kind);
        qsizetype found = 0;
        for (std::size_t column = range.first; column < range.end; ++column) {
            const QJsonValue each = values->value(columnKeys()[column]);
            if (each.isUndefined())
                continue;
            ++found;
            const int most = gameColumns()[column].maximum;
            if (const NumberFault fault = faultOf(each, 0, most); fault != NumberFault::None) {
                refuseNumber(fault, each, columnKeys()[column], 0, most);
                return false;
            }
            line.values[column] = int(each.toDouble());
        }
        if (values->size() != found) {
            QStringList known;
            for (std::size_t column = range.first; column < range.end; ++column)
                known << columnKeys()[column];
            refuseUnknown(*values, known);
            return false;
        }
        place_.sheet.reset();
        return true;
    }

    Place place_;
};

// 64 hexadecimal digits, small letters, as the writer writes them.
std::optional<QByteArray> digestFrom(const QJsonValue &value)
{
    static constexpr qsizetype DigestLength = 32;
    const QByteArray text = value.toString().toLatin1();
    if (!value.isString() || text.size() != 2 * DigestLength || text.toLower() != text
        || QByteArray::fromHex(text).toHex() != text)
        return std::nullopt;
    return QByteArray::fromHex(text);
}

} // namespace

namespace seasonfile {

QByteArray digestOf(const QByteArray &teamFileBytes)
{
    return QCryptographicHash::hash(teamFileBytes, QCryptographicHash::Sha256);
}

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

std::variant<QList<Game>, QString> gamesFromJson(const QJsonValue &games)
{
    Reader reader;
    if (std::optional<QList<Game>> read = reader.games(games))
        return std::move(*read);
    return *reader.problem;
}

QByteArray write(const Season &season)
{
    const QJsonObject root{{key::format, Format},
                           {key::version, FormatVersion},
                           {key::digest, QString::fromLatin1(season.teamFileDigest.toHex())},
                           {key::previous, season.previousTeamFileDigest.isEmpty()
                                               ? QJsonValue(QJsonValue::Null)
                                               : QJsonValue(QString::fromLatin1(
                                                   season.previousTeamFileDigest.toHex()))},
                           {key::details, season.details},
                           {key::games, gamesToJson(season.games)}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::variant<Season, QString> read(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return translated(QT_TRANSLATE_NOOP("SeasonFile", "it is damaged (%1 at byte %2)"))
            .arg(error.errorString())
            .arg(error.offset);
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(key::format) != Format)
        return translated(QT_TRANSLATE_NOOP("SeasonFile", "it is not a Tallyhand game file"));
    const QJsonValue version = root.value(key::version);
    if (version.isUndefined())
        return translated(QT_TRANSLATE_NOOP("SeasonFile", "it has no format number"));
    if (version != FormatVersion)
        return translated(QT_TRANSLATE_NOOP("SeasonFile",
                                            "it is written in format %1, which this version "
                                            "of Tallyhand cannot read"))
            .arg(version.isDouble() ? QString::number(version.toDouble(), 'g', 17)
                                    : version.toVariant().toString());

    Reader reader;
    Season season;
    const std::optional<QByteArray> digest = digestFrom(root.value(key::digest));
    if (!digest)
        return translated(QT_TRANSLATE_NOOP("SeasonFile",
                                            "\"%1\" is not the SHA-256 digest of a team file"))
            .arg(key::digest);
    season.teamFileDigest = *digest;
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
    std::optional<QList<Game>> games = reader.games(root.value(key::games));
    if (!games)
        return *reader.problem;
    season.games = std::move(*games);
    if (root.size() != KeysOfAFile) {
        reader.refuseUnknown(root, {key::format, key::version, key::digest, key::previous,
                                    key::details, key::games});
        return *reader.problem;
    }
    return season;
}

std::variant<Season, QString> readFile(const QString &path)
{
    const FileBytes file = readRegularFile(path, MaxFileSize);
    if (file.failure)
        return *file.failure;
    if (!file.whole)
        return translated(QT_TRANSLATE_NOOP("SeasonFile",
                                            "it is larger than 16 MiB, too large for a game "
                                            "file"));
    return read(file.bytes);
}

} // namespace seasonfile
