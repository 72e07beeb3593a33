#pragma once

#include "artwork.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>

class QMouseEvent;

// What the six icon-bar buttons do.
enum class IconAction { Batting, Fielding, Pitching, Stolen, Help, Exit };

// A picture that behaves as a button: pressed with any mouse button it shows its pressed
// picture; dragged outside it turns normal again and stays so, even when the pointer comes
// back; released inside (the right and bottom edges count as inside) it is activated. A click
// of its own does nothing. From the keyboard it takes the focus by Tab only, shows it with a
// focus rectangle, and Enter or Space (on its release) activates it.
class IconButton : public QLabel
{
    Q_OBJECT

public:
    IconButton(IconSubject subject, QWidget *parent = nullptr);

    bool showsPressedPicture() const { return pressed_; }
    // What a release inside does: the way in for the keyboard and for assistive tools.
    void activate() { emit activated(); }

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool isOutside(const QMouseEvent &event) const;
    void showPicture(bool pressed);
    const QPixmap &picture();

    IconSubject subject_;
    QPixmap normal_;
    QPixmap pressedPicture_; // drawn when first shown
    bool pressed_ = false;
    bool spaceHeld_ = false;
};

// The light grey panel along the top of the main window that holds the six buttons. F6 anywhere
// in its window moves the keyboard focus to the first button and, from the bar, back where it
// was; Esc in the bar goes back too.
class IconBar : public QWidget
{
    Q_OBJECT

public:
    explicit IconBar(QWidget *parent = nullptr);

    IconButton *button(IconAction action) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void activated(IconAction action);

private:
    void switchKeyboardFocus();
    void returnKeyboardFocus();

    std::array<IconButton *, 6> buttons_{};
    QPointer<QWidget> focusBefore_; // where F6 or Esc sends the focus back to
};
