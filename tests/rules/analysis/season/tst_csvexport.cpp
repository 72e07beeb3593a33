/*
 * Checks the bytes that csvField and sheetCsv produce. The table tests pin single fields, heading
 * lines and formula guards to literal text. The read-back tests take another path: awkwardTeam
 * makes the sheets, expectedRecords builds the cells a reader should get, and parseCsv or Python's
 * csv module reads the exported file for comparison. A sheet is known by an index from 0 to 3 that
 * picks its kind from Sheets and its columns from Headings, so both lists must keep the same
 * order.
 */
#include "csvexport.h"
#include "pythonrun.h"
#include "randomteam.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <optional>

using namespace season;

namespace {

// A strict reader after RFC 4180: every record ends in CR LF, a quoted field's quotes are
// doubled, and nothing but a comma or the record's end follows a closing quote.
std::optional<QList<QStringList>> parseCsv(const QString &text)
{
    // An empty text gives an empty list of records, which is not the same as the std::nullopt that
    // stands for a malformed file.
    QList<QStringList> records;
    QStringList record;
    QString field;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        // The choice is made at the first character of a field only. A quote met later in a field
        // that began without one is refused below.
        if (text.at(i) == u'"') {
            ++i;
            for (;;) {
                if (i >= n)
                    return std::nullopt; // unclosed quote
                if (text.at(i) == u'"') {
                    // The pair test must come before the closing quote is accepted. A name of two
                    // quotes is written as six: one opens, two pairs each give a quote, and the
                    // last closes.
                    if (i + 1 < n && text.at(i + 1) == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    // Leaves i just after the closing quote, so the comma and CR LF checks below
                    // judge what follows. In "a"b the b is neither, and the text is refused.
                    ++i;
                    break;
                }
                field += text.at(i++);
            }
        } else {
            // A lone CR or LF also stops the field, so an unquoted a, LF, b reaches the CR LF
            // check and fails there instead of passing as a cell with a line break.
            while (i < n && text.at(i) != u',' && text.at(i) != u'\r' && text.at(i) != u'\n') {
                if (text.at(i) == u'"')
                    return std::nullopt; // a quote inside an unquoted field
                field += text.at(i++);
            }
        }
        // A comma ends the field but not the record. The field is added even when empty, so ",,"
        // followed by CR LF gives three empty cells.
        if (i < n && text.at(i) == u',') {
            record.append(field);
            field.clear();
            ++i;
            continue;
        }
        // At the end of the text mid() returns an empty string, so a last record "a" without its
        // CR LF is refused too.
        if (text.mid(i, 2) != QLatin1String("\r\n"))
            return std::nullopt; // a record must end in CR LF
        // The last field of a record has no comma after it, so it is added here. Both buffers are
        // then cleared, or the next record would begin with this one's cells.
        record.append(field);
        records.append(record);
        record.clear();
        field.clear();
        i += 2;
    }
    return records;
}

// The position here is the sheet number used throughout the tests: 0 batting, 1 fielding, 2
// pitching, 3 stolen.
const QList<SheetKind> Sheets = {SheetKind::Batting, SheetKind::Fielding, SheetKind::Pitching,
                                 SheetKind::Stolen};

// The headings the sheets show, as the coach sees them.
const QList<QStringList> Headings = {
    {"Name", "ab", "hits", "1b", "2b", "3b", "hr", "bb", "ko", "rbi", "runs", " avg", "obp%",
     "slg%", "bo"},
    {"Name", "put outs", "assists", "errors", "chances", "fielding%"},
    {"Name", "ip", "hits", "bb", "so", "er", "won", "loss", "save", "era"},
    {"Name", "stolen", "caught", "avg."}};

// Digits with at most one point, after at most one sign.
bool looksLikeANumber(const QString &text)
{
    // Takes "-5", "+7", "5." and ".5". A lone "-" or "." has no digit and "-5abc" has letters
    // after it, so these count as text.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)$"));
    return number.match(text).hasMatch();
}

// A cell as the file must hold it: a name, or a cell that is no number, that a spreadsheet
// would start a formula with gets an apostrophe before it.
QString guarded(int column, const QString &text)
{
    // The empty check comes first because at(0) needs at least one character.
    const bool formulaStart = !text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.at(0));
    // Column 0 is the name, which is text whatever it looks like: "-5" becomes "'-5" there but
    // stays "-5" in column 1, where it is a count.
    const bool text_ = column == 0 || !looksLikeANumber(text);
    return formulaStart && text_ ? u'\'' + text : text;
}

// What the file must hold: the headings, then 25 rows of exactly the sheet's columns.
QList<QStringList> expectedRecords(int sheet, const SheetRows &rows)
{
    // The headings go in as they are, without the guard, and make the first of 26 records.
    QList<QStringList> records{Headings.at(sheet)};
    for (int r = 0; r < 25; ++r) {
        // A sheet may hold fewer than 25 rows. Those past its end start as an empty list and are
        // filled out like short rows.
        QStringList cells = r < rows.rows.size() ? rows.rows.at(r) : QStringList();
        // Fills a short row with null strings, which compare equal to the empty fields a reader
        // returns. It has to come before the guard loop so that each record has the full width.
        cells.resize(Headings.at(sheet).size());
        for (int column = 0; column < cells.size(); ++column)
            cells[column] = guarded(column, cells.at(column));
        records.append(cells);
    }
    return records;
}

// A random team whose names include line breaks as well as the usual awkward ones.
testteam::IntendedTeam awkwardTeam(quint32 seed)
{
    // The same seed must give the same team, because the seed is all that a failing row reports
    // for repeating it.
    testteam::IntendedTeam team = testteam::randomTeam(seed);
    const QStringList extra = {QStringLiteral("Line\r\nBreak"),
                               QStringLiteral("Lone\nfeed"),
                               QStringLiteral("\"\""),
                               QStringLiteral(","),
                               QStringLiteral(" "),
                               QStringLiteral("\tTabbed"),
                               QStringLiteral("=HYPERLINK(\"http://x.invalid\",\"y\")"),
                               QStringLiteral("-5"),
                               QStringLiteral("@SUM(1+1)"),
                               QStringLiteral("\rReturn")};
    // Pointers into the local team, so the names are replaced in the very object that is returned.
    SheetRows *sheets[] = {&team.input.batting, &team.input.fielding, &team.input.pitching,
                           &team.input.stolen};
    // The sheet number shifts the list: row 0 gets the CR LF name in batting, the lone line feed
    // in fielding and the two quotes in pitching. Rows without cells are passed over, since they
    // have no name cell to replace, and at most the first ten rows of a sheet change.
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < sheets[s]->rows.size() && r < extra.size(); ++r)
            if (!sheets[s]->rows[r].isEmpty())
                sheets[s]->rows[r][0] = extra.at((r + s) % extra.size());
    return team;
}

// Drops the three bytes of the UTF-8 byte order mark without looking at them. The tests that look
// for the mark do so on the raw bytes.
QString withoutMark(const QByteArray &csv)
{
    return QString::fromUtf8(csv.mid(3));
}

} // namespace

// A sheet as CSV: quoting, the layout of the file, and that every cell reads back the same
// through a strict reader of our own and through Python's csv module.
class CsvExportTest : public QObject
{
    Q_OBJECT

private slots:
    void quotesOnlyWhatNeedsIt_data();
    void quotesOnlyWhatNeedsIt();
    void fileHasMarkHeadingsAnd25Rows_data();
    void fileHasMarkHeadingsAnd25Rows();
    void emptySheetIsAllEmptyRows();
    void formulaStartsBecomeText_data();
    void formulaStartsBecomeText();
    void everyCellReadsBack_data();
    void everyCellReadsBack();
    void pythonReadsEveryCellBack();
};

void CsvExportTest::quotesOnlyWhatNeedsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Smith"
                           << "Smith";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("inner blank") << "Ann Lee"
                                 << "Ann Lee";
    QTest::newRow("comma") << "O'Brien, Pat"
                           << "\"O'Brien, Pat\"";
    QTest::newRow("quotes doubled") << "\"Slugger\" Jones"
                                    << "\"\"\"Slugger\"\" Jones\"";
    QTest::newRow("line feed") << "a\nb"
                               << "\"a\nb\"";
    QTest::newRow("carriage return") << "a\rb"
                                     << "\"a\rb\"";
    // A blank at either end calls for quotes while an inner one does not. The batting heading "
    // avg" depends on this, and its expected heading line shows it quoted.
    QTest::newRow("leading blank") << " avg"
                                   << "\" avg\"";
    QTest::newRow("trailing blank") << "Lee "
                                    << "\"Lee \"";
    QTest::newRow("blank only") << " "
                                << "\" \"";
    QTest::newRow("team file marker") << "EOF MARKER"
                                      << "EOF MARKER";
    QTest::newRow("accents") << QStringLiteral("Jos\u00e9") << QStringLiteral("Jos\u00e9");
    QTest::newRow("markup") << "<b>&amp;"
                            << "<b>&amp;";
    QTest::newRow("apostrophe") << "O'Neil"
                                << "O'Neil";
}

void CsvExportTest::quotesOnlyWhatNeedsIt()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(csvField(text), field);
}

void CsvExportTest::fileHasMarkHeadingsAnd25Rows_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QByteArray>("headingLine");
    QTest::newRow("batting") << 0
                             << QByteArray("Name,ab,hits,1b,2b,3b,hr,bb,ko,rbi,runs,\" avg\","
                                           "obp%,slg%,bo\r\n");
    QTest::newRow("fielding") << 1
                              << QByteArray("Name,put outs,assists,errors,chances,fielding%\r\n");
    QTest::newRow("pitching") << 2 << QByteArray("Name,ip,hits,bb,so,er,won,loss,save,era\r\n");
    QTest::newRow("stolen") << 3 << QByteArray("Name,stolen,caught,avg.\r\n");
}

// Uses three rows that are narrower than the sheets, one of them empty, so that filling out to
// full width and to 25 rows both show in the bytes.
void CsvExportTest::fileHasMarkHeadingsAnd25Rows()
{
    QFETCH(int, sheet);
    QFETCH(QByteArray, headingLine);
    SheetRows rows;
    rows.rows = {{"Ann", "1"}, {}, {"Bo", "2", "3"}};
    const QByteArray csv = sheetCsv(Sheets.at(sheet), rows);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(csv.mid(3).startsWith(headingLine));
    // One line end for the headings and 25 for the rows. Counting them works because no cell here
    // holds a line break.
    QCOMPARE(csv.count("\r\n"), 26);
    QVERIFY(csv.endsWith("\r\n"));
    const int commas = int(Headings.at(sheet).size()) - 1;
    // A row of n empty cells is n - 1 commas: five for fielding's six columns, three for stolen's
    // four.
    const QByteArray empty = QByteArray(commas, ',') + "\r\n";
    QVERIFY(csv.endsWith(empty + empty));
    // The comma between Ann and 1 is already in the text, so one fewer follows. In fielding the
    // row is "Ann,1,,,,".
    QVERIFY(csv.contains("\r\nAnn,1" + QByteArray(commas - 1, ',') + "\r\n"));
}

void CsvExportTest::emptySheetIsAllEmptyRows()
{
    const std::optional<QList<QStringList>> records =
        parseCsv(withoutMark(sheetCsv(SheetKind::Stolen, SheetRows())));
    // Must stand before the records are used, since a file the reader refuses leaves nothing to
    // dereference.
    QVERIFY(records);
    QCOMPARE(records->size(), 26);
    for (qsizetype r = 1; r < records->size(); ++r)
        QCOMPARE(records->at(r), QStringList(4));
}

void CsvExportTest::formulaStartsBecomeText_data()
{
    QTest::addColumn<int>("column"); // of the fielding sheet, 1 the name
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("equals") << 1 << "=1+1" << QByteArray("'=1+1");
    // The guard goes on before the quoting, so the apostrophe stands inside the outer quotes and
    // is part of the cell a reader gets back.
    QTest::newRow("hyperlink") << 1 << "=HYPERLINK(\"http://x\")"
                               << QByteArray("\"'=HYPERLINK(\"\"http://x\"\")\"");
    QTest::newRow("plus") << 1 << "+A1" << QByteArray("'+A1");
    QTest::newRow("minus") << 1 << "-A1" << QByteArray("'-A1");
    QTest::newRow("at") << 1 << "@SUM(A1)" << QByteArray("'@SUM(A1)");
    // A tab gets the guard but no quotes, while the carriage return in the next row needs both.
    QTest::newRow("tab") << 1 << "\t=1" << QByteArray("'\t=1");
    QTest::newRow("carriage return") << 1 << "\r=1" << QByteArray("\"'\r=1\"");
    QTest::newRow("a name that is a number is text") << 1 << "-5" << QByteArray("'-5");
    QTest::newRow("inner equals") << 1 << "A=B" << QByteArray("A=B");
    // In a count column a signed number keeps its sign without an apostrophe, or a spreadsheet
    // would take the count for text. What is no number, such as "-5abc" or a lone "-", is guarded
    // there as well.
    QTest::newRow("negative count") << 2 << "-5" << QByteArray("-5");
    QTest::newRow("signed count") << 3 << "+7" << QByteArray("+7");
    QTest::newRow("negative fraction") << 4 << "-0.5" << QByteArray("-0.5");
    QTest::newRow("count that is text") << 2 << "-5abc" << QByteArray("'-5abc");
    QTest::newRow("formula in a count") << 3 << "=1+1" << QByteArray("'=1+1");
    QTest::newRow("a lone minus") << 4 << "-" << QByteArray("'-");
    // A guard's apostrophe written by hand is guarded too, so that taking one off is exact.
    QTest::newRow("apostrophe before a formula") << 1 << "'=1+1" << QByteArray("''=1+1");
    QTest::newRow("apostrophe before a name") << 1 << "'Babe' Ruth" << QByteArray("'Babe' Ruth");
}

// Puts one cell in an otherwise empty fielding row and compares that whole row, so a guard or
// quote that spilled into a neighbouring column would show.
void CsvExportTest::formulaStartsBecomeText()
{
    QFETCH(int, column);
    QFETCH(QString, cell);
    QFETCH(QByteArray, written);
    SheetRows rows;
    rows.rows = {QStringList(6)};
    // The column in the test data counts from 1, the list from 0.
    rows.rows[0][column - 1] = cell;
    const QByteArray csv = sheetCsv(SheetKind::Fielding, rows);
    // Five commas part six empty cells, and column k has k - 1 commas before it. With "-5" in
    // column 2 the insert at 1 gives ",-5,,,,".
    QByteArray record(5, ',');
    record.insert(column - 1, written);
    // The first CR LF ends the headings, which hold no line breaks themselves, so the first data
    // row starts two bytes later.
    const qsizetype firstRow = csv.indexOf("\r\n") + 2;
    QCOMPARE(csv.mid(firstRow, record.size() + 2), record + "\r\n");
}

void CsvExportTest::everyCellReadsBack_data()
{
    testteam::addSeedRows(40);
}

// Compares whole files, so a lost row, a shifted column or a changed line break in any cell fails,
// as does text that parseCsv refuses.
void CsvExportTest::everyCellReadsBack()
{
    QFETCH(quint32, seed);
    const testteam::IntendedTeam team = awkwardTeam(seed);
    for (int sheet = 0; sheet < 4; ++sheet) {
        const SheetRows &rows = team.input.rows(Sheets.at(sheet));
        const std::optional<QList<QStringList>> records =
            parseCsv(withoutMark(sheetCsv(Sheets.at(sheet), rows)));
        QVERIFY(records);
        QCOMPARE(*records, expectedRecords(sheet, rows));
    }
}

// A second opinion from a reader that shares no code with parseCsv. Python tests the mark on the
// raw bytes, because decoding as utf-8-sig removes it. With strict=True a malformed file raises an
// error, which ends the script with a non-zero exit code and fails the test.
void CsvExportTest::pythonReadsEveryCellBack()
{
    if (pythonrun::interpreter().isEmpty())
        QSKIP("python3 is not installed");
    // All files at once, as base64 in a JSON list; back come each file's mark and records.
    const QString script = QStringLiteral(R"(
import base64, csv, io, json, sys
out = []
for item in json.load(sys.stdin):
    data = base64.b64decode(item)
    text = data.decode('utf-8-sig')
    out.append({'mark': data.startswith(b'\xef\xbb\xbf'),
                'records': list(csv.reader(io.StringIO(text, newline=''), strict=True))})
print(json.dumps(out))
)");
    QJsonArray files;
    QList<QList<QStringList>> expected;
    // Twelve seeds with four sheets each give 48 files. files and expected grow together, so a
    // position in one names the same sheet in the other.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        const testteam::IntendedTeam team = awkwardTeam(seed);
        for (int sheet = 0; sheet < 4; ++sheet) {
            const SheetRows &rows = team.input.rows(Sheets.at(sheet));
            // Base64 is plain ASCII, so the CSV bytes, mark and line breaks included, pass through
            // JSON unchanged.
            files.append(QString::fromLatin1(sheetCsv(Sheets.at(sheet), rows).toBase64()));
            expected.append(expectedRecords(sheet, rows));
        }
    }
    const pythonrun::Result result = pythonrun::run(script, QJsonDocument(files).toJson());
    // Comes before the output is read, so that a failed script reports Python's own error text and
    // not a mismatch in size.
    QVERIFY2(result.finished && result.exitCode == 0, result.errors.constData());
    const QJsonArray parsed = result.json.array();
    QCOMPARE(parsed.size(), expected.size());
    for (qsizetype f = 0; f < expected.size(); ++f) {
        const QJsonObject file = parsed.at(f).toObject();
        QVERIFY(file.value(QLatin1String("mark")).toBool());
        // Turns the JSON arrays back into string lists, so that QCOMPARE can set them against the
        // same records the C++ reader is held to.
        QList<QStringList> records;
        for (const QJsonValue &record : file.value(QLatin1String("records")).toArray()) {
            QStringList cells;
            for (const QJsonValue &cell : record.toArray())
                cells.append(cell.toString());
            records.append(cells);
        }
        QCOMPARE(records, expected.at(f));
    }
}

QTEST_GUILESS_MAIN(CsvExportTest)
#include "tst_csvexport.moc"
