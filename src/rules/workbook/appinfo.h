#pragma once

#include <QString>

// The program-wide texts, filled by SetVersionInfo.
extern QString AppTitle;
extern QString AppVersionText;

// Assigns AppTitle and AppVersionText; running it again assigns the same values.
void SetVersionInfo();
