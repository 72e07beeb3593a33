#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The pitchers' rest texts, in one place: what the window, the warnings and the printout say.
namespace resttext {

// A date as the rest texts write it, with its weekday: "Sat May 13".
QString date(const QDate &date);
// "1 day", "3 days".
QString days(int days);
// Innings from outs, with thirds: "4.2".
QString innings(int outs);

QString mayPitchToday(const std::optional<int> &mostPitches);
QString mayPitchOn(const QDate &date, const std::optional<int> &mostPitches);
QString restsUntil(const QDate &date);

// The warning before a game that breaks rules is added: the breaches one to a line, and when
// one is over the most a day, the plate appearance note.
QString warning(const QStringList &breaches, bool overTheMostADay);

// What a pitch limit allows: a batter's plate appearance begun under it may be finished.
QString plateAppearanceNote();

} // namespace resttext
