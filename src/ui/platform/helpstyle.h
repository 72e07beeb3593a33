#pragma once

#include <QString>

class QPalette;

// The help's colours, taken from the palette it is shown in: the help file itself holds only
// layout, so that headings, messages, table headings and the tip box stay readable in a dark
// theme as in a light one. In a light palette they are the help's own colours of old.
namespace helpstyle {

// A style sheet for the help's document; every colour in it is at least 4.5 times as bright
// as what it stands on, or the darker of the two 4.5 times darker (the ratio of WCAG's
// level AA for text).
QString styleSheet(const QPalette &palette);

} // namespace helpstyle
