#pragma once

#include <QLocale>
#include <QString>

// The language the program speaks. Its translations are built into the program; Qt's own
// (the standard dialog buttons) come from Qt's translations folder.
namespace uilanguage {

// Installs the program's translation for the locale, and Qt's for the same language, on the
// running application. A language without a translation leaves every text in English, as
// written. Texts fetched before this stay as they were: call it before any window is made.
// Returns the language installed ("es"), or an empty text for English.
QString install(const QLocale &locale = QLocale());

// What install() put in place last: "es", or empty for English.
QString current();

} // namespace uilanguage
