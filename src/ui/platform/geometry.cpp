/*
 * Turns twips into pixels and places windows so that they stay on their screen. placeOnScreen()
 * works out a place with the owner's frame as a guess, and fitInside() does the arithmetic. A
 * FitOnceFramed filter left on the window repeats the fit at the first paint, when the real frame
 * can be measured.
 */
#include "geometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

// 720 twips at 96 dpi give 720 * 96 / 1440 = 48 pixels.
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
    // Cutting the size first keeps the upper bounds below from falling under the lower ones. In an
    // area 1000 wide starting at 0, a window 300 wide at 900 moves to 700.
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

// The frame a window manager puts around a window is known once it is shown; if it is wider
// than the guess, the window is fitted again once, when it is first painted.
class FitOnceFramed : public QObject
{
public:
    FitOnceFramed(QWidget &window, const QRect &area)
        : QObject(&window)
        , window_(window)
        , area_(area)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            // Runs after the paint event is over, so the geometry does not change inside it. It
            // captures no this, because the filter is deleted; the window as context cancels the
            // call if it is destroyed first.
            QTimer::singleShot(0, &window_, [window = &window_, area = area_] {
                if (!area.contains(window->frameGeometry()))
                    window->setGeometry(fitInside(window->geometry(), frameOf(*window), area));
            });
            deleteLater();
        }
        return false;
    }

private:
    QWidget &window_;
    QRect area_;
};

} // namespace

void placeOnScreen(QWidget &window, const QSize &size)
{
    const QWidget *owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    // A hidden owner is no guide to place or screen, so the primary screen is used.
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
    // The filter is a child of the window, so it goes with a window that is never painted.
    window.installEventFilter(new FitOnceFramed(window, area));
}
