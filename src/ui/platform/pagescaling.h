#pragma once

#include <functional>

class QPainter;
class QRect;
class QSize;

namespace pageprinter {

// Paints onto the page what draw paints over an area of the given size in screen pixels,
// scaled to fit and keeping its proportions. What it draws as text and lines stays text and
// lines, at the painter's resolution: nothing passes through a screen image.
void paintScaled(QPainter &painter, const QRect &page, const QSize &size,
                 const std::function<void(QPainter &)> &draw);

} // namespace pageprinter
