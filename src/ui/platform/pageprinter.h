#pragma once

#include "desktop.h"

#include <QStringList>

#include <functional>

class QPainter;
class QPrinter;

// Puts pages on a printer that is already set up: the real printer behind the desktop,
// or a PDF file. In the printer's module, with Qt Print Support; pagescaling.h scales a page.
namespace pageprinter {

// One page, drawn by paint through the printer's painter at the printer's resolution.
bool printPage(QPrinter &printer, const PagePainter &paint);

// The lines in the printer's default font, one below the other, with a new page only when
// one is full. An empty line keeps its height.
bool printLines(QPrinter &printer, const QStringList &lines);

} // namespace pageprinter
