/*
 * Tests how the innings per game travel between the pitching sheet's menu, pennant.ini and the
 * eras in the grid. What stands at the settings path is arranged before the main window is asked
 * for the sheet, because the sheet takes its setting when it is created. The checked menu item
 * shows which setting it took, and an era typed by key press shows the one it calculates with. The
 * tests share one settings path, so it is cleared before and after each of them.
 */
#include "fakedesktop.h"
#include "faulttesting.h"
#include "grid.h"
#include "gridview.h"
#include "mainwindow.h"
#include "sheetwindow.h"
#include "shownmainwindow.h"
#include "testregistry.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

const QString settingsFile = QStringLiteral("pennant.ini");

// What stands where pennant.ini is looked for.
enum class SettingsPlace { Nothing, File, Folder, Pipe, LinkToZeros };
constexpr int InningsColumn = 2;
constexpr int EarnedRunsColumn = 6;
constexpr int EraColumn = 10;

void removeSettings()
{
    // Neither call is enough alone: the first deletes a file, a pipe or a link without touching
    // the link's target, but fails on a folder, which the second deletes with all it holds.
    QFile::remove(settingsFile);
    QDir(settingsFile).removeRecursively();
}

bool writeSettings(const QByteArray &bytes)
{
    QFile file(settingsFile);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readSettings()
{
    QFile file(settingsFile);
    // The marker keeps a file that cannot be opened apart from an empty one, which gives an empty
    // array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The three items of the innings menu, by their index.
QList<QAction *> inningsItems(const SheetWindow &sheet)
{
    QList<QAction *> items;
    for (QMenu *menu : sheet.menus())
        for (QAction *item : menu->actions())
            if (item->objectName() == QLatin1String("innings"))
                items << item;
    // Sorted by the index property, so that at(0) is 6 innings, at(1) is 7 and at(2) is 9,
    // whatever order the menus hold them in.
    std::sort(items.begin(), items.end(), [](QAction *a, QAction *b) {
        return a->property("index").toInt() < b->property("index").toInt();
    });
    return items;
}

// The index of the one checked item, or -1 unless exactly one is checked.
int checkedIndex(const SheetWindow &sheet)
{
    int checked = -1;
    int count = 0;
    for (QAction *item : inningsItems(sheet))
        if (item->isChecked()) {
            checked = item->property("index").toInt();
            ++count;
        }
    // With two items checked the count is 2 and the answer -1, so an old tick left beside the new
    // one is noticed.
    return count == 1 ? checked : -1;
}

// The era a player with 3 earned runs in 7 innings gets when typed in now.
QString typedEra(SheetWindow &sheet, int row)
{
    // The runs are put in directly and the innings come last as a real key press, which must bring
    // the era up to date before this returns. Both cells of the row are overwritten and the cursor
    // stays in its innings column.
    Grid &grid = sheet.grid();
    grid.setText(row, EarnedRunsColumn, QStringLiteral("3"));
    grid.setCurrentCell(row, InningsColumn);
    QTest::keyClicks(&sheet.view(), QStringLiteral("7"));
    return grid.text(row, EraColumn);
}

// Earned runs times innings per game, divided by innings pitched: 3 * 6 / 7 = 2.571, shown as
// 2.57, and 3 * 9 / 7 = 3.857, shown as 3.86. Any other game length gives an empty string.
QString eraFor(int innings)
{
    switch (innings) {
    case 6: return QStringLiteral("2.57");
    case 7: return QStringLiteral("3.00");
    case 9: return QStringLiteral("3.86");
    }
    return {};
}

} // namespace

// The innings per game: the menu that sets it, the settings file that keeps it, and the
// pitching sheet reading it back whenever it is created.
class PitchingSettingTest
    : public QObject
    , private ShownMainWindow
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choosingInnings_data();
    void choosingInnings();
    void readsSettingWhenCreated_data();
    void readsSettingWhenCreated();
    void choiceSurvivesRecreation();
    void unwritableSettingStillApplies();
};

void PitchingSettingTest::init()
{
    removeSettings();
    QVERIFY(open());
}

void PitchingSettingTest::cleanup()
{
    close();
    removeSettings();
}

void PitchingSettingTest::choosingInnings_data()
{
    QTest::addColumn<QByteArray>("startingFile");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("innings");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("6 innings") << QByteArray(" 9 \r\n") << 0 << 6 << QByteArray(" 6 \r\n");
    QTest::newRow("7 innings") << QByteArray(" 6 \r\n") << 1 << 7 << QByteArray(" 7 \r\n");
    QTest::newRow("9 innings") << QByteArray(" 7 \r\n") << 2 << 9 << QByteArray(" 9 \r\n");
}

void PitchingSettingTest::choosingInnings()
{
    QFETCH(QByteArray, startingFile);
    QFETCH(int, index);
    QFETCH(int, innings);
    QFETCH(QByteArray, line);

    // Must come before the call of sheet() below, which creates the sheet and so reads the file.
    QVERIFY(writeSettings(startingFile));
    SheetWindow &sheet = window->sheet(SheetKind::Pitching);
    Grid &grid = sheet.grid();
    QVERIFY(checkedIndex(sheet) != index);

    // Every player row is recomputed, stale eras and rows without innings included.
    const QList<int> pitchers{1, 13, 25};
    for (int row : pitchers) {
        grid.setText(row, InningsColumn, QStringLiteral("7"));
        grid.setText(row, EarnedRunsColumn, QStringLiteral("3"));
        grid.setText(row, EraColumn, QStringLiteral("stale"));
    }
    // Row 2 has runs but no innings to divide by: its old 1.00 has to give way to an empty cell.
    grid.setText(2, EarnedRunsColumn, QStringLiteral("5"));
    grid.setText(2, EraColumn, QStringLiteral("1.00"));
    grid.setCurrentCell(4, 3);
    desktop->clearRecords();

    const QList<QAction *> items = inningsItems(sheet);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(index)->text(), QStringLiteral("%1 Innings per Game").arg(innings));
    items.at(index)->trigger();

    QCOMPARE(checkedIndex(sheet), index);
    for (int row : pitchers)
        QCOMPARE(grid.text(row, EraColumn), eraFor(innings));
    QCOMPARE(grid.text(2, EraColumn), QString());
    QCOMPARE(readSettings(), line);
    QCOMPARE(desktop->messages.size(), 1);
    QCOMPARE(desktop->messages.at(0).text, QStringLiteral("Saving Innings setting"));
    QCOMPARE(desktop->messages.at(0).caption, QStringLiteral("Tallyhand"));
    QCOMPARE(desktop->messages.at(0).icon, NoticeIcon::None);
    QCOMPARE(grid.row(), 4);
    QCOMPARE(grid.column(), 3);

    // Comes last because typing moves the cursor checked above. Row 5 was not filled before, so
    // this shows that new entries use the choice too, not only the recomputed rows.
    QCOMPARE(typedEra(sheet, 5), eraFor(innings));
}

void PitchingSettingTest::readsSettingWhenCreated_data()
{
    QTest::addColumn<int>("place"); // a SettingsPlace
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("innings");

    const int file = int(SettingsPlace::File);
    QTest::newRow("line as written, 7") << file << QByteArray(" 7 \r\n") << 7;
    QTest::newRow("line as written, 9") << file << QByteArray(" 9 \r\n") << 9;
    QTest::newRow("bare number") << file << QByteArray("9") << 9;
    QTest::newRow("after a line break") << file << QByteArray("\r\n 7 \r\n") << 7;
    QTest::newRow("8 is not a choice") << file << QByteArray(" 8 \r\n") << 6;
    QTest::newRow("negative") << file << QByteArray("-7") << 6;
    QTest::newRow("7 and a half") << file << QByteArray("7.5") << 6;
    QTest::newRow("empty") << file << QByteArray() << 6;
    QTest::newRow("garbage") << file << QByteArray("seven\r\n") << 6;
    // The length is given because the data starts with a zero byte, at which a plain literal would
    // end.
    QTest::newRow("binary") << file << QByteArray("\x00\xff\x07", 3) << 6;
    // A text editor's byte order mark before the number.
    QTest::newRow("byte order mark") << file << QByteArray("\xEF\xBB\xBF 7 \r\n") << 7;
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the 9 would become part of the last escape.
    QTest::newRow("byte order mark and bare number") << file
                                                     << QByteArray("\xEF\xBB\xBF"
                                                                   "9")
                                                     << 9;
    // Blanks before the number do not count, as far as the first 4 KiB go.
    QTest::newRow("100 blanks first") << file << QByteArray(100, ' ') + "9" << 9;
    // 2047 line breaks are 4094 bytes and the blank is one more, so the 7 is byte 4096, the last
    // that counts. In the next row the 9 is byte 4097.
    QTest::newRow("4 KiB of blank lines first")
        << file << QByteArray("\r\n").repeated(2047) + " 7 \r\n"
        << 7;
    QTest::newRow("number beyond the first 4 KiB") << file << QByteArray(4096, ' ') + "9" << 6;
    QTest::newRow("missing") << int(SettingsPlace::Nothing) << QByteArray() << 6;
    // Only a regular file is read, at once: neither is opened.
    QTest::newRow("folder") << int(SettingsPlace::Folder) << QByteArray() << 6;
    // The pipe offers a valid 9, so getting 6 shows that its contents were not used.
    QTest::newRow("named pipe") << int(SettingsPlace::Pipe) << QByteArray(" 9 \r\n") << 6;
    // The device delivers zeros without end, so reading it to the end would never finish.
    QTest::newRow("link to a device") << int(SettingsPlace::LinkToZeros) << QByteArray() << 6;
}

void PitchingSettingTest::readsSettingWhenCreated()
{
    QFETCH(int, place);
    QFETCH(QByteArray, contents);
    QFETCH(int, innings);

    // Declared outside the switch so that the pipe's watcher lives until the checks are done; it
    // stays empty for the other places.
    std::optional<faulttesting::PipeWatch> pipe;
    switch (SettingsPlace(place)) {
    case SettingsPlace::Nothing: break;
    case SettingsPlace::File: QVERIFY(writeSettings(contents)); break;
    case SettingsPlace::Folder: QVERIFY(QDir().mkdir(settingsFile)); break;
    case SettingsPlace::Pipe:
        pipe.emplace(settingsFile, contents);
        QVERIFY(pipe->made());
        break;
    case SettingsPlace::LinkToZeros: QVERIFY(QFile::link("/dev/zero", settingsFile)); break;
    }
    SheetWindow &sheet = window->sheet(SheetKind::Pitching);
    const int index = innings == 6 ? 0 : innings == 7 ? 1 : 2;
    QCOMPARE(checkedIndex(sheet), index);
    QCOMPARE(typedEra(sheet, 3), eraFor(innings));
    QCOMPARE(desktop->messages.size(), 0);
    // Reading never rewrites the file.
    QCOMPARE(QFileInfo::exists(settingsFile) || QFileInfo(settingsFile).isSymLink(),
             SettingsPlace(place) != SettingsPlace::Nothing);
    // Left out for the other places: reading the link back here would never end.
    if (SettingsPlace(place) == SettingsPlace::File)
        QCOMPARE(readSettings(), contents);
}

void PitchingSettingTest::choiceSurvivesRecreation()
{
    SheetWindow *sheet = &window->sheet(SheetKind::Pitching);
    QCOMPARE(checkedIndex(*sheet), 0);
    inningsItems(*sheet).at(2)->trigger();
    sheet->close();
    // The old sheet must be gone first, which may take some turns of the event loop; only then
    // does sheet() have to create a new one that reads the file.
    QTRY_VERIFY(!window->existingSheet(SheetKind::Pitching));

    sheet = &window->sheet(SheetKind::Pitching);
    QCOMPARE(checkedIndex(*sheet), 2);
    QCOMPARE(typedEra(*sheet, 1), eraFor(9));
}

// The setting cannot be kept when pennant.ini is a folder: the choice still counts for the
// rest of the run, the user is told, and the folder is left alone.
void PitchingSettingTest::unwritableSettingStillApplies()
{
    // A folder of that name cannot be opened for writing, whatever rights the user has.
    QVERIFY(QDir().mkdir(settingsFile));
    SheetWindow *sheet = &window->sheet(SheetKind::Pitching);
    QCOMPARE(checkedIndex(*sheet), 0);
    sheet->grid().setText(1, InningsColumn, QStringLiteral("7"));
    sheet->grid().setText(1, EarnedRunsColumn, QStringLiteral("3"));
    desktop->clearRecords();

    inningsItems(*sheet).at(1)->trigger();
    QCOMPARE(checkedIndex(*sheet), 1);
    QCOMPARE(sheet->grid().text(1, EraColumn), eraFor(7));
    QCOMPARE(typedEra(*sheet, 2), eraFor(7));
    // The warning alone: nothing claims the setting is being saved.
    const QStringList shown = desktop->messageTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.at(0).contains(settingsFile), qPrintable(shown.at(0)));
    QVERIFY2(shown.at(0).contains(QStringLiteral("could not be saved")), qPrintable(shown.at(0)));
    QCOMPARE(desktop->messages.at(0).icon, NoticeIcon::Warning);
    QVERIFY(QFileInfo(settingsFile).isDir());

    // Not stored, but the choice holds for the run: a sheet created again still has 7.
    sheet->close();
    QTRY_VERIFY(!window->existingSheet(SheetKind::Pitching));
    sheet = &window->sheet(SheetKind::Pitching);
    QCOMPARE(checkedIndex(*sheet), 1);
    QCOMPARE(typedEra(*sheet, 1), eraFor(7));
}

TALLYHAND_TEST(PitchingSettingTest)
#include "tst_pitching.moc"
