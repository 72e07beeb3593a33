/*
 * Prints to PDF files in a temporary folder and reads them back to judge the page printing
 * functions. The helpers point a QPrinter at a file, count the page objects in its bytes, and run
 * pdftotext for the words and their boxes. The tests cover a drawing scaled to the page, page
 * breaks in lists of lines, and an output file that cannot be created. Files are read while their
 * printer still exists, so a print call must have finished its file when it returns.
 */
#include "testregistry.h"

#include "pageprinter.h"
#include "pagescaling.h"

#include <QFile>
#include <QMap>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// The number of page objects in a PDF file ("/Type /Page", not the "/Type /Pages" tree).
int pdfPageCount(const QString &path)
{
    // A file that cannot be opened gives -1, which matches no expected count, so a PDF that was
    // not written fails the test.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    return int(text.count(page));
}

// A strip of a sheet, 600 by 120 screen pixels: a frame, words at its left and right ends.
const QSize StripSize(600, 120);

void paintStrip(QPainter &painter)
{
    painter.drawRect(QRect(QPoint(), StripSize).adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(painter.font());
    painter.drawText(4, 60, QStringLiteral("Casey"));
    const QString era = QStringLiteral("8991.00");
    // Placed by its measured width so that it ends 4 pixels before the strip's edge, at 596. The
    // other word starts at 4, and the size check relies on that span of 592.
    painter.drawText(StripSize.width() - 4 - metrics.horizontalAdvance(era), 60, era);
}

// pdftotext's words with their boxes, and the page width, in PDF points.
struct PdfWords {
    qreal pageWidth = 0;
    QMap<QString, QRectF> words;
};

// An empty optional means that pdftotext is not installed, and the caller skips its remaining
// checks. A run that fails or takes more than 30 seconds gives an empty PdfWords instead, whose
// page width of 0 fails the caller.
std::optional<PdfWords> readWords(const QString &pdf)
{
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(reader, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return PdfWords{};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    PdfWords found;
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
    found.pageWidth = page.match(html).captured(1).toDouble();
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch each = match.next();
        // A word found twice keeps its last box, so a word to be looked up should occur once on
        // the page.
        found.words.insert(
            each.captured(5),
            QRectF(QPointF(each.captured(1).toDouble(), each.captured(2).toDouble()),
                   QPointF(each.captured(3).toDouble(), each.captured(4).toDouble())));
    }
    return found;
}

void toPdf(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

} // namespace

class PagePrinterTest : public QObject
{
    Q_OBJECT

private slots:
    void scaledDrawingIsOnePageOfText();
    void linesBreakPagesOnlyWhenFull_data();
    void linesBreakPagesOnlyWhenFull();
    void printerErrorsAreReported();

private:
    // Shared by the tests of this class, which therefore need file names that differ.
    QTemporaryDir folder_;
};

// The strip spans the page's width, its words as text where it drew them, at their size.
void PagePrinterTest::scaledDrawingIsOnePageOfText()
{
    const QString path = folder_.filePath(QStringLiteral("strip.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, path);
    QRect printedPage;
    int fontHeight = 0;

    QVERIFY(pageprinter::printPage(printer, [&](QPainter &painter, const QRect &page) {
        printedPage = page;
        pageprinter::paintScaled(painter, page, StripSize, [&](QPainter &strip) {
            fontHeight = QFontMetrics(strip.font()).height();
            paintStrip(strip);
        });
    }));
    QCOMPARE(pdfPageCount(path), 1);
    QVERIFY(!printedPage.isEmpty());

    const std::optional<PdfWords> read = readWords(path);
    if (!read)
        QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY(read->pageWidth > 0);
    QVERIFY2(read->words.contains(QStringLiteral("Casey")),
             qPrintable(read->words.keys().join(u' ')));
    QVERIFY(read->words.contains(QStringLiteral("8991.00")));
    // The printable area is the page less its margins: the words lie near its two edges.
    const QRectF left = read->words.value(QStringLiteral("Casey"));
    const QRectF right = read->words.value(QStringLiteral("8991.00"));
    QVERIFY2(left.left() < read->pageWidth * 0.15, qPrintable(QString::number(left.left())));
    QVERIFY2(right.right() > read->pageWidth * 0.8, qPrintable(QString::number(right.right())));
    // Scaled as the strip is: a word as high against the strip's width as it was drawn.
    const qreal scale = (right.right() - left.left()) / (StripSize.width() - 8);
    // The scale is PDF points per strip pixel. If the words span 518 points it is 518 / 592 =
    // 0.875, and a box 14 points high comes back as 16 pixels, which must be within 3 of the font
    // height.
    QVERIFY2(
        qAbs(left.height() / scale - fontHeight) < 3,
        qPrintable(QStringLiteral("%1 against %2").arg(left.height() / scale).arg(fontHeight)));
}

void PagePrinterTest::linesBreakPagesOnlyWhenFull_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("fewestPages");
    QTest::addColumn<int>("mostPages");

    // The default font fits some 60 to 80 lines on a page; a longer list goes on.
    QTest::newRow("heading, empty line and one lineup") << 27 << 1 << 1;
    QTest::newRow("heading and two lineups") << 52 << 1 << 1;
    // At 60 to 80 lines a page, 102 lines need 2 pages and 202 need 3 or 4; the upper bounds allow
    // one page more.
    QTest::newRow("heading and four lineups") << 102 << 2 << 3;
    QTest::newRow("heading and eight lineups") << 202 << 3 << 5;
}

void PagePrinterTest::linesBreakPagesOnlyWhenFull()
{
    QFETCH(int, lineCount);
    QFETCH(int, fewestPages);
    QFETCH(int, mostPages);

    QStringList lines;
    for (int i = 1; i <= lineCount; ++i)
        lines << (i % 5 == 0 ? QString() : QStringLiteral("Line %1").arg(i));
    const QString path = folder_.filePath(QStringLiteral("lines%1.pdf").arg(lineCount));
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, path);

    QVERIFY(pageprinter::printLines(printer, lines));
    const int pages = pdfPageCount(path);
    QVERIFY2(pages >= fewestPages && pages <= mostPages, qPrintable(QString::number(pages)));
}

void PagePrinterTest::printerErrorsAreReported()
{
    const QString path = folder_.filePath(QStringLiteral("no such folder/out.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, path);
    // The two print calls below warn once each, and ignoreMessage covers a single message. Both
    // lines must come before the calls, and an expected warning that does not arrive fails the
    // test too.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");

    bool painted = false;
    QVERIFY(!pageprinter::printPage(printer, [&](QPainter &, const QRect &) { painted = true; }));
    QVERIFY(!painted);
    QVERIFY(!pageprinter::printLines(printer, {QStringLiteral(" Batting Order")}));
}

TALLYHAND_TEST(PagePrinterTest)
#include "tst_pageprinter.moc"
