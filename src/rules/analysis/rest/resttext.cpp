/*
 * Builds the sentences about pitchers' rest, from short pieces such as dates and day counts up to
 * the full text of a breach. RestBreach::text() picks a sentence by the rule and fills it from the
 * breach's figures, whose meaning changes with the rule. The warning joins such texts and ends
 * with the question whether to add the game.
 */
#include "resttext.h"

#include "game.h"
#include "restbreach.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The texts' one context, for the rules and the window alike.
class RestText
{
    // Translations are looked up under this string, not under the class name. ruleset.cpp passes
    // the same string for the names of its tables, so a change here alone would part the two.
    Q_DECLARE_TR_FUNCTIONS(PitchersRest)
};

} // namespace

namespace resttext {

QString date(const QDate &date)
{
    //: The format of QLocale::toString(): the weekday, the month and the day.
    return QLocale().toString(date, RestText::tr("ddd MMM d"));
}

QString days(int days)
{
    return days == 1 ? RestText::tr("1 day") : RestText::tr("%1 days").arg(days);
}

QString innings(int outs)
{
    return inningsText(outs);
}

QString mayPitchToday(const std::optional<int> &mostPitches)
{
    // Only an empty value means no limit; a 0 is still a limit and would read "up to 0 pitches".
    if (!mostPitches)
        return RestText::tr("may pitch today, no pitch limit");
    return RestText::tr("may pitch today, up to %1 pitches").arg(*mostPitches);
}

QString mayPitchOn(const QDate &day, const std::optional<int> &mostPitches)
{
    if (!mostPitches)
        return RestText::tr("may pitch on %1, no pitch limit").arg(date(day));
    // Both places are filled by one arg() call, so nothing inside the date's text can be taken for
    // the second place.
    return RestText::tr("may pitch on %1, up to %2 pitches")
        .arg(date(day), QString::number(*mostPitches));
}

QString restsUntil(const QDate &day)
{
    return RestText::tr("rests until %1").arg(date(day));
}

QString warning(const QStringList &breaches, bool overTheMostADay)
{
    // The breaches go in by the only arg() call, and the rest is appended after it, so a % sign in
    // a player's name is not filled by a later one.
    QString text =
        RestText::tr("This game breaks the pitching rules:\n\n%1").arg(breaches.join(u'\n'));
    if (overTheMostADay)
        text += QStringLiteral("\n\n") + plateAppearanceNote();
    return text + QStringLiteral("\n\n") + RestText::tr("Add it to the season anyway?");
}

QString plateAppearanceNote()
{
    return RestText::tr(
        "A pitcher who reaches the most pitches a day while facing a batter may finish "
        "that batter's plate appearance. The counts are checked as typed.");
}

} // namespace resttext

QString RestBreach::text() const
{
    // Each text filled at once, so that a name holding a % sign stays as typed.
    const QString day = resttext::date(date);
    const QString pitches = QString::number(figure);
    switch (rule) {
    case RestRule::MostPitchesADay:
        return RestText::tr("%1 threw %2 pitches on %3, over the most a day for %4 (%5).")
            .arg(player, pitches, day, ageGroupName(ageGroup), QString::number(limit));
    case RestRule::Rest:
        // The limit is the days of rest asked for, counted from the day after the outing: pitches
        // on May 13 that ask for 3 days rest him on May 14, 15 and 16, and since.addDays(4) gives
        // May 17.
        return RestText::tr("%1 pitched on %2 while he had to rest: his %3 pitches on %4 ask "
                            "for %5 of rest, so he could pitch again on %6.")
            .arg(player, day, QString::number(sincePitches), resttext::date(since),
                 resttext::days(limit), resttext::date(since.addDays(limit + 1)));
    case RestRule::DaysInARow:
        return RestText::tr("%1 pitched %2 in a row, %3 to %4: the most is %5 in a row.")
            .arg(player, resttext::days(figure), resttext::date(since), day, resttext::days(limit));
    case RestRule::CatchingAfterPitching:
        return RestText::tr("%1 threw %2 pitches on %3 and caught that day: a pitcher who "
                            "throws %4 or more may not catch that day.")
            .arg(player, pitches, day, QString::number(limit));
    case RestRule::PitchingAfterCatching:
        // The figure is in outs and needs innings() to become innings with thirds, 14 outs giving
        // 4.2, while the limit is in whole innings already.
        return RestText::tr("%1 caught %2 innings on %3 and pitched that day: a catcher of %4 "
                            "or more innings may not pitch that day.")
            .arg(player, resttext::innings(figure), day, QString::number(limit));
    case RestRule::InningsInAYear:
        return RestText::tr("%1 has pitched %2 innings in %3 by %4, over the most a year for %5 "
                            "(%6 innings).")
            .arg(player, resttext::innings(figure), QString::number(date.year()), day,
                 ageGroupName(ageGroup), QString::number(limit));
    }
    // Each rule returns from its own case, so this is reached only by a value outside the enum.
    return {};
}
