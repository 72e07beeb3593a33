/*
 * Checks the rows and the win-loss-tie summary worked out from a list of games. One helper builds
 * small fixed games and another flattens each entry into strings, so a wrong order or a wrong cell
 * fails the same list comparison. The tests share no state: each makes its own games and passes
 * them in.
 */
#include "gamelog.h"
#include "testregistry.h"

#include <QTest>

namespace {

// Adds one more line than `players` asks for, the last with no values, so a count of 12 means 13
// lines of which 12 played.
Game game(const char *date, const char *opponent, bool home, int runsFor, int runsAgainst,
          int players = 0)
{
    Game made;
    made.date = QDate::fromString(QLatin1String(date), Qt::ISODate);
    made.opponent = QLatin1String(opponent);
    made.home = home;
    made.runsFor = runsFor;
    made.runsAgainst = runsAgainst;
    made.innings = 6;
    for (int each = 0; each < players; ++each) {
        GameLine line{QStringLiteral("P%1").arg(each), {}};
        line.values[0] = 0; // a 0 typed is a game played
        made.lines << line;
    }
    // One who did not play.
    made.lines << GameLine{QStringLiteral("Bench"), {}};
    return made;
}

// Puts the game's index in the list as entered first, which tells apart two games of the same day.
QStringList rowOf(const GameLogEntry &entry)
{
    return {QString::number(entry.game),
            entry.date,
            entry.opponent,
            entry.homeAway,
            entry.score,
            entry.result,
            entry.innings,
            entry.players};
}

} // namespace

// The log's entries newest first and the team's record, as the Game Log shows them.
class GameLogEntriesTest : public QObject
{
    Q_OBJECT

private slots:
    void newestFirst()
    {
        // Entered out of order; two games on one day, a doubleheader.
        const QList<Game> games{game("2026-04-12", "Hawks", true, 7, 3, 12),
                                game("2026-04-05", "Owls", false, 2, 5, 11),
                                game("2026-04-19", "Bears", false, 4, 4, 10),
                                game("2026-04-12", "Hawks", false, 1, 0, 9)};
        QList<QStringList> rows;
        for (const GameLogEntry &entry : gameLogEntries(games))
            rows << rowOf(entry);
        // On equal dates the later entered comes first: index 3 stands before index 0.
        const QList<QStringList> expected{
            {"2", "2026-04-19", "Bears", "A", "4-4", "T", "6", "10"},
            {"3", "2026-04-12", "Hawks", "A", "1-0", "W", "6", "9"},
            {"0", "2026-04-12", "Hawks", "H", "7-3", "W", "6", "12"},
            {"1", "2026-04-05", "Owls", "A", "2-5", "L", "6", "11"},
        };
        QCOMPARE(rows, expected);
        QCOMPARE(gameLogHeadings(),
                 QStringList({"Date", "Opponent", "H/A", "Score", "W/L/T", "Innings", "Players"}));
    }

    void record()
    {
        const QList<Game> games{
            game("2026-04-12", "Hawks", true, 7, 3), game("2026-04-05", "Owls", false, 2, 5),
            game("2026-04-19", "Bears", false, 4, 4), game("2026-04-26", "Hawks", false, 11, 0)};
        const TeamRecord record = teamRecord(games);
        // Wins 7-3 and 11-0, loss 2-5, tie 4-4; runs 7+2+4+11 = 24 for, 3+5+4+0 = 12 against.
        QCOMPARE(record, (TeamRecord{2, 1, 1, 24, 12}));
        QCOMPARE(teamRecordText(record),
                 QStringLiteral("Record 2-1-1 (W-L-T), runs 24 for and 12 against"));
        QCOMPARE(teamRecord({}), TeamRecord{});
        QVERIFY(gameLogEntries({}).isEmpty());
    }
};

TALLYHAND_TEST(GameLogEntriesTest)
#include "tst_gamelogentries.moc"
