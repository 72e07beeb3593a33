/*
 * Builds the version dialog from made-up team versions and reads its list back as text, without
 * running it as a modal window. One test checks whole lines and the chosen index, the other the
 * wording of the last column for different kinds of change. The list is found by its object name,
 * so renaming it in the dialog breaks both.
 */
#include "testregistry.h"
#include "versiondialog.h"

#include <QLocale>
#include <QTest>
#include <QTreeWidget>

// Lets a TeamChanges be a column of test data; it must stand before the first use of the type
// there.
Q_DECLARE_METATYPE(TeamChanges)

// What Restore Earlier Version shows of each kept copy, and which one it answers with.
class VersionDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void listsEachVersionOnALine()
    {
        const QDateTime first(QDate(2026, 12, 20), QTime(14, 3, 7));
        const QDateTime second(QDate(2026, 12, 18), QTime(9, 0, 59));
        const TeamChanges sorted{{}, {}, {SheetKind::Batting}, {}};
        // The last field has three states: changes to describe, an empty TeamChanges meaning that
        // nothing changed, and no value, which leaves the column blank. The last two copies share
        // one second, so their times are equal and the file names differ by "-2".
        const QList<TeamVersion> versions = {
            {"/v/tigers 2026-12-20T14-03-07.dat", first, 5, {"Casey", "Flynn", "Blake"}, sorted},
            {"/v/tigers 2026-12-18T09-00-59.dat", second, 2, {"Casey", "Flynn"}, TeamChanges()},
            {"/v/tigers 2026-12-18T09-00-59-2.dat", second, 0, {}, std::nullopt},
        };
        VersionDialog dialog(QStringLiteral("tigers"), versions);
        QCOMPARE(dialog.objectName(), QStringLiteral("VersionForm"));
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("VersionList"));
        QVERIFY(list);
        QCOMPARE(list->topLevelItemCount(), 3);
        const auto line = [&](int index) {
            QStringList texts;
            for (int column = 0; column < list->columnCount(); ++column)
                texts << list->topLevelItem(index)->text(column);
            return texts;
        };
        const QLocale locale;
        // The date follows the user's locale while the time has a fixed form with seconds. Three
        // names for 5 players end in "...", but two names for 2 players do not.
        QCOMPARE(line(0),
                 (QStringList{locale.toString(first.date(), QLocale::ShortFormat), "14:03:07", "5",
                              "Casey, Flynn, Blake ...", "order changed on batting"}));
        QCOMPARE(line(1),
                 (QStringList{locale.toString(second.date(), QLocale::ShortFormat), "09:00:59", "2",
                              "Casey, Flynn", "no change in the sheets"}));
        // Nothing to compare the newest with when the team file cannot be read.
        QCOMPARE(line(2).mid(2), (QStringList{"0", "", ""}));

        // The newest is chosen to begin with; another may be.
        QCOMPARE(dialog.chosen(), std::optional<int>(0));
        list->setCurrentItem(list->topLevelItem(2));
        // The answer is a position in the list of versions passed in, here the third.
        QCOMPARE(dialog.chosen(), std::optional<int>(2));
    }

    void tellsWhatTheNextSaveChanged_data()
    {
        QTest::addColumn<TeamChanges>("changes");
        QTest::addColumn<QString>("text");
        QTest::newRow("players added and removed")
            << TeamChanges{{"Lopez", "Diaz"}, {"Kim"}, {}, {SheetKind::Batting}}
            << "added Lopez, Diaz; removed Kim; batting changed";
        // Three names are shown at most, so the fourth, Dan, becomes "...".
        QTest::newRow("more players than are named")
            << TeamChanges{{}, {"Abe", "Ben", "Cal", "Dan"}, {}, {}} << "removed Abe, Ben, Cal ...";
        // Sheets with a new order come first, then those with changed numbers, with "; " between
        // the parts.
        QTest::newRow("sorted on two sheets, numbers on a third")
            << TeamChanges{{}, {}, {SheetKind::Fielding, SheetKind::Pitching}, {SheetKind::Stolen}}
            << "order changed on fielding, pitching; stolen bases changed";
    }

    void tellsWhatTheNextSaveChanged()
    {
        QFETCH(TeamChanges, changes);
        QFETCH(QString, text);
        TeamVersion version{"/v/tigers 2026-12-20T14-03-07.dat", QDateTime(), 0, {}, {}};
        version.changesAfter = changes;
        VersionDialog dialog(QStringLiteral("tigers"), {version});
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("VersionList"));
        QVERIFY(list);
        // Counting from the end keeps the test on the changes column if others are added before
        // it.
        const int last = list->columnCount() - 1;
        QCOMPARE(list->headerItem()->text(last), QStringLiteral("Changed after it"));
        QCOMPARE(list->topLevelItem(0)->text(last), text);
    }
};

TALLYHAND_TEST(VersionDialogTest)
#include "tst_versiondialog.moc"
