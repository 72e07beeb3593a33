/*
 * Plays a series of load and save dialogs on various sheets, then opens one more of each and
 * compares the folder they were asked to start in. The fake desktop supplies queued answers in
 * place of a coach and records each request. An answer must be queued before the command that uses
 * it, and the records must be cleared before the dialogs under test, so that those are the only
 * requests counted. A second test loads a team directly by its path.
 */
#include "grid.h"
#include "gridview.h"
#include "shownmainwindow.h"
#include "testregistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A team file dialog as a coach answers it: the command, from which sheet, and the file
// chosen in the folder named ("" cancels).
struct Answered {
    // Anything other than "save" is played as a load.
    const char *command; // "load" or "save"
    SheetKind sheet;
    const char *folder;
};

} // namespace

// Lets test data carry the struct in a QVariant, as addColumn and QFETCH need. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Answered)

// The load and save dialogs open in the folder of the team file last loaded or saved, at
// first in the working folder, whichever sheet they come from.
class TeamFolderTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;
    QTemporaryDir folders;

    QString folderPath(const QString &name) const
    {
        return name.isEmpty() ? QDir::currentPath() : folders.filePath(name);
    }

private slots:
    void init()
    {
        QVERIFY(shown.open());
        // mkpath also succeeds when the folder is already there, so init can run again for every
        // data row on the same temporary folder.
        QVERIFY(QDir(folders.path()).mkpath(QStringLiteral("x")));
        QVERIFY(QDir(folders.path()).mkpath(QStringLiteral("y")));
    }
    void cleanup() { shown.close(); }

    void dialogsOpenInTheLastTeamFolder_data()
    {
        QTest::addColumn<QList<Answered>>("before");
        QTest::addColumn<QString>("expected"); // where the next dialogs open; "": working folder

        QTest::newRow("at first") << QList<Answered>{} << "";
        QTest::newRow("after a save in x")
            << QList<Answered>{{"save", SheetKind::Batting, "x"}} << "x";
        // The order matters: the first save creates x/tigers.dat, which the load at the end reads.
        // The save in y between them makes the load the step that has to bring the folder back to
        // x.
        QTest::newRow("saved in x, then in y, loaded from x on another sheet")
            << QList<Answered>{{"save", SheetKind::Batting, "x"},
                               {"save", SheetKind::Fielding, "y"},
                               {"load", SheetKind::Stolen, "x"}}
            << "x";
        // Both kinds of dialog are cancelled after the save in y, so neither may clear the folder
        // or move it to another.
        QTest::newRow("a cancelled dialog changes nothing")
            << QList<Answered>{{"save", SheetKind::Pitching, "y"},
                               {"load", SheetKind::Batting, ""},
                               {"save", SheetKind::Batting, ""}}
            << "y";
    }
    void dialogsOpenInTheLastTeamFolder()
    {
        QFETCH(QList<Answered>, before);
        QFETCH(QString, expected);

        for (const Answered &answer : before) {
            const QString folder = QString::fromLatin1(answer.folder);
            // nullopt stands for a cancelled dialog, which is different from an empty path.
            const std::optional<QString> path =
                folder.isEmpty() ? std::nullopt
                                 : std::optional(folders.filePath(folder + "/tigers.dat"));
            SheetWindow &sheet = shown.openSheet(answer.sheet);
            if (qstrcmp(answer.command, "save") == 0) {
                shown.desktop->saveAnswers.enqueue(path);
                sheet.saveTeam();
            } else {
                shown.desktop->openAnswers.enqueue(path);
                sheet.loadTeam();
            }
        }
        // Drops the requests of the steps above; otherwise the sizes would not be 1 and first()
        // would return an old dialog.
        shown.desktop->clearRecords();

        // Pitching saves or loads nothing in most rows, so the folder has to be shared between
        // sheets for these dialogs to open in it.
        SheetWindow &sheet = shown.openSheet(SheetKind::Pitching);
        QTest::keyClick(&sheet.view(), Qt::Key_L, Qt::ControlModifier);
        QTest::keyClick(&sheet.view(), Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(shown.desktop->openRequests.size(), 1);
        QCOMPARE(shown.desktop->saveRequests.size(), 1);
        QCOMPARE(shown.desktop->openRequests.first().folder, folderPath(expected));
        QCOMPARE(shown.desktop->saveRequests.first().folder, folderPath(expected));
    }

    // A team named on the command line counts as loaded.
    void teamLoadedByItsPathSetsTheFolder()
    {
        SheetWindow &batting = shown.openSheet(SheetKind::Batting);
        // This save creates the file that the next call loads by its path.
        shown.desktop->saveAnswers.enqueue(folders.filePath(QStringLiteral("y/tigers.dat")));
        batting.saveTeam();
        // The path takes a detour through x, yet the next dialog must be given the plain folder y.
        // A folder cut from the path as written would end in "x/../y" and fail the comparison.
        batting.loadTeamFile(folders.filePath(QStringLiteral("x/../y/tigers.dat")));
        QCOMPARE(batting.grid().row(), 1);
        shown.desktop->clearRecords();

        QTest::keyClick(&shown.openSheet(SheetKind::Fielding).view(), Qt::Key_L,
                        Qt::ControlModifier);

        QCOMPARE(shown.desktop->openRequests.size(), 1);
        QCOMPARE(shown.desktop->openRequests.first().folder, folders.filePath(QStringLiteral("y")));
    }
};

TALLYHAND_TEST(TeamFolderTest)
#include "tst_teamfolder.moc"
