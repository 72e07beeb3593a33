#include "iconbar.h"

#include "geometry.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace {

// Each button is 510 twips square and stands 480 twips right of the one before, so it
// overlaps its neighbour a little, the way the pictures were laid out on the bar.
constexpr int ButtonTwips = 510;
constexpr int BarHeightTwips = 495;

struct ButtonPlace {
    IconAction action;
    const char *name;
    int leftTwips;
    IconSubject subject;
    const char *tip; // translated when shown
};

constexpr ButtonPlace Places[] = {
    {IconAction::Batting, "Image1", 0, IconSubject::Batter,
     QT_TRANSLATE_NOOP("IconBar", "Batting Stats")},
    {IconAction::Fielding, "Image2", 480, IconSubject::Glove,
     QT_TRANSLATE_NOOP("IconBar", "Fielding Stats")},
    {IconAction::Pitching, "Image3", 960, IconSubject::PitchBall,
     QT_TRANSLATE_NOOP("IconBar", "Pitching Stats")},
    {IconAction::Stolen, "Image4", 1440, IconSubject::Shoe,
     QT_TRANSLATE_NOOP("IconBar", "Stolen Base Stats")},
    {IconAction::Help, "Image6", 1920, IconSubject::Question, QT_TRANSLATE_NOOP("IconBar", "Help")},
    {IconAction::Exit, "Image7", 2400, IconSubject::Exit, QT_TRANSLATE_NOOP("IconBar", "Exit")},
};

} // namespace

IconButton::IconButton(IconSubject subject, QWidget *parent)
    : QLabel(parent)
    , normal_(iconPicture(subject, false))
    , pressedPicture_(iconPicture(subject, true))
{
    setPixmap(normal_);
}

// The test is made in the button's own units: a release exactly on the right or the bottom
// edge (X = width, Y = height) still counts as inside.
bool IconButton::isOutside(const QMouseEvent &event) const
{
    const QPointF at = event.position();
    return at.x() < 0 || at.x() > width() || at.y() < 0 || at.y() > height();
}

void IconButton::showPicture(bool pressed)
{
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    setPixmap(pressed ? pressedPicture_ : normal_);
}

void IconButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    showPicture(true);
}

void IconButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // Only leaving turns the button normal; coming back does not press it again.
    if (isOutside(*event) && pressed_)
        showPicture(false);
}

void IconButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    showPicture(false);
    if (!isOutside(*event))
        emit activated();
}

// The second press of a double-click presses the button like any other.
void IconButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

// The 32-pixel pictures are stretched to the button pixel for pixel, without smoothing,
// so they stay as crisp as they were drawn.
void IconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(rect(), pressed_ ? pressedPicture_ : normal_);
}

IconBar::IconBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(colours);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(twipsToPixelsY(*this, BarHeightTwips));

    for (std::size_t index = 0; index < std::size(Places); ++index) {
        const ButtonPlace &place = Places[index];
        auto *button = new IconButton(place.subject, this);
        button->setObjectName(QString::fromLatin1(place.name));
        const QString tip = QCoreApplication::translate("IconBar", place.tip);
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        setGeometryTwips(*button, place.leftTwips, 0, ButtonTwips, ButtonTwips);
        const IconAction action = place.action;
        connect(button, &IconButton::activated, this, [this, action] { emit activated(action); });
        buttons_[index] = button;
    }
}

IconButton *IconBar::button(IconAction action) const
{
    for (std::size_t index = 0; index < std::size(Places); ++index)
        if (Places[index].action == action)
            return buttons_[index];
    return nullptr;
}

QSize IconBar::sizeHint() const
{
    const ButtonPlace &last = Places[std::size(Places) - 1];
    return {twipsToPixelsX(*this, last.leftTwips + ButtonTwips),
            twipsToPixelsY(*this, BarHeightTwips)};
}

QSize IconBar::minimumSizeHint() const
{
    return {0, twipsToPixelsY(*this, BarHeightTwips)};
}
