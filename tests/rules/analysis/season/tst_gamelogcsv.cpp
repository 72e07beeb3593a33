/*
 * Compares gameLogCsv's output byte for byte with literal text, for four games and for none.
 * game() fills in what the rows have in common, and the games go in oldest first, so the expected
 * text also proves the reversed order.
 */
#include "gamelogcsv.h"

#include <QTest>

using namespace season;

namespace {

// Each game gets seven innings and one player's line, which is why every expected row has 7 and 1
// under Innings and Players.
Game game(const char *date, const QString &opponent, bool home, int runsFor, int runsAgainst,
          const QString &note = {})
{
    Game made;
    made.date = QDate::fromString(QLatin1String(date), Qt::ISODate);
    made.opponent = opponent;
    made.home = home;
    made.runsFor = runsFor;
    made.runsAgainst = runsAgainst;
    made.innings = 7;
    made.note = note;
    GameLine line{QStringLiteral("Ana"), {}};
    line.values[0] = 4;
    made.lines << line;
    return made;
}

} // namespace

// The game log's CSV: the sheets' CSV conventions, newest first, and the formula guard on
// every text a coach typed.
class GameLogCsvTest : public QObject
{
    Q_OBJECT

private slots:
    void bytesAsWritten()
    {
        // The scores give a loss, a win, a tie and a loss. Opponents and notes between them start
        // with each formula character.
        const QList<Game> games{
            game("2026-04-05", QStringLiteral("=HYPERLINK(\"http://x\")"), true, 2, 5),
            game("2026-04-12", QStringLiteral("Río Piedras, PR"), false, 7, 3,
                 QStringLiteral("-rain delay")),
            game("2026-04-19", QStringLiteral("@Owls"), true, 4, 4, QStringLiteral("\tlate")),
            game("2026-04-26", QStringLiteral("+Bears"), false, 0, 1, QStringLiteral("\r\nfog")),
        };
        const QByteArray expected =
            "\xEF\xBB\xBF"
            "Date,Opponent,H/A,Runs for,Runs against,W/L/T,Innings,Players,Note\r\n"
            "2026-04-26,'+Bears,A,0,1,L,7,1,\"'\r\nfog\"\r\n"
            "2026-04-19,'@Owls,H,4,4,T,7,1,'\tlate\r\n"
            "2026-04-12,\"R\xC3\xADo Piedras, PR\",A,7,3,W,7,1,'-rain delay\r\n"
            "2026-04-05,\"'=HYPERLINK(\"\"http://x\"\")\",H,2,5,L,7,1,\r\n";
        QCOMPARE(gameLogCsv(games), expected);
    }

    // Unlike a sheet, the log is not filled out with empty rows.
    void emptyLogIsItsHeadings()
    {
        QCOMPARE(
            gameLogCsv({}),
            QByteArray("\xEF\xBB\xBF"
                       "Date,Opponent,H/A,Runs for,Runs against,W/L/T,Innings,Players,Note\r\n"));
    }
};

QTEST_GUILESS_MAIN(GameLogCsvTest)
#include "tst_gamelogcsv.moc"
