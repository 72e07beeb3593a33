#pragma once

#include <QImage>
#include <QStringList>

class QPrinter;

// Puts pages on a printer that is already set up: the real printer behind the desktop,
// or a PDF file.
namespace pageprinter {

// One page: the image scaled to fit the printable area, keeping its proportions.
bool printImage(QPrinter &printer, const QImage &image);

// The lines in the printer's default font, one below the other, with a new page only when
// one is full. An empty line keeps its height.
bool printLines(QPrinter &printer, const QStringList &lines);

} // namespace pageprinter
