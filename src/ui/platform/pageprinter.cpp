/*
 * Draws one page through a callback, or lines of text over as many pages as they need, each call
 * being one print job.
 */
#include "pageprinter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace pageprinter {

bool printPage(QPrinter &printer, const PagePainter &paint)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paint(painter, painter.viewport());
    return painter.end();
}

bool printLines(QPrinter &printer, const QStringList &lines)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QFontMetrics metrics(painter.font(), painter.device());
    const int pageHeight = painter.viewport().height();
    const int lineHeight = metrics.lineSpacing();
    int y = 0;
    for (const QString &line : lines) {
        // With a page of 100 and lines of 30, the fourth would end at 120 and starts a new page.
        // At y 0 even an oversized line is drawn, without a blank page before it.
        if (y + lineHeight > pageHeight && y > 0) {
            if (!printer.newPage())
                return false;
            y = 0;
        }
        painter.drawText(0, y + metrics.ascent(), line);
        y += lineHeight;
    }
    return painter.end();
}

} // namespace pageprinter
