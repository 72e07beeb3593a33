// The report's module linked into a test program as a static plugin, so that the main window
// takes this one, whose windows the tests can reach, instead of loading the module's file.
#include <QtPlugin>

Q_IMPORT_PLUGIN(SeasonReportModule)
