/*
 * Presents an IconButton to assistive tools as a push button: a factory registered with Qt wraps
 * the widget, and the wrapper reports the pressed picture as state and turns the press action into
 * activate().
 */
#include "iconbuttonaccessible.h"

#include "iconbar.h"

namespace {

QAccessibleInterface *iconButtonInterface(const QString &className, QObject *object)
{
    auto *button = qobject_cast<IconButton *>(object);
    // Qt asks by class name, going up through the base classes; null for QLabel, say, leaves that
    // name to other factories.
    if (!button || className != QLatin1String(IconButton::staticMetaObject.className()))
        return nullptr;
    return new IconButtonAccessible(button);
}

} // namespace

IconButtonAccessible::IconButtonAccessible(IconButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{}

IconButton *IconButtonAccessible::button() const
{
    // The cast holds because the constructor accepts only an IconButton.
    return static_cast<IconButton *>(widget());
}

QAccessible::State IconButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->showsPressedPicture();
    return state;
}

// Press first: it is what the button is for.
QStringList IconButtonAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void IconButtonAccessible::doAction(const QString &actionName)
{
    // Emits activated() directly, so the pressed picture is not shown.
    if (actionName == pressAction())
        button()->activate();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList IconButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Space"), QStringLiteral("Return")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void installIconButtonAccessibility()
{
    // The static initialiser runs once, so further buttons do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(iconButtonInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
