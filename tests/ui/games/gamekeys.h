#pragma once

#include "fakedesktop.h"
#include "gameform.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <functional>

// The keyboard as a coach uses it on the game windows: every key goes to the widget that has
// the keyboard, through the real key events (shortcuts and accelerators included), and is
// counted.
class Keys
{
public:
    // A script: keys separated by blanks. One character stands for its own key; "Tab",
    // "BackTab", "Enter", "Esc", "Del", "Backspace", "Ctrl+Enter", "Ctrl+Right", "Ctrl+Left",
    // "Ctrl+Z", "Alt+<letter>"; 'text' types each character of the text, "_" for a blank.
    void play(const QString &script)
    {
        for (const QString &token : script.split(u' ', Qt::SkipEmptyParts))
            playToken(token);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target(), key, modifiers);
        ++count_;
    }
    void type(QChar character)
    {
        QTest::keyClick(target(), character.toLatin1());
        ++count_;
    }
    int count() const { return count_; }

    static QWidget *target()
    {
        if (QWidget *focused = QApplication::focusWidget())
            return focused;
        return QApplication::activeWindow();
    }

private:
    void playToken(const QString &token)
    {
        struct Named {
            const char *name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Named named[] = {
            {"Tab", Qt::Key_Tab, Qt::NoModifier},
            {"BackTab", Qt::Key_Backtab, Qt::ShiftModifier},
            {"Enter", Qt::Key_Return, Qt::NoModifier},
            {"Esc", Qt::Key_Escape, Qt::NoModifier},
            {"Del", Qt::Key_Delete, Qt::NoModifier},
            {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
            {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
            {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier},
            {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier},
            {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
            {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
        };
        for (const Named &each : named)
            if (token == QLatin1String(each.name)) {
                press(each.key, each.modifiers);
                return;
            }
        if (token.startsWith(QLatin1String("Alt+")) && token.size() == 5) {
            press(Qt::Key(token.at(4).toUpper().unicode()), Qt::AltModifier);
            return;
        }
        if (token.size() > 2 && token.front() == u'\'' && token.back() == u'\'') {
            for (const QChar character : token.mid(1, token.size() - 2))
                type(character == u'_' ? u' ' : character);
            return;
        }
        QVERIFY2(token.size() == 1, qPrintable(QStringLiteral("unknown key ") + token));
        type(token.front());
    }

    int count_ = 0;
};

// Answers the game form as a coach does when it comes up: shown and active, then driven by
// `drive`; its result is the form's own (accepted when the game went in).
inline void answerGameForm(FakeDesktop &desktop, std::function<void(GameForm &)> drive)
{
    desktop.modalHandler = [drive = std::move(drive)](QDialog &dialog) {
        dialog.show();
        dialog.activateWindow();
        // A dialog counts as active while its owner is; the keyboard is its own only once it
        // is the application's active window.
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }))
            return int(QDialog::Rejected);
        if (auto *form = qobject_cast<GameForm *>(&dialog))
            drive(*form);
        // A button pressed by its letter shows the press for a moment before it clicks.
        if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, 1000))
            qWarning("the game form was left open");
        const int result = dialog.result();
        dialog.hide();
        // The keyboard goes back to the window the form came from, as the real desktop gives it.
        if (QWidget *owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr) {
            owner->activateWindow();
            if (!QTest::qWaitFor([owner] { return QApplication::activeWindow() == owner; }))
                qWarning("the keyboard did not come back to %s", qPrintable(owner->objectName()));
        }
        return result;
    };
}
