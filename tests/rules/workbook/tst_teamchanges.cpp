/*
 * Checks how changesBetween() tells two states of a team apart: names added, names removed, sheets
 * in another order and sheets with other content. Teams are built from short row texts, and can be
 * padded with empty rows to the length of a saved file. Qt Test calls the data method first, then
 * runs the comparison once for each row it added. The expected lists are compared in order, so the
 * order of names and sheets in a row matters too.
 */
#include "teamchanges.h"
#include "testregistry.h"

#include <QTest>

#include <initializer_list>
#include <utility>

// QFETCH and addColumn carry these types through QMetaType. The macro has to stand outside any
// namespace and before the first use.
Q_DECLARE_METATYPE(teamfile::TeamRecords)
Q_DECLARE_METATYPE(TeamChanges)

namespace {

using Section = std::pair<SheetKind, QStringList>;

// A team from its sections, each row written "name|value|value ..."; "" is an empty row.
teamfile::TeamRecords team(std::initializer_list<Section> sections)
{
    teamfile::TeamRecords records;
    for (const auto &[kind, rows] : sections)
        for (const QString &row : rows) {
            // Short rows are filled up with empty values, so "Casey|7|1" is given as many as its
            // sheet needs. "" splits into one empty value and so ends as a wholly empty row.
            QStringList record = row.split(u'|');
            while (record.size() < teamfile::valuesPerRecord(kind))
                record << QString();
            records[kind] << record;
        }
    return records;
}

// The same team as the program writes it: every section 25 rows, the rest empty.
teamfile::TeamRecords asWritten(teamfile::TeamRecords records)
{
    // Works on its own copy, so the shared Season stays as it is. Batting with three players gets
    // 22 empty rows, and a sheet without players gets 25.
    for (const SheetKind kind : AllSheetKinds)
        while (records[kind].size() < teamfile::RecordsPerSection)
            records[kind] << QStringList(teamfile::valuesPerRecord(kind), QString());
    return records;
}

// Casey and Flynn are each on two sheets, Blake on one: this shows whether names are counted over
// the whole team or sheet by sheet.
const teamfile::TeamRecords Season =
    team({{SheetKind::Batting, {"Casey|10|3", "Flynn|8|2", "Blake|9|4"}},
          {SheetKind::Pitching, {"Casey|7|1"}},
          {SheetKind::Stolen, {"Flynn|3|1"}}});

} // namespace

// What a save changed, as the Restore list tells it for each version.
class TeamChangesTest : public QObject
{
    Q_OBJECT

private slots:
    void tellsWhatASaveChanged_data()
    {
        QTest::addColumn<teamfile::TeamRecords>("before");
        QTest::addColumn<teamfile::TeamRecords>("after");
        QTest::addColumn<TeamChanges>("changes");
        const auto changes = [](QStringList added, QStringList removed, QList<SheetKind> reordered,
                                QList<SheetKind> changed) {
            return TeamChanges{added, removed, reordered, changed};
        };

        QTest::newRow("the same team") << Season << Season << changes({}, {}, {}, {});
        QTest::newRow("written whole, empty rows and all")
            << Season << asWritten(Season) << changes({}, {}, {}, {});
        QTest::newRow("a hit typed")
            << Season
            << team({{SheetKind::Batting, {"Casey|10|4", "Flynn|8|2", "Blake|9|4"}},
                     {SheetKind::Pitching, {"Casey|7|1"}},
                     {SheetKind::Stolen, {"Flynn|3|1"}}})
            << changes({}, {}, {}, {SheetKind::Batting});
        // The same three rows in another order count as reordered only, not as changed.
        QTest::newRow("batting sorted")
            << Season
            << team({{SheetKind::Batting, {"Blake|9|4", "Casey|10|3", "Flynn|8|2"}},
                     {SheetKind::Pitching, {"Casey|7|1"}},
                     {SheetKind::Stolen, {"Flynn|3|1"}}})
            << changes({}, {}, {SheetKind::Batting}, {});
        QTest::newRow("a gap closed: no other order")
            << team({{SheetKind::Batting, {"Casey|10|3", "", "Flynn|8|2"}}})
            << team({{SheetKind::Batting, {"Casey|10|3", "Flynn|8|2"}}}) << changes({}, {}, {}, {});
        // Order is judged by the players in both teams: without Lopez, Casey, Flynn, Blake has
        // become Blake, Casey, Flynn. The new row also makes the sheet a changed one.
        QTest::newRow("a player added, the rest sorted")
            << Season
            << team({{SheetKind::Batting, {"Blake|9|4", "Lopez|2|1", "Casey|10|3", "Flynn|8|2"}},
                     {SheetKind::Pitching, {"Casey|7|1"}},
                     {SheetKind::Stolen, {"Flynn|3|1"}}})
            << changes({"Lopez"}, {}, {SheetKind::Batting}, {SheetKind::Batting});
        // Casey still comes before Blake, so the missing row is no new order. Stolen has lost its
        // only row and counts as changed.
        QTest::newRow("a player gone from every sheet")
            << Season
            << team({{SheetKind::Batting, {"Casey|10|3", "Blake|9|4"}},
                     {SheetKind::Pitching, {"Casey|7|1"}}})
            << changes({}, {"Flynn"}, {}, {SheetKind::Batting, SheetKind::Stolen});
        QTest::newRow("a player on one more sheet is no new player")
            << Season
            << team({{SheetKind::Batting, {"Casey|10|3", "Flynn|8|2", "Blake|9|4"}},
                     {SheetKind::Pitching, {"Casey|7|1", "Blake|2|0"}},
                     {SheetKind::Stolen, {"Flynn|3|1"}}})
            << changes({}, {}, {}, {SheetKind::Pitching});
        // A new spelling is not recognised as the same player: one name goes and another comes,
        // though the rest of the row is equal.
        QTest::newRow("a name corrected")
            << team({{SheetKind::Batting, {"Kim|4|1", "Casey|10|3"}}})
            << team({{SheetKind::Batting, {"Kimball|4|1", "Casey|10|3"}}})
            << changes({"Kimball"}, {"Kim"}, {}, {SheetKind::Batting});
        // A name is removed only when no row holds it any more; one Smith is left here.
        QTest::newRow("one of two players of one name gone")
            << team({{SheetKind::Batting, {"Smith|4|1", "Smith|6|2"}}})
            << team({{SheetKind::Batting, {"Smith|4|1"}}})
            << changes({}, {}, {}, {SheetKind::Batting});
        // Names are compared without the blanks around them, cells with them.
        QTest::newRow("blanks typed around a name: the same player, a cell changed")
            << team({{SheetKind::Batting, {"Casey|10|3"}}})
            << team({{SheetKind::Batting, {" Casey |10|3"}}})
            << changes({}, {}, {}, {SheetKind::Batting});
        // Casey and Flynn are listed once although each leaves two sheets, and the names keep the
        // order of the batting sheet.
        QTest::newRow("New, then saved")
            << Season << asWritten({})
            << changes({}, {"Casey", "Flynn", "Blake"}, {},
                       {SheetKind::Batting, SheetKind::Pitching, SheetKind::Stolen});
    }

    void tellsWhatASaveChanged()
    {
        QFETCH(teamfile::TeamRecords, before);
        QFETCH(teamfile::TeamRecords, after);
        QFETCH(TeamChanges, changes);
        const TeamChanges found = changesBetween(before, after);
        QCOMPARE(found.added, changes.added);
        QCOMPARE(found.removed, changes.removed);
        QCOMPARE(found.reordered, changes.reordered);
        QCOMPARE(found.changed, changes.changed);
        // The four lists have already matched, so the expected value can stand for the found one:
        // isEmpty() must be true exactly when all four are empty.
        QCOMPARE(found.isEmpty(), changes == TeamChanges());
    }
};

TALLYHAND_TEST(TeamChangesTest)
#include "tst_teamchanges.moc"
