#include "helpstyle.h"

#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr double ReadableContrast = 4.5;

// The relative luminance of WCAG 2: each channel linearised from sRGB, then weighted.
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
           + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    const auto channel = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(float(channel(from.redF(), to.redF())),
                            float(channel(from.greenF(), to.greenF())),
                            float(channel(from.blueF(), to.blueF())));
}

// The colour as it is where it reads against every one of the others; otherwise moved toward
// `toward` (the palette's own text or page colour, which reads there) until it does.
QColor readable(const QColor &colour, const QColor &toward, std::initializer_list<QColor> others)
{
    constexpr int Steps = 20;
    for (int step = 0; step < Steps; ++step) {
        const QColor candidate = mixed(colour, toward, double(step) / Steps);
        if (std::all_of(others.begin(), others.end(), [&](const QColor &other) {
                return contrast(candidate, other) >= ReadableContrast;
            }))
            return candidate;
    }
    return toward;
}

// The help's colours in a light theme.
const QColor Navy(0x00, 0x00, 0x80);
const QColor Teal(0x00, 0x80, 0x80);
const QColor Maroon(0x80, 0x00, 0x00);
const QColor Silver(0xc0, 0xc0, 0xc0);
const QColor PaleYellow(0xff, 0xff, 0xcc);

QString rule(const char *selector, const char *property, const QColor &colour)
{
    return QStringLiteral("%1 { %2: %3; }\n")
        .arg(QLatin1StringView(selector), QLatin1StringView(property), colour.name());
}

} // namespace

namespace helpstyle {

QString styleSheet(const QPalette &palette)
{
    const QColor page = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // Backgrounds fade toward the page until the text reads on them; colours of text move
    // toward the text colour until they read on the page and on the tip box.
    const QColor tip = readable(PaleYellow, page, {text});
    const QColor heading = readable(Silver, page, {text});
    const QColor link = readable(palette.color(QPalette::Link), text, {page, tip});
    return rule("h1, h3", "color", readable(Navy, text, {page}))
           + rule("h2", "color", readable(Teal, text, {page}))
           + rule(".msg", "color", readable(Maroon, text, {page}))
           + rule("th", "background-color", heading) + rule(".tip", "background-color", tip)
           + rule("a", "color", link);
}

} // namespace helpstyle
