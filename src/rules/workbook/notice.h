#pragma once

#include <QCoreApplication>
#include <QString>

// What a check or an operation wants the user told: a message box, after a beep.
enum class NoticeIcon { None, Stop, Warning, Information, Question };

struct Notice {
    QString text;
    QString caption;
    NoticeIcon icon = NoticeIcon::None;
    bool beep = true;

    friend bool operator==(const Notice &, const Notice &) = default;
};

// The two captions the sheets' checks use.
inline QString shortCaption()
{
    return QCoreApplication::translate("Notice", "Tallyhand");
}
inline QString longCaption()
{
    return QCoreApplication::translate("Notice", "Tallyhand by Quorvex Software");
}
