#pragma once

class QWidget;

// Window measures are given in twips (1440 to the inch); these are their screen pixels
// on the widget's logical resolution.
int twipsToPixelsX(const QWidget &widget, int twips);
int twipsToPixelsY(const QWidget &widget, int twips);
// Places a child (or sizes a window) by a rectangle given in twips.
void setGeometryTwips(QWidget &widget, int left, int top, int width, int height);
// Moves a window so that it stands in the middle of its screen.
void centreOnScreen(QWidget &window);
