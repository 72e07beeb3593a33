#include "batting/battingsheet.h"
#include "batting/bestorderdialog.h"
#include "grid.h"
#include "history.h"
#include "shownmainwindow.h"
#include "testregistry.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

namespace {

constexpr int BattingOrderColumn = 15;

// A player's batting line: name, ab, hits, 1b, 2b, 3b, hr, bb; the counts add up.
void putPlayer(Grid &grid, int row, const QString &name, int singles, int doubles, int homeRuns,
               int walks, int outs)
{
    const int hits = singles + doubles + homeRuns;
    const QStringList cells{name,
                            QString::number(hits + outs),
                            QString::number(hits),
                            QString::number(singles),
                            QString::number(doubles),
                            QStringLiteral("0"),
                            QString::number(homeRuns),
                            QString::number(walks)};
    for (int column = 1; column <= cells.size(); ++column)
        grid.setText(row, column, cells.at(column - 1));
}

} // namespace

// The best batting order as the coach uses it: picked players, Find, the answer, Apply.
class BestOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nineWithTheMostAppearancesByDefault();
    void numberedPlayersByDefault();
    void needsTwoPlayers();
    void findsAndAppliesTheOrder();
    void changeAfterFindMakesTheAnswerStale_data();
    void changeAfterFindMakesTheAnswerStale();
    void changeDuringTheSearchOutlastsIt();
    void cancelEndsTheSearch();

private:
    ShownMainWindow shown;
    Grid *batting = nullptr;

    BestOrderDialog &openDialog()
    {
        auto &sheet = static_cast<BattingSheet &>(shown.openSheet(SheetKind::Batting));
        sheet.action(QStringLiteral("bestbattingorder"))->trigger();
        return *sheet.bestOrder();
    }
    // Eleven players: row r has 21 + r plate appearances, so rows 3 to 11 have the most.
    void fillEleven()
    {
        for (int row = 1; row <= 11; ++row)
            putPlayer(*batting, row, QStringLiteral("Player %1").arg(row), 3 + row % 3, 1,
                      row % 5 == 0 ? 1 : 0, 2, 15 + row - row % 3 - (row % 5 == 0 ? 1 : 0));
    }
    static bool waitForAnswer(BestOrderDialog &dialog)
    {
        if (!dialog.isSearching())
            return true;
        QSignalSpy ended(&dialog, &BestOrderDialog::searchEnded);
        return ended.wait(60000);
    }
};

void BestOrderTest::init()
{
    QVERIFY(shown.open());
    batting = &shown.window->workbook().grid(SheetKind::Batting);
}

void BestOrderTest::cleanup()
{
    shown.close();
    batting = nullptr;
}

void BestOrderTest::nineWithTheMostAppearancesByDefault()
{
    fillEleven();
    BestOrderDialog &dialog = openDialog();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.offeredRows(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    QCOMPARE(dialog.checkedRows(), (QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
    QCOMPARE(dialog.innings(), 6);
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("find"))->isDefault());
}

void BestOrderTest::numberedPlayersByDefault()
{
    fillEleven();
    batting->setText(2, BattingOrderColumn, QStringLiteral("1"));
    batting->setText(7, BattingOrderColumn, QStringLiteral("2"));
    batting->setText(10, BattingOrderColumn, QStringLiteral("3"));
    QCOMPARE(openDialog().checkedRows(), (QList<int>{2, 7, 10}));
}

void BestOrderTest::needsTwoPlayers()
{
    fillEleven();
    BestOrderDialog &dialog = openDialog();
    auto *find = dialog.findChild<QPushButton *>(QStringLiteral("find"));
    for (const int row : dialog.offeredRows())
        dialog.setChecked(row, row == 4);
    QVERIFY(!find->isEnabled());
    dialog.setChecked(9, true);
    QVERIFY(find->isEnabled());
}

// A slugger, a walker and three weak hitters: whatever the best order is, Apply numbers the
// checked players 1 to 5 in it and empties every other bo cell.
void BestOrderTest::findsAndAppliesTheOrder()
{
    putPlayer(*batting, 1, QStringLiteral("Weak One"), 5, 0, 0, 1, 34);
    putPlayer(*batting, 2, QStringLiteral("Slugger"), 8, 6, 9, 4, 23);
    putPlayer(*batting, 3, QStringLiteral("Weak Two"), 6, 1, 0, 2, 31);
    putPlayer(*batting, 4, QStringLiteral("Walker"), 9, 2, 0, 20, 20);
    putPlayer(*batting, 5, QStringLiteral("Weak Three"), 4, 1, 0, 0, 35);
    putPlayer(*batting, 6, QStringLiteral("Bench"), 1, 0, 0, 0, 3);
    batting->setText(6, BattingOrderColumn, QStringLiteral("7"));
    for (int row = 1; row <= 5; ++row)
        batting->setText(row, BattingOrderColumn, QString::number(row));

    BestOrderDialog &dialog = openDialog();
    QCOMPARE(dialog.checkedRows(), (QList<int>{1, 2, 3, 4, 5, 6}));
    dialog.setChecked(6, false);
    QTest::keyClick(&dialog, Qt::Key_Return); // Find is the default button
    QVERIFY(waitForAnswer(dialog));

    const QList<int> best = dialog.bestRows();
    QCOMPARE(best.size(), 5);
    QList<int> sorted = best;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, (QList<int>{1, 2, 3, 4, 5}));
    const QString answer =
        dialog.findChild<QTextBrowser *>(QStringLiteral("result"))->toPlainText();
    for (const char *part :
         {"Best order", "Your bo order", "Computer Batting Order", "Worst order", "The best five"})
        QVERIFY2(answer.contains(QLatin1String(part)), part);
    // The weak hitters do not lead off an order built to score.
    QVERIFY(best.first() == 2 || best.first() == 4);

    batting->setCurrentCell(8, 3);
    dialog.apply();
    for (int place = 0; place < best.size(); ++place)
        QCOMPARE(batting->text(best.at(place), BattingOrderColumn), QString::number(place + 1));
    QCOMPARE(batting->text(6, BattingOrderColumn), QString());
    QCOMPARE(batting->row(), 8);
    QCOMPARE(batting->column(), 3);
    QVERIFY(!dialog.isStale());
    QVERIFY(shown.desktop->messages.isEmpty());

    // One step: undo puts back every bo number as it was.
    QCOMPARE(shown.window->workbook().history().undoText(),
             QStringLiteral("Apply Best Batting Order"));
    shown.window->workbook().history().undo();
    for (int row = 1; row <= 5; ++row)
        QCOMPARE(batting->text(row, BattingOrderColumn), QString::number(row));
    QCOMPARE(batting->text(6, BattingOrderColumn), QStringLiteral("7"));
}

void BestOrderTest::changeAfterFindMakesTheAnswerStale_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("reason");
    const QString sheet =
        QStringLiteral("The batting sheet has changed since this was found: press Find again.");
    const QString choice = QStringLiteral("The choice of players or game length has changed since "
                                          "this was found: press Find again.");
    QTest::newRow("a cell of the batting sheet") << QStringLiteral("cell") << sheet;
    QTest::newRow("a check box") << QStringLiteral("check") << choice;
    QTest::newRow("the game length") << QStringLiteral("innings") << choice;
}

void BestOrderTest::changeAfterFindMakesTheAnswerStale()
{
    QFETCH(QString, change);
    QFETCH(QString, reason);
    fillEleven();
    BestOrderDialog &dialog = openDialog();
    for (const int row : dialog.offeredRows())
        dialog.setChecked(row, row <= 4);
    dialog.find();
    QVERIFY(waitForAnswer(dialog));
    QVERIFY(!dialog.bestRows().isEmpty());
    QVERIFY(!dialog.isStale());
    auto *apply = dialog.findChild<QPushButton *>(QStringLiteral("apply"));
    QVERIFY(apply->isEnabled());

    if (change == QLatin1String("cell"))
        batting->setText(3, 2, QStringLiteral("99"));
    else if (change == QLatin1String("check"))
        dialog.setChecked(9, true);
    else
        dialog.findChild<QComboBox *>(QStringLiteral("innings"))->setCurrentIndex(2);
    QVERIFY(dialog.isStale());
    QVERIFY(dialog.bestRows().isEmpty());
    const QString answer =
        dialog.findChild<QTextBrowser *>(QStringLiteral("result"))->toPlainText();
    QVERIFY2(answer.startsWith(reason), qPrintable(answer));

    // Apply stays on to say why it writes nothing.
    const QStringList before = [this] {
        QStringList numbers;
        for (int row = 1; row <= 11; ++row)
            numbers << batting->text(row, BattingOrderColumn);
        return numbers;
    }();
    QVERIFY(apply->isEnabled());
    apply->click();
    QCOMPARE(shown.desktop->messages.size(), 1);
    QVERIFY(shown.desktop->messages.first().text.contains(reason));
    for (int row = 1; row <= 11; ++row)
        QCOMPARE(batting->text(row, BattingOrderColumn), before.at(row - 1));
}

void BestOrderTest::changeDuringTheSearchOutlastsIt()
{
    fillEleven();
    BestOrderDialog &dialog = openDialog();
    for (const int row : dialog.offeredRows())
        dialog.setChecked(row, true); // eleven: long enough to change the sheet meanwhile
    dialog.find();
    QVERIFY(dialog.isSearching());
    batting->setText(3, 2, QStringLiteral("99"));
    QVERIFY(waitForAnswer(dialog));
    QVERIFY(dialog.isStale());
    const QString answer =
        dialog.findChild<QTextBrowser *>(QStringLiteral("result"))->toPlainText();
    QVERIFY2(
        answer.startsWith(QStringLiteral("The batting sheet has changed since this was found")),
        qPrintable(answer));
    QVERIFY(answer.contains(QStringLiteral("Best order")));
}

void BestOrderTest::cancelEndsTheSearch()
{
    fillEleven();
    BestOrderDialog &dialog = openDialog();
    for (const int row : dialog.offeredRows())
        dialog.setChecked(row, true); // eleven: the search that finds, not proves
    dialog.find();
    dialog.cancelSearch();
    QVERIFY(waitForAnswer(dialog));
    QVERIFY(!dialog.isSearching());
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("find"))->isEnabled());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("speed"))->text(),
             QStringLiteral("cancelled"));
}

TALLYHAND_TEST(BestOrderTest)
#include "tst_bestorder.moc"
