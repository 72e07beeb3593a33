#include "artwork.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <array>
#include <initializer_list>

// Everything here is drawn without anti-aliasing and only in the sixteen VGA colours, so the
// pictures keep the crisp look of a classic 16-colour screen; shading is done by dithering
// two of those colours with Qt's pattern brushes.

namespace {

namespace vga {
const QColor black(0, 0, 0);
const QColor maroon(128, 0, 0);
const QColor green(0, 128, 0);
const QColor olive(128, 128, 0);
const QColor navy(0, 0, 128);
const QColor purple(128, 0, 128);
const QColor teal(0, 128, 128);
const QColor silver(192, 192, 192);
const QColor grey(128, 128, 128);
const QColor red(255, 0, 0);
const QColor lime(0, 255, 0);
const QColor yellow(255, 255, 0);
const QColor blue(0, 0, 255);
const QColor fuchsia(255, 0, 255);
const QColor aqua(0, 255, 255);
const QColor white(255, 255, 255);
} // namespace vga

QImage blankImage(int width, int height, const QColor &fill)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

void beginPixelArt(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// A solid shape: an outline colour (or none) around a fill.
void shape(QPainter &painter, const QColor &outline, const QColor &fill)
{
    if (outline.isValid())
        painter.setPen(QPen(outline, 1));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
}

// A thick stroke with square ends: limbs, bats, letters.
void stroke(QPainter &painter, const QColor &colour, int width, QPoint from, QPoint to)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(from, to);
}

void plot(QPainter &painter, const QColor &colour, std::initializer_list<QPoint> points)
{
    for (const QPoint &point : points)
        painter.fillRect(QRect(point, QSize(1, 1)), colour);
}

// Two colours mixed by one of Qt's dot patterns, over any path.
void dither(QPainter &painter, const QPainterPath &area, const QColor &base, const QColor &dots,
            Qt::BrushStyle pattern)
{
    painter.setPen(Qt::NoPen);
    painter.fillPath(area, base);
    painter.fillPath(area, QBrush(dots, pattern));
}

void dither(QPainter &painter, const QRect &area, const QColor &base, const QColor &dots,
            Qt::BrushStyle pattern)
{
    QPainterPath path;
    path.addRect(area);
    dither(painter, path, base, dots, pattern);
}

// ---- a tiny bitmap font for lettering inside the pictures --------------------------------

struct Glyph {
    char letter;
    std::array<const char *, 7> rows; // '#' marks a pixel; rows 5 and 6 unused by small glyphs
};

// 5 x 7 capitals for the name on the scoreboard.
constexpr Glyph LargeGlyphs[] = {
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
};

// 3 x 5 capitals for the exit arrow and the small scoreboard digits.
constexpr Glyph SmallGlyphs[] = {
    {'E', {"###", "#..", "##.", "#..", "###", "", ""}},
    {'X', {"#.#", "#.#", ".#.", "#.#", "#.#", "", ""}},
    {'I', {"#", "#", "#", "#", "#", "", ""}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#.", "", ""}},
    {'0', {"###", "#.#", "#.#", "#.#", "###", "", ""}},
    {'1', {".#", "##", ".#", ".#", ".#", "", ""}},
    {'2', {"##.", "..#", ".#.", "#..", "###", "", ""}},
    {'3', {"##.", "..#", ".#.", "..#", "##.", "", ""}},
    {'4', {"#.#", "#.#", "###", "..#", "..#", "", ""}},
    {'5', {"###", "#..", "##.", "..#", "##.", "", ""}},
    {'6', {".##", "#..", "###", "#.#", "###", "", ""}},
    {'7', {"###", "..#", ".#.", ".#.", ".#.", "", ""}},
    {'8', {"###", "#.#", "###", "#.#", "###", "", ""}},
    {'9', {"###", "#.#", "###", "..#", "##.", "", ""}},
};

template<std::size_t N>
const Glyph *findGlyph(const Glyph (&glyphs)[N], char letter)
{
    for (const Glyph &glyph : glyphs)
        if (glyph.letter == letter)
            return &glyph;
    return nullptr;
}

int glyphWidth(const Glyph &glyph)
{
    return int(qstrlen(glyph.rows[0]));
}

// Letters side by side with one blank column between; a blank is three columns wide.
// Returns the width used.
template<std::size_t N>
int lettering(QPainter &painter, const Glyph (&glyphs)[N], QPoint origin, const char *text,
              const QColor &colour, int scale = 1, bool measureOnly = false)
{
    int x = origin.x();
    for (const char *c = text; *c; ++c) {
        const Glyph *glyph = findGlyph(glyphs, *c);
        if (!glyph) {
            x += 3 * scale;
            continue;
        }
        if (!measureOnly) {
            for (int row = 0; row < 7; ++row) {
                const char *bits = glyph->rows[std::size_t(row)];
                for (int column = 0; bits[column]; ++column)
                    if (bits[column] == '#')
                        painter.fillRect(x + column * scale, origin.y() + row * scale, scale, scale,
                                         colour);
            }
        }
        x += (glyphWidth(*glyph) + 1) * scale;
    }
    return x - origin.x() - scale;
}

// ---- the icon-bar buttons ----------------------------------------------------------------

// A classic button edge: two rings of light and shadow around the face.
void buttonBorder(QPainter &painter, bool pressed)
{
    const QColor outerLight = pressed ? vga::black : vga::white;
    const QColor innerLight = pressed ? vga::grey : vga::white;
    const QColor innerShadow = pressed ? vga::silver : vga::grey;
    const QColor outerShadow = pressed ? vga::white : vga::black;
    // Top and left edges.
    painter.fillRect(0, 0, 31, 1, outerLight);
    painter.fillRect(0, 0, 1, 31, outerLight);
    painter.fillRect(1, 1, 29, 1, innerLight);
    painter.fillRect(1, 1, 1, 29, innerLight);
    // Bottom and right edges.
    painter.fillRect(0, 31, 32, 1, outerShadow);
    painter.fillRect(31, 0, 1, 32, outerShadow);
    painter.fillRect(1, 30, 30, 1, innerShadow);
    painter.fillRect(30, 1, 1, 30, innerShadow);
}

// A baseball: white with a grey shaded side and the two red seams.
void baseball(QPainter &painter, QPoint centre, int radius)
{
    const QRect box(centre.x() - radius, centre.y() - radius, 2 * radius + 1, 2 * radius + 1);
    shape(painter, vga::black, vga::white);
    painter.drawEllipse(box);
    // A silver crescent shades the lower right.
    QPainterPath ball;
    ball.addEllipse(box.adjusted(1, 1, -1, -1));
    QPainterPath lit;
    lit.addEllipse(box.adjusted(0, 0, -2, -2));
    painter.setPen(Qt::NoPen);
    painter.fillPath(ball.subtracted(lit), vga::silver);
    // Seams: two arcs curving in from either side.
    painter.setPen(QPen(vga::red, 1));
    painter.setBrush(Qt::NoBrush);
    const int seam = radius + radius / 2;
    painter.drawArc(QRect(centre.x() - radius - seam + radius / 2 + 1, centre.y() - seam / 2 - 1,
                          seam, seam + 2),
                    -55 * 16, 110 * 16);
    painter.drawArc(
        QRect(centre.x() + radius - radius / 2 - 1, centre.y() - seam / 2 - 1, seam, seam + 2),
        125 * 16, 110 * 16);
}

void drawBatter(QPainter &p)
{
    // Dirt of the batter's box and home plate.
    dither(p, QRect(2, 27, 28, 3), vga::olive, vga::maroon, Qt::Dense4Pattern);
    shape(p, vga::black, vga::white);
    p.drawPolygon(
        QPolygon({QPoint(19, 27), QPoint(25, 27), QPoint(25, 28), QPoint(22, 29), QPoint(19, 28)}));
    // Swing trail behind the bat.
    p.setPen(QPen(vga::grey, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(3, 3, 24, 14), 20 * 16, 140 * 16);
    // Legs: the front one striding, the back one bent.
    stroke(p, vga::navy, 3, QPoint(12, 18), QPoint(17, 22));
    stroke(p, vga::navy, 3, QPoint(17, 22), QPoint(18, 26));
    stroke(p, vga::navy, 3, QPoint(10, 18), QPoint(7, 22));
    stroke(p, vga::navy, 3, QPoint(7, 22), QPoint(6, 26));
    // Shoes.
    p.fillRect(17, 26, 4, 2, vga::black);
    p.fillRect(4, 26, 4, 2, vga::black);
    // Body, leaning back into the swing.
    shape(p, QColor(), vga::navy);
    p.drawPolygon(QPolygon({QPoint(10, 10), QPoint(15, 10), QPoint(14, 19), QPoint(9, 19)}));
    // Belt.
    p.fillRect(9, 17, 6, 1, vga::black);
    // Head with helmet and brim.
    shape(p, QColor(), vga::navy);
    p.drawEllipse(QRect(10, 3, 6, 6));
    p.fillRect(15, 6, 3, 1, vga::navy);
    // Arms reaching forward to the hands.
    stroke(p, vga::navy, 3, QPoint(13, 11), QPoint(18, 13));
    // The bat, level through the zone: a thin handle and a thick barrel.
    shape(p, vga::black, vga::olive);
    p.drawPolygon(QPolygon({QPoint(18, 12), QPoint(23, 10), QPoint(29, 8), QPoint(29, 11),
                            QPoint(23, 12), QPoint(18, 14)}));
    p.setPen(QPen(vga::yellow, 1));
    p.drawLine(QPoint(22, 11), QPoint(28, 9));
    // Hands on the handle.
    p.fillRect(17, 12, 2, 2, vga::maroon);
    // The pitch arriving.
    shape(p, vga::black, vga::white);
    p.drawEllipse(QRect(23, 2, 4, 4));
    plot(p, vga::red, {QPoint(24, 3), QPoint(25, 5)});
}

void drawGlove(QPainter &p)
{
    const QColor leather = vga::olive;
    const QColor shade = vga::maroon;
    // Thumb, pointing up and to the left.
    shape(p, vga::black, leather);
    p.drawPolygon(
        QPolygon({QPoint(3, 12), QPoint(6, 10), QPoint(11, 17), QPoint(11, 23), QPoint(7, 22)}));
    // Four fingers.
    struct Finger {
        int left, top;
    };
    for (const Finger finger : {Finger{10, 4}, Finger{14, 2}, Finger{18, 3}, Finger{22, 6}}) {
        shape(p, vga::black, leather);
        p.drawRoundedRect(QRect(finger.left, finger.top, 4, 16), 2, 2);
        p.fillRect(finger.left + 1, finger.top + 2, 1, 4, vga::yellow);
    }
    // Palm and heel of the glove.
    shape(p, vga::black, leather);
    p.drawEllipse(QRect(7, 11, 20, 18));
    // The laced web between thumb and first finger.
    shape(p, vga::black, shade);
    p.drawPolygon(QPolygon({QPoint(5, 10), QPoint(10, 6), QPoint(11, 14), QPoint(8, 15)}));
    plot(p, vga::olive,
         {QPoint(7, 10), QPoint(9, 9), QPoint(8, 12), QPoint(10, 11), QPoint(9, 14)});
    // Lacing along the heel.
    for (int x = 11; x <= 23; x += 3)
        plot(p, shade, {QPoint(x, 27), QPoint(x + 1, 26)});
    // Pocket shadow, then the ball sitting in it.
    shape(p, QColor(), shade);
    p.drawEllipse(QRect(10, 14, 14, 11));
    baseball(p, QPoint(17, 17), 5);
}

void drawPitchBall(QPainter &p)
{
    // The infield dirt the base sits on.
    QPainterPath dirt;
    dirt.addEllipse(QRect(2, 20, 28, 11));
    dither(p, dirt, vga::olive, vga::maroon, Qt::Dense4Pattern);
    // The base in perspective: its white top and a grey front side.
    shape(p, vga::black, vga::grey);
    p.drawPolygon(QPolygon({QPoint(6, 23), QPoint(16, 20), QPoint(26, 23), QPoint(26, 25),
                            QPoint(16, 28), QPoint(6, 25)}));
    shape(p, vga::black, vga::white);
    p.drawPolygon(QPolygon({QPoint(6, 23), QPoint(16, 20), QPoint(26, 23), QPoint(16, 26)}));
    // The ball's shadow on the base.
    p.fillRect(14, 23, 5, 1, vga::silver);
    // Speed lines and the ball above.
    p.setPen(QPen(vga::grey, 1));
    p.drawLine(QPoint(3, 7), QPoint(7, 7));
    p.drawLine(QPoint(2, 11), QPoint(7, 11));
    p.drawLine(QPoint(3, 15), QPoint(7, 15));
    baseball(p, QPoint(16, 11), 7);
}

void drawShoe(QPainter &p)
{
    // Speed lines behind the heel.
    p.setPen(QPen(vga::grey, 1));
    p.drawLine(QPoint(2, 9), QPoint(6, 9));
    p.drawLine(QPoint(2, 13), QPoint(5, 13));
    p.drawLine(QPoint(2, 17), QPoint(4, 17));
    // Upper, toe to the right.
    shape(p, vga::black, vga::black);
    QPainterPath upper;
    upper.moveTo(5, 7);
    upper.lineTo(12, 7);
    upper.lineTo(14, 11);
    upper.lineTo(21, 14);
    upper.cubicTo(26, 15, 29, 17, 29, 20);
    upper.lineTo(29, 22);
    upper.lineTo(5, 22);
    upper.lineTo(5, 7);
    p.drawPath(upper);
    // Tongue and collar.
    p.fillRect(6, 7, 5, 1, vga::grey);
    p.fillRect(11, 5, 3, 3, vga::black);
    p.fillRect(12, 5, 1, 1, vga::grey);
    // Laces across the instep.
    p.setPen(QPen(vga::white, 1));
    p.drawLine(QPoint(13, 10), QPoint(15, 9));
    p.drawLine(QPoint(15, 12), QPoint(17, 11));
    p.drawLine(QPoint(18, 13), QPoint(20, 12));
    // A white stripe down the side and a shine on the toe.
    p.drawLine(QPoint(8, 19), QPoint(14, 12));
    p.drawLine(QPoint(10, 20), QPoint(16, 13));
    plot(p, vga::grey, {QPoint(24, 17), QPoint(25, 17), QPoint(26, 18)});
    // Sole and cleats.
    p.fillRect(5, 22, 25, 2, vga::grey);
    p.fillRect(5, 22, 25, 1, vga::silver);
    shape(p, QColor(), vga::black);
    for (int x : {6, 11, 20, 25})
        p.drawPolygon(
            QPolygon({QPoint(x, 24), QPoint(x + 3, 24), QPoint(x + 2, 27), QPoint(x + 1, 27)}));
}

void drawQuestion(QPainter &p)
{
    // A navy disc behind the mark makes the yellow stand out on the grey face.
    shape(p, vga::black, vga::navy);
    p.drawEllipse(QRect(3, 3, 26, 26));
    QPainterPath mark;
    mark.moveTo(10.5, 12.5);
    mark.cubicTo(10.5, 5.5, 21.5, 5.5, 21.5, 11.5);
    mark.cubicTo(21.5, 15.5, 16.5, 15.5, 16.5, 19.5);
    mark.lineTo(16.5, 20.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(vga::black, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(mark);
    p.setPen(QPen(vga::yellow, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(mark);
    shape(p, vga::black, vga::yellow);
    p.drawRect(QRect(14, 23, 5, 4));
}

void drawExit(QPainter &p)
{
    shape(p, vga::black, vga::red);
    p.drawPolygon(QPolygon({QPoint(2, 10), QPoint(19, 10), QPoint(19, 4), QPoint(29, 15),
                            QPoint(29, 16), QPoint(19, 27), QPoint(19, 21), QPoint(2, 21)}));
    // A darker lower edge gives the arrow some body.
    p.setPen(QPen(vga::maroon, 1));
    p.drawLine(QPoint(3, 20), QPoint(19, 20));
    p.drawLine(QPoint(20, 25), QPoint(28, 16));
    lettering(p, SmallGlyphs, QPoint(5, 13), "EXIT", vga::white);
}

// ---- the opening picture -----------------------------------------------------------------

void sky(QPainter &p, int horizon)
{
    // Deep blue overhead, fading to aqua at the horizon.
    struct Band {
        int until;
        Qt::BrushStyle aquaDots;
    };
    const Band bands[] = {{14, Qt::NoBrush},       {22, Qt::Dense7Pattern}, {30, Qt::Dense6Pattern},
                          {38, Qt::Dense5Pattern}, {46, Qt::Dense4Pattern}, {54, Qt::Dense3Pattern},
                          {62, Qt::Dense2Pattern}, {240, Qt::Dense1Pattern}};
    int top = 0;
    for (const Band &band : bands) {
        const int bottom = qMin(band.until, horizon);
        if (bottom <= top)
            break;
        dither(p, QRect(0, top, 228, bottom - top), vga::blue, vga::aqua, band.aquaDots);
        top = bottom;
    }
}

void cloud(QPainter &p, int x, int y, int scale)
{
    QPainterPath puff;
    puff.addEllipse(QRect(x, y + 3 * scale, 10 * scale, 5 * scale));
    puff.addEllipse(QRect(x + 3 * scale, y, 7 * scale, 6 * scale));
    puff.addEllipse(QRect(x + 7 * scale, y + 2 * scale, 8 * scale, 6 * scale));
    puff = puff.simplified();
    p.setPen(Qt::NoPen);
    p.fillPath(puff, vga::white);
    QPainterPath underside;
    underside.addRect(QRect(x, y + 6 * scale, 16 * scale, 3 * scale));
    p.fillPath(puff.intersected(underside), QBrush(vga::silver, Qt::Dense4Pattern));
}

void lightTower(QPainter &p, int x, int top, int bottom)
{
    p.fillRect(x + 6, top + 10, 2, bottom - top - 10, vga::grey);
    p.fillRect(x + 6, top + 10, 1, bottom - top - 10, vga::silver);
    p.fillRect(x, top, 14, 10, vga::grey);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            p.fillRect(x + 1 + column * 4, top + 1 + row * 4, 4 - 1, 4 - 1, vga::yellow);
}

void stands(QPainter &p, int top, int bottom)
{
    // Rows of seats with fans in them: a scatter of bright dots on grey.
    p.fillRect(0, top, 228, bottom - top, vga::grey);
    for (int y = top; y < bottom; y += 4)
        p.fillRect(0, y, 228, 1, vga::silver);
    const QColor fans[] = {vga::red,    vga::white, vga::yellow, vga::blue,
                           vga::maroon, vga::aqua,  vga::navy,   vga::fuchsia};
    quint32 seed = 0x2545F491u;
    for (int y = top + 1; y < bottom - 1; y += 4) {
        for (int x = 1; x < 228; x += 3) {
            seed = seed * 1664525u + 1013904223u;
            if ((seed >> 28) < 11) {
                const QColor &fan = fans[(seed >> 8) % 8];
                p.fillRect(x, y, 2, 1, fan);
                p.fillRect(x, y + 1, 2, 1, (seed >> 20) & 1 ? vga::black : fan);
            }
        }
    }
}

void scoreboard(QPainter &p)
{
    const QRect board(56, 18, 116, 48);
    // Posts, frame and the black face.
    p.fillRect(72, 66, 4, 12, vga::grey);
    p.fillRect(152, 66, 4, 12, vga::grey);
    p.fillRect(board, vga::green);
    p.fillRect(board.adjusted(2, 2, -2, -2), vga::black);
    p.fillRect(board.left(), board.top(), board.width(), 1, vga::lime);
    p.fillRect(board.left(), board.top(), 1, board.height(), vga::lime);
    // The name in lights.
    const int width = lettering(p, LargeGlyphs, QPoint(), "TALLYHAND", vga::yellow, 1, true);
    lettering(p, LargeGlyphs, QPoint(board.center().x() - width / 2 + 1, board.top() + 6),
              "TALLYHAND", vga::yellow);
    p.fillRect(board.left() + 6, board.top() + 16, board.width() - 12, 1, vga::green);
    // The line score: innings across, runs in white.
    const char *innings = "123456789";
    const char *home = "102003010";
    const char *visitors = "010200000";
    const int left = board.left() + 8;
    for (int i = 0; i < 9; ++i) {
        const char digit[2] = {innings[i], 0};
        const char homeRuns[2] = {home[i], 0};
        const char visitorRuns[2] = {visitors[i], 0};
        const int x = left + i * 8;
        lettering(p, SmallGlyphs, QPoint(x, board.top() + 20), digit, vga::yellow);
        lettering(p, SmallGlyphs, QPoint(x, board.top() + 28), visitorRuns, vga::white);
        lettering(p, SmallGlyphs, QPoint(x, board.top() + 36), homeRuns, vga::white);
    }
    // Totals in red on the right.
    lettering(p, SmallGlyphs, QPoint(left + 80, board.top() + 28), "3", vga::red);
    lettering(p, SmallGlyphs, QPoint(left + 80, board.top() + 36), "7", vga::red);
    p.fillRect(left + 76, board.top() + 20, 1, 22, vga::grey);
}

void outfieldGrass(QPainter &p, int top)
{
    // Mowing stripes in perspective: bands that widen toward the viewer.
    int y = top;
    int band = 4;
    bool light = false;
    while (y < 240) {
        const QRect strip(0, y, 228, band);
        if (light)
            dither(p, strip, vga::green, vga::lime, Qt::Dense6Pattern);
        else
            p.fillRect(strip, vga::green);
        y += band;
        band += 2;
        light = !light;
    }
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

void infield(QPainter &p)
{
    const QPointF home(114, 214), first(180, 170), second(114, 138), third(48, 170);
    const QColor dirtBase = vga::maroon;
    const QColor dirtDots = vga::olive;

    // The skinned infield: a wide arc beyond the bases down to the foul lines.
    QPainterPath dirt;
    dirt.addEllipse(QRectF(22, 116, 184, 106));
    QPainterPath fair = polygonPath({home, QPointF(-40, 110), QPointF(268, 110)});
    dirt = dirt.intersected(fair);
    dither(p, dirt, dirtBase, dirtDots, Qt::Dense4Pattern);

    // Infield grass inside the base paths.
    const QPainterPath grass =
        polygonPath({QPointF(114, 204), QPointF(166, 170), QPointF(114, 146), QPointF(62, 170)});
    dither(p, grass, vga::green, vga::lime, Qt::Dense6Pattern);

    // Dirt circle round home plate.
    QPainterPath homeCircle;
    homeCircle.addEllipse(QRectF(88, 202, 52, 24));
    dither(p, homeCircle, dirtBase, dirtDots, Qt::Dense4Pattern);

    // Pitcher's mound and rubber.
    QPainterPath mound;
    mound.addEllipse(QRectF(102, 166, 24, 11));
    dither(p, mound, dirtBase, dirtDots, Qt::Dense4Pattern);
    p.fillRect(111, 170, 6, 2, vga::white);

    // Foul lines from home past first and third to the fence.
    p.setPen(QPen(vga::white, 1));
    p.drawLine(home, QPointF(228, 138));
    p.drawLine(home, QPointF(0, 138));
    // Batter's boxes.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(96, 207, 11, 14));
    p.drawRect(QRect(121, 207, 11, 14));

    // Bases, flattened by the perspective.
    for (const QPointF &base : {first, second, third}) {
        shape(p, vga::black, vga::white);
        p.drawPolygon(QPolygonF({base + QPointF(-4, 0), base + QPointF(0, -2), base + QPointF(4, 0),
                                 base + QPointF(0, 2)}));
    }
    // Home plate.
    shape(p, vga::black, vga::white);
    p.drawPolygon(QPolygon({QPoint(110, 212), QPoint(118, 212), QPoint(118, 214), QPoint(114, 216),
                            QPoint(110, 214)}));
}

// Fielders: tiny figures in white uniforms with navy caps.
void fielder(QPainter &p, int x, int y)
{
    p.fillRect(x - 1, y - 6, 3, 2, vga::navy);  // cap
    p.fillRect(x - 1, y - 4, 3, 5, vga::white); // jersey
    p.fillRect(x - 2, y - 3, 1, 2, vga::white); // arms
    p.fillRect(x + 2, y - 3, 1, 2, vga::white);
    p.fillRect(x - 1, y + 1, 1, 3, vga::grey); // legs
    p.fillRect(x + 1, y + 1, 1, 3, vga::grey);
    p.fillRect(x - 2, y + 4, 5, 1, vga::green); // shadow
}

void batterAtThePlate(QPainter &p)
{
    // Seen from behind the catcher: helmet, shoulders, bat cocked over the shoulder.
    stroke(p, vga::olive, 3, QPoint(134, 182), QPoint(124, 200));
    stroke(p, vga::yellow, 1, QPoint(134, 181), QPoint(129, 190));
    p.fillRect(120, 198, 6, 4, vga::white); // hands and gloves
    shape(p, vga::black, vga::navy);
    p.drawEllipse(QRect(111, 193, 9, 9));   // helmet
    p.fillRect(117, 199, 3, 1, vga::black); // ear flap
    shape(p, vga::black, vga::white);
    p.drawPolygon(QPolygon(
        {QPoint(108, 202), QPoint(124, 202), QPoint(126, 218), QPoint(106, 218)})); // jersey
    p.fillRect(113, 205, 6, 8, vga::navy); // the number on the back
    p.fillRect(115, 207, 2, 4, vga::white);
    p.fillRect(107, 218, 19, 2, vga::black);  // belt
    p.fillRect(108, 220, 7, 20, vga::silver); // legs
    p.fillRect(118, 220, 7, 20, vga::silver);
    p.fillRect(114, 220, 1, 20, vga::grey);
    p.fillRect(118, 220, 1, 20, vga::grey);
}

} // namespace

const QVector<QColor> &sixteenColours()
{
    static const QVector<QColor> colours = {vga::black, vga::maroon,  vga::green, vga::olive,
                                            vga::navy,  vga::purple,  vga::teal,  vga::silver,
                                            vga::grey,  vga::red,     vga::lime,  vga::yellow,
                                            vga::blue,  vga::fuchsia, vga::aqua,  vga::white};
    return colours;
}

QPixmap iconPicture(IconSubject subject, bool pressed)
{
    QImage image = blankImage(32, 32, vga::silver);
    QPainter painter(&image);
    beginPixelArt(painter);
    painter.save();
    painter.setClipRect(QRect(2, 2, 28, 28));
    if (pressed)
        painter.translate(1, 1);
    switch (subject) {
    case IconSubject::Batter: drawBatter(painter); break;
    case IconSubject::Glove: drawGlove(painter); break;
    case IconSubject::PitchBall: drawPitchBall(painter); break;
    case IconSubject::Shoe: drawShoe(painter); break;
    case IconSubject::Question: drawQuestion(painter); break;
    case IconSubject::Exit: drawExit(painter); break;
    }
    painter.restore();
    buttonBorder(painter, pressed);
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap openingPicture()
{
    QImage image = blankImage(228, 240, vga::black);
    QPainter p(&image);
    beginPixelArt(p);
    const int horizon = 70;
    sky(p, horizon);
    cloud(p, 6, 10, 2);
    cloud(p, 178, 28, 2);
    cloud(p, 186, 4, 1);
    lightTower(p, 14, 22, horizon);
    lightTower(p, 200, 20, horizon);
    stands(p, horizon - 8, 88);
    scoreboard(p);
    // The outfield wall with its yellow home-run line.
    p.fillRect(0, 88, 228, 10, vga::green);
    p.fillRect(0, 88, 228, 1, vga::yellow);
    for (int x = 10; x < 228; x += 36)
        p.fillRect(x, 90, 1, 7, vga::black);
    // Warning track and the field.
    dither(p, QRect(0, 98, 228, 4), vga::maroon, vga::olive, Qt::Dense4Pattern);
    outfieldGrass(p, 102);
    infield(p);
    fielder(p, 114, 166); // pitcher
    fielder(p, 176, 164); // first base
    fielder(p, 142, 140); // second base
    fielder(p, 84, 142);  // shortstop
    fielder(p, 54, 164);  // third base
    fielder(p, 40, 118);  // left field
    fielder(p, 114, 110); // centre field
    fielder(p, 190, 118); // right field
    // A right-handed batter in the box on the third-base side.
    p.translate(-14, 0);
    batterAtThePlate(p);
    p.resetTransform();
    // A thin black frame holds the picture together.
    p.setPen(QPen(vga::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, 227, 239));
    p.end();
    return QPixmap::fromImage(image);
}

QIcon mainWindowIcon()
{
    QImage image = blankImage(32, 32, Qt::transparent);
    QPainter p(&image);
    beginPixelArt(p);
    // The whole field as a diamond: outfield grass with a dark edge.
    shape(p, vga::black, vga::green);
    p.drawPolygon(QPolygon({QPoint(16, 0), QPoint(31, 15), QPoint(16, 31), QPoint(0, 15)}));
    // A lime edge catches the light along the outfield wall.
    p.setPen(QPen(vga::lime, 1));
    p.drawLine(QPoint(2, 15), QPoint(16, 1));
    p.drawLine(QPoint(16, 1), QPoint(30, 15));
    // The dirt of the base paths.
    dither(p,
           polygonPath({QPointF(16, 10), QPointF(23.5, 17.5), QPointF(16, 25), QPointF(8.5, 17.5)}),
           vga::maroon, vga::olive, Qt::Dense4Pattern);
    // Infield grass.
    shape(p, QColor(), vga::green);
    p.drawPolygon(QPolygon({QPoint(16, 13), QPoint(20, 17), QPoint(16, 21), QPoint(12, 17)}));
    // Foul lines from home plate.
    p.setPen(QPen(vga::white, 1));
    p.drawLine(QPoint(16, 24), QPoint(4, 12));
    p.drawLine(QPoint(16, 24), QPoint(28, 12));
    // Mound, bases and home plate.
    p.fillRect(15, 16, 2, 2, vga::olive);
    p.fillRect(15, 16, 1, 1, vga::white);
    for (const QPoint &base : {QPoint(22, 16), QPoint(15, 9), QPoint(9, 16)})
        p.fillRect(QRect(base, QSize(2, 2)), vga::white);
    p.fillRect(15, 23, 3, 2, vga::white);
    p.end();
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
