#include "testregistry.h"
#include "versiondialog.h"

#include <QLocale>
#include <QTest>
#include <QTreeWidget>

// What Restore Earlier Version shows of each kept copy, and which one it answers with.
class VersionDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void listsEachVersionOnALine()
    {
        const QDateTime first(QDate(2026, 12, 20), QTime(14, 3, 7));
        const QDateTime second(QDate(2026, 12, 18), QTime(9, 0, 59));
        const QList<TeamVersion> versions = {
            {"/v/tigers 2026-12-20T14-03-07.dat", first, 5, {"Casey", "Flynn", "Blake"}},
            {"/v/tigers 2026-12-18T09-00-59.dat", second, 2, {"Casey", "Flynn"}},
            {"/v/tigers 2026-12-18T09-00-59-2.dat", second, 0, {}},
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
        QCOMPARE(line(0), (QStringList{locale.toString(first.date(), QLocale::ShortFormat),
                                       "14:03:07", "5", "Casey, Flynn, Blake ..."}));
        QCOMPARE(line(1), (QStringList{locale.toString(second.date(), QLocale::ShortFormat),
                                       "09:00:59", "2", "Casey, Flynn"}));
        QCOMPARE(line(2).mid(2), (QStringList{"0", ""}));

        // The newest is chosen to begin with; another may be.
        QCOMPARE(dialog.chosen(), std::optional<int>(0));
        list->setCurrentItem(list->topLevelItem(2));
        QCOMPARE(dialog.chosen(), std::optional<int>(2));
    }
};

TALLYHAND_TEST(VersionDialogTest)
#include "tst_versiondialog.moc"
