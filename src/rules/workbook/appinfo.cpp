#include "appinfo.h"

QString AppTitle;
QString AppVersionText;

void SetVersionInfo()
{
    AppTitle = QStringLiteral("Tallyhand 3.6 by Quorvex Software");
    AppVersionText = QStringLiteral("Version 3.6");
}
