/*
 * Tests printing from the sheets with a fake desktop in place of the real print dialog and
 * printer. A test queues the dialog's answer, triggers a print action by name, and then compares
 * what the desktop recorded with what the sheet should have sent. Sheet printing paints one page
 * job per copy, while the batting order goes out as a single job of text lines. The desktop
 * subclass notes the sheet's window state and cursor at the moment of each request, since both
 * change only while printing and could not be seen afterwards. One test sends the pages through
 * the real page printer into a PDF file instead.
 */
#include "testregistry.h"

#include "fakedesktop.h"
#include "grid.h"
#include "gridview.h"
#include "mainwindow.h"
#include "pageprinter.h"
#include "sheetwindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Normal, minimised or maximised; whether the window is the active one does not count.
Qt::WindowStates shownState(const QWidget &window)
{
    // Without the mask a comparison would depend on which window happens to have the focus.
    return window.windowState() & ~Qt::WindowActive;
}

// What the sheet looked like when a dialog or a print job saw it.
struct SheetMoment {
    Qt::WindowStates state;
    QPoint cursor; // x = row, y = column
    QSize gridSize;
};

// The fake desktop, also noting the sheet's state at the print dialog and at every print
// job, and every job attempted, including those the printer fails.
class WatchingDesktop : public FakeDesktop
{
public:
    // Not owned, and read without a null check by moment(), so it must be set before anything
    // prints; PrintingTest::open() does that.
    SheetWindow *sheet = nullptr;
    QList<SheetMoment> atDialog;
    QList<SheetMoment> atJob;

    std::optional<int> printDialog(QWidget *parent, const QString &title) override
    {
        atDialog << moment();
        return FakeDesktop::printDialog(parent, title);
    }
    bool printPage(const PagePainter &paint) override
    {
        // Noted before the call is passed on, so a job that the base class then fails is in the
        // list too.
        atJob << moment();
        return FakeDesktop::printPage(paint);
    }
    bool printLines(const QStringList &lines) override
    {
        atJob << moment();
        return FakeDesktop::printLines(lines);
    }

private:
    SheetMoment moment() const
    {
        // The grid's size is that of the used area of the view, so it shows how large the cells
        // are drawn in the window's present state.
        return {shownState(*sheet), QPoint(sheet->grid().row(), sheet->grid().column()),
                sheet->view().usedArea().size()};
    }
};

// One print action: the name under which the sheet finds it, its menu text with the & of its
// access key, and the title its dialog must get. Plain character pointers let the table below be
// constexpr; the tests turn them into QString.
struct PrintItem {
    const char *sheetName;
    SheetKind kind;
    const char *item;
    const char *caption;
    const char *title;
};

// Several data functions loop over this table, so an entry added here gets its rows in all of
// them.
constexpr PrintItem SheetPrintItems[] = {
    {"batting", SheetKind::Batting, "printteam", "&Print Batting Stats", "PRINT TEAM STATS"},
    {"fielding", SheetKind::Fielding, "printdefense", "&Print Fielding Stats",
     "PRINT FIELDING STATS"},
    {"pitching", SheetKind::Pitching, "printera", "&Print Pitching Stats", "PRINT PITCHING STATS"},
    {"stolen bases", SheetKind::Stolen, "printsb", "&Print Stolen Base Stats",
     "PRINT STOLEN BASE STATS"},
};

// Row 4, column 2, in the same x = row order as SheetMoment::cursor. It differs from the corner
// cell (0, 0), so a cursor that was parked and not put back is noticed.
const QPoint StartCell(4, 2);

// One row for each sheet's Print item.
void addSheetPrintRows()
{
    // Adds the columns as well as the rows, so the calling data function must not add them again,
    // but may add further rows of a kind and an item.
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QString>("item");

    for (const PrintItem &print : SheetPrintItems)
        QTest::newRow(print.sheetName) << print.kind << QString::fromLatin1(print.item);
}

// The part of a printed page that is not white paper.
QRect inkedArea(const QImage &page)
{
    // Starts as a null rectangle, which gives way to the first pixel united with it. Ink at (10,
    // 5) and (30, 8) alone gives x 10 to 30 and y 5 to 8, a size of 21 x 4; a blank page gives a
    // width and height of 0.
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        // Reading the line as QRgb needs an image with 32 bits per pixel. The mask below drops the
        // alpha byte, so white counts as paper whatever its alpha is.
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if ((line[x] & 0xffffff) != 0xffffff)
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

// A few players with a count and a value in the last column, written as "row:column=text".
QStringList sheetCells(SheetKind kind)
{
    // The last column differs from sheet to sheet, so its number is put into the cell's text; a
    // value there shows that the page reaches the grid's right edge.
    const QString last = QString::number(sheetProfile(kind).lastColumn());
    const QString value = kind == SheetKind::Pitching  ? QStringLiteral("8991.00")
                          : kind == SheetKind::Batting ? QStringLiteral("999")
                                                       : QStringLiteral("0.929");
    return {"1:1=Ann Abel", "1:2=450",       "2:1=Wilhelmina Montgomery-X",
            "2:3=150",      "3:1=Bo Brandt", "3:" + last + "=" + value};
}

void fillCells(Grid &grid, const QStringList &cells)
{
    for (const QString &cell : cells) {
        // The first colon and the first equals sign split the cell, so the text itself may hold
        // more of either. In "3:10=8991.00" they are at 1 and 4: row "3", column mid(2, 2) = "10",
        // text from position 5.
        const qsizetype colon = cell.indexOf(u':');
        const qsizetype equals = cell.indexOf(u'=');
        grid.setText(cell.left(colon).toInt(), cell.mid(colon + 1, equals - colon - 1).toInt(),
                     cell.mid(equals + 1));
    }
}

QStringList cellTexts(const QStringList &cells)
{
    QStringList texts;
    for (const QString &cell : cells)
        texts << cell.mid(cell.indexOf(u'=') + 1);
    return texts;
}

// The fake desktop, its pages going through the real page printer into a PDF file.
class PdfDesktop : public FakeDesktop
{
public:
    // The output format and file name are set before any page is painted, so that the first job
    // already goes to the file.
    explicit PdfDesktop(const QString &path)
        : printer(QPrinter::HighResolution)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }
    bool printPage(const PagePainter &paint) override
    {
        // Does not call the base class, so printedPages stays empty here and the PDF file is the
        // result to look at.
        return pageprinter::printPage(printer, paint);
    }

    QPrinter printer;
};

QStringList nineNames()
{
    return {"Ann Abel", "Bo Brandt", "Cy Cole",  "Di Dunn",  "Ed Eck",
            "Flo Fox",  "Gus Gray",  "Hal Hunt", "Ike Irwin"};
}

} // namespace

class PrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printItems_data();
    void printItems();
    void printSheet_data();
    void printSheet();
    void printedSheetIsText_data();
    void printedSheetIsText();
    void printedSheetIsSearchablePdf_data();
    void printedSheetIsSearchablePdf();
    void sheetPrinterErrorsPassedOver_data();
    void sheetPrinterErrorsPassedOver();
    void noPrinterNoDialog_data();
    void noPrinterNoDialog();
    void battingOrderLines_data();
    void battingOrderLines();
    void battingOrderCancelled();
    void battingOrderPrinterError();

private:
    SheetWindow &open(SheetKind kind);

    // Both are owned by the test and made anew by init() for each data row. The window keeps
    // working with the desktop it was given, so the desktop must outlive it.
    WatchingDesktop *desktop_ = nullptr;
    MainWindow *window_ = nullptr;
};

void PrintingTest::init()
{
    desktop_ = new WatchingDesktop;
    window_ = new MainWindow(*desktop_);
    window_->resize(1000, 700);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void PrintingTest::cleanup()
{
    // The window goes first because it was built on the desktop.
    delete window_;
    delete desktop_;
}

SheetWindow &PrintingTest::open(SheetKind kind)
{
    SheetWindow &sheet = window_->sheet(kind);
    desktop_->sheet = &sheet;
    // Drops what the base class recorded while the sheet was being made, so that the tests count
    // only what their own action causes. The two lists of moments need no clearing, as init()
    // makes a new desktop.
    desktop_->clearRecords();
    return sheet;
}

void PrintingTest::printItems_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");

    for (const PrintItem &print : SheetPrintItems)
        QTest::newRow(print.sheetName)
            << print.kind << QString::fromLatin1(print.item) << QString::fromLatin1(print.caption)
            << QKeySequence(Qt::CTRL | Qt::Key_P);
    QTest::newRow("batting order")
        << SheetKind::Batting << QStringLiteral("printbattingorder")
        << QStringLiteral("Print Batting &Order") << QKeySequence(Qt::CTRL | Qt::Key_O);
}

void PrintingTest::printItems()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);

    const QAction *action = open(kind).action(item);
    // Stops here when the sheet has no action of that name, before the pointer is used.
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
}

void PrintingTest::printSheet_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Qt::WindowStates>("startState");
    QTest::addColumn<int>("copies"); // 0 cancels the dialog

    for (const PrintItem &print : SheetPrintItems) {
        // Adds a row for the current sheet under a name such as "batting, cancelled from normal".
        // With three calls for each of four sheets and the minimised row below, there are 13 rows.
        const auto row = [&](const char *what, Qt::WindowStates state, int copies) {
            QTest::addRow("%s, %s", print.sheetName, what)
                << print.kind << QString::fromLatin1(print.item) << QString::fromLatin1(print.title)
                << state << copies;
        };
        row("3 copies from normal", Qt::WindowNoState, 3);
        row("cancelled from normal", Qt::WindowNoState, 0);
        row("1 copy from maximised", Qt::WindowMaximized, 1);
    }
    QTest::newRow("pitching, 2 copies from minimised")
        << SheetKind::Pitching << QStringLiteral("printera")
        << QStringLiteral("PRINT PITCHING STATS") << Qt::WindowStates(Qt::WindowMinimized) << 2;
}

// The window is maximised and the cursor parked on the corner cell while the dialog shows
// and every copy prints, one job each; afterwards both are back as they were.
void PrintingTest::printSheet()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(Qt::WindowStates, startState);
    QFETCH(int, copies);

    SheetWindow &sheet = open(kind);
    // There is no branch for the maximised start: a sheet is expected to open that way, and the
    // comparison below fails if it does not.
    if (startState == Qt::WindowNoState) {
        sheet.showNormal();
        // Small on purpose: at 360 pixels the window is narrower than the maximised grid, which
        // the check after the loop relies on.
        sheet.setGeometry(20, 20, 360, 240);
    } else if (startState == Qt::WindowMinimized) {
        sheet.showMinimized();
    }
    QCOMPARE(shownState(sheet), startState);
    const QRect geometry = sheet.geometry();
    sheet.grid().setCurrentCell(StartCell.x(), StartCell.y());
    // An empty optional is the answer of a cancelled dialog, so 0 copies must lead to no job at
    // all.
    desktop_->printAnswers.enqueue(copies > 0 ? std::optional<int>(copies) : std::nullopt);

    sheet.action(item)->trigger();

    QCOMPARE(desktop_->printTitles, QStringList{title});
    QCOMPARE(desktop_->atDialog.size(), 1);
    QCOMPARE(desktop_->atDialog.first().state, Qt::WindowStates(Qt::WindowMaximized));
    QCOMPARE(desktop_->atDialog.first().cursor, QPoint(0, 0));
    QCOMPARE(desktop_->printedPages.size(), copies);
    QCOMPARE(desktop_->atJob.size(), copies);
    for (int copy = 0; copy < copies; ++copy) {
        const SheetMoment &job = desktop_->atJob.at(copy);
        QCOMPARE(job.state, Qt::WindowStates(Qt::WindowMaximized));
        QCOMPARE(job.cursor, QPoint(0, 0));
        const FakeDesktop::PrintedPage &page = desktop_->printedPages.at(copy);
        // The grid as the maximised window shows it, as wide or as high as the page allows.
        const QSize fitted = job.gridSize.scaled(FakeDesktop::PageSize, Qt::KeepAspectRatio);
        const QRect ink = inkedArea(page.image);
        // The ink may differ from the fitted grid by 2 percent each way: a fitted width of 1000
        // pixels allows 1000 / 50 = 20 pixels more or less.
        QVERIFY2(qAbs(ink.width() - fitted.width()) <= fitted.width() / 50
                     && qAbs(ink.height() - fitted.height()) <= fitted.height() / 50,
                 qPrintable(QStringLiteral("ink %1 x %2, grid fitted to the page %3 x %4")
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(fitted.width())
                                .arg(fitted.height())));
        // All copies must match the first one exactly, in their texts and in every pixel.
        QCOMPARE(page.texts, desktop_->printedPages.first().texts);
        QCOMPARE(page.image, desktop_->printedPages.first().image);
    }
    // Shows that the cells were really laid out for the maximised window, not just that its state
    // flag was set.
    if (copies > 0 && startState == Qt::WindowNoState)
        QVERIFY(desktop_->atJob.first().gridSize.width() > geometry.width());
    QVERIFY(desktop_->printedLineJobs.isEmpty());
    QVERIFY(desktop_->messages.isEmpty());

    QCOMPARE(shownState(sheet), startState);
    if (startState == Qt::WindowNoState)
        QCOMPARE(sheet.geometry(), geometry);
    QCOMPARE(QPoint(sheet.grid().row(), sheet.grid().column()), StartCell);
}

void PrintingTest::printedSheetIsText_data()
{
    addSheetPrintRows();
}

// The page carries the headings and the players' names and numbers as text, each whole, and
// no picture of the grid.
void PrintingTest::printedSheetIsText()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, item);

    SheetWindow &sheet = open(kind);
    const QStringList cells = sheetCells(kind);
    fillCells(sheet.grid(), cells);
    desktop_->printAnswers.enqueue(1);

    sheet.action(item)->trigger();

    QCOMPARE(desktop_->printedPages.size(), 1);
    const FakeDesktop::PrintedPage &page = desktop_->printedPages.first();
    // The list's contains() compares whole entries, so a name that was cut short or painted in
    // pieces is not found.
    for (const QString &text : cellTexts(cells) + sheetProfile(kind).headings)
        QVERIFY2(page.texts.contains(text), qPrintable(text));
    QVERIFY(page.texts.contains(QStringLiteral(" 1")));
    // U+2026 is the ellipsis that Qt puts in place of text it cuts to fit.
    for (const QString &text : page.texts)
        QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(text));
    const QSize grid =
        desktop_->atJob.first().gridSize.scaled(FakeDesktop::PageSize, Qt::KeepAspectRatio);
    // Small pictures are allowed; one that is at least half as wide and half as high as the grid
    // is not. For a grid fitted to 800 x 600, a bitmap of 400 x 300 fails and one of 399 x 600
    // passes.
    for (const QSize &bitmap : page.bitmapSizes)
        QVERIFY(bitmap.width() < grid.width() / 2 || bitmap.height() < grid.height() / 2);
}

void PrintingTest::printedSheetIsSearchablePdf_data()
{
    addSheetPrintRows();
}

// Through the real page printer into a PDF file, whose text a PDF reader finds.
void PrintingTest::printedSheetIsSearchablePdf()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, item);

    const QString pdfToText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdfToText.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // The order of these objects matters, as they are destroyed in reverse: the window before its
    // desktop, and the folder last, after the printer that writes into it.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    PdfDesktop pdfDesktop(pdf);
    MainWindow window(pdfDesktop);
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SheetWindow &sheet = window.sheet(kind);
    window.showSheet(kind);
    const QStringList cells = sheetCells(kind);
    fillCells(sheet.grid(), cells);
    pdfDesktop.printAnswers.enqueue(1);

    sheet.action(item)->trigger();

    QProcess reader;
    // The dash makes pdftotext write to its standard output instead of a file. The printer object
    // still exists at this point, so the print job itself must have finished the PDF.
    reader.start(pdfToText, {pdf, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    // A reader may give letters a font joined ("fi"), as their compatibility forms.
    const QString text =
        QString::fromUtf8(reader.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    // Blanks at the ends of a heading need not survive in the PDF's text, so they are trimmed; the
    // rest must be found unbroken.
    for (const QString &expected : cellTexts(cells) + sheetProfile(kind).headings)
        QVERIFY2(text.contains(expected.trimmed()), qPrintable(expected + " in " + text));
}

void PrintingTest::sheetPrinterErrorsPassedOver_data()
{
    addSheetPrintRows();
}

// A failing printer must not show to the user: no message, no beep, and the window state and
// cursor are put back as after a successful print.
void PrintingTest::sheetPrinterErrorsPassedOver()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, item);

    SheetWindow &sheet = open(kind);
    sheet.showNormal();
    sheet.grid().setCurrentCell(StartCell.x(), StartCell.y());
    desktop_->printerFails = true;
    desktop_->printAnswers.enqueue(3);

    sheet.action(item)->trigger();

    QCOMPARE(desktop_->atJob.size(), 3); // every copy is tried
    QVERIFY(desktop_->messages.isEmpty());
    QCOMPARE(desktop_->beeps, 0);
    QCOMPARE(shownState(sheet), Qt::WindowStates(Qt::WindowNoState));
    QCOMPARE(QPoint(sheet.grid().row(), sheet.grid().column()), StartCell);
}

void PrintingTest::noPrinterNoDialog_data()
{
    addSheetPrintRows();
    QTest::newRow("batting order") << SheetKind::Batting << QStringLiteral("printbattingorder");
}

// Without a printer the action stops at a message: the dialog never opens, and the window state
// and cursor stay as they were.
void PrintingTest::noPrinterNoDialog()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, item);

    SheetWindow &sheet = open(kind);
    sheet.showNormal();
    sheet.grid().setCurrentCell(StartCell.x(), StartCell.y());
    desktop_->printerInstalled = false;
    // Queued although no dialog is expected: if one opened after all, it would be accepted and the
    // print job would show up in atJob.
    desktop_->printAnswers.enqueue(1);

    sheet.action(item)->trigger();

    QVERIFY(desktop_->printTitles.isEmpty());
    QCOMPARE(desktop_->messageTexts(), QStringList{sheettext::noPrinter()});
    QVERIFY(desktop_->atJob.isEmpty());
    QCOMPARE(shownState(sheet), Qt::WindowStates(Qt::WindowNoState));
    QCOMPARE(QPoint(sheet.grid().row(), sheet.grid().column()), StartCell);
}

void PrintingTest::battingOrderLines_data()
{
    QTest::addColumn<int>("copies");

    QTest::newRow("1 copy") << 1;
    QTest::newRow("2 copies") << 2;
}

// The heading once, the empty line its own line break leaves, then all 25 rows per copy,
// in one job; the cursor ends in the name column of the row it was on.
void PrintingTest::battingOrderLines()
{
    QFETCH(int, copies);

    SheetWindow &sheet = open(SheetKind::Batting);
    const QStringList players = nineNames();
    for (int row = 1; row <= players.size(); ++row)
        sheet.grid().setText(row, 1, players.at(row - 1));
    // An entry outside the name column must leave the printed lines as they are: row 3 still gives
    // just "Cy Cole".
    sheet.grid().setText(3, 8, QStringLiteral("2"));
    sheet.grid().setCurrentCell(4, 8);
    desktop_->printAnswers.enqueue(copies);

    sheet.action(QStringLiteral("printbattingorder"))->trigger();

    QCOMPARE(desktop_->printTitles, QStringList{"PRINT BATTING ORDER"});
    QCOMPARE(desktop_->printedLineJobs.size(), 1);
    const QStringList lines = desktop_->printedLineJobs.first();
    // Two lines of heading and 25 per copy: 27 lines for 1 copy and 52 for 2, where the second
    // copy starts at index 2 + 25 = 27.
    QCOMPARE(lines.size(), 2 + 25 * copies);
    QCOMPARE(lines.mid(0, 2), (QStringList{" Batting Order", ""}));
    // Nine names and 16 empty strings make the 25 rows, so rows without a player are printed as
    // empty lines.
    const QStringList lineup = players + QStringList(16, QString());
    for (int copy = 0; copy < copies; ++copy)
        QCOMPARE(lines.mid(2 + 25 * copy, 25), lineup);
    QVERIFY(desktop_->printedPages.isEmpty());
    QCOMPARE(QPoint(sheet.grid().row(), sheet.grid().column()), QPoint(4, 1));
    // No override cursor, such as a wait cursor, may be left on the application once the action
    // returns.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void PrintingTest::battingOrderCancelled()
{
    SheetWindow &sheet = open(SheetKind::Batting);
    sheet.grid().setText(1, 1, QStringLiteral("Ann Abel"));
    sheet.grid().setCurrentCell(4, 8);
    desktop_->printAnswers.enqueue(std::nullopt);

    sheet.action(QStringLiteral("printbattingorder"))->trigger();

    QCOMPARE(desktop_->printTitles, QStringList{"PRINT BATTING ORDER"});
    QVERIFY(desktop_->atJob.isEmpty());
    // After a cancelled dialog the cursor keeps its column; only an attempt to print moves it to
    // the name column.
    QCOMPARE(QPoint(sheet.grid().row(), sheet.grid().column()), QPoint(4, 8));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// Two copies are asked for but only one job is tried, because all copies share it; a sheet's print
// action would try two. The cursor still moves to the name column, as it does when printing
// succeeds.
void PrintingTest::battingOrderPrinterError()
{
    SheetWindow &sheet = open(SheetKind::Batting);
    sheet.grid().setCurrentCell(6, 3);
    desktop_->printerFails = true;
    desktop_->printAnswers.enqueue(2);

    sheet.action(QStringLiteral("printbattingorder"))->trigger();

    QCOMPARE(desktop_->atJob.size(), 1);
    // The dialog is the only event, so the failure is passed over in silence here too.
    QVERIFY(desktop_->events == QStringList{"print:PRINT BATTING ORDER"});
    QCOMPARE(QPoint(sheet.grid().row(), sheet.grid().column()), QPoint(6, 1));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// The class carries Q_OBJECT inside a .cpp file, so its moc output has to be included below, after
// the class is defined.
TALLYHAND_TEST(PrintingTest)
#include "tst_printing.moc"
