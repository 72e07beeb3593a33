// Where a sheet stands when it is not maximised. It opens as large as its grid asks (every
// column and the first rows), as the main window's area places it; restored, it stays
// within that area.

#include "sheetwindow.h"

#include <QEvent>
#include <QMdiArea>
#include <QStyle>

void SheetWindow::changeEvent(QEvent *event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange
        && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        keepWithinArea();
}

// A sheet first sized before the main window had its size may be larger than the area.
void SheetWindow::keepWithinArea()
{
    if (!mdiArea())
        return;
    const QRect area = mdiArea()->viewport()->rect();
    if (area.isEmpty())
        return;
    QSize size = geometry().size();
    // Narrowed, the grid scrolls sideways; the scroll bar takes no row away.
    if (size.width() > area.width())
        size += QSize(0, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    QRect placed(geometry().topLeft(), size.boundedTo(area.size()));
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    placed.moveTopLeft(QPoint(qMax(placed.left(), area.left()), qMax(placed.top(), area.top())));
    if (placed != geometry())
        setGeometry(placed);
}
