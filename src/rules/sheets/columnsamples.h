#pragma once

#include "columncontent.h"

#include <QStringList>

struct SheetProfile;

// Of a player column, from the name column on.
ColumnContent columnContent(const SheetProfile &profile, int column);

// Texts at least as wide as anything a column of that content shows, whatever the font: every
// digit in every place, and two long names in ordinary mixed case. The view measures them
// to make the column wide enough.
QStringList widestTexts(ColumnContent content);
QStringList widestTexts(const SheetProfile &profile, int column);
