#include "darkpalette.h"
#include "fakedesktop.h"
#include "grid.h"
#include "gridview.h"
#include "mainwindow.h"
#include "recordingpage.h"
#include "sheetwindow.h"
#include "testregistry.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

// What a column holds, as the sheets' own column lists say.
enum class Holds { Name, Count, Total, Rate, Era };

QList<Holds> columnsOf(SheetKind kind)
{
    const auto counts = [](int n) { return QList<Holds>(n, Holds::Count); };
    switch (kind) {
    case SheetKind::Count: break; // not a sheet
    case SheetKind::Batting:
        return QList<Holds>{Holds::Name} + counts(10)
               + QList<Holds>{Holds::Rate, Holds::Rate, Holds::Rate, Holds::Count};
    case SheetKind::Fielding:
        return QList<Holds>{Holds::Name} + counts(3) + QList<Holds>{Holds::Total, Holds::Rate};
    case SheetKind::Pitching:
        return QList<Holds>{Holds::Name} + counts(8) + QList<Holds>{Holds::Era};
    case SheetKind::Stolen:
        return QList<Holds>{Holds::Name} + counts(2) + QList<Holds>{Holds::Rate};
    }
    return {};
}

// Every text a column of that kind can be given by typing or a recalculation. Names are 23
// letters of ordinary mixed-case text; an earned run average with fewer than four digits
// before the point is narrower than the widest with four, whatever the font.
QStringList everyText(Holds holds)
{
    QStringList texts;
    switch (holds) {
    case Holds::Name:
        return {"Wilhelmina Montgomery-X", "Maximiliano Wolfgangson", "Bartholomew Shackleford",
                "Guillermo Montenegro Jr"};
    case Holds::Count:
        for (int count = 0; count <= 999; ++count)
            texts << QString::number(count);
        break;
    case Holds::Total:
        for (int total = 0; total <= 3 * 999; ++total)
            texts << QString::number(total);
        break;
    case Holds::Rate:
        for (int thousandths = 0; thousandths <= 9999; ++thousandths)
            texts << QStringLiteral("%1.%2")
                         .arg(thousandths / 1000)
                         .arg(thousandths % 1000, 3, 10, QLatin1Char('0'));
        break;
    case Holds::Era:
        for (int whole = 1000; whole <= 9999; ++whole)
            for (int hundredths = 0; hundredths <= 99; hundredths += 11)
                texts << QStringLiteral("%1.%2").arg(whole).arg(hundredths, 2, 10,
                                                                QLatin1Char('0'));
        break;
    }
    return texts;
}

// The widest of them in a font, measured once per font.
QString widestText(Holds holds, const QFont &font)
{
    static QHash<QString, QString> known;
    const QString key = font.key() + QString::number(int(holds));
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    const QFontMetrics metrics(font);
    QString widest;
    for (const QString &text : everyText(holds))
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
            widest = text;
    known.insert(key, widest);
    return widest;
}

int twipsInPixels(const QWidget &widget, int twips)
{
    return qRound(twips * widget.logicalDpiX() / 1440.0);
}

} // namespace

// Every value a cell can be given, and every heading, shows whole: the sheets' twips widths
// are the least a column gets, and a column grows as far as its font and style need.
class ColumnWidthTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<MainWindow> window;
    QString startStyle;
    QPalette startPalette;
    QFont startFont;

    SheetWindow *openSheet(SheetKind kind)
    {
        desktop = std::make_unique<FakeDesktop>();
        window = std::make_unique<MainWindow>(*desktop);
        window->resize(1200, 800);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        SheetWindow &sheet = window->sheet(kind);
        window->showSheet(kind);
        return &sheet;
    }
    void verifyColumnsFit(SheetWindow &sheet);
    void verifyPaintedWhole(SheetWindow &sheet);

private slots:
    void initTestCase();
    void cleanup();

    void scaleFactorApplies();
    void everyValueShowsWhole_data();
    void everyValueShowsWhole();
    void translatedHeadingsFit_data();
    void translatedHeadingsFit();
};

void ColumnWidthTest::initTestCase()
{
    startStyle = QApplication::style()->name();
    startPalette = QApplication::palette();
    startFont = QApplication::font();
}

void ColumnWidthTest::cleanup()
{
    window.reset();
    desktop.reset();
    QApplication::setStyle(QStyleFactory::create(startStyle));
    QApplication::setPalette(startPalette);
    QApplication::setFont(startFont);
}

// A run with QT_SCALE_FACTOR set really runs scaled.
void ColumnWidthTest::scaleFactorApplies()
{
    bool set = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    if (!set)
        QSKIP("QT_SCALE_FACTOR is not set");
    SheetWindow *sheet = openSheet(SheetKind::Batting);
    QVERIFY(sheet);
    QCOMPARE(sheet->view().devicePixelRatioF(), factor);
}

// Each column at least as wide as its widest value needs in the view's font, with the
// margins the style keeps round a cell's text and the grid line, and as its heading needs
// with the header's margins; no column wider than that or its twips width asks.
void ColumnWidthTest::verifyColumnsFit(SheetWindow &sheet)
{
    const GridView &view = sheet.view();
    const QHeaderView &top = *view.horizontalHeader();
    const QHeaderView &left = *view.verticalHeader();
    const int cellMargins =
        2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) + 1;
    const int headerMargins = 2 * top.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &top);
    const QFontMetrics cells(view.font());
    const QFontMetrics headings(top.font());
    const QList<Holds> holds = columnsOf(sheet.kind());
    QCOMPARE(int(holds.size()), sheet.grid().columns() - 1);

    for (int column = 1; column < sheet.grid().columns(); ++column) {
        const QString widest = widestText(holds.at(column - 1), view.font());
        const QString heading = sheet.grid().text(0, column);
        const int needed = qMax(cells.horizontalAdvance(widest) + cellMargins,
                                headings.horizontalAdvance(heading) + headerMargins);
        const int least = twipsInPixels(view, sheet.profile().columnWidthTwips(column));
        const int width = view.columnWidth(column);
        const QString what = QStringLiteral("column %1 (\"%2\", \"%3\"): %4 pixels, needs %5, "
                                            "twips give %6")
                                 .arg(column)
                                 .arg(heading, widest)
                                 .arg(width)
                                 .arg(needed)
                                 .arg(least);
        QVERIFY2(width >= needed, qPrintable(what));
        QVERIFY2(width >= least, qPrintable(what));
        QVERIFY2(width <= qMax(least, needed + 3), qPrintable(what));
    }
    const QFontMetrics rowNumbers(left.font());
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
        QVERIFY2(left.width()
                     >= rowNumbers.horizontalAdvance(sheet.grid().text(row, 0)) + headerMargins,
                 qPrintable(QString::number(row)));
}

// Painted, no cell and no heading is cut short with "…".
void ColumnWidthTest::verifyPaintedWhole(SheetWindow &sheet)
{
    GridView &view = sheet.view();
    const QList<Holds> holds = columnsOf(sheet.kind());
    QStringList expected;
    for (int column = 1; column < sheet.grid().columns(); ++column) {
        const QString widest = widestText(holds.at(column - 1), view.font());
        for (int row = Grid::FirstPlayerRow; row <= 3; ++row)
            sheet.grid().setText(row, column, widest);
        expected << widest << sheet.grid().text(0, column);
    }
    // Wide enough to show every column.
    const int allColumns = view.verticalHeader()->width() + view.horizontalHeader()->length();
    if (view.viewport()->width() + view.verticalHeader()->width() < allColumns) {
        window->resize(window->width() + allColumns - view.viewport()->width(), window->height());
        QTRY_VERIFY(view.verticalHeader()->width() + view.viewport()->width() >= allColumns);
    }
    RecordingPage page(view.size(), view.logicalDpiX());
    {
        QPainter painter(&page);
        view.render(&painter);
    }
    const QStringList painted = page.texts();
    for (const QString &text : painted)
        QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(text));
    for (const QString &text : expected)
        QVERIFY2(painted.contains(text), qPrintable(text + " among " + painted.join(u'|')));
}

void ColumnWidthTest::everyValueShowsWhole_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QString>("style"); // empty: the style the program starts with
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("fontScale");
    QTest::addColumn<bool>("whileOpen"); // else set for the whole program before it opens

    const std::pair<const char *, SheetKind> sheets[] = {{"batting", SheetKind::Batting},
                                                         {"fielding", SheetKind::Fielding},
                                                         {"pitching", SheetKind::Pitching},
                                                         {"stolen", SheetKind::Stolen}};
    for (const auto &[name, kind] : sheets) {
        QTest::addRow("%s, default style", name) << kind << QString() << false << 1.0 << false;
        QTest::addRow("%s, fusion dark", name)
            << kind << QStringLiteral("Fusion") << true << 1.0 << false;
        QTest::addRow("%s, windows", name)
            << kind << QStringLiteral("Windows") << false << 1.0 << false;
        QTest::addRow("%s, large font", name) << kind << QString() << false << 1.6 << false;
        QTest::addRow("%s, fusion dark, large font while open", name)
            << kind << QStringLiteral("Fusion") << true << 1.6 << true;
        QTest::addRow("%s, windows, small font while open", name)
            << kind << QStringLiteral("Windows") << false << 0.8 << true;
    }
}

// Style, palette and font set for the program before it opens (as -style does), or changed
// while the sheet is open (as a desktop's settings can).
void ColumnWidthTest::everyValueShowsWhole()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QFETCH(qreal, fontScale);
    QFETCH(bool, whileOpen);

    QStyle *chosen = style.isEmpty() ? nullptr : QStyleFactory::create(style);
    if (!style.isEmpty() && !chosen)
        QSKIP("style not available");
    QFont font = startFont;
    font.setPointSizeF(startFont.pointSizeF() * fontScale);
    const auto setForTheProgram = [&] {
        if (chosen)
            QApplication::setStyle(chosen);
        if (dark)
            QApplication::setPalette(darkPalette());
        QApplication::setFont(font);
    };
    if (!whileOpen)
        setForTheProgram();
    SheetWindow *sheet = openSheet(kind);
    QVERIFY(sheet);
    if (whileOpen) {
        setForTheProgram();
        QCoreApplication::processEvents(); // the windows hear of it through posted events
    }
    if (chosen)
        QCOMPARE(sheet->view().style()->name(), chosen->name());
    QCOMPARE(sheet->view().font().pointSizeF(), font.pointSizeF());

    verifyColumnsFit(*sheet);
    verifyPaintedWhole(*sheet);
}

void ColumnWidthTest::translatedHeadingsFit_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QString>("heading");

    QTest::newRow("batting") << SheetKind::Batting << "carreras impulsadas";
    QTest::newRow("fielding") << SheetKind::Fielding << "porcentaje de fildeo";
    QTest::newRow("pitching") << SheetKind::Pitching << "bases por bolas";
    QTest::newRow("stolen") << SheetKind::Stolen << "atrapado robando";
}

// Headings are measured as they read, so that longer translated headings fit as well.
void ColumnWidthTest::translatedHeadingsFit()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, heading);

    SheetWindow *sheet = openSheet(kind);
    QVERIFY(sheet);
    for (int column = 1; column < sheet->grid().columns(); ++column)
        sheet->grid().setText(0, column, heading);

    verifyColumnsFit(*sheet);
    verifyPaintedWhole(*sheet);
}

TALLYHAND_TEST(ColumnWidthTest)
#include "tst_columnwidths.moc"
