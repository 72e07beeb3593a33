#include "pageprinter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace pageprinter {

bool printImage(QPrinter &printer, const QImage &image)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), size), image);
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
