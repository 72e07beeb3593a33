#include "windowsizes.h"

#include <QSettings>

namespace windowsizes {

namespace {

// The user's own settings file, in his configuration folder.
QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tallyhand"),
                     QStringLiteral("tallyhand"));
}

QString sizeKey(const QString &window)
{
    return window + QStringLiteral("/size");
}

} // namespace

std::optional<QSize> remembered(const QString &window)
{
    const QSize size = userSettings().value(sizeKey(window)).toSize();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return size;
}

void remember(const QString &window, const QSize &size)
{
    userSettings().setValue(sizeKey(window), size);
}

} // namespace windowsizes
