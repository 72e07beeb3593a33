/*
 * Builds a fixed dark palette and returns it by value; each colour is set for the active, inactive
 * and disabled groups alike.
 */
#pragma once

#include <QColor>
#include <QPalette>

// A dark theme as desktops set one: light text on dark grey.
inline QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    // Darker than the window's 53, so entry areas stand apart from their surroundings.
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}
