#include "grid.h"
#include "sheetprofile.h"
#include "teamops.h"
#include "teamtexts.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace teamtexts;

Q_DECLARE_METATYPE(teamfile::TeamRecords)

namespace {

constexpr qsizetype MB = 1024 * 1024;

// The lines of a whole team, every section full and closed.
QStringList fullTeam()
{
    QStringList lines;
    for (const SheetKind kind : AllSheetKinds)
        lines << records(kind, teamfile::RecordsPerSection) << sentinelLine();
    return lines;
}

teamfile::TeamRecords fullTeamRecords()
{
    return expected({{SheetKind::Batting, 25},
                     {SheetKind::Fielding, 25},
                     {SheetKind::Pitching, 25},
                     {SheetKind::Stolen, 25}});
}

// Lines of random bytes, none of them a line end, each starting and ending with a letter so
// that no blank or quote at either end comes into it. Seeded: the same every run.
QByteArray garbageLines(int count)
{
    QRandomGenerator random(1952);
    QByteArray bytes;
    for (int line = 0; line < count; ++line) {
        bytes += char('A' + random.bounded(26));
        for (int i = random.bounded(60); i > 0; --i) {
            char byte;
            do
                byte = char(random.bounded(1, 256));
            while (byte == '\r' || byte == '\n');
            bytes += byte;
        }
        bytes += char('a' + random.bounded(26)) + QByteArray("\r\n");
    }
    return bytes;
}

// The line on which record `index` (from 0) of a section starts, all sections before it full.
int recordStart(SheetKind kind, int index)
{
    return int(fullSectionsBefore(kind).size()) + index * teamfile::valuesPerRecord(kind) + 1;
}

QString endsInside(SheetKind kind, int line)
{
    return QStringLiteral("the file ends inside the record that starts at line %1 (%2)")
        .arg(line)
        .arg(sheetProfile(kind).caption);
}

QString tooLong(SheetKind kind, int line)
{
    return QStringLiteral("line %1 holds a value longer than 255 characters (%2)")
        .arg(line)
        .arg(sheetProfile(kind).caption);
}

QString fileIsEmpty()
{
    return QStringLiteral("the file is empty");
}

QString tooLarge()
{
    return QStringLiteral("the file is larger than 1 MiB");
}

QString tooMany(SheetKind kind, int line)
{
    return QStringLiteral("the %1 section holds more than 25 players (line %2)")
        .arg(sheetProfile(kind).caption)
        .arg(line);
}

// A team loaded before, so that a refused file has something to leave alone and a short one
// something to load over.
void prepare(Workbook &book)
{
    workbooktesting::fillAll(book, QStringLiteral("old"));
    for (const SheetKind kind : AllSheetKinds) {
        book.setCaption(kind, sheetProfile(kind).teamCaption(QStringLiteral("Cubs")));
        book.grid(kind).setCurrentCell(5, 3);
    }
    book.setTeamName(QStringLiteral("Cubs"));
}

// Everything but the current cells: where those end after a load, the operations' own tests
// hold.
QStringList contents(const Workbook &book)
{
    QStringList lines = workbooktesting::snapshot(book);
    lines.removeIf([](const QString &line) { return line.contains(QLatin1String(" current=")); });
    return lines;
}

// The first difference, short enough to read even when a cell holds 10 MB; empty when none.
QString firstDifference(const Workbook &book, const Workbook &wanted)
{
    const QStringList have = contents(book);
    const QStringList want = contents(wanted);
    if (have.size() != want.size())
        return QStringLiteral("%1 lines of contents instead of %2")
            .arg(have.size())
            .arg(want.size());
    for (qsizetype i = 0; i < have.size(); ++i)
        if (have.at(i) != want.at(i))
            return QStringLiteral("\"%1\" instead of \"%2\"")
                .arg(have.at(i).left(80), want.at(i).left(80));
    return {};
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

} // namespace

class HostileFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsExactlyWhatTheFileHolds_data();
    void loadsExactlyWhatTheFileHolds();
    void refusesWithoutTouchingTheWorkbook_data();
    void refusesWithoutTouchingTheWorkbook();
};

void HostileFilesTest::loadsExactlyWhatTheFileHolds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<teamfile::TeamRecords>("records");
    QTest::addColumn<bool>("cutShort"); // it ends before the fourth section's sentinel

    QTest::newRow("LF only") << text(fullTeam(), "\n") << fullTeamRecords() << false;
    QTest::newRow("CR only") << text(fullTeam(), "\r") << fullTeamRecords() << false;
    {
        // Line ends of every kind in one file, as a file edited on three systems ends up.
        QByteArray mixed;
        const char *const ends[] = {"\r\n", "\n", "\r"};
        const QStringList lines = fullTeam();
        for (qsizetype i = 0; i < lines.size(); ++i)
            mixed += lines.at(i).toUtf8() + ends[i % 3];
        QTest::newRow("CR LF, LF and CR mixed") << mixed << fullTeamRecords() << false;
    }
    QTest::newRow("UTF-8 BOM") << "\xEF\xBB\xBF" + text(fullTeam()) << fullTeamRecords() << false;
    {
        // Only the file's own first three bytes are its mark; elsewhere U+FEFF is a character.
        QStringList lines = records(SheetKind::Batting, 1) + sentinelLine();
        lines[0].prepend(QChar(0xFEFF));
        lines[1].prepend(QChar(0xFEFF));
        teamfile::TeamRecords marked;
        marked[SheetKind::Batting] << lines.mid(0, 15);
        QTest::newRow("U+FEFF after the BOM and at a line start")
            << "\xEF\xBB\xBF" + text(lines) << marked << true;
    }
    {
        teamfile::TeamRecords withNuls = expected({{SheetKind::Batting, 1}});
        withNuls[SheetKind::Batting][0][0] = QString::fromUtf8("Ca\0sey", 6);
        withNuls[SheetKind::Batting][0][1] = QString(3, QChar(0));
        const QStringList lines = withNuls[SheetKind::Batting][0] + sentinelLine();
        QTest::newRow("NUL bytes inside values") << text(lines) << withNuls << true;
    }
    {
        // An old file: the stolen-base section only, in Windows-1252.
        const QByteArray bytes = "EOF MARKER\r\nEOF MARKER\r\nEOF MARKER\r\n"
                                 "Pe\xF1"
                                 "a\r\n3\r\n1\r\n0.750\r\n"
                                 "\x93"
                                 "Buck\x94 O\x92Neil\r\n\r\n\r\n\r\n"
                                 "M\xFCller \x80\r\n1\r\n\r\n1.000\r\n"
                                 "EOF MARKER\r\n";
        teamfile::TeamRecords decoded;
        decoded[SheetKind::Stolen]
            << QStringList{QStringView(u"Peña").toString(), "3", "1", "0.750"}
            << QStringList{QStringView(u"“Buck” O’Neil").toString(), "", "", ""}
            << QStringList{QStringView(u"Müller €").toString(), "1", "", "1.000"};
        QTest::newRow("Windows-1252 names") << bytes << decoded << false;
    }
    {
        // A UTF-8 file with one name typed by an older program: only that line is Windows-1252.
        const QByteArray bytes = "EOF MARKER\r\nEOF MARKER\r\nEOF MARKER\r\n"
                                 "Jos\xC3\xA9 N\xC3\xBA\xC3\xB1"
                                 "ez\r\n3\r\n1\r\n0.750\r\n"
                                 "Pe\xF1"
                                 "a\r\n\r\n\r\n\r\n"
                                 "M\xC3\xBCller \xE2\x82\xAC\r\n1\r\n\r\n1.000\r\n"
                                 "EOF MARKER\r\n";
        teamfile::TeamRecords decoded;
        decoded[SheetKind::Stolen]
            << QStringList{QStringView(u"José Núñez").toString(), "3", "1", "0.750"}
            << QStringList{QStringView(u"Peña").toString(), "", "", ""}
            << QStringList{QStringView(u"Müller €").toString(), "1", "", "1.000"};
        QTest::newRow("one Windows-1252 line among UTF-8 names") << bytes << decoded << false;
    }
    {
        // Blanks around an unquoted sentinel do not count.
        QStringList lines = records(SheetKind::Batting, 2);
        lines << QStringLiteral("  EOF MARKER  ") << records(SheetKind::Fielding, 1)
              << QStringLiteral("\tEOF MARKER\t");
        QTest::newRow("sentinels among blanks")
            << text(lines) << expected({{SheetKind::Batting, 2}, {SheetKind::Fielding, 1}}) << true;
    }
    {
        // Only "EOF MARKER" in its own case ends a section; "eof marker" is a player's name.
        QStringList lines = records(SheetKind::Batting, 1) + QStringList{"eof marker"};
        for (int i = 2; i <= 15; ++i)
            lines << QStringLiteral("v%1").arg(i);
        teamfile::TeamRecords odd = expected({{SheetKind::Batting, 1}});
        odd[SheetKind::Batting] << lines.mid(15);
        QTest::newRow("sentinel in lower case") << text(lines) << odd << true;
    }
    {
        QStringList lines = records(SheetKind::Batting, 1) + sentinelLine();
        lines[0] = QString(teamfile::MaxValueLength, u'x');
        teamfile::TeamRecords longest;
        longest[SheetKind::Batting] << lines.mid(0, 15);
        QTest::newRow("a name of 255 characters") << text(lines) << longest << true;
    }
    {
        // Whatever follows the last section is not read, up to a file of 1 MiB.
        const QByteArray stray("a stray line after the team, EOF MARKER and all\r\n");
        QByteArray bytes = text(fullTeam());
        bytes += stray.repeated((MB - bytes.size()) / stray.size());
        bytes += QByteArray(MB - bytes.size(), 'x');
        QTest::newRow("1 MiB with what follows the team") << bytes << fullTeamRecords() << false;
    }
}

void HostileFilesTest::loadsExactlyWhatTheFileHolds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(teamfile::TeamRecords, records);
    QFETCH(bool, cutShort);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const TeamFileName file = TeamFileName::fromChosenPath(dir.filePath("sox.dat"));
    QVERIFY(writeFile(file.filePath(), bytes));

    Workbook book;
    prepare(book);
    Workbook expectedBook;
    prepare(expectedBook);
    for (const SheetKind kind : AllSheetKinds) {
        expectedBook.setCaption(kind, sheetProfile(kind).teamCaption(QStringLiteral("sox")));
        for (int index = 0; index < records[kind].size(); ++index)
            for (int value = 0; value < records[kind].at(index).size(); ++value)
                expectedBook.grid(kind).setText(Grid::FirstPlayerRow + index,
                                                Grid::NameColumn + value,
                                                records[kind].at(index).at(value));
    }
    expectedBook.setTeamName(QStringLiteral("sox"));

    const std::optional<Notice> notice = LoadTeam(book, file);
    QVERIFY2(notice.has_value() == cutShort, notice ? qPrintable(notice->text) : "no notice");
    if (notice)
        QCOMPARE(notice->icon, NoticeIcon::Information);
    QString difference = firstDifference(book, expectedBook);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("loaded ") + difference));

    // What was loaded is saved and loaded again as it is, odd as it may be.
    QVERIFY(QDir(dir.path()).mkdir("again"));
    const TeamFileName again = TeamFileName::fromChosenPath(dir.filePath("again/sox.dat"));
    QCOMPARE(SaveTeam(book, again), std::nullopt);
    Workbook reloaded;
    prepare(reloaded);
    QCOMPARE(LoadTeam(reloaded, again), std::nullopt);
    difference = firstDifference(reloaded, book);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("saved and loaded ") + difference));
}

void HostileFilesTest::refusesWithoutTouchingTheWorkbook_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");

    QTest::newRow("binary garbage")
        << garbageLines(100) << endsInside(SheetKind::Batting, recordStart(SheetKind::Batting, 6));
    QTest::newRow("NUL bytes only") << QByteArray(200, '\0') << endsInside(SheetKind::Batting, 1);
    QTest::newRow("empty file") << QByteArray() << fileIsEmpty();
    QTest::newRow("byte order mark only") << QByteArray("\xEF\xBB\xBF") << fileIsEmpty();
    // A team file takes about 6 KB: a larger one is refused before it is read, however it
    // starts.
    QTest::newRow("one 1 MiB line") << QByteArray(MB, 'x') << tooLong(SheetKind::Batting, 1);
    QTest::newRow("1 MiB and a byte")
        << text(fullTeam()) + QByteArray(MB + 1 - text(fullTeam()).size(), 'x') << tooLarge();
    QTest::newRow("one 10 MB line") << QByteArray(10 * MB, 'x') << tooLarge();
    {
        const QByteArray bytes = QByteArray("1\r\n").repeated(100 * MB / 3);
        QTest::newRow("100 MB of players") << bytes << tooLarge();
    }
    {
        QStringList lines =
            fullSectionsBefore(SheetKind::Fielding) + records(SheetKind::Fielding, 2);
        lines[lines.size() - 3] = QString(teamfile::MaxValueLength + 1, u'e');
        QTest::newRow("a value of 256 characters")
            << text(lines) << tooLong(SheetKind::Fielding, int(lines.size()) - 2);
    }
    // A file converted to CR LF twice: every line end became CR CR LF, a blank line after
    // every line, and the batting section runs past its 25th record.
    QByteArray twice = text(fullTeam());
    twice.replace("\r\n", "\r\r\n");
    QTest::newRow("CR CR LF line ends") << twice << tooMany(SheetKind::Batting, 376);

    for (const SheetKind kind : AllSheetKinds) {
        // Cut off inside the third record of the section, after a different number of lines
        // in each sheet.
        const int kept = std::min(int(kind) * 4 + 1, teamfile::valuesPerRecord(kind) - 1);
        QStringList lines = fullSectionsBefore(kind) + records(kind, 2);
        lines << records(kind, 3).mid(2 * teamfile::valuesPerRecord(kind), kept);
        QTest::addRow("truncated in the %s section", qPrintable(sheetProfile(kind).caption))
            << text(lines) << endsInside(kind, recordStart(kind, 2));
    }
    for (const SheetKind kind : {SheetKind::Fielding, SheetKind::Pitching})
        QTest::addRow("26 records in the %s section", qPrintable(sheetProfile(kind).caption))
            << text(fullSectionsBefore(kind) + records(kind, 26) + sentinelLine())
            << tooMany(kind, recordStart(kind, 25));
    {
        // Sections closed by "eof marker" are not closed: the batting section takes the
        // fielding lines as its third record and runs out inside it.
        QStringList lines = records(SheetKind::Batting, 2) + QStringList{"eof marker"}
                            + records(SheetKind::Fielding, 2) + QStringList{"eof marker"};
        QTest::newRow("sentinels in lower case")
            << text(lines) << endsInside(SheetKind::Batting, recordStart(SheetKind::Batting, 2));
    }
}

void HostileFilesTest::refusesWithoutTouchingTheWorkbook()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const TeamFileName file = TeamFileName::fromChosenPath(dir.filePath("mets.dat"));
    QVERIFY(writeFile(file.filePath(), bytes));

    Workbook book;
    prepare(book);
    const QStringList before = workbooktesting::snapshot(book);

    const std::optional<Notice> notice = LoadTeam(book, file);

    QVERIFY(notice);
    QCOMPARE(notice->text, QStringLiteral("The team file %1 could not be loaded: %2.")
                               .arg(QDir::toNativeSeparators(file.filePath()), problem));
    // The batting sheet goes back to its first cell after every load; nothing else moves.
    Grid &batting = book.grid(SheetKind::Batting);
    QCOMPARE(batting.row(), 1);
    QCOMPARE(batting.column(), 1);
    batting.setCurrentCell(5, 3);
    QCOMPARE(workbooktesting::snapshot(book), before);
}

TALLYHAND_TEST(HostileFilesTest)

#include "tst_hostilefiles.moc"
