#pragma once

#include "game.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>
#include <utility>

// Where the list of games lies in a game file's text, and each game in it: found by following
// the text's strings and brackets, without making anything of them, so that the games can be
// parsed each on its own, several at once. The text around them and each game are still
// parsed as JSON; together they are the whole text, so that they read as it would.
struct GamesInText {
    qsizetype open = 0;                           // the list's "["
    qsizetype close = 0;                          // its "]"
    QList<std::pair<qsizetype, qsizetype>> games; // where each game starts and ends

    // The text with the list emptied: "[" and "]" with nothing between them.
    QByteArray around(const QByteArray &text) const;
};

// Nothing when the text is not an object holding "games" once at its top level, as a list of
// objects separated as JSON separates them, or when a name at the top level is written with an
// escape (the names could not be told apart then): the whole text is to be parsed as one.
std::optional<GamesInText> gamesInText(const QByteArray &text);

// A game of the list read straight from its text, for a long season, without a JSON document:
// only a game as this program writes one (names and texts of plain ASCII without escapes,
// whole numbers written as digits, every name once, every value within what a game holds).
// Nothing for anything else, which the JSON reading then reads or refuses, as it tells why.
std::optional<Game> plainGameFromText(QByteArrayView text);
