/*
 * Checks the rules for typing a game's lines without opening the form. Rows of keys go through
 * typeAll, which hands typeIntoGameCell one key at a time and carries the text of each answer into
 * the next, so a row covers a run of typing and the point where it stops. Other cases turn typed
 * texts into a GameLine and back, collect the names the form lists from a workbook and a game, and
 * look for lines that cannot stand as a game. Qt Test takes the rows of a case from the method of
 * the same name ending in _data.
 */
#include "gameentry.h"
#include "grid.h"
#include "keyfilter.h"
#include "testregistry.h"
#include "workbook.h"

#include <QTest>

namespace {

// These three are indexes into a line's values and a typed line's cells, so they must follow the
// order of the game columns. The captions in tooMuchNamesTheMostAndTheColumn, ab, ip and pitches,
// would show a shift.
constexpr std::size_t AtBats = 0;
// Typed as innings, with thirds after the point, but kept as a whole number of outs.
constexpr std::size_t Outs = 12;
constexpr std::size_t Pitches = 20;

// The keys of a text as the form's cells get them: "\b" is Backspace.
CellTyping typeAll(std::optional<std::size_t> column, QString text, const QString &keys)
{
    // With no keys to type, this is the answer: the text as it was, with no beep and no notice.
    CellTyping typed{text, false, {}};
    for (const QChar key : keys) {
        // Backspace goes in as its own key code with no text; another key goes in as its character
        // code together with its text.
        const int code = key == u'\b' ? keycode::Backspace : key.unicode();
        typed = typeIntoGameCell(column, typed.text, code, key == u'\b' ? QString() : QString(key));
        // Stops at the first refusal, so the text is what stood before the refused key: "100" in a
        // column that takes 99 ends as "10". Without this a later key could cover up the refusal.
        if (typed.refusedBeep || typed.notice)
            return typed;
    }
    return typed;
}

} // namespace

// What a cell of the game form takes, what the typed texts stand for, the players it lists and
// what keeps typed lines from being a game.
class GameEntryTest : public QObject
{
    Q_OBJECT

private slots:
    // column -1 is the name; the keys go in one after another until one is refused.
    void cellTakesWhatTheSheetTakes_data()
    {
        // A refusal shows in one of two ways: "beeped" for a key refused with just a sound, "told"
        // for one answered with a notice. A row where both are false expects every key to be
        // taken.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("beeped");
        QTest::addColumn<bool>("told");
        QTest::newRow("digits") << int(AtBats) << ""
                                << "12"
                                << "12" << false << false;
        QTest::newRow("most in a game") << int(AtBats) << ""
                                        << "99"
                                        << "99" << false << false;
        QTest::newRow("above the most") << int(AtBats) << ""
                                        << "100"
                                        << "10" << false << true;
        QTest::newRow("a letter") << int(AtBats) << "4"
                                  << "x"
                                  << "4" << true << false;
        QTest::newRow("a point in a count") << int(AtBats) << "4"
                                            << "."
                                            << "4" << true << false;
        QTest::newRow("backspace") << int(AtBats) << "41"
                                   << "\b"
                                   << "4" << false << false;
        // Nothing to delete is not a refusal, so there is no beep.
        QTest::newRow("backspace on empty") << int(AtBats) << ""
                                            << "\b"
                                            << "" << false << false;
        // The sign is not typed into the cell; it adds one to the count, 4 + 1 = 5.
        QTest::newRow("plus") << int(AtBats) << "4"
                              << "+"
                              << "5" << false << false;
        // An empty cell counts as 0 here, so one plus makes it 1.
        QTest::newRow("plus on empty") << int(AtBats) << ""
                                       << "+"
                                       << "1" << false << false;
        // 99 + 1 would be 100, above the most, so the cell stays as it was and a notice says why.
        QTest::newRow("plus past the most") << int(AtBats) << "99"
                                            << "+"
                                            << "99" << false << true;
        QTest::newRow("minus") << int(AtBats) << "4"
                               << "-"
                               << "3" << false << false;
        // The lower end only beeps, unlike the upper one, which gives a notice.
        QTest::newRow("minus below 0") << int(AtBats) << "0"
                                       << "-"
                                       << "0" << true << false;
        QTest::newRow("pitches take three digits") << int(Pitches) << ""
                                                   << "120"
                                                   << "120" << false << false;
        // The fourth digit would make 1000, so "100" is left from the three keys before it.
        QTest::newRow("pitches above 999") << int(Pitches) << ""
                                           << "1000"
                                           << "100" << false << true;
        QTest::newRow("innings with thirds") << int(Outs) << ""
                                             << "5.2"
                                             << "5.2" << false << false;
        QTest::newRow("whole innings") << int(Outs) << ""
                                       << "7"
                                       << "7" << false << false;
        // A zero is put before the point, so the cell reads "0.1" and not ".1".
        QTest::newRow("a point first") << int(Outs) << ""
                                       << ".1"
                                       << "0.1" << false << false;
        // The digit after the point counts thirds of an inning and can be 0, 1 or 2; three thirds
        // would be the next whole inning. The point was already taken, so "5." remains.
        QTest::newRow("three thirds") << int(Outs) << ""
                                      << "5.3"
                                      << "5." << false << true;
        // In an innings cell a second point brings a notice, while in a count even the first one
        // just beeps.
        QTest::newRow("two points") << int(Outs) << ""
                                    << "5.."
                                    << "5." << false << true;
        QTest::newRow("99 innings") << int(Outs) << ""
                                    << "99"
                                    << "99" << false << false;
        // The point after 99 is still accepted, since it adds no outs. The 1 after it is refused,
        // because 99 and a third is past the most.
        QTest::newRow("past 99 innings") << int(Outs) << ""
                                         << "99.1"
                                         << "99." << false << true;
        QTest::newRow("a letter in innings") << int(Outs) << "5"
                                             << "a"
                                             << "5" << true << false;
        QTest::newRow("a name") << -1 << ""
                                << "Ana Núñez"
                                << "Ana Núñez" << false << false;
        QTest::newRow("name backspace") << -1 << "Ana"
                                        << "\b"
                                        << "An" << false << false;
        // A name already at full length beeps at one more letter and keeps its text; the next row
        // starts one letter shorter and takes the same key.
        QTest::newRow("name full") << -1 << QString(MaxTypedNameLength, u'x') << "y"
                                   << QString(MaxTypedNameLength, u'x') << true << false;
        QTest::newRow("name to the full")
            << -1 << QString(MaxTypedNameLength - 1, u'x') << "y"
            << QString(MaxTypedNameLength - 1, u'x') + u'y' << false << false;
    }
    void cellTakesWhatTheSheetTakes()
    {
        QFETCH(int, column);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(bool, beeped);
        QFETCH(bool, told);
        // The name has no column index, so -1 becomes an empty optional. Cast to std::size_t, it
        // would be a huge index instead.
        const std::optional<std::size_t> cell =
            column < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(column));
        const CellTyping typed = typeAll(cell, before, keys);
        QCOMPARE(typed.text, after);
        QCOMPARE(typed.refusedBeep, beeped);
        // Only whether there is a notice is checked here; the next test checks the wording.
        QCOMPARE(typed.notice.has_value(), told);
    }

    // The message names the most and the column, as the form shows them.
    void tooMuchNamesTheMostAndTheColumn()
    {
        QCOMPARE(tooMuchForAGameNotice(AtBats).text,
                 QStringLiteral("One game holds at most 99 in the column ab."));
        // The limit is told in innings, as they are typed, and not as the outs that the line
        // stores.
        QCOMPARE(tooMuchForAGameNotice(Outs).text,
                 QStringLiteral("One game holds at most 99 in the column ip."));
        QCOMPARE(tooMuchForAGameNotice(Pitches).text,
                 QStringLiteral("One game holds at most 999 in the column pitches."));
    }

    void typedTextsStandForTheLine()
    {
        TypedLine typed{QStringLiteral("Ana"), {}};
        typed.cells[AtBats] = QStringLiteral("4");
        typed.cells[Outs] = QStringLiteral("5.2");
        typed.cells[Pitches] = QStringLiteral("0");
        const GameLine line = gameLineOf(typed);
        QCOMPARE(line.name, QStringLiteral("Ana"));
        QCOMPARE(line.values[AtBats], std::optional<int>(4));
        // 5.2 innings are 5 * 3 + 2 = 17 outs.
        QCOMPARE(line.values[Outs], std::optional<int>(17));
        // A typed 0 is a value (he pitched); an empty cell is none.
        QCOMPARE(line.values[Pitches], std::optional<int>(0));
        QCOMPARE(line.values[1], std::optional<int>());
        // The way back rebuilds each text from its value: 17 outs give "5.2", the 0 stays "0" and
        // a missing value is an empty cell.
        QCOMPARE(typedLineOf(line), typed);
        // Innings "5." are 5 whole ones, shown back as "5".
        typed.cells[Outs] = QStringLiteral("5.");
        // The open point adds no thirds, so this is 5 * 3 = 15 outs. The way back therefore cannot
        // return the text exactly as typed.
        QCOMPARE(gameLineOf(typed).values[Outs], std::optional<int>(15));
        QCOMPARE(typedLineOf(gameLineOf(typed)).cells[Outs], QStringLiteral("5"));
    }

    // Batting names in row order, then the names only the other sheets have, then the game's.
    void playersInTheFormsOrder()
    {
        Workbook book;
        const auto name = [&](SheetKind sheet, int row, const char *text) {
            book.grid(sheet).setText(row, Grid::NameColumn, QString::fromUtf8(text));
        };
        // The batting rows 1, 3 and 5 give Cruz, Abreu, Baez, which is not alphabetical, so the
        // row order shows. The empty name in row 2 is passed over, and " Abreu " loses its spaces.
        name(SheetKind::Batting, 1, "Cruz");
        name(SheetKind::Batting, 3, " Abreu ");
        name(SheetKind::Batting, 2, "");
        name(SheetKind::Batting, 5, "Baez");
        // Baez and, on the pitching sheet, Abreu are already listed from batting and must not
        // appear twice. That leaves Diaz, Eli and Soto to be added by the other sheets.
        name(SheetKind::Fielding, 1, "Baez");
        name(SheetKind::Fielding, 2, "Diaz");
        name(SheetKind::Stolen, 4, "Soto");
        name(SheetKind::Pitching, 9, "Eli");
        name(SheetKind::Pitching, 2, "Abreu");
        Game game;
        // Diaz is already known from the fielding sheet, so only Zane is added by the game, at the
        // end.
        game.lines << GameLine{QStringLiteral("Zane"), {}} << GameLine{QStringLiteral("Diaz"), {}};
        QCOMPARE(gameFormPlayers(book, game),
                 QStringList({"Cruz", "Abreu", "Baez", "Diaz", "Eli", "Soto", "Zane"}));
        QCOMPARE(gameFormPlayers(Workbook()), QStringList());
    }

    void linesThatAreNoGame_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<bool>>("played");
        QTest::addColumn<QString>("problem");
        QTest::newRow("fine") << QStringList{"Ana", "Ben"} << QList<bool>{true, true} << "";
        // A repeated name is no problem by itself; it takes counts on both rows.
        QTest::newRow("a name without counts")
            << QStringList{"Ana", "Ana"} << QList<bool>{true, false} << "";
        QTest::newRow("empty rows") << QStringList{"", ""} << QList<bool>{false, false} << "";
        // A name of spaces alone is no name. The message counts rows from 1, so index 1 is "Row
        // 2".
        QTest::newRow("counts without a name")
            << QStringList{"Ana", " "} << QList<bool>{true, true}
            << "Row 2 has counts but no name. Type the player's name, or clear the row's counts.";
        // The space before the second Ana does not make her another player, and the row between
        // them changes nothing. The message gives the name without the space.
        QTest::newRow("one player on two rows")
            << QStringList{"Ana", "Ben", " Ana"} << QList<bool>{true, false, true}
            << "Ana has counts on two rows. Put them on one row.";
    }
    void linesThatAreNoGame()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<bool>, played);
        QFETCH(QString, problem);
        QList<GameLine> lines;
        // One index runs over both lists, so a data row needs as many "played" entries as names.
        for (qsizetype at = 0; at < names.size(); ++at) {
            GameLine line{names.at(at), {}};
            // One count is enough to make a row played; the others stay without a value.
            if (played.at(at))
                line.values[AtBats] = 3;
            lines << line;
        }
        const std::optional<Notice> found = gameLinesProblem(lines);
        // No problem found turns into an empty text, which is what the good rows give as their
        // expected message.
        QCOMPARE(found ? found->text : QString(), problem);
    }
};

TALLYHAND_TEST(GameEntryTest)
#include "tst_gameentry.moc"
