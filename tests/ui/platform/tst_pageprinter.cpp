#include "testregistry.h"

#include "pageprinter.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The number of page objects in a PDF file ("/Type /Page", not the "/Type /Pages" tree).
int pdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    return int(text.count(page));
}

// A picture of a sheet-like grid: a frame round it so that cropping would show.
QImage sheetPicture()
{
    QImage image(900, 420, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 6));
    painter.drawRect(image.rect().adjusted(3, 3, -3, -3));
    painter.setPen(Qt::gray);
    for (int y = 30; y < image.height(); y += 30)
        painter.drawLine(0, y, image.width(), y);
    painter.setPen(Qt::black);
    painter.drawText(QRect(10, 0, 400, 30), Qt::AlignVCenter, QStringLiteral("Name"));
    return image;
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
    void imageIsOnePage();
    void linesBreakPagesOnlyWhenFull_data();
    void linesBreakPagesOnlyWhenFull();
    void printerErrorsAreReported();

private:
    QTemporaryDir folder_;
};

void PagePrinterTest::imageIsOnePage()
{
    const QString path = folder_.filePath(QStringLiteral("image.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, path);

    QVERIFY(pageprinter::printImage(printer, sheetPicture()));
    QCOMPARE(pdfPageCount(path), 1);
}

void PagePrinterTest::linesBreakPagesOnlyWhenFull_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("fewestPages");
    QTest::addColumn<int>("mostPages");

    // The default font fits some 60 to 80 lines on a page; a longer list goes on.
    QTest::newRow("heading, empty line and one lineup") << 27 << 1 << 1;
    QTest::newRow("heading and two lineups") << 52 << 1 << 1;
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
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");

    QVERIFY(!pageprinter::printImage(printer, sheetPicture()));
    QVERIFY(!pageprinter::printLines(printer, {QStringLiteral(" Batting Order")}));
}

TALLYHAND_TEST(PagePrinterTest)
#include "tst_pageprinter.moc"
