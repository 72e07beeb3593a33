#include "fakedesktop.h"
#include "grid.h"
#include "gridview.h"
#include "mainwindow.h"
#include "sheetwindow.h"
#include "testregistry.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include <memory>

namespace {

// What a plain header of Qt's own measures over the same grid, in the same font, with the
// same sections hidden: the size hint the grid's header must give, made here without it.
QSize plainHint(const QHeaderView &header)
{
    QHeaderView plain(header.orientation());
    plain.setModel(header.model());
    plain.setFont(header.font());
    for (int section = 0; section < header.count(); ++section)
        plain.setSectionHidden(section, header.isSectionHidden(section));
    return plain.sizeHint();
}

} // namespace

// A sheet's headers are as high and as wide as Qt's own headers would be, whichever sheets
// were made before them and however their headings and font change.
class HeaderSizeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<MainWindow> window;
    QFont startFont;

    GridView *openSheet(SheetKind kind)
    {
        desktop = std::make_unique<FakeDesktop>();
        window = std::make_unique<MainWindow>(*desktop);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        window->showSheet(kind);
        return &window->sheet(kind).view();
    }

private slots:
    void initTestCase() { startFont = QApplication::font(); }
    void cleanup()
    {
        window.reset();
        desktop.reset();
        QApplication::setFont(startFont);
    }

    void measuredAsPlainHeaders_data();
    void measuredAsPlainHeaders();
    void followsHeadingsAndFont();
};

void HeaderSizeTest::measuredAsPlainHeaders_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<int>("opened"); // how many main windows made the sheet before

    for (const SheetKind kind : AllSheetKinds)
        for (const int opened : {1, 2})
            QTest::addRow("%s, window %d", qPrintable(sheetProfile(kind).windowName), opened)
                << kind << opened;
}

void HeaderSizeTest::measuredAsPlainHeaders()
{
    QFETCH(SheetKind, kind);
    QFETCH(int, opened);

    GridView *view = nullptr;
    for (int each = 0; each < opened; ++each)
        view = openSheet(kind);
    QVERIFY(view);
    QCOMPARE(view->horizontalHeader()->sizeHint(), plainHint(*view->horizontalHeader()));
    QCOMPARE(view->verticalHeader()->sizeHint(), plainHint(*view->verticalHeader()));
    QVERIFY(view->horizontalHeader()->sizeHint().height() > 0);
}

// A longer heading widens the hint, a larger font heightens it; a row number that becomes a
// word widens the row numbers' hint.
void HeaderSizeTest::followsHeadingsAndFont()
{
    GridView *view = openSheet(SheetKind::Batting);
    QVERIFY(view);
    const QSize before = view->horizontalHeader()->sizeHint();

    view->grid().setText(0, 1, QStringLiteral("a heading far wider than any of the sheet's"));
    const QSize longer = view->horizontalHeader()->sizeHint();
    QCOMPARE(longer, plainHint(*view->horizontalHeader()));
    QVERIFY(longer.width() > before.width());

    const QSize rowNumbers = view->verticalHeader()->sizeHint();
    view->grid().setText(Grid::FirstPlayerRow, 0, QStringLiteral("twenty-five and more"));
    QCOMPARE(view->verticalHeader()->sizeHint(), plainHint(*view->verticalHeader()));
    QVERIFY(view->verticalHeader()->sizeHint().width() > rowNumbers.width());

    QFont larger = startFont;
    larger.setPointSizeF(startFont.pointSizeF() * 2);
    QApplication::setFont(larger);
    QCoreApplication::processEvents();
    const QSize enlarged = view->horizontalHeader()->sizeHint();
    QCOMPARE(enlarged, plainHint(*view->horizontalHeader()));
    QVERIFY(enlarged.height() > longer.height());
}

TALLYHAND_TEST(HeaderSizeTest)
#include "tst_headersize.moc"
