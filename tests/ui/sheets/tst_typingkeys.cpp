/*
 * Sends key and input method events to the grid view of a shown window and checks where the cursor
 * lands, what the cells hold and what the desktop recorded. Each test opens its sheet, sets texts
 * and cursor directly on the Grid, and only then acts through the view. Where the setup could
 * leave events behind, the records are cleared just before the key, so that the recorded list
 * belongs to that key alone.
 */
#include "grid.h"
#include "gridview.h"
#include "shownmainwindow.h"
#include "testregistry.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QTest>

namespace {

// Compared letter for letter with the recorded event, so this has to change together with the
// program's own message.
const QString addUpMessage = QStringLiteral("message:You numbers do not add up corectly");

// Shift+Tab as keyboards send it: Backtab, or Tab with Shift held.
struct BackTabKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

Q_DECLARE_METATYPE(BackTabKey)

// Keys through the real grid: Shift+Tab back along the row, and letters an input method
// composes.
class TypingKeysTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;

private slots:
    void init() { QVERIFY(shown.open()); }
    void cleanup() { shown.close(); }

    void backTabMovesBack_data()
    {
        QTest::addColumn<SheetKind>("kind");
        QTest::addColumn<BackTabKey>("key");
        QTest::addColumn<QPoint>("from"); // x = row, y = column
        QTest::addColumn<QPoint>("to");

        // Both forms must do the same, so the rows use one or the other on different sheets.
        const BackTabKey backtab{Qt::Key_Backtab, Qt::ShiftModifier};
        const BackTabKey shiftTab{Qt::Key_Tab, Qt::ShiftModifier};
        QTest::newRow("back one cell")
            << SheetKind::Batting << backtab << QPoint(4, 10) << QPoint(4, 9);
        QTest::newRow("tab with shift held")
            << SheetKind::Fielding << shiftTab << QPoint(4, 3) << QPoint(4, 2);
        // Column 1 is the first the cursor steps through, so going back from it leads to column 10
        // of the row above, not to the row number in column 0.
        QTest::newRow("from the name to the row above")
            << SheetKind::Pitching << backtab << QPoint(9, 1) << QPoint(8, 10);
        // There is no player row above row 1, so the cursor stays where it is, without a beep or a
        // message.
        QTest::newRow("nothing before row 1's name")
            << SheetKind::Stolen << backtab << QPoint(1, 1) << QPoint(1, 1);
    }
    void backTabMovesBack()
    {
        QFETCH(SheetKind, kind);
        QFETCH(BackTabKey, key);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);

        SheetWindow &sheet = shown.openSheet(kind);
        Grid &grid = sheet.grid();
        // A text in the cell being left shows that the key only moves the cursor and neither
        // erases nor types over anything.
        grid.setText(from.x(), from.y(), QStringLiteral("12"));
        grid.setCurrentCell(from.x(), from.y());
        shown.desktop->clearRecords();

        QTest::keyClick(&sheet.view(), key.key, key.modifiers);

        QCOMPARE(QPoint(grid.row(), grid.column()), to);
        // The view keeps a current index of its own, which must follow the grid's cursor.
        QCOMPARE(sheet.view().currentIndex(), grid.index(to.x(), to.y()));
        QCOMPARE(grid.text(from.x(), from.y()), QStringLiteral("12"));
        QCOMPARE(shown.desktop->events, QStringList());
        QCOMPARE(QApplication::focusWidget(), &sheet.view());
    }

    // Landing on a row recalculates it as Tab does, with the same message.
    void backTabRecalculatesLikeTab_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("from");

        // The two keys reach the same cell from opposite sides: Tab goes from column 14 to 15, and
        // Shift+Tab from the name in row 13 goes back to column 15 of row 12.
        QTest::newRow("tab") << int(Qt::Key_Tab) << QPoint(12, 14);
        QTest::newRow("shift+tab") << int(Qt::Key_Backtab) << QPoint(13, 1);
    }
    void backTabRecalculatesLikeTab()
    {
        QFETCH(int, key);
        QFETCH(QPoint, from);

        SheetWindow &sheet = shown.openSheet(SheetKind::Batting);
        Grid &grid = sheet.grid();
        // More hits than at bats is what makes the recalculation complain. The cells are set
        // directly, and anything recorded up to then is cleared, so the beep and message must come
        // from the key.
        grid.setText(12, 2, QStringLiteral("3")); // three at bats, five hits
        grid.setText(12, 3, QStringLiteral("5"));
        grid.setCurrentCell(from.x(), from.y());
        shown.desktop->clearRecords();

        QTest::keyClick(&sheet.view(), Qt::Key(key),
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);

        QCOMPARE(QPoint(grid.row(), grid.column()), QPoint(12, 15));
        // The whole list is compared, so the beep must come first and neither event may occur
        // twice.
        QCOMPARE(shown.desktop->events, (QStringList{"beep", addUpMessage}));
        QCOMPARE(grid.text(12, 13), QStringLiteral("0.000")); // on base: no hit of any kind
    }

    // The focused grid tells the input method it takes text, whenever it gets the focus or
    // the cursor moves, and a committed "é" joins the name as the letter it is.
    void inputMethodTextReachesTheName()
    {
        SheetWindow &sheet = shown.openSheet(SheetKind::Batting);
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        // Asks whichever object has the focus at that moment, as the platform does. An unanswered
        // query holds no value and reads as false, so silence fails the check.
        const auto takesText = [] {
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
            return query.value(Qt::ImEnabled).toBool();
        };
        // setFocus() on a widget that already has the focus sends no focus event, so the focus is
        // taken away first to make the grid really receive it.
        sheet.view().clearFocus();
        sheet.view().setFocus();
        QCOMPARE(QGuiApplication::focusObject(), &sheet.view());
        QVERIFY(takesText());
        sheet.grid().setText(2, 1, QStringLiteral("Ren"));
        sheet.grid().setCurrentCell(2, 1);
        QVERIFY(takesText());
        // Down and Up leave the cell and return to it, so the query is asked again after real
        // cursor moves with the name unchanged.
        QTest::keyClick(&sheet.view(), Qt::Key_Down);
        QTest::keyClick(&sheet.view(), Qt::Key_Up);
        QCOMPARE(QPoint(sheet.grid().row(), sheet.grid().column()), QPoint(2, 1));
        QVERIFY(takesText());

        QInputMethodEvent composed;
        // Only a commit string is set, with no text still being composed, as when an input method
        // delivers a finished letter.
        composed.setCommitString(QString::fromUtf8("\u00e9"));
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &composed);

        // The letter is added after "Ren" and does not replace the name, although the cursor has
        // just arrived on the cell.
        QCOMPARE(sheet.grid().text(2, 1), QString::fromUtf8("Ren\u00e9"));
        QCOMPARE(shown.desktop->events, QStringList());
    }
};

TALLYHAND_TEST(TypingKeysTest)
#include "tst_typingkeys.moc"
