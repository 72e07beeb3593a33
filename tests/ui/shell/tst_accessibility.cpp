#include "gridview.h"
#include "iconbar.h"
#include "shownmainwindow.h"
#include "testregistry.h"
#include "workbook.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

void sendMouse(QWidget &widget, QEvent::Type type, Qt::MouseButtons held)
{
    const QPointF at(4, 4);
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace

// What a screen reader is told: the icon buttons are push buttons with a name and the press
// action, and each sheet's grid is named after the sheet. Qt makes the interfaces whether or not
// a screen reader is listening, the offscreen platform included.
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
        QCOMPARE(button->toolTip(), name);
        QVERIFY(button11y->state().focusable);
        QCOMPARE(button11y->parent()->object(), &bar);

        QAccessibleActionInterface *actions = button11y->actionInterface();
        QVERIFY(actions);
        const QString press = QAccessibleActionInterface::pressAction();
        QVERIFY(actions->actionNames().contains(press));

        QSignalSpy activated(&bar, &IconBar::activated);
        actions->doAction(press);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).value<IconAction>(), action);
        QVERIFY(!button->showsPressedPicture());
        // Other actions do not run the button.
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(activated.count(), 1);
    }

    // The pressed picture is the pressed state: a mouse button held down on it.
    void iconButtonTellsItIsPressed()
    {
        IconBar bar;
        bar.show();
        IconButton &button = *bar.button(IconAction::Pitching);
        QAccessibleInterface *button11y = QAccessible::queryAccessibleInterface(&button);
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
        QCOMPARE(grid.objectName(), QStringLiteral("Grid1"));
        QAccessibleInterface *grid11y = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(grid11y);
        QCOMPARE(grid11y->role(), QAccessible::Table);
        QCOMPARE(grid11y->text(QAccessible::Name), name);

        // A loaded team changes the window's caption, not what the grid is.
        shown.window->workbook().setCaption(kind, QStringLiteral("Tigers Team"));
        QCOMPARE(shown.window->sheet(kind).windowTitle(), QStringLiteral("Tigers Team"));
        QCOMPARE(grid11y->text(QAccessible::Name), name);
    }
};

TALLYHAND_TEST(AccessibilityTest)
#include "tst_accessibility.moc"
