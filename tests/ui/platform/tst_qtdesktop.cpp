/*
 * Runs the desktop's real modal windows and answers them from inside, since a call that shows one
 * does not return until it is closed. The answer is therefore set up before the call, either as a
 * zero-delay timer or as a ModalAnswers object, and runs in the modal window's own event loop. The
 * tests then check what the call returned, where the keyboard went, what the dialog showed and
 * which settings reached the disk. A table of modal cases lets a single test drive many kinds of
 * window in the same way.
 */
#include "flushrecorder.h"
#include "modalanswers.h"
#include "qtdesktop.h"
#include "testfiles.h"
#include "testregistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace {

// One modal window of the desktop, run from a parent widget, and how a coach answers it.
struct ModalCase {
    // A string literal in the table below, used to build the names of the test rows.
    const char *name;
    // Opens the window and checks its result as well. A failed check inside returns from this
    // function alone, but Qt Test still records it against the running test.
    std::function<void(QtDesktop &desktop, QWidget *parent)> run;
    // One answer for each modal window expected, in the order they appear; the test compares the
    // list's size with the number answered.
    QList<ModalAnswers::Answer> answers;
};

// Every kind of modal window the real desktop runs; the files lie in the folder.
std::vector<ModalCase> modalCases(const QString &folder)
{
    // With an empty folder this is just "/tigers.dat", which is enough when the caller wants the
    // names alone. To run the cases, the file must exist in the folder, or the load and replace
    // cases cannot succeed.
    const QString existing = folder + QStringLiteral("/tigers.dat");
    const FileDialogRequest request{QStringLiteral("Team Stats"),
                                    QStringLiteral("Team Data | *.dat"), folder};
    const TeamVersion version{existing, QDateTime::currentDateTime(), 1, {"Ana"}, {}};
    using A = ModalAnswers;
    // The functions capture the request, path and version by value because they are run after this
    // function has returned.
    return {
        {"message box",
         [](QtDesktop &desktop, QWidget *parent) {
             desktop.showMessage(parent, {QStringLiteral("Can Not Input In This Column"),
                                          QStringLiteral("Tallyhand")});
         },
         {A::accept()}},
        {"yes or no",
         [](QtDesktop &desktop, QWidget *parent) {
             QVERIFY(desktop.askYesNo(parent, QStringLiteral("Replace it?"),
                                      QStringLiteral("Save Team Stats")));
         },
         {A::press(QMessageBox::Yes)}},
        {"question with buttons of its own",
         [](QtDesktop &desktop, QWidget *parent) {
             const Question question{
                 QStringLiteral("Save the changes to this team before you exit?"),
                 QStringLiteral("Tallyhand"),
                 {QStringLiteral("Save"), QStringLiteral("Don't Save"), QStringLiteral("Cancel")},
                 0,
                 2};
             // The answer is the button's position in the list: Save is 0, Don't Save 1 and Cancel
             // 2.
             QCOMPARE(desktop.ask(parent, question), 1);
         },
         {A::click(QStringLiteral("Don't Save"))}},
        {"input box",
         [](QtDesktop &desktop, QWidget *parent) {
             QCOMPARE(desktop.inputBox(parent, QStringLiteral("Input number to add"),
                                       QStringLiteral("Add"), QString()),
                      QStringLiteral("7"));
         },
         {A::typeText(QStringLiteral("7"))}},
        {"load dialog",
         [request, existing](QtDesktop &desktop, QWidget *parent) {
             QCOMPARE(desktop.openFileName(parent, request), existing);
         },
         {A::typeFileName(existing)}},
        {"save dialog cancelled",
         [request](QtDesktop &desktop, QWidget *parent) {
             QVERIFY(!desktop.saveFileName(parent, request));
         },
         {A::reject()}},
        {"save over a file, replacing it",
         [request, existing](QtDesktop &desktop, QWidget *parent) {
             // One call, two modal windows: the file dialog, then the question whether to replace
             // the file that is already there. Hence the two answers.
             QCOMPARE(desktop.saveFileName(parent, request), existing);
         },
         {A::typeFileName(existing), A::press(QMessageBox::Yes)}},
        {"print dialog cancelled",
         [](QtDesktop &desktop, QWidget *parent) {
             QVERIFY(!desktop.printDialog(parent, QStringLiteral("PRINT TEAM STATS")));
         },
         {A::reject()}},
        {"modal window",
         [](QtDesktop &desktop, QWidget *parent) {
             QDialog dialog(parent);
             QCOMPARE(desktop.runModal(dialog), int(QDialog::Accepted));
         },
         {A::accept()}},
        {"earlier versions",
         [version](QtDesktop &desktop, QWidget *parent) {
             // Accepting without touching the list gives the first version, index 0.
             QCOMPARE(desktop.chooseVersion(parent, QStringLiteral("tigers"), {version}), 0);
         },
         {A::accept()}},
    };
}

} // namespace

// The real desktop's own parts: how the sheets' file filters reach Qt's dialogs, how wide a
// message box is made, and where the keyboard is when a modal window has closed.
class QtDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxShowsItsWholeCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("long caption, short text") << "Tallyhand by Quorvex Software"
                                                  << "Can Not Input In This Column";
        QTest::newRow("short caption") << "Tallyhand"
                                       << "Can Not Input In This Column";
        QTest::newRow("long text") << "Tallyhand by Quorvex Software"
                                   << "No printer is installed. Install a printer, then print "
                                      "again.";
    }
    // At least as wide as the caption in a bold title font, with room beside it for three
    // title bar buttons of the style's title bar height; a long text still widens it.
    void messageBoxShowsItsWholeCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QtDesktop desktop;
        QSize shown;
        QString shownCaption;
        // Queued before showMessage, which blocks; the timer fires once the box runs its event
        // loop. Size and caption are copied out here because the box is closed before the checks
        // run.
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->size();
                shownCaption = box->windowTitle();
                box->accept();
            }
        });

        desktop.showMessage(nullptr, {text, caption});

        QCOMPARE(shownCaption, caption);
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        // For example, a caption 180 pixels wide and a title bar 24 high need 180 + 3 * 24 = 252
        // pixels.
        const int needed = QFontMetrics(titleFont).horizontalAdvance(caption) + 3 * titleBar;
        QVERIFY2(shown.width() >= needed,
                 qPrintable(QStringLiteral("%1 wide, needs %2").arg(shown.width()).arg(needed)));
        QVERIFY(shown.width() >= QFontMetrics(QApplication::font()).horizontalAdvance(text));
    }

    void fileDialogsOpenInTheRequestedFolder_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("load") << false;
        QTest::newRow("save") << true;
    }
    void fileDialogsOpenInTheRequestedFolder()
    {
        QFETCH(bool, save);
        QtDesktop desktop;
        QTemporaryDir folder;
        QString shownFolder;
        // Notes the folder the dialog shows, then cancels it, so the call below must come back
        // with no file name. Both dialogs are found as the active modal QFileDialog, so the same
        // timer serves load and save.
        QTimer::singleShot(0, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                shownFolder = dialog->directory().absolutePath();
                dialog->reject();
            }
        });

        const FileDialogRequest request{QStringLiteral("Team Stats"),
                                        QStringLiteral("Team Data | *.dat"), folder.path()};
        const std::optional<QString> chosen =
            save ? desktop.saveFileName(nullptr, request) : desktop.openFileName(nullptr, request);

        QVERIFY(!chosen);
        QCOMPARE(shownFolder, folder.path());
    }

    void everyModalGivesTheKeyboardBack_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("keyboardElsewhere");
        // A row holds the index of its case, since the test builds the list again with a folder of
        // its own. The order of the list must therefore not depend on the folder. Each case gives
        // two rows: index 3, the input box, runs once plainly and once with the keyboard handed
        // elsewhere.
        const std::vector<ModalCase> cases = modalCases(QString());
        for (std::size_t index = 0; index < cases.size(); ++index) {
            QTest::addRow("%s", cases.at(index).name) << int(index) << false;
            QTest::addRow("%s, the keyboard handed elsewhere", cases.at(index).name)
                << int(index) << true;
        }
    }
    // When a modal window closes, the window that was active before is active again and its
    // focused widget (here not its first) has the keyboard, even where the window manager
    // gave the keyboard to another window as the dialog went.
    void everyModalGivesTheKeyboardBack()
    {
        QFETCH(int, index);
        QFETCH(bool, keyboardElsewhere);
        QTemporaryDir folder;
        QVERIFY(testfiles::writeFile(folder.filePath(QStringLiteral("tigers.dat")), "EOF MARKER"));
        const ModalCase modal = modalCases(folder.path()).at(std::size_t(index));
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLineEdit);
        // The second field, so that merely focusing the window's first widget would not pass for
        // giving the focus back.
        auto *typing = new QLineEdit;
        layout->addWidget(typing);
        // A second visible window that can take the keyboard. It is shown before the main window,
        // which must be the active one when the modal starts.
        QWidget elsewhere;
        elsewhere.move(400, 300);
        elsewhere.show();
        window.show();
        window.activateWindow();
        typing->setFocus();
        // Activation comes from the window system and may take a moment. Without this wait the
        // modal could open before there is an active window to return to.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), typing);
        QtDesktop desktop;
        // Must exist before the modal runs and stay until it has closed. A null second argument
        // leaves the keyboard alone.
        const ModalAnswers answers(modal.answers, keyboardElsewhere ? &elsewhere : nullptr);

        modal.run(desktop, typing);

        // Too few answers means that an expected window did not appear; an unexpected one means
        // that a window came which the case does not list.
        QCOMPARE(answers.answered(), int(modal.answers.size()));
        QVERIFY2(!answers.unexpected(), qPrintable(answers.classNames().join(u' ')));
        // These two retry because the window manager may hand the activation back only after the
        // call has returned.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QTRY_COMPARE(QApplication::focusWidget(), typing);
    }

    // A coach who types a file's name and presses Enter while the name field lists its
    // completions: the list goes with the dialog, and the window's next Alt+letter opens its
    // menu at once, not only at the second press.
    void theCompletionListGoesWithTheFileDialog()
    {
        QTemporaryDir folder;
        const QString existing = folder.filePath(QStringLiteral("tigers.dat"));
        QVERIFY(testfiles::writeFile(existing, "EOF MARKER"));
        QMainWindow window;
        QMenu *game = window.menuBar()->addMenu(QStringLiteral("&Game"));
        game->addAction(QStringLiteral("Enter Game..."));
        auto *typing = new QLineEdit;
        window.setCentralWidget(typing);
        window.show();
        window.activateWindow();
        typing->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        bool listShown = false;
        // Retried until the dialog has read its folder and the list shows the file.
        std::function<void(QFileDialog *, int)> typeWithTheListOpen = [&](QFileDialog *dialog,
                                                                          int triesLeft) {
            // The name field is looked up by the object name it has in Qt's own dialog, so this
            // needs that dialog and not the platform's.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (name && name->completer()) {
                // Setting the text from code does not open the list as typing does, so the
                // completer is asked to show it.
                name->setText(QStringLiteral("tig"));
                name->completer()->complete();
                listShown = name->completer()->popup()->isVisible();
            }
            // After the last try the dialog is accepted all the same, so that a list that did not
            // show fails the check below and does not leave the test waiting in the dialog.
            if (listShown || triesLeft == 0) {
                name->setText(QFileInfo(existing).fileName());
                // QFileDialog makes accept() protected, while QDialog has it public. The call is
                // virtual, so the file dialog's own version still runs.
                static_cast<QDialog *>(dialog)->accept();
                return;
            }
            // The dialog and the count are captured by value, as these parameters are gone when
            // the timer fires. With the dialog as context, the timer is dropped if the dialog goes
            // first. 300 tries 10 ms apart give it about 3 seconds.
            QTimer::singleShot(
                10, dialog, [&, dialog, triesLeft] { typeWithTheListOpen(dialog, triesLeft - 1); });
        };
        const ModalAnswers answers({[&](QWidget &modal) {
            auto *dialog = qobject_cast<QFileDialog *>(&modal);
            QVERIFY(dialog);
            dialog->setDirectory(folder.path());
            QTimer::singleShot(0, dialog, [&, dialog] { typeWithTheListOpen(dialog, 300); });
        }});
        QtDesktop desktop;
        const FileDialogRequest request{QStringLiteral("Team Stats"),
                                        QStringLiteral("Team Data | *.dat"), folder.path()};

        QCOMPARE(desktop.openFileName(typing, request), existing);

        QVERIFY(listShown);
        // A popup left open would swallow the next key press, so Alt+G would close it and not open
        // the menu.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(game->isVisible());
        // The open menu is a popup itself and is closed so that it does not outlast the test.
        game->close();
    }

    // Loads and saves flush nothing of the dialog's own: what it remembers (here the folder
    // last visited) is written once, when the desktop goes, and offered again after that.
    void fileDialogsWriteWhatTheyRememberOnce()
    {
        QTemporaryDir settings;
        QTemporaryDir teams;
        // Qt's dialogs keep theirs in the native format, INI files here.
        const auto settleIn = [](const QString &folder) {
            for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
                QSettings::setPath(format, QSettings::UserScope, folder);
        };
        // Must come before the desktop is made, since a changed path does not affect QSettings
        // objects that already exist.
        settleIn(settings.path());
        // Puts the paths back even when a failed check leaves the test early. It is declared after
        // the temporary folders, so it runs before they are removed.
        const auto restore = qScopeGuard([&] {
            settleIn(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        });
        const QString existing = teams.filePath(QStringLiteral("tigers.dat"));
        QVERIFY(testfiles::writeFile(existing, "EOF MARKER"));
        const FileDialogRequest request{QStringLiteral("Team Stats"),
                                        QStringLiteral("Team Data | *.dat"), teams.path()};
        const QString written = settings.filePath(QStringLiteral("QtProject.conf"));
        {
            QtDesktop desktop;
            QStringList flushed;
            {
                const FlushRecorder flushes;
                // Three calls but four answers: load, save, the replace question that the save
                // raises, and load again.
                const ModalAnswers answers(
                    {ModalAnswers::typeFileName(existing), ModalAnswers::typeFileName(existing),
                     ModalAnswers::press(QMessageBox::Yes), ModalAnswers::typeFileName(existing)});
                QCOMPARE(desktop.openFileName(nullptr, request), existing);
                QCOMPARE(desktop.saveFileName(nullptr, request), existing);
                QCOMPARE(desktop.openFileName(nullptr, request), existing);
                QCOMPARE(answers.answered(), 4);
                // Copied out because the recorder ends with this inner block, before the desktop
                // goes. The desktop's own write at its end is thus not counted among the flushes.
                flushed = flushes.paths();
            }
            QCOMPARE(flushed, QStringList());
            QVERIFY(!QFileInfo::exists(written));
        }
        // Leaving the block above destroyed the desktop, and that is when the file must have been
        // written.
        QVERIFY(QFileInfo::exists(written));
        const QSettings remembered(written, QSettings::IniFormat);
        // The folder is stored as a URL and has to be turned into a local path before it can be
        // compared.
        QCOMPARE(QUrl(remembered.value(QStringLiteral("FileDialog/lastVisited")).toString())
                     .toLocalFile(),
                 teams.path());
    }

    void fileFiltersBecomeQtFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("shown");
        QTest::newRow("team data") << "Team Data | *.dat"
                                   << "Team Data (*.dat)";
        QTest::newRow("fielding save") << "Team data | *.dat"
                                       << "Team data (*.dat)";
        // Text without a bar has nothing to convert and must come through unchanged.
        QTest::newRow("no bar") << "All files (*)"
                                << "All files (*)";
    }
    void fileFiltersBecomeQtFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QString, shown);
        QCOMPARE(qtFileFilter(filter), shown);
    }
};

TALLYHAND_TEST(QtDesktopTest)
#include "tst_qtdesktop.moc"
