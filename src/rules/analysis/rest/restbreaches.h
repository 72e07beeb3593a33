#pragma once

#include "game.h"
#include "pitchinglog.h"
#include "restbreach.h"
#include "ruleset.h"

#include <QHash>
#include <QList>
#include <QString>

// The rules a new game breaks against the logged games: for each player of its lines, what
// the game's date now breaks for him (over the most a day, with the day's other games added;
// pitched while he had to rest; a day too many in a row; caught after pitching too many, or
// pitched after catching too long, where the catching is known; over the innings of the year),
// and what it makes his other days break that they did not before (a game entered after a
// later one). The counts are taken as typed. In order of the game's lines, then by date.
//
// `loggedCatching` holds the outs caught in the logged games where known; `caughtInGame` the
// outs each player (by name) caught in the new game. No game line holds innings caught: the
// game-day work fills both; left empty, the catching rules are not checked.
// To check a logged game being changed, pass the logged games without it.
QList<RestBreach> restBreaches(const QList<Game> &logged, const Game &game, const RestRules &rules,
                               const CatchingRecord &loggedCatching = {},
                               const QHash<QString, int> &caughtInGame = {});

// The warning that lists the breaches, for the coach to add the game anyway or go back to it.
QString restWarningText(const QList<RestBreach> &breaches);
