#pragma once

#include <QSize>
#include <QString>

#include <optional>

// The sizes the user gave windows, kept in his settings from one run to the next, each under
// the window's name.
namespace windowsizes {

std::optional<QSize> remembered(const QString &window);
void remember(const QString &window, const QSize &size);

} // namespace windowsizes
