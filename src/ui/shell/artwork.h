#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QVector>

// The program's pictures, drawn in code in the sixteen colours of a classic VGA screen.

// The subjects of the six icon-bar buttons.
enum class IconSubject { Batter, Glove, PitchBall, Shoe, Question, Exit };

// A 32 x 32 button face: a raised 3-D border at rest, a sunken one (dark edge top and left,
// the drawing one pixel lower and to the right) while pressed.
QPixmap iconPicture(IconSubject subject, bool pressed);

// The 228 x 240 ball-park scene of the opening window and the about box.
QPixmap openingPicture();

// The main window's icon: a 32 x 32 diamond-shaped ball field seen from above.
QIcon mainWindowIcon();

// The sixteen colours every picture is drawn in.
const QVector<QColor> &sixteenColours();
