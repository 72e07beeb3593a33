#include "gamecommands.h"
#include "gamekeys.h"
#include "gamelinesmodel.h"
#include "gamelinesview.h"
#include "gameops.h"
#include "gameteam.h"
#include "history.h"
#include "shownmainwindow.h"
#include "testregistry.h"
#include "workbooktesting.h"

#include <QAction>
#include <QJsonObject>
#include <QTest>

namespace {

int pitchesColumn(const GameForm &form)
{
    for (int column = 0; column < form.lines().columnCount(); ++column)
        if (form.lines().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()
            == QLatin1String("pitches"))
            return column;
    return -1;
}

// Types the pitches of the form's first player (Ana Garcia) with the keys, over what the cell
// held, and adds the game.
void typePitchesAndAdd(GameForm &form, int pitches)
{
    form.table().setCurrentIndex(form.lines().index(0, pitchesColumn(form)));
    Keys().play(QStringLiteral("Del ")
                + QString::number(pitches).split(QString(), Qt::SkipEmptyParts).join(u' ')
                + QStringLiteral(" Ctrl+Enter"));
}

Game outing(const QDate &date, int pitches)
{
    GameLine line;
    line.name = QStringLiteral("Ana Garcia");
    line.values[gameColumnByKey(QStringLiteral("pitches"))] = pitches;
    Game game;
    game.date = date;
    game.lines = {line};
    return game;
}

} // namespace

// Enter Game under a team's pitching rules (ages 9-10: at most 75 pitches a day): a line that
// breaks one is warned of by name and figures, Go Back the default; the game goes in only when
// the coach confirms, and Go Back leaves the form as typed.
class RestWarningTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;

    Workbook &book() { return shown.window->workbook(); }

private slots:
    void init()
    {
        QVERIFY(shown.open());
        gameteam::writeInto(book(), gameteam::halfSeason());
        book().setTeamDetails({{QStringLiteral("ageGroup"), QStringLiteral("9-10")}});
        book().history().clear();
    }
    void cleanup() { shown.close(); }

    void breakingLineAsksFirst_data()
    {
        QTest::addColumn<int>("pitches");
        QTest::addColumn<int>("answer"); // -1: no question expected
        QTest::addColumn<bool>("added");
        QTest::newRow("76 pitches, confirmed") << 76 << 0 << true;
        QTest::newRow("76 pitches, gone back") << 76 << 1 << false;
        QTest::newRow("75 pitches: the most a day, no question") << 75 << -1 << true;
        QTest::newRow("30 pitches: no question") << 30 << -1 << true;
    }
    void breakingLineAsksFirst()
    {
        QFETCH(int, pitches);
        QFETCH(int, answer);
        QFETCH(bool, added);
        if (answer >= 0)
            shown.desktop->questionAnswers << answer;
        const QStringList before = workbooktesting::everything(book());
        bool stayed = false;
        QString typed;
        answerGameForm(*shown.desktop, [&](GameForm &form) {
            typePitchesAndAdd(form, pitches);
            stayed = form.isVisible();
            typed = form.lines().text(0, pitchesColumn(form));
            if (stayed)
                form.reject();
        });
        shown.openSheet(SheetKind::Pitching).action(QStringLiteral("entergame"))->trigger();

        if (answer < 0) {
            QVERIFY(shown.desktop->questions.isEmpty());
        } else {
            QCOMPARE(shown.desktop->questions.size(), 1);
            const Question &asked = shown.desktop->questions.constFirst();
            QVERIFY2(asked.text.contains(QLatin1String("Ana Garcia"))
                         && asked.text.contains(QString::number(pitches)),
                     qPrintable(asked.text));
            QCOMPARE(asked.buttons,
                     QStringList({QStringLiteral("Add to Season"), QStringLiteral("Go Back")}));
            QCOMPARE(asked.defaultButton, 1);
            QCOMPARE(asked.escapeButton, 1);
            QCOMPARE(asked.icon, NoticeIcon::Warning);
        }
        QCOMPARE(stayed, !added);
        QCOMPARE(book().games().size(), added ? 1 : 0);
        if (added) {
            QCOMPARE(book().games().constFirst().lines.constFirst().value(
                         gameColumnByKey(QStringLiteral("pitches"))),
                     pitches);
        } else {
            QCOMPARE(typed, QString::number(pitches));
            QCOMPARE(workbooktesting::everything(book()), before);
        }
    }

    // A changed game is checked against the other logged games only: its own old pitches do
    // not count twice; another game of the same day does.
    void changedGameCountsWithoutItself_data()
    {
        QTest::addColumn<int>("otherPitches"); // another game of the day, 0 for none
        QTest::addColumn<bool>("asked");
        QTest::newRow("alone on its day") << 0 << false;
        QTest::newRow("with 10 more the same day") << 10 << true;
    }
    void changedGameCountsWithoutItself()
    {
        QFETCH(int, otherPitches);
        QFETCH(bool, asked);
        const QDate day(2026, 5, 9);
        QVERIFY(!AddGame(book(), outing(day, 60)));
        if (otherPitches > 0)
            QVERIFY(!AddGame(book(), outing(day, otherPitches)));
        shown.desktop->questionAnswers << 0;
        answerGameForm(*shown.desktop, [&](GameForm &form) { typePitchesAndAdd(form, 70); });
        QVERIFY(gamecommands::changeGame(book(), *shown.desktop, shown.window.get(), 0));

        QCOMPARE(shown.desktop->questions.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(shown.desktop->questions.constFirst().buttons.constFirst(),
                     QStringLiteral("Save Changes"));
        QCOMPARE(book().games().constFirst().lines.constFirst().value(
                     gameColumnByKey(QStringLiteral("pitches"))),
                 70);
    }
};

TALLYHAND_TEST(RestWarningTest)
#include "tst_restwarning.moc"
