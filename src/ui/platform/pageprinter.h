#pragma once

#include "desktop.h"

#include <QStringList>

#include <functional>

class QPainter;
class QPrinter;
class QRect;
class QSize;

// Puts pages on a printer that is already set up: the real printer behind the desktop,
// or a PDF file.
namespace pageprinter {

// One page, drawn by paint through the printer's painter at the printer's resolution.
bool printPage(QPrinter &printer, const PagePainter &paint);

// Paints onto the page what draw paints over an area of the given size in screen pixels,
// scaled to fit and keeping its proportions. What it draws as text and lines stays text and
// lines, at the painter's resolution: nothing passes through a screen image.
void paintScaled(QPainter &painter, const QRect &page, const QSize &size,
                 const std::function<void(QPainter &)> &draw);

// The lines in the printer's default font, one below the other, with a new page only when
// one is full. An empty line keeps its height.
bool printLines(QPrinter &printer, const QStringList &lines);

} // namespace pageprinter
