/*
 * Checks that the icon bar, the way between sheet and bar, and the three dialogs work from the
 * keyboard alone. Keys are sent by press() to whichever widget has the focus, so a test follows
 * the focus as a user would and fails when it goes astray. A window must therefore be shown and
 * active before the first key, which is why the tests wait for activation first. Results are read
 * from signal spies, from the focus widget, from grabbed pictures and, for the main window, from
 * the events its desktop records.
 */
#include "aboutform.h"
#include "gridview.h"
#include "iconbar.h"
#include "openform.h"
#include "rusureform.h"
#include "shownmainwindow.h"
#include "testregistry.h"

#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// A key as the coach presses it, written "Return", "Tab", "Alt+X" ...: sent where the
// keyboard focus is, as the window system sends it.
void press(const QString &keys)
{
    // QKeySequence parses the text and can hold several chords in a row. Just one is allowed here,
    // and it is split into key and modifiers for keyClick().
    const QKeySequence sequence(keys);
    QVERIFY2(sequence.count() == 1, qPrintable(keys));
    const QKeyCombination combination = sequence[0];
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused, qPrintable(QStringLiteral("no focus for ") + keys));
    QTest::keyClick(focused, combination.key(), combination.keyboardModifiers());
}

// Gives a fixed text instead of failing when nothing has the focus, so a comparison shows "(none)"
// in its message.
QString focusedName()
{
    QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}

} // namespace

// Everything can be done without a mouse: the icon bar from the keyboard, and every dialog.
class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void iconButtonKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("activations");

        // Return and the Enter of the keypad are different keys in Qt, so each needs its own row.
        QTest::newRow("Return") << "Return" << 1;
        QTest::newRow("Enter on the keypad") << "Enter" << 1;
        QTest::newRow("Space") << "Space" << 1;
        QTest::newRow("a letter") << "A" << 0;
        QTest::newRow("Alt+Return") << "Alt+Return" << 0;
        QTest::newRow("F6 leaves the bar") << "F6" << 0;
    }

    void iconButtonKeys()
    {
        QFETCH(QString, keys);
        QFETCH(int, activations);

        IconBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowActive(&bar));
        IconButton &button = *bar.button(IconAction::Fielding);
        // Fielding is the second button of the bar, so an activation that always reported the
        // first one would show up in the check of the action.
        button.setFocus();
        QSignalSpy activated(&bar, &IconBar::activated);
        press(keys);
        QCOMPARE(activated.count(), activations);
        // Looks at every recorded signal; for the keys that must do nothing the list is empty and
        // the loop does not run.
        for (const QList<QVariant> &each : activated)
            QCOMPARE(each.at(0).value<IconAction>(), IconAction::Fielding);
        // keyClick() sends press and release, so no key may leave the button looking pressed.
        QVERIFY(!button.showsPressedPicture());
    }

    // Space is a button's key: pressed while held, it acts when let go.
    void spaceActsWhenLetGo()
    {
        IconBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowActive(&bar));
        IconButton &button = *bar.button(IconAction::Help);
        button.setFocus();
        QSignalSpy activated(&button, &IconButton::activated);

        // Press and release are sent separately, so the state in between can be seen.
        QTest::keyPress(&button, Qt::Key_Space);
        QVERIFY(button.showsPressedPicture());
        QCOMPARE(activated.count(), 0);
        QTest::keyRelease(&button, Qt::Key_Space);
        QVERIFY(!button.showsPressedPicture());
        QCOMPARE(activated.count(), 1);
    }

    // Tab away with Space held: the button lets go without acting, and so does the next one.
    void spaceHeldWhileTheFocusLeaves()
    {
        IconBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowActive(&bar));
        IconButton &first = *bar.button(IconAction::Batting);
        IconButton &second = *bar.button(IconAction::Fielding);
        first.setFocus();
        QSignalSpy activated(&bar, &IconBar::activated);

        QTest::keyPress(&first, Qt::Key_Space);
        QVERIFY(first.showsPressedPicture());
        // Space has not been released yet, so the focus moves while the first button is still
        // pressed.
        press(QStringLiteral("Tab"));
        QCOMPARE(QApplication::focusWidget(), &second);
        QVERIFY(!first.showsPressedPicture());
        // The release goes to the second button, since a key event goes to the widget with the
        // focus at that moment. That button never saw the press and must not act on the release.
        QTest::keyRelease(&second, Qt::Key_Space);
        QCOMPARE(activated.count(), 0);
        QVERIFY(!second.showsPressedPicture());
    }

    void tabGoesAlongTheBar()
    {
        IconBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowActive(&bar));
        bar.button(IconAction::Batting)->setFocus();
        QStringList forward{focusedName()};
        // The starting name and five steps give six names, one for each button listed below.
        for (int step = 0; step < 5; ++step) {
            press(QStringLiteral("Tab"));
            forward << focusedName();
        }
        QCOMPARE(forward,
                 (QStringList{"Image1", "Image2", "Image3", "Image4", "Image6", "Image7"}));
        // From the last button, Image7, one step back must give Image6.
        press(QStringLiteral("Shift+Tab"));
        QCOMPARE(focusedName(), QStringLiteral("Image6"));
    }

    // A click runs the button, as ever, and leaves the focus where it was.
    void clickTakesNoFocus()
    {
        IconBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowActive(&bar));
        // Two different buttons are used, so a click that took the focus could not go unnoticed.
        IconButton &focused = *bar.button(IconAction::Batting);
        IconButton &clicked = *bar.button(IconAction::Stolen);
        focused.setFocus();
        QSignalSpy activated(&clicked, &IconButton::activated);
        QTest::mouseClick(&clicked, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(QApplication::focusWidget(), &focused);
    }

    // The focused button shows a rectangle inside its raised border, and only then.
    void focusIsPainted()
    {
        IconBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowActive(&bar));
        IconButton &button = *bar.button(IconAction::Exit);
        // The focus is put on another button first, so that the first picture surely shows this
        // one without it.
        bar.button(IconAction::Batting)->setFocus();
        const QImage unfocused = button.grab().toImage();
        button.setFocus();
        QVERIFY(button.hasFocus());
        const QImage focused = button.grab().toImage();
        bar.button(IconAction::Batting)->setFocus();
        const QImage left = button.grab().toImage();

        // After the focus has gone again the button must look as before, pixel for pixel, with
        // nothing left of the rectangle.
        QVERIFY(left == unfocused);
        QCOMPARE(focused.size(), unfocused.size());
        int changed = 0;
        // Leaves out a border of two pixels on each side. Every changed pixel has to lie inside
        // this area.
        const QRect inside = focused.rect().adjusted(2, 2, -2, -2);
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                    ++changed;
                    QVERIFY2(inside.contains(x, y), "the focus rectangle covers the border");
                }
        // At least the outline of a rectangle a few pixels in.
        QVERIFY2(changed >= 2 * (inside.width() + inside.height()) / 2,
                 qPrintable(QString::number(changed)));
        // The raised border stays as it was drawn.
        QCOMPARE(focused.pixelColor(0, 0), QColor(Qt::white));
    }

    // F6 goes from the sheet to the icon bar and back; Esc in the bar goes back as well.
    void f6MovesBetweenSheetAndBar_data()
    {
        QTest::addColumn<QString>("back");
        QTest::newRow("F6") << "F6";
        QTest::newRow("Esc") << "Esc";
    }

    void f6MovesBetweenSheetAndBar()
    {
        QFETCH(QString, back);

        ShownMainWindow shown;
        QVERIFY(shown.open());
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        // Opening the sheet puts the focus in its grid, the starting point F6 leaves and must
        // return to.
        SheetWindow &fielding = shown.openSheet(SheetKind::Fielding);
        QCOMPARE(QApplication::focusWidget(), &fielding.view());

        press(QStringLiteral("F6"));
        QCOMPARE(QApplication::focusWidget(), shown.window->iconBar().button(IconAction::Batting));
        // Moves on to the second button, so the way back is tried from a button other than the one
        // F6 arrived at.
        press(QStringLiteral("Tab"));
        QCOMPARE(focusedName(), QStringLiteral("Image2"));
        press(back);
        QCOMPARE(QApplication::focusWidget(), &fielding.view());
        // In the sheet, Esc is the grid's own key again and Tab moves along the row.
        press(QStringLiteral("Tab"));
        QCOMPARE(QApplication::focusWidget(), &fielding.view());
    }

    void enterOnAButtonRunsIt_data()
    {
        QTest::addColumn<IconAction>("action");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QStringList>("events");

        // An empty list of the column's type: opening a sheet must record no event at all.
        const QStringList none;
        QTest::newRow("fielding, Return") << IconAction::Fielding << "Return"
                                          << "Defenseform" << none;
        QTest::newRow("pitching, Space") << IconAction::Pitching << "Space"
                                         << "PitchingForm" << none;
        QTest::newRow("stolen, Enter") << IconAction::Stolen << "Enter"
                                       << "stolenform" << none;
        QTest::newRow("batting, Space") << IconAction::Batting << "Space"
                                        << "MainForm" << none;
        // Help and exit bring no sheet forward. Their sheet column stays empty, and the recorded
        // event is what proves that they ran.
        QTest::newRow("help, Return")
            << IconAction::Help << "Return" << QString() << QStringList{"help"};
        QTest::newRow("exit, Space")
            << IconAction::Exit << "Space" << QString() << QStringList{"modal:RUSureForm"};
    }

    // The same as a release inside: a sheet comes to the front with the focus in its grid,
    // help opens, the exit question is asked.
    void enterOnAButtonRunsIt()
    {
        QFETCH(IconAction, action);
        QFETCH(QString, key);
        QFETCH(QString, sheet);
        QFETCH(QStringList, events);

        ShownMainWindow shown;
        QVERIFY(shown.open());
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        shown.openSheet(SheetKind::Fielding); // the batting sheet is not in front
        // Forgets what starting up and opening the sheet recorded, so that only events caused by
        // the key are compared below.
        shown.desktop->clearRecords();
        press(QStringLiteral("F6"));
        // The focus is set directly, not by stepping with Tab, so that each row tests its own
        // button and does not depend on the tab order.
        shown.window->iconBar().button(action)->setFocus();
        press(key);

        // Whole lists are compared, so an extra event fails as much as a missing one.
        QCOMPARE(shown.desktop->events, events);
        if (!sheet.isEmpty()) {
            // The cast gives null when no subwindow is active or when the active one is not a
            // sheet; both fail at the next check.
            auto *active = qobject_cast<SheetWindow *>(shown.window->mdiArea().activeSubWindow());
            QVERIFY(active);
            QCOMPARE(active->objectName(), sheet);
            QVERIFY(active->isMaximized());
            QCOMPARE(QApplication::focusWidget(), &active->view());
        }
    }

    void dialogKeys_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("firstFocus");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("result");

        // Stored as plain int so that the values match the type of the result column.
        const int accepted = QDialog::Accepted;
        const int rejected = QDialog::Rejected;
        QTest::newRow("opening, Return") << "OpenForm"
                                         << "aboutok" << QStringList{"Return"} << accepted;
        QTest::newRow("opening, Enter") << "OpenForm"
                                        << "aboutok" << QStringList{"Enter"} << accepted;
        QTest::newRow("opening, Space") << "OpenForm"
                                        << "aboutok" << QStringList{"Space"} << accepted;
        QTest::newRow("about, Return") << "AboutForm"
                                       << "Command3D1" << QStringList{"Return"} << accepted;
        QTest::newRow("about, Space") << "AboutForm"
                                      << "Command3D1" << QStringList{"Space"} << accepted;
        QTest::newRow("about, Esc") << "AboutForm"
                                    << "Command3D1" << QStringList{"Esc"} << rejected;
        QTest::newRow("exit, Return") << "RUSureForm"
                                      << "Command3D1" << QStringList{"Return"} << accepted;
        QTest::newRow("exit, Esc") << "RUSureForm"
                                   << "Command3D1" << QStringList{"Esc"} << rejected;
        // Return presses the button that has the focus: after one Tab that is the other button,
        // and the answer changes to rejected.
        QTest::newRow("exit, Tab Return")
            << "RUSureForm"
            << "Command3D1" << QStringList{"Tab", "Return"} << rejected;
        // There are two buttons, so the second Tab comes round to the first again and Return
        // accepts.
        QTest::newRow("exit, Tab Tab Return")
            << "RUSureForm"
            << "Command3D1" << QStringList{"Tab", "Tab", "Return"} << accepted;
        QTest::newRow("exit, Tab Space") << "RUSureForm"
                                         << "Command3D1" << QStringList{"Tab", "Space"} << rejected;
        // The mnemonics work from where the focus starts, without moving to the button first.
        QTest::newRow("exit, Alt+X") << "RUSureForm"
                                     << "Command3D1" << QStringList{"Alt+X"} << accepted;
        QTest::newRow("exit, Alt+C") << "RUSureForm"
                                     << "Command3D1" << QStringList{"Alt+C"} << rejected;
    }

    // Each window starts with the focus on a button and answers from the keyboard alone.
    void dialogKeys()
    {
        QFETCH(QString, form);
        QFETCH(QString, firstFocus);
        QFETCH(QStringList, keys);
        QFETCH(int, result);

        std::unique_ptr<QWidget> window;
        if (form == u"OpenForm")
            window = std::make_unique<OpenForm>();
        else if (form == u"AboutForm")
            window = std::make_unique<AboutForm>();
        else
            window = std::make_unique<RUSureForm>();
        // Null for a window that is not a QDialog. Such a window has no result to read and is
        // judged by its signal at the end.
        auto *dialog = qobject_cast<QDialog *>(window.get());
        auto *opening = qobject_cast<OpenForm *>(window.get());
        // A spy needs its sender when it is created and cannot be copied, so it is built in place,
        // and only for the opening window.
        std::optional<QSignalSpy> confirmed;
        if (opening)
            confirmed.emplace(opening, &OpenForm::confirmed);

        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The expected outcomes count their Tab steps from this button, so a different starting
        // focus would make every row with a Tab misleading.
        QCOMPARE(focusedName(), firstFocus);
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        // The focused button must also be the default one, which is what Return presses when the
        // focus is not on a button.
        QVERIFY(button && button->isDefault());
        for (const QString &key : keys)
            press(key);

        // A mnemonic clicks its button after showing it pressed for a moment.
        if (dialog) {
            QTRY_VERIFY(!dialog->isVisible());
            QCOMPARE(dialog->result(), result);
        } else {
            // Only the confirmation signal is checked on this branch; the row's result value is
            // not used.
            QCOMPARE(confirmed->count(), 1);
        }
    }
};

TALLYHAND_TEST(KeyboardTest)
#include "tst_keyboard.moc"
