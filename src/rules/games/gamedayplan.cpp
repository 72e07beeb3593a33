/*
 * Turns game day plans into JSON for the season file and back, and puts a plan into a workbook's
 * list. Reading is strict: plansFromJson hands each element to one PlanReader, whose methods give
 * back nothing on a value they do not accept and leave the reason in its problem field. The
 * outcome is the whole list or one message, never a part of the list. Lock innings count from 0 in
 * memory and from 1 in the file, and the two directions must agree on that.
 */
#include "gamedayplan.h"

#include "history.h"
#include "teamdetails.h"
#include "workbook.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The file's names, never translated.
namespace key {
// These names are the file format itself: the reader refuses a name it does not know as well as
// one that is missing, so changing, adding or dropping one makes files already saved unreadable.
const QString date = QStringLiteral("date");
const QString opponent = QStringLiteral("opponent");
const QString innings = QStringLiteral("innings");
const QString players = QStringLiteral("players");
const QString locks = QStringLiteral("locks");
const QString name = QStringLiteral("name");
const QString position = QStringLiteral("position");
const QString first = QStringLiteral("first");
const QString last = QStringLiteral("last");
} // namespace key

// Holds for the opponent as well as for the names of players, in characters as QString counts
// them.
constexpr qsizetype MostNameLength = 255;

// The context here must be the one given to QT_TRANSLATE_NOOP at the calls, or the translation is
// not found and the source text is shown.
QString translated(const char *text)
{
    return QCoreApplication::translate("SeasonFile", text);
}

// The bench is written as an empty text, which positionOf turns back into BenchPosition.
QString positionKey(int position)
{
    return position == BenchPosition
               ? QString()
               : QString::fromLatin1(FieldPositionKeys.at(std::size_t(position)));
}

// Nothing means an unknown text, which is different from the bench, a valid answer. Letters must
// match exactly.
std::optional<int> positionOf(const QString &text)
{
    if (text.isEmpty())
        return BenchPosition;
    const auto found = std::find_if(FieldPositionKeys.begin(), FieldPositionKeys.end(),
                                    [&](const char *each) { return text == QLatin1String(each); });
    if (found == FieldPositionKeys.end())
        return std::nullopt;
    // A position's number is its index in FieldPositionKeys, the same index positionKey looks up.
    return int(found - FieldPositionKeys.begin());
}

QJsonObject planToJson(const GameDayPlan &plan)
{
    QJsonArray players;
    for (const PlannedPlayer &player : plan.players) {
        QJsonArray innings;
        for (const int position : player.positions)
            innings.append(positionKey(position));
        players.append(QJsonObject{{key::name, player.name}, {key::innings, innings}});
    }
    // Both ends of a lock are included: one over the first three innings is 0 to 2 in memory and 1
    // to 3 in the file. lockOf takes the 1 off again.
    QJsonArray locks;
    for (const PlannedLock &lock : plan.locks)
        locks.append(QJsonObject{{key::name, lock.name},
                                 {key::position, positionKey(lock.position)},
                                 {key::first, lock.firstInning + 1},
                                 {key::last, lock.lastInning + 1}});
    return {{key::date, plan.date.toString(Qt::ISODate)},
            {key::opponent, plan.opponent},
            {key::innings, plan.innings},
            {key::players, players},
            {key::locks, locks}};
}

// Reads one plan, stopping at the first value that is not what a plan holds.
class PlanReader
{
public:
    // Set by refuse alone and not cleared by a later success, so read it only after plan() has
    // given nothing.
    std::optional<QString> problem;

    std::optional<GameDayPlan> plan(const QJsonValue &value)
    {
        if (!value.isObject())
            return refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "it is not an object")));
        const QJsonObject object = value.toObject();
        if (!onlyKnown(object, {key::date, key::opponent, key::innings, key::players, key::locks}))
            return std::nullopt;
        GameDayPlan plan;
        // Reading a date may accept looser spellings than the one written, so the date is turned
        // back into text and must equal what the file holds. An absent or non-text value reads as
        // an empty text and fails as an invalid date.
        plan.date = QDate::fromString(object.value(key::date).toString(), Qt::ISODate);
        if (!plan.date.isValid()
            || plan.date.toString(Qt::ISODate) != object.value(key::date).toString())
            return refuse(
                translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not a date (yyyy-MM-dd)"))
                    .arg(key::date));
        const std::optional<QString> opponent = text(object, key::opponent);
        const std::optional<int> innings = number(object, key::innings, 1, MostPlanInnings);
        if (!opponent || !innings)
            return std::nullopt;
        plan.opponent = *opponent;
        plan.innings = *innings;
        const std::optional<QJsonArray> players = list(object, key::players, MostPlanPlayers);
        // Locks are looked at only when the players could be read, so that a second refusal does
        // not replace the first message.
        const std::optional<QJsonArray> locks = players ? list(object, key::locks) : std::nullopt;
        if (!players || !locks)
            return std::nullopt;
        for (const QJsonValue &each : *players) {
            // The plan's innings must be known by now, as they bound each player's list and each
            // lock.
            std::optional<PlannedPlayer> player = playerOf(each, plan.innings);
            if (!player)
                return std::nullopt;
            plan.players << std::move(*player);
        }
        for (const QJsonValue &each : *locks) {
            std::optional<PlannedLock> lock = lockOf(each, plan.innings);
            if (!lock)
                return std::nullopt;
            plan.locks << std::move(*lock);
        }
        return plan;
    }

private:
    // Returning nullopt_t lets a method with any optional result refuse and return in one
    // statement.
    std::nullopt_t refuse(const QString &what)
    {
        problem = what;
        return std::nullopt;
    }

    // Checks both ways, for names too many and names too few. The methods after it can then take
    // each name as present and need to check only its value.
    bool onlyKnown(const QJsonObject &object, const QStringList &known)
    {
        for (auto each = object.constBegin(); each != object.constEnd(); ++each)
            if (!known.contains(each.key())) {
                refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not known"))
                           .arg(each.key()));
                return false;
            }
        for (const QString &name : known)
            if (!object.contains(name)) {
                refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is missing")).arg(name));
                return false;
            }
        return true;
    }

    std::optional<QString> text(const QJsonObject &object, const QString &name)
    {
        // toString() gives an empty text for a value that is no text, so isString() has to tell
        // that from an empty text really in the file, which is accepted.
        const QJsonValue value = object.value(name);
        const QString text = value.toString();
        if (!value.isString() || text.size() > MostNameLength || text.contains(u'\n')
            || text.contains(u'\r'))
            return refuse(
                translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not a text of one line of "
                                                           "at most %2 characters"))
                    .arg(name)
                    .arg(MostNameLength));
        return text;
    }

    std::optional<int> number(const QJsonObject &object, const QString &name, int least, int most)
    {
        // JSON has one kind of number, read as a double: 6.0 passes as 6, while 6.5 differs from
        // its floor and is refused. A value that is no number would read as 0, hence isDouble().
        const QJsonValue value = object.value(name);
        const double number = value.toDouble();
        // In range before it is made an int: a number past int's range cannot be one.
        if (!value.isDouble() || number < least || number > most || number != std::floor(number))
            return refuse(
                translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not a whole number from %2 "
                                                           "to %3"))
                    .arg(name)
                    .arg(least)
                    .arg(most));
        return int(number);
    }

    std::optional<QJsonArray> list(const QJsonObject &object, const QString &name,
                                   qsizetype longest = MostPlanPlayers)
    {
        const QJsonValue value = object.value(name);
        if (!value.isArray() || value.toArray().size() > longest)
            return refuse(
                translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not a list of at most %2"))
                    .arg(name)
                    .arg(longest));
        return value.toArray();
    }

    std::optional<int> position(const QJsonValue &value, bool benchToo)
    {
        // The kind is checked before the text is looked up: a number or null would otherwise
        // become an empty text and pass for the bench.
        const std::optional<int> position =
            value.isString() ? positionOf(value.toString()) : std::nullopt;
        if (!position || (!benchToo && *position == BenchPosition))
            return refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not a position"))
                              .arg(value.toString()));
        return position;
    }

    std::optional<PlannedPlayer> playerOf(const QJsonValue &value, int innings)
    {
        if (!value.isObject())
            return refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "it is not an object")));
        const QJsonObject object = value.toObject();
        if (!onlyKnown(object, {key::name, key::innings}))
            return std::nullopt;
        PlannedPlayer player;
        const std::optional<QString> name = text(object, key::name);
        // Cells are read only after the name, so once there are cells the name is there too and
        // can go into the message below. A list longer than the innings is refused here already,
        // which leaves the next check the short ones: 4 cells in a plan of 6 innings.
        const std::optional<QJsonArray> cells =
            name ? list(object, key::innings, innings) : std::nullopt;
        if (!cells)
            return std::nullopt;
        // None at all: the players present, kept before a plan was made of them.
        if (!cells->isEmpty() && cells->size() != innings)
            return refuse(
                translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" of %2 holds %3 innings, not %4"))
                    .arg(key::innings, *name)
                    .arg(cells->size())
                    .arg(innings));
        player.name = *name;
        for (const QJsonValue &cell : *cells) {
            const std::optional<int> at = position(cell, true);
            if (!at)
                return std::nullopt;
            player.positions << *at;
        }
        return player;
    }

    std::optional<PlannedLock> lockOf(const QJsonValue &value, int innings)
    {
        if (!value.isObject())
            return refuse(translated(QT_TRANSLATE_NOOP("SeasonFile", "it is not an object")));
        const QJsonObject object = value.toObject();
        if (!onlyKnown(object, {key::name, key::position, key::first, key::last}))
            return std::nullopt;
        const std::optional<QString> name = text(object, key::name);
        // Each value is read only if the one before it was, so testing the last covers them all
        // and the message stays that of the first refusal. A lock cannot be on the bench.
        const std::optional<int> at =
            name ? position(object.value(key::position), false) : std::nullopt;
        const std::optional<int> first = at ? number(object, key::first, 1, innings) : std::nullopt;
        // The first inning is the least the last may be: 3 to 3 is a lock of one inning, 3 to 2 is
        // refused.
        const std::optional<int> last =
            first ? number(object, key::last, *first, innings) : std::nullopt;
        if (!last)
            return std::nullopt;
        return PlannedLock{*name, *at, *first - 1, *last - 1};
    }
};

} // namespace

QStringList GameDayPlan::names() const
{
    QStringList names;
    for (const PlannedPlayer &player : players)
        names << player.name;
    return names;
}

// The pointer goes into the caller's list, so it holds only while that list lives and is not
// changed; null when no plan has the date.
const GameDayPlan *planOn(const QList<GameDayPlan> &plans, const QDate &date)
{
    const auto found = std::find_if(plans.begin(), plans.end(),
                                    [&](const GameDayPlan &plan) { return plan.date == date; });
    return found == plans.end() ? nullptr : &*found;
}

// Works on its own copy and needs it in order of date, since the search stops at the first plan on
// or after the new one's day. With plans on days 1 and 8, one for day 5 goes in before day 8, and
// one for day 8 replaces the plan there.
QList<GameDayPlan> withPlan(QList<GameDayPlan> plans, const GameDayPlan &plan)
{
    const auto at = std::find_if(plans.begin(), plans.end(),
                                 [&](const GameDayPlan &each) { return each.date >= plan.date; });
    // The end is tested first because it has no date to compare; a plan later than all the others
    // is inserted there, as is the first plan of an empty list.
    if (at != plans.end() && at->date == plan.date)
        *at = plan;
    else
        plans.insert(at, plan);
    return plans;
}

void KeepGameDayPlan(Workbook &workbook, const GameDayPlan &plan, const QString &stepName)
{
    const QList<GameDayPlan> kept = withPlan(workbook.gameDayPlans(), plan);
    // The new list is finished before the step begins, and the change goes through the history
    // under the caller's step name, not straight to the workbook.
    workbook.history().step(stepName, std::nullopt, [&] { workbook.setGameDayPlans(kept); });
}

namespace seasonfile {

QJsonArray plansToJson(const QList<GameDayPlan> &plans)
{
    QJsonArray array;
    for (const GameDayPlan &plan : plans)
        array.append(planToJson(plan));
    return array;
}

std::variant<QList<GameDayPlan>, QString> plansFromJson(const QJsonValue &plans)
{
    if (!plans.isArray())
        return translated(QT_TRANSLATE_NOOP("SeasonFile", "\"%1\" is not a list"))
            .arg(QStringLiteral("plans"));
    QList<GameDayPlan> read;
    PlanReader reader;
    const QJsonArray array = plans.toArray();
    // The first plan refused ends the reading and drops those already read. Messages count plans
    // from 1, so index 0 is "plan 1".
    for (qsizetype index = 0; index < array.size(); ++index) {
        std::optional<GameDayPlan> plan = reader.plan(array.at(index));
        if (!plan)
            return translated(QT_TRANSLATE_NOOP("SeasonFile", "plan %1: %2"))
                .arg(index + 1)
                .arg(*reader.problem);
        // One date can have only one plan, as planOn would find just the first of two.
        if (planOn(read, plan->date))
            return translated(QT_TRANSLATE_NOOP("SeasonFile", "plan %1: a second plan of %2"))
                .arg(index + 1)
                .arg(plan->date.toString(Qt::ISODate));
        read << std::move(*plan);
    }
    return read;
}

} // namespace seasonfile
