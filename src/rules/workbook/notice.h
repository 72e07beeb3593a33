#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// What a check or an operation wants the user told: a message box, after a beep.
enum class NoticeIcon { None, Stop, Warning, Information, Question };

struct Notice {
    QString text;
    QString caption;
    NoticeIcon icon = NoticeIcon::None;
    bool beep = true;

    friend bool operator==(const Notice &, const Notice &) = default;
};

// What an operation that has two things to tell says in one message: both texts, the first
// first, under the graver of the two icons.
inline std::optional<Notice> combined(const std::optional<Notice> &first,
                                      const std::optional<Notice> &second)
{
    if (!first || !second)
        return first ? first : second;
    const auto gravity = [](NoticeIcon icon) {
        switch (icon) {
        case NoticeIcon::Stop: return 3;
        case NoticeIcon::Warning: return 2;
        case NoticeIcon::Information:
        case NoticeIcon::Question: return 1;
        case NoticeIcon::None: break;
        }
        return 0;
    };
    Notice both = *first;
    both.text += QStringLiteral("\n\n") + second->text;
    if (gravity(second->icon) > gravity(first->icon))
        both.icon = second->icon;
    both.beep = first->beep || second->beep;
    return both;
}

// The two captions the sheets' checks use.
inline QString shortCaption()
{
    return QCoreApplication::translate("Notice", "Tallyhand");
}
inline QString longCaption()
{
    return QCoreApplication::translate("Notice", "Tallyhand by Quorvex Software");
}
