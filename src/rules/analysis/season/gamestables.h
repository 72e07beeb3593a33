#pragma once

#include "reporttable.h"
#include "seasonstats.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace season {

// One player's logged games, or the team's, as the Games tab shows them for the one chosen.
struct PlayerGames {
    QString key;  // as playerKey() gives it; empty for the team
    QString name; // the player's name, or "Team"
    // Rows: the last five games, all the logged games, what is not from a logged game (when
    // the sheet holds more than the games) and the season as the sheet has it.
    ReportTable batting;
    ReportTable pitching; // no rows for one who has neither pitched in a game nor a pitching row
    // Each game he batted in: his counts in it and his AVG, OBP and SLG up to it.
    ReportTable byGame;
};

// The Games tab as text, the same for the window, the printout and the HTML. With no game
// logged, `none` says so and the rest is empty.
struct GamesSection {
    QString title; // "Games"
    QString none;
    QString record;      // the team's won, lost and tied, runs for and against
    ReportTable log;     // the games in the order played, the record as its total row
    QStringList players; // whom the tab offers to choose, after the team (loggedPlayers())
    PlayerGames chosen;
    // One table per sheet on which a row holds counts the games did not add, a row for each
    // such player; none when the sheets hold the games' sums alone.
    QList<ReportTable> notLogged;
    QString coverage; // what those tables mean, or that every count comes from the games
};

// The player chosen by his key; the team for an empty key or one no logged game names.
GamesSection gamesSection(const SeasonStats &stats, const QString &chosen = QString());

// The key chosen when it names a logged player, else the team's (empty).
QString chosenPlayer(const SeasonStats &stats, const QString &chosen);
// The name of the one chosen (chosenPlayer()) as the tab shows it: the player's, or "Team".
QString chosenName(const SeasonStats &stats, const QString &key);

// Under the pitching table when a pitcher's figures count his logged outs, thirds and all.
QString loggedOutsNote();

} // namespace season
