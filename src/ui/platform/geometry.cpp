#include "geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

int twipsToPixelsX(const QWidget &widget, int twips)
{
    return qRound(twips * widget.logicalDpiX() / 1440.0);
}

int twipsToPixelsY(const QWidget &widget, int twips)
{
    return qRound(twips * widget.logicalDpiY() / 1440.0);
}

void setGeometryTwips(QWidget &widget, int left, int top, int width, int height)
{
    widget.setGeometry(twipsToPixelsX(widget, left), twipsToPixelsY(widget, top),
                       twipsToPixelsX(widget, width), twipsToPixelsY(widget, height));
}

void centreOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window.move(area.left() + qRound(area.width() / 2.0 - window.width() / 2.0),
                area.top() + qRound(area.height() / 2.0 - window.height() / 2.0));
}

QRect fitInside(const QRect &window, const QMargins &frame, const QRect &area)
{
    QRect outer = window.marginsAdded(frame);
    outer.setSize(outer.size().boundedTo(area.size()));
    outer.moveLeft(qBound(area.left(), outer.left(), area.left() + area.width() - outer.width()));
    outer.moveTop(qBound(area.top(), outer.top(), area.top() + area.height() - outer.height()));
    return outer.marginsRemoved(frame);
}

namespace {

QMargins frameOf(const QWidget &window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

void placeOnScreen(QWidget &window, const QSize &size)
{
    const QWidget *owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (owner && !owner->isVisible())
        owner = nullptr;
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(size);
        return;
    }
    const QRect area = screen->availableGeometry();
    QRect wanted(QPoint(), size);
    wanted.moveCenter(owner ? owner->geometry().center() : area.center());
    window.setGeometry(fitInside(wanted, owner ? frameOf(*owner) : QMargins(), area));
}
