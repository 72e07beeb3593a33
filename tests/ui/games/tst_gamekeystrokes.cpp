#include "gamekeys.h"
#include "gamelinesmodel.h"
#include "gameteam.h"
#include "gridview.h"
#include "shownmainwindow.h"
#include "testregistry.h"

#include <QAction>
#include <QMdiArea>
#include <QTest>

namespace {

struct ScoredLine {
    const char *player;
    gameteam::Counts counts;
    const char *keys; // what the coach types for the line, from the cursor on his ab
};

// A typical game of the season, as the score book has it: six innings (the program's
// default), twelve players, eleven of the team and one new to it. Our side: 24 at bats, 8 hits
// (a double and a home run among them), 4 walks, 9 strikeouts, 7 runs. In the field: the 18
// outs of six innings all credited (the catcher's 7 for the strikeouts), 8 assists, 2 errors.
// Two pitchers, 4 1/3 and 1 2/3 innings, 99 pitches; 3 stolen bases and one caught.
// The keys use the form's moves: Tab to the next column, a heading's first letter to the next
// column of that heading, Ctrl+Right to the next sheet, Enter to the next player.
const QList<ScoredLine> &typicalGame()
{
    static const QList<ScoredLine> lines{
        {"Ana Garcia",
         {{"ab", 3},
          {"1b", 1},
          {"2b", 1},
          {"rbi", 1},
          {"runs", 2},
          {"po", 2},
          {"a", 3},
          {"e", 1},
          {"sb", 2}},
         "3 Tab 1 Tab 1 r 1 r 2 p 2 a 3 e 1 Ctrl+Right Ctrl+Right 2 Enter"},
        {"Ben Torres",
         {{"ab", 2}, {"1b", 1}, {"bb", 1}, {"runs", 1}, {"po", 2}, {"a", 2}, {"sb", 1}},
         "2 Tab 1 b 1 r r 1 p 2 a 2 Ctrl+Right Ctrl+Right 1 Enter"},
        {"Cal Ruiz",
         {{"ab", 3},
          {"1b", 1},
          {"ko", 1},
          {"rbi", 1},
          {"a", 1},
          {"outs", 13},
          {"ph", 3},
          {"pbb", 2},
          {"so", 5},
          {"er", 2},
          {"won", 1},
          {"pitches", 68}},
         "3 Tab 1 k 1 r 1 a 1 i 4 . 1 h 3 b 2 s 5 e 2 w 1 p 6 8 Enter"},
        {"Dan Lopez",
         {{"ab", 3}, {"hr", 1}, {"rbi", 2}, {"runs", 1}, {"po", 5}},
         "3 h 1 r 2 r 1 p 5 Enter"},
        {"Eve Moreno",
         {{"ab", 2}, {"bb", 1}, {"ko", 1}, {"po", 7}, {"a", 1}, {"cs", 1}},
         "2 b 1 k 1 p 7 a 1 c 1 Enter"},
        {"Fay Ortiz",
         {{"ab", 2}, {"1b", 1}, {"ko", 1}, {"rbi", 1}, {"runs", 1}, {"po", 1}, {"a", 1}, {"e", 1}},
         "2 Tab 1 k 1 r 1 r 1 p 1 a 1 e 1 Enter"},
        {"Gus Reyes", {{"ab", 2}, {"ko", 1}}, "2 k 1 Enter"},
        {"Hal Vargas",
         {{"ab", 2}, {"1b", 1}, {"runs", 1}, {"sb", 1}},
         "2 Tab 1 r r 1 Ctrl+Right Ctrl+Right Ctrl+Right 1 Enter"},
        {"Ivy Castro", {{"ab", 2}, {"ko", 1}}, "2 k 1 Enter"},
        {"Jon Rivera",
         {{"ab", 2},
          {"1b", 1},
          {"ko", 1},
          {"outs", 5},
          {"ph", 1},
          {"pbb", 1},
          {"so", 2},
          {"save", 1},
          {"pitches", 31}},
         "2 Tab 1 k 1 i 1 . 2 h 1 b 1 s 2 s 1 p 3 1 Enter"},
        {"Kim Flores", {{"ab", 2}, {"ko", 1}}, "2 k 1 Enter"},
        // New to the team: her name, typed once, goes on both sheets she has counts for.
        {"Zoe Park",
         {{"ab", 1}, {"bb", 1}, {"runs", 1}, {"po", 1}},
         "BackTab 'Zoe_Park' Tab 1 b 1 r r 1 p 1"},
    };
    return lines;
}

// The game's header, typed last, and the key that adds the game.
constexpr const char *HeaderKeys = "Alt+o 'Hawks' Alt+f 7 Alt+g 3 Alt+w Ctrl+Enter";
// Half of the 368 keys a game took on the four sheets.
constexpr int MostKeys = 180;

} // namespace

// One game of twelve players typed into Enter Game with keys alone, every key counted, and
// the four sheets afterwards held against a model of the team the test adds up itself.
class GameKeystrokesTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;

private slots:
    void init() { QVERIFY(shown.open()); }
    void cleanup() { shown.close(); }

    void typicalGameInFewKeys()
    {
        Workbook &book = shown.window->workbook();
        gameteam::Sheets model = gameteam::halfSeason();
        gameteam::writeInto(book, model);
        SheetWindow &batting = shown.openSheet(SheetKind::Batting);

        Keys keys;
        int shownRows = 0;
        answerGameForm(*shown.desktop, [&](GameForm &form) {
            shownRows = form.lines().rowCount();
            for (const ScoredLine &line : typicalGame())
                keys.play(QLatin1String(line.keys));
            keys.play(QLatin1String(HeaderKeys));
        });
        QTest::keyClick(&batting.view(), Qt::Key_G, Qt::ControlModifier); // not counted: the menu

        QVERIFY2(shown.desktop->quiet(), qPrintable(shown.desktop->messageTexts().join(u'\n')));
        qInfo("The game took %d keys (at most %d); the form listed %d rows.", keys.count(),
              MostKeys, shownRows);
        QVERIFY(keys.count() <= MostKeys);

        QList<QPair<QString, gameteam::Counts>> lines;
        for (const ScoredLine &line : typicalGame())
            lines.append({QString::fromUtf8(line.player), line.counts});
        gameteam::add(model, lines);
        const QStringList differences = gameteam::differences(book, model);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));

        // Each batter's average figured again from his new totals.
        const Grid &sheet = book.grid(SheetKind::Batting);
        for (int row = 0; row < model.of(SheetKind::Batting).size(); ++row) {
            const gameteam::SheetRow &player = model.of(SheetKind::Batting).at(row);
            QCOMPARE(sheet.text(row + 1, gameteam::BattingAverage),
                     gameteam::averageText(player.counts.value(gameteam::BattingHits),
                                           player.counts.value(2)));
        }

        // The log holds the game as the header was typed.
        QCOMPARE(book.games().size(), 1);
        const Game &game = book.games().constFirst();
        QCOMPARE(game.opponent, QStringLiteral("Hawks"));
        QCOMPARE(game.date, QDate::currentDate());
        QVERIFY(!game.home);
        QCOMPARE(game.runsFor, 7);
        QCOMPARE(game.runsAgainst, 3);
        QCOMPARE(game.innings, book.inningsPerGame());
        QCOMPARE(game.lines.size(), typicalGame().size());
        // The coach is back on the sheet he came from.
        QCOMPARE(shown.window->mdiArea().activeSubWindow(), &batting);
    }
};

TALLYHAND_TEST(GameKeystrokesTest)
#include "tst_gamekeystrokes.moc"
