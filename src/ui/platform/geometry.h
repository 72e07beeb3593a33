#pragma once

#include <QMargins>
#include <QRect>

class QSize;
class QWidget;

// Window measures are given in twips (1440 to the inch); these are their screen pixels
// on the widget's logical resolution.
int twipsToPixelsX(const QWidget &widget, int twips);
int twipsToPixelsY(const QWidget &widget, int twips);
// Places a child (or sizes a window) by a rectangle given in twips.
void setGeometryTwips(QWidget &widget, int left, int top, int width, int height);
// Moves a window so that it stands in the middle of its screen.
void centreOnScreen(QWidget &window);

// A window's geometry (its inner area) made to fit, frame included, inside the area: cut down
// where it is larger, then moved in as far as needed and no further.
QRect fitInside(const QRect &window, const QMargins &frame, const QRect &area);
// Gives a window that is not shown yet that size, centred over the window it belongs to, and
// fits it inside the available area of that window's screen. Its frame is taken to be as
// wide as that window's; once shown, it is fitted again with its own where that is wider.
void placeOnScreen(QWidget &window, const QSize &size);
