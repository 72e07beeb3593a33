/*
 * Renders the drawn pictures to images and checks single pixels: sizes, the bevel of the icons,
 * transparency and the colours used. The colour check is shared: strayColour returns an empty
 * string for a good picture, so a failed comparison prints the offending colour and its place.
 */
#include "artwork.h"
#include "testregistry.h"

#include <QTest>

namespace {

// The first pixel that is neither transparent nor one of the sixteen colours, if any.
QString strayColour(const QImage &picture)
{
    // One known format without premultiplied alpha, so that the colours read back compare exactly
    // with the allowed ones.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QVector<QColor> &allowed = sixteenColours();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.alpha() == 0)
                continue;
            // Partly transparent pixels count as stray even in an allowed colour: alpha 128 fails,
            // 0 was skipped above and 255 goes on to the colour list.
            if (colour.alpha() != 255 || !allowed.contains(colour))
                return QStringLiteral("%1 at %2,%3")
                    .arg(colour.name(QColor::HexArgb))
                    .arg(x)
                    .arg(y);
        }
    return QString();
}

// The same six subjects as the rows of iconPictures_data; a new subject has to be added in both
// places.
const IconSubject Subjects[] = {IconSubject::Batter, IconSubject::Glove,    IconSubject::PitchBall,
                                IconSubject::Shoe,   IconSubject::Question, IconSubject::Exit};

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void iconPictures_data()
    {
        QTest::addColumn<IconSubject>("subject");
        QTest::newRow("batter") << IconSubject::Batter;
        QTest::newRow("glove") << IconSubject::Glove;
        QTest::newRow("ball and base") << IconSubject::PitchBall;
        QTest::newRow("shoe") << IconSubject::Shoe;
        QTest::newRow("question mark") << IconSubject::Question;
        QTest::newRow("exit arrow") << IconSubject::Exit;
    }

    void iconPictures()
    {
        QFETCH(IconSubject, subject);
        const QImage normal = iconPicture(subject, false).toImage();
        const QImage pressed = iconPicture(subject, true).toImage();
        QCOMPARE(normal.size(), QSize(32, 32));
        QCOMPARE(pressed.size(), QSize(32, 32));
        QCOMPARE(strayColour(normal), QString());
        QCOMPARE(strayColour(pressed), QString());

        // Raised: light top and left, dark bottom and right. Sunken: the other way round.
        QCOMPARE(normal.pixelColor(0, 15), QColor(Qt::white));
        // Edges are sampled at pixel 15, away from the corners where light and dark sides meet; 0
        // and 31 are the first and last of 32 pixels.
        QCOMPARE(normal.pixelColor(15, 0), QColor(Qt::white));
        QCOMPARE(normal.pixelColor(31, 15), QColor(Qt::black));
        QCOMPARE(normal.pixelColor(15, 31), QColor(Qt::black));
        QCOMPARE(pressed.pixelColor(0, 15), QColor(Qt::black));
        QCOMPARE(pressed.pixelColor(15, 0), QColor(Qt::black));
        QCOMPARE(pressed.pixelColor(31, 15), QColor(Qt::white));

        // The drawing itself is the same, one pixel lower and to the right.
        const QRect inner(4, 4, 24, 24);
        // The square covers pixels 4 to 27, and 5 to 28 once moved, so both copies stay inside the
        // picture and off its outermost edges.
        QVERIFY(normal.copy(inner) == pressed.copy(inner.translated(1, 1)));
    }

    void iconSubjectsDiffer()
    {
        // Starting b after a compares each pair once, 15 pairs for six subjects, and never a
        // picture with itself.
        for (std::size_t a = 0; a < std::size(Subjects); ++a)
            for (std::size_t b = a + 1; b < std::size(Subjects); ++b)
                QVERIFY2(
                    iconPicture(Subjects[a], false).toImage()
                        != iconPicture(Subjects[b], false).toImage(),
                    qPrintable(QStringLiteral("pictures %1 and %2 are the same").arg(a).arg(b)));
    }

    void openingPicture()
    {
        // The leading :: is needed because this slot has the same name as the function it tests
        // and would hide it; mainWindowIcon below does likewise.
        const QImage picture = ::openingPicture().toImage();
        QCOMPARE(picture.size(), QSize(228, 240));
        QCOMPARE(strayColour(picture), QString());
    }

    // A diamond: see-through corners, an opaque middle.
    void mainWindowIcon()
    {
        const QIcon icon = ::mainWindowIcon();
        // Asked first because QIcon can scale a larger picture down, so the size of the pixmap
        // alone would not prove that a 32 by 32 one exists.
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        const QImage picture = icon.pixmap(QSize(32, 32)).toImage();
        QCOMPARE(picture.size(), QSize(32, 32));
        for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
            QCOMPARE(picture.pixelColor(corner).alpha(), 0);
        // Without an opaque middle a wholly transparent picture would pass, since strayColour
        // skips transparent pixels.
        QCOMPARE(picture.pixelColor(16, 16).alpha(), 255);
        QCOMPARE(strayColour(picture), QString());
    }
};

TALLYHAND_TEST(ArtworkTest)
#include "tst_artwork.moc"
