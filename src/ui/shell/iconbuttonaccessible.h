#pragma once

#include <QAccessibleWidget>

class IconButton;

// What assistive tools see of an icon button: a push button with the button's accessible name
// (its tooltip's text) and the press action, which does what a release inside the button does.
class IconButtonAccessible : public QAccessibleWidget
{
public:
    explicit IconButtonAccessible(IconButton *button);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    IconButton *button() const;
};

// Makes Qt hand out an IconButtonAccessible for every icon button; once is enough, more calls
// change nothing.
void installIconButtonAccessibility();
