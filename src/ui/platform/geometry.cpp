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
