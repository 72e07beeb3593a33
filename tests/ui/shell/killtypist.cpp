// A coach typing on and on into the real main window until he is killed: random keys into the
// sheets at random moments. After every key it writes "<monotonic ms> <fingerprint>" to
// standard output, so that whoever kills it knows what the work was at every moment.
//
//   tallyhand_typist <seed> <application name>
//
// The application name is the killer's, so that the two share the user's data folder.

#include "fakedesktop.h"
#include "gridview.h"
#include "killtyping.h"
#include "mainwindow.h"
#include "sheetwindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

const char Digits[] = "0123456789";
const char Letters[] = "abcdefghijklmnopqrstuvwxyz";

// Tells what the work is now, and when.
void report(const Workbook &book)
{
    std::printf("%lld %s\n", static_cast<long long>(killtyping::nowMs()),
                killtyping::fingerprint(book).constData());
    std::fflush(stdout);
}

class Typist : public QObject
{
public:
    Typist(MainWindow &window, quint32 seed)
        : window_(window)
        , random_(seed)
    {
        // The first key names the first player, so that there is always work to lose.
        SheetWindow &batting = window_.sheet(SheetKind::Batting);
        batting.grid().setCurrentCell(1, 1);
        QTest::keyClicks(&batting.view(), QStringLiteral("K"));
        report(window_.workbook());
        connect(&next_, &QTimer::timeout, this, &Typist::typeOne);
        next_.setSingleShot(true);
        next_.start(0);
    }

private:
    // Mostly counts and names, and the keys that move along the sheet; now and then another
    // sheet.
    void typeOne()
    {
        const int roll = random_.bounded(100);
        if (roll < 2) {
            window_.showSheet(AllSheetKinds.at(random_.bounded(4)));
        } else {
            QWidget &grid = currentView();
            if (roll < 52)
                typeCharacter(grid, Digits);
            else if (roll < 72)
                typeCharacter(grid, Letters);
            else if (roll < 87)
                QTest::keyClick(&grid, Qt::Key_Tab);
            else if (roll < 95)
                QTest::keyClick(&grid, Qt::Key_Return);
            else
                QTest::keyClick(&grid, roll % 2 ? Qt::Key_Up : Qt::Key_Left);
        }
        report(window_.workbook());
        next_.start(5 + random_.bounded(120));
    }

    template<std::size_t Size>
    void typeCharacter(QWidget &grid, const char (&keys)[Size])
    {
        const char key = keys[random_.bounded(int(Size - 1))];
        QTest::keyClicks(&grid, QString(QChar(key)));
    }

    QWidget &currentView()
    {
        auto *active = qobject_cast<SheetWindow *>(window_.mdiArea().activeSubWindow());
        return (active ? *active : window_.sheet(SheetKind::Batting)).view();
    }

    MainWindow &window_;
    QRandomGenerator random_;
    QTimer next_;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const quint32 seed = argc > 1 ? QByteArray(argv[1]).toUInt() : 1;
    if (argc > 2)
        QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[2]));
    FakeDesktop desktop;
    MainWindow window(desktop);
    window.resize(1000, 700);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    Typist typist(window, seed);
    return app.exec();
}
