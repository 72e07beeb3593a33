#pragma once

#include "mainwindow.h"
#include "seasonreportwindow.h"

// The season report's window the main window holds, as the report's module made it.
inline SeasonReportWindow *seasonReportOf(const MainWindow &window)
{
    return qobject_cast<SeasonReportWindow *>(window.seasonReport());
}
