#include "pagescaling.h"

#include <QPainter>
#include <QPicture>

namespace pageprinter {

// Drawn into a picture first, text and lines reach the printer as they are, whatever the
// printer's resolution.
void paintScaled(QPainter &painter, const QRect &page, const QSize &size,
                 const std::function<void(QPainter &)> &draw)
{
    if (size.isEmpty())
        return;
    QPicture picture;
    {
        QPainter recorder(&picture);
        recorder.setClipRect(QRect(QPoint(), size));
        draw(recorder);
    }
    const QSize fitted = size.scaled(page.size(), Qt::KeepAspectRatio);
    const qreal scale = qreal(fitted.width()) / size.width();
    // A picture plays back enlarged by the device's resolution over its own; that is taken
    // back here, as the scale already goes from screen pixels to the page's.
    const QPaintDevice *device = painter.device();
    const qreal playbackX = qreal(picture.logicalDpiX()) / device->logicalDpiX();
    const qreal playbackY = qreal(picture.logicalDpiY()) / device->logicalDpiY();
    painter.save();
    painter.translate(page.topLeft());
    painter.scale(scale * playbackX, scale * playbackY);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

} // namespace pageprinter
