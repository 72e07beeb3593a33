#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <variant>

class Workbook;

// A game day's defensive plan as the team keeps it (Workbook::gameDayPlans(), the `.season`'s
// "plans"): the game's date and opponent, the players present in batting order with the
// position each plays in each inning, and the coach's locks. One plan a date.
//
//   {"date": "2026-04-11", "opponent": "Bears", "innings": 6,
//    "players": [{"name": "Lopez", "innings": ["P", "P", "C", "", "SS", "LF"]}],
//    "locks": [{"name": "Lopez", "position": "C", "first": 1, "last": 3}]}
//
// A position is written as the Team Details write it ("P" ... "RF", "OF"), "" for the bench;
// the locks' innings are counted from 1, as the coach counts them.

inline constexpr int BenchPosition = -1;
inline constexpr int MostPlanInnings = 12;
inline constexpr qsizetype MostPlanPlayers = 25;

struct PlannedPlayer {
    QString name;
    // Each inning's: an index of FieldPositionKeys, or BenchPosition; none before a plan is
    // made.
    QList<int> positions;

    friend bool operator==(const PlannedPlayer &, const PlannedPlayer &) = default;
};

struct PlannedLock {
    QString name;
    int position = 0;    // an index of FieldPositionKeys
    int firstInning = 0; // from 0, both ends included
    int lastInning = 0;

    friend bool operator==(const PlannedLock &, const PlannedLock &) = default;
};

struct GameDayPlan {
    QDate date;
    QString opponent;
    int innings = 0;
    QList<PlannedPlayer> players; // the players present, in batting order
    QList<PlannedLock> locks;

    // The names of the players present, in batting order.
    QStringList names() const;

    friend bool operator==(const GameDayPlan &, const GameDayPlan &) = default;
};

// The plan of that date among them; nothing when none is kept.
const GameDayPlan *planOn(const QList<GameDayPlan> &plans, const QDate &date);
// The plans with this one kept: it takes the place of the plan of its date, or joins them in
// the order of their dates.
QList<GameDayPlan> withPlan(QList<GameDayPlan> plans, const GameDayPlan &plan);

// Keeps the plan in the workbook as one undo step, named as the Undo item shows it.
void KeepGameDayPlan(Workbook &workbook, const GameDayPlan &plan, const QString &stepName);

namespace seasonfile {

QJsonArray plansToJson(const QList<GameDayPlan> &plans);
// The plans, or why they are not plans this program reads ("plan 2 (2026-04-11): ...").
std::variant<QList<GameDayPlan>, QString> plansFromJson(const QJsonValue &plans);

} // namespace seasonfile
