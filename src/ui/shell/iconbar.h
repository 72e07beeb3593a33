#pragma once

#include "artwork.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <array>

class QMouseEvent;

// What the six icon-bar buttons do.
enum class IconAction { Batting, Fielding, Pitching, Stolen, Help, Exit };

// A picture that behaves as a button: pressed with any mouse button it shows its pressed
// picture; dragged outside it turns normal again and stays so, even when the pointer comes
// back; released inside (the right and bottom edges count as inside) it is activated. A click
// of its own does nothing.
class IconButton : public QLabel
{
    Q_OBJECT

public:
    IconButton(IconSubject subject, QWidget *parent = nullptr);

    bool showsPressedPicture() const { return pressed_; }

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool isOutside(const QMouseEvent &event) const;
    void showPicture(bool pressed);

    QPixmap normal_;
    QPixmap pressedPicture_;
    bool pressed_ = false;
};

// The light grey panel along the top of the main window that holds the six buttons.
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
    std::array<IconButton *, 6> buttons_{};
};
