#include "iconbar.h"

#include "geometry.h"
#include "iconbuttonaccessible.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QShortcut>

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
    const char *tip; // also the button's accessible name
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

// The focus rectangle stands inside the picture's raised border.
constexpr int FocusInsetPixels = 3;

} // namespace

IconButton::IconButton(IconSubject subject, QWidget *parent)
    : QLabel(parent)
    , subject_(subject)
    , normal_(iconPicture(subject, false))
{
    setPixmap(normal_);
    // Tab reaches it, a click does not take the focus away from the sheet.
    setFocusPolicy(Qt::TabFocus);
    installIconButtonAccessibility();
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
    setPixmap(picture());
}

// The pressed picture waits for the first press: the window's first paint shows none.
const QPixmap &IconButton::picture()
{
    if (!pressed_)
        return normal_;
    if (pressedPicture_.isNull())
        pressedPicture_ = iconPicture(subject_, true);
    return pressedPicture_;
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

// Enter acts at once; Space, as on any push button, shows the pressed picture while it is held
// and acts when it is let go.
void IconButton::keyPressEvent(QKeyEvent *event)
{
    // With Ctrl, Alt or Shift the key belongs to a shortcut elsewhere.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        if (!event->isAutoRepeat())
            activate();
        return;
    case Qt::Key_Space:
        event->accept();
        if (!event->isAutoRepeat()) {
            spaceHeld_ = true;
            showPicture(true);
        }
        return;
    default: QLabel::keyPressEvent(event);
    }
}

void IconButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !spaceHeld_) {
        QLabel::keyReleaseEvent(event);
        return;
    }
    event->accept();
    spaceHeld_ = false;
    showPicture(false);
    activate();
}

// Leaving the button with Space still held lets it go without acting.
void IconButton::focusOutEvent(QFocusEvent *event)
{
    if (spaceHeld_) {
        spaceHeld_ = false;
        showPicture(false);
    }
    QLabel::focusOutEvent(event);
}

// The 32-pixel pictures are stretched to the button pixel for pixel, without smoothing,
// so they stay as crisp as they were drawn.
void IconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(rect(), picture());
    if (!hasFocus())
        return;
    // A dotted rectangle of black over white, as buttons of the pictures' age showed the focus:
    // it stays visible over light and dark pixels alike.
    const QRect focus = rect().adjusted(FocusInsetPixels, FocusInsetPixels, -FocusInsetPixels - 1,
                                        -FocusInsetPixels - 1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(focus);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(focus);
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
    // Tab goes left to right along the bar.
    for (std::size_t index = 1; index < buttons_.size(); ++index)
        setTabOrder(buttons_[index - 1], buttons_[index]);

    auto *toBar = new QShortcut(QKeySequence(Qt::Key_F6), this);
    toBar->setObjectName(QStringLiteral("iconbarfocus"));
    connect(toBar, &QShortcut::activated, this, &IconBar::switchKeyboardFocus);
    auto *leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leave->setContext(Qt::WidgetWithChildrenShortcut);
    connect(leave, &QShortcut::activated, this, &IconBar::returnKeyboardFocus);
}

void IconBar::switchKeyboardFocus()
{
    QWidget *focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused)) {
        returnKeyboardFocus();
        return;
    }
    focusBefore_ = focused;
    buttons_.front()->setFocus(Qt::ShortcutFocusReason);
}

// Back to where the focus was before it came to the bar; with nowhere to go it stays.
void IconBar::returnKeyboardFocus()
{
    if (focusBefore_ && focusBefore_->isVisible())
        focusBefore_->setFocus(Qt::ShortcutFocusReason);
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
