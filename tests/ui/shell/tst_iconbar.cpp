/*
 * Checks how the icon bar's buttons react to the mouse, and where they stand and what they show.
 * Each test, and each row of a table, gets a fresh visible bar from init(), which cleanup()
 * destroys. Mouse events are built by sendMouse() and sent straight to a button, so a drag can
 * leave it without moving the real pointer. The press and release cases are written as small
 * scripts whose coordinates are relative to the button's size, and pressMoveRelease() plays them
 * back step by step.
 */
#include "geometry.h"
#include "iconbar.h"
#include "testregistry.h"

#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace {

// A coordinate written against the button's size: "5", "-1", "w", "w+1", "h", "h+1".
double coordinate(const QString &text, int size)
{
    QString rest = text.trimmed();
    double base = 0;
    if (rest.startsWith(u'w') || rest.startsWith(u'h')) {
        base = size;
        rest = rest.mid(1);
    }
    return base + (rest.isEmpty() ? 0 : rest.toDouble());
}

// value() gives an empty string for a missing part, which coordinate() reads as 0.
QPointF point(const QString &text, const QWidget &button)
{
    const QStringList parts = text.split(u',');
    return {coordinate(parts.value(0), button.width()),
            coordinate(parts.value(1), button.height())};
}

// held is the state after the event: a press includes its own button, a release no longer does,
// and a move names no button of its own. sendEvent() returns only when the button has handled the
// event, so its state can be checked at once.
void sendMouse(QWidget &button, QEvent::Type type, QPointF at, Qt::MouseButton which,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, at, button.mapToGlobal(at), which, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &event);
}

} // namespace

class IconBarTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every row, so a button left pressed by one case cannot affect the
    // next.
    void init()
    {
        bar_ = std::make_unique<IconBar>();
        // Wide enough to leave bare panel to the right of the last button, which panel() samples.
        // At 15 twips per pixel that button ends at (2400 + 510) / 15 = 194.
        bar_->resize(400, bar_->height());
        bar_->show();
    }
    void cleanup() { bar_.reset(); }

    // Steps are "press x,y", "move x,y" and "release x,y" in the button's own pixels.
    void pressMoveRelease_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<bool>("pressedAtRelease");
        QTest::addColumn<int>("activations");

        // The far edges count as inside: a release at exactly w or h acts, and one pixel further
        // does not. In the rows without a move the picture is still pressed just before an outside
        // release, yet nothing is activated, so the release point alone decides.
        QTest::newRow("click inside") << "press 5,5; release 5,5" << Qt::LeftButton << true << 1;
        QTest::newRow("release on the right edge")
            << "press 5,5; release w,5" << Qt::LeftButton << true << 1;
        QTest::newRow("release on the bottom edge")
            << "press 5,5; release 5,h" << Qt::LeftButton << true << 1;
        QTest::newRow("release on the corner")
            << "press 5,5; release w,h" << Qt::LeftButton << true << 1;
        QTest::newRow("release at the origin")
            << "press 5,5; release 0,0" << Qt::LeftButton << true << 1;
        QTest::newRow("release right of it")
            << "press 5,5; release w+1,5" << Qt::LeftButton << true << 0;
        QTest::newRow("release below it")
            << "press 5,5; release 5,h+1" << Qt::LeftButton << true << 0;
        QTest::newRow("release left of it")
            << "press 5,5; release -1,5" << Qt::LeftButton << true << 0;
        QTest::newRow("release above it")
            << "press 5,5; release 5,-1" << Qt::LeftButton << true << 0;
        QTest::newRow("drag out, release out")
            << "press 5,5; move w+1,5; release w+1,5" << Qt::LeftButton << false << 0;
        QTest::newRow("drag up out, release out")
            << "press 5,5; move 5,-1; release 5,-1" << Qt::LeftButton << false << 0;
        // The picture does not come back when the pointer returns, but the release inside still
        // activates the button.
        QTest::newRow("drag out and back in")
            << "press 5,5; move -1,5; move 5,5; release 5,5" << Qt::LeftButton << false << 1;
        QTest::newRow("drag to the far edges stays pressed")
            << "press 5,5; move w,h; release w,h" << Qt::LeftButton << true << 1;
        QTest::newRow("right button") << "press 5,5; release 5,5" << Qt::RightButton << true << 1;
        QTest::newRow("middle button") << "press 5,5; release 5,5" << Qt::MiddleButton << true << 1;
        QTest::newRow("right button dragged out")
            << "press 5,5; move 5,h+1; release 5,h+1" << Qt::RightButton << false << 0;
    }

    void pressMoveRelease()
    {
        QFETCH(QString, steps);
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(bool, pressedAtRelease);
        QFETCH(int, activations);

        IconButton &button = *bar_->button(IconAction::Batting);
        int seen = 0;
        connect(&button, &IconButton::activated, this, [&seen] { ++seen; });

        // A script is split at semicolons and each step at its blank, so coordinates must be
        // written without blanks around the comma.
        for (const QString &step : steps.split(u';')) {
            const QStringList words = step.trimmed().split(u' ');
            const QString verb = words.at(0);
            const QPointF at = point(words.at(1), button);
            if (verb == u"press") {
                sendMouse(button, QEvent::MouseButtonPress, at, mouseButton, mouseButton);
                QVERIFY(button.showsPressedPicture());
            } else if (verb == u"move") {
                sendMouse(button, QEvent::MouseMove, at, Qt::NoButton, mouseButton);
            } else {
                // Any verb other than press and move lands here as a release. The picture is
                // checked before the event is sent, because the release itself ends the pressed
                // state.
                QCOMPARE(button.showsPressedPicture(), pressedAtRelease);
                QCOMPARE(seen, 0);
                sendMouse(button, QEvent::MouseButtonRelease, at, mouseButton, Qt::NoButton);
            }
        }
        QVERIFY(!button.showsPressedPicture());
        // Counted after the whole script, so a double activation fails as well as a missing one.
        QCOMPARE(seen, activations);
    }

    // What the coach sees, not only the flag: the raised edge turns dark while pressed.
    void pressedPictureIsPainted()
    {
        IconButton &button = *bar_->button(IconAction::Help);
        const QImage normal = button.grab().toImage();
        sendMouse(button, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
        const QImage pressed = button.grab().toImage();
        sendMouse(button, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton);
        const QImage released = button.grab().toImage();

        // The top left pixel belongs to the raised edge, white at rest and black while pressed.
        QCOMPARE(normal.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(pressed.pixelColor(0, 0), QColor(Qt::black));
        QVERIFY(released == normal);
    }

    void buttons_data()
    {
        QTest::addColumn<IconAction>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("leftTwips");
        QTest::addColumn<IconSubject>("subject");

        // Buttons are 480 twips apart but 510 wide, so neighbours overlap by 30 twips, which is 2
        // pixels at 15 twips per pixel. The names go from Image4 to Image6, with no Image5 between
        // them.
        QTest::newRow("batting") << IconAction::Batting << "Image1" << 0 << IconSubject::Batter;
        QTest::newRow("fielding") << IconAction::Fielding << "Image2" << 480 << IconSubject::Glove;
        QTest::newRow("pitching") << IconAction::Pitching << "Image3" << 960
                                  << IconSubject::PitchBall;
        QTest::newRow("stolen") << IconAction::Stolen << "Image4" << 1440 << IconSubject::Shoe;
        QTest::newRow("help") << IconAction::Help << "Image6" << 1920 << IconSubject::Question;
        QTest::newRow("exit") << IconAction::Exit << "Image7" << 2400 << IconSubject::Exit;
    }

    void buttons()
    {
        QFETCH(IconAction, action);
        QFETCH(QString, name);
        QFETCH(int, leftTwips);
        QFETCH(IconSubject, subject);

        IconButton *button = bar_->button(action);
        QVERIFY(button);
        QCOMPARE(button->objectName(), name);
        // Looking up the name must lead to the same object as looking up the action, so the two
        // cannot drift apart.
        QCOMPARE(bar_->findChild<IconButton *>(name), button);
        const QRect expected(twipsToPixelsX(*bar_, leftTwips), 0, twipsToPixelsX(*bar_, 510),
                             twipsToPixelsY(*bar_, 510));
        QCOMPARE(button->geometry(), expected);
        QVERIFY(button->pixmap().toImage() == iconPicture(subject, false).toImage());

        QList<IconAction> reported;
        // The test object is the context of the connection, and the bar is destroyed in cleanup(),
        // which also removes the connection.
        connect(bar_.get(), &IconBar::activated, this,
                [&reported](IconAction done) { reported << done; });
        sendMouse(*button, QEvent::MouseButtonPress, QPointF(3, 3), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(reported.isEmpty());
        sendMouse(*button, QEvent::MouseButtonRelease, QPointF(3, 3), Qt::LeftButton, Qt::NoButton);
        // The list has to hold exactly this action, which rules out a second report and one from
        // another button.
        QCOMPARE(reported, QList<IconAction>{action});
    }

    void panel()
    {
        QCOMPARE(bar_->objectName(), QStringLiteral("Picture1"));
        // The bar is 495 twips high and its buttons 510, so at 15 twips per pixel it is one pixel
        // lower than they are, 33 against 34.
        QCOMPARE(bar_->height(), twipsToPixelsY(*bar_, 495));
        // Right of the last button the bar shows its own light grey.
        const QImage look = bar_->grab().toImage();
        QCOMPARE(look.pixelColor(look.width() - 2, look.height() / 2), QColor(192, 192, 192));
    }

private:
    std::unique_ptr<IconBar> bar_;
};

TALLYHAND_TEST(IconBarTest)
#include "tst_iconbar.moc"
