#pragma once

#include "game.h"

#include <QList>
#include <QString>
#include <QStringList>

// The game log as the coach reads it: one entry a game, newest first, and the team's record.

struct GameLogEntry {
    qsizetype game; // its index in the games as entered (Workbook::games())
    QString date;   // as the log and its export write it, 2026-04-12
    QString opponent;
    QString homeAway; // H or A
    QString score;    // runs for, then against: 7-3
    QString result;   // W, L or T
    QString innings;
    QString players; // how many played
};

// The games newest first: by date, and of one date the one entered last first.
QList<GameLogEntry> gameLogEntries(const QList<Game> &games);

// The headings of the log's columns, in the order of GameLogEntry.
QStringList gameLogHeadings();

struct TeamRecord {
    int wins = 0;
    int losses = 0;
    int ties = 0;
    qint64 runsFor = 0;
    qint64 runsAgainst = 0;

    friend bool operator==(const TeamRecord &, const TeamRecord &) = default;
};

TeamRecord teamRecord(const QList<Game> &games);
// "Record 5-3-1 (W-L-T), runs 45 for and 32 against"
QString teamRecordText(const TeamRecord &record);

// The parts of an entry, for the export.
QString gameDateText(const QDate &date);
QString homeAwayText(bool home);
QString gameResultText(GameResult result);
// The players with a value in the game.
int playersIn(const Game &game);
