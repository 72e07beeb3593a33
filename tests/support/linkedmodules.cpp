// The program's modules linked into a test program as static plugins, so that the main window
// and the desktop take these, whose windows the tests can reach, instead of loading the
// modules' files.
#include <QtPlugin>

Q_IMPORT_PLUGIN(SeasonReportModule)
Q_IMPORT_PLUGIN(QtPrinter)
