/*
 * Asks widgets for their QAccessible interface and compares its role, name, state and parent with
 * expected values. Each test builds its own widgets: the icon bar tests need only a bare IconBar,
 * while the grid, report and named-part tests open a ShownMainWindow first. A slot ending in _data
 * fills the rows, and the slot of the same name without that ending runs once per row, fetching
 * the columns by name and type, so the two have to be changed together.
 */
#include "batting/bestorderdialog.h"
#include "gridview.h"
#include "iconbar.h"
#include "seasonreportof.h"
#include "shownmainwindow.h"
#include "testregistry.h"
#include "workbook.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The event goes straight to the widget through sendEvent, which returns only after it is handled,
// so the caller can read the new state on its next line. The button that changed is the left one
// in both directions, and held is what remains down afterwards: LeftButton for a press, NoButton
// for a release.
void sendMouse(QWidget &widget, QEvent::Type type, Qt::MouseButtons held)
{
    const QPointF at(4, 4);
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace

// What a screen reader is told: the icon buttons are push buttons with a name and the press
// action, each sheet's grid is named after the sheet, the season report is a window named by
// its title with named tables and charts, and the best order's players and progress are named. Qt
// makes the interfaces whether or not a screen reader is listening, the offscreen platform
// included.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void iconButtons_data()
    {
        QTest::addColumn<IconAction>("action");
        QTest::addColumn<QString>("name");

        QTest::newRow("batting") << IconAction::Batting << "Batting Stats";
        QTest::newRow("fielding") << IconAction::Fielding << "Fielding Stats";
        QTest::newRow("pitching") << IconAction::Pitching << "Pitching Stats";
        // The button says "Stolen Base Stats" while the sheet's grid, in
        // gridNamedAfterItsSheet_data, is "Stolen Bases", so the two lists of names cannot be
        // merged.
        QTest::newRow("stolen") << IconAction::Stolen << "Stolen Base Stats";
        QTest::newRow("help") << IconAction::Help << "Help";
        QTest::newRow("exit") << IconAction::Exit << "Exit";
    }

    void iconButtons()
    {
        QFETCH(IconAction, action);
        QFETCH(QString, name);

        IconBar bar;
        bar.show();
        IconButton *button = bar.button(action);
        QAccessibleInterface *button11y = QAccessible::queryAccessibleInterface(button);
        QVERIFY(button11y);
        QCOMPARE(button11y->role(), QAccessible::Button);
        QCOMPARE(button11y->text(QAccessible::Name), name);
        // One expected text serves both the tool tip and the accessible name, so a change to
        // either alone fails here.
        QCOMPARE(button->toolTip(), name);
        QVERIFY(button11y->state().focusable);
        // The button has to hang directly under the bar in the accessible tree, with no interface
        // in between.
        QCOMPARE(button11y->parent()->object(), &bar);

        QAccessibleActionInterface *actions = button11y->actionInterface();
        QVERIFY(actions);
        const QString press = QAccessibleActionInterface::pressAction();
        QVERIFY(actions->actionNames().contains(press));

        // The spy has to be listening before the action runs. The count is read straight after
        // doAction with no wait, so the press must emit activated, and be back to the unpressed
        // picture, before doAction returns.
        QSignalSpy activated(&bar, &IconBar::activated);
        actions->doAction(press);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).value<IconAction>(), action);
        QVERIFY(!button->showsPressedPicture());
        // Other actions do not run the button.
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        // The spy keeps counting from the press above: one activation from that and none from the
        // focus action leaves 1.
        QCOMPARE(activated.count(), 1);
    }

    // The pressed picture is the pressed state: a mouse button held down on it.
    void iconButtonTellsItIsPressed()
    {
        IconBar bar;
        bar.show();
        IconButton &button = *bar.button(IconAction::Pitching);
        QAccessibleInterface *button11y = QAccessible::queryAccessibleInterface(&button);
        // Starting from not pressed shows that the mouse press below causes the change. The same
        // interface is asked all three times, so its state has to follow the button.
        QVERIFY(!button11y->state().pressed);
        sendMouse(button, QEvent::MouseButtonPress, Qt::LeftButton);
        QVERIFY(button11y->state().pressed);
        sendMouse(button, QEvent::MouseButtonRelease, Qt::NoButton);
        QVERIFY(!button11y->state().pressed);
    }

    void gridNamedAfterItsSheet_data()
    {
        QTest::addColumn<SheetKind>("kind");
        QTest::addColumn<QString>("name");

        QTest::newRow("batting") << SheetKind::Batting << "Batting Stats";
        QTest::newRow("fielding") << SheetKind::Fielding << "Fielding Stats";
        QTest::newRow("pitching") << SheetKind::Pitching << "Pitching Stats";
        QTest::newRow("stolen") << SheetKind::Stolen << "Stolen Bases";
    }

    void gridNamedAfterItsSheet()
    {
        QFETCH(SheetKind, kind);
        QFETCH(QString, name);

        ShownMainWindow shown;
        QVERIFY(shown.open());
        GridView &grid = shown.openSheet(kind).view();
        // The object name is "Grid1" for all four kinds and cannot tell the sheets apart, which
        // leaves that to the accessible name.
        QCOMPARE(grid.objectName(), QStringLiteral("Grid1"));
        QAccessibleInterface *grid11y = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(grid11y);
        QCOMPARE(grid11y->role(), QAccessible::Table);
        QCOMPARE(grid11y->text(QAccessible::Name), name);

        // A loaded team changes the window's caption, not what the grid is.
        shown.window->workbook().setCaption(kind, QStringLiteral("Tigers Team"));
        // Proves that the new caption reached the window. Without this check the next one would
        // also pass if setCaption had done nothing.
        QCOMPARE(shown.window->sheet(kind).windowTitle(), QStringLiteral("Tigers Team"));
        QCOMPARE(grid11y->text(QAccessible::Name), name);
    }

    void seasonReportIsANamedWindow()
    {
        ShownMainWindow shown;
        QVERIFY(shown.open());
        // The team is named before the report is opened, and in small letters: "tigers" has to
        // come out as "TIGERS" in the window's name.
        shown.window->workbook().setTeamName(QStringLiteral("tigers"));
        shown.window->sheet(SheetKind::Batting).action(QStringLiteral("seasonreport"))->trigger();
        SeasonReportWindow *report = seasonReportOf(*shown.window);
        QVERIFY(report);
        QAccessibleInterface *report11y = QAccessible::queryAccessibleInterface(report);
        QVERIFY(report11y);
        QCOMPARE(report11y->role(), QAccessible::Window);
        QCOMPARE(report11y->text(QAccessible::Name),
                 QStringLiteral("Season Report for the TIGERS Team"));
    }

    // The part column is the widget's object name, which namedParts looks up inside the window
    // that inReport chooses. Renaming a widget in the report or the dialog therefore means
    // changing its row here.
    void namedParts_data()
    {
        QTest::addColumn<bool>("inReport"); // or in the best-order dialog
        QTest::addColumn<QString>("part");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");

        QTest::newRow("batting table") << true << "batting" << QAccessible::Table << "Batting";
        QTest::newRow("fielding table") << true << "fielding" << QAccessible::Table << "Fielding";
        QTest::newRow("pitching table") << true << "pitching" << QAccessible::Table << "Pitching";
        QTest::newRow("stolen bases table")
            << true << "stolen" << QAccessible::Table << "Stolen Bases";
        QTest::newRow("leaders table") << true << "leaders" << QAccessible::Table << "Leaders";
        QTest::newRow("OPS chart")
            << true << "battingchart" << QAccessible::Chart << "OPS per batter";
        QTest::newRow("ERA and WHIP chart")
            << true << "pitchingchart" << QAccessible::Chart << "ERA and WHIP per pitcher";
        QTest::newRow("best order's players")
            << false << "players" << QAccessible::Table << "Players to bat";
        QTest::newRow("best order's progress")
            << false << "progress" << QAccessible::ProgressBar << "Search progress";
    }

    void namedParts()
    {
        QFETCH(bool, inReport);
        QFETCH(QString, part);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);

        ShownMainWindow shown;
        QVERIFY(shown.open());
        // Declared after shown so that it is destroyed first: the dialog is built from the
        // workbook and desktop that shown provides. It stays empty for the report rows.
        std::unique_ptr<BestOrderDialog> bestOrder;
        // Only points at the window under test and owns nothing: the dialog belongs to bestOrder,
        // and the report is reached through the main window.
        QWidget *window = nullptr;
        if (inReport) {
            shown.window->sheet(SheetKind::Batting)
                .action(QStringLiteral("seasonreport"))
                ->trigger();
            window = shown.window->seasonReport();
        } else {
            // The dialog is never shown, as its parts can be asked for their interfaces without
            // that.
            bestOrder = std::make_unique<BestOrderDialog>(shown.window->workbook(), *shown.desktop);
            window = bestOrder.get();
        }
        // Catches a report that did not open, before findChild is called on a null pointer.
        QVERIFY(window);
        // Searches the whole tree below the window, not just direct children. The type is plain
        // QWidget because the rows mix tables, charts and a progress bar.
        auto *widget = window->findChild<QWidget *>(part);
        QVERIFY(widget);
        QAccessibleInterface *part11y = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(part11y);
        QCOMPARE(part11y->role(), role);
        QCOMPARE(part11y->text(QAccessible::Name), name);
    }
};

TALLYHAND_TEST(AccessibilityTest)
#include "tst_accessibility.moc"
