/*
 * Looks both texts up in the translators installed at the call; until then they are empty.
 */
#include "appinfo.h"

#include <QCoreApplication>

QString AppTitle;
QString AppVersionText;

void SetVersionInfo()
{
    AppTitle = QCoreApplication::translate("AppInfo", "Tallyhand 3.6 by Quorvex Software");
    AppVersionText = QCoreApplication::translate("AppInfo", "Version 3.6");
}
