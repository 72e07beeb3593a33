#pragma once

#include "seasonstats.h"

#include <QList>
#include <QString>

#include <optional>

namespace season {

enum class LeaderCategory {
    Average,
    OnBase,
    OnBasePlusSlugging,
    HomeRuns,
    RunsBattedIn,
    EarnedRunAverage,
    WalksAndHitsPerInning,
    Strikeouts,
    StolenBases
};

// A median held as twice its value, so that the mean of the two middle values stays exact.
struct Median {
    qint64 twice = 0;

    bool reachedBy(qint64 value) const { return 2 * value >= twice; }
    QString text() const; // "12" or "12.5"
};

// None for no values.
std::optional<Median> medianOf(QList<qint64> values);

struct Leader {
    int row;
    QString name; // as playerLabel() gives it
    QString value;
};

struct LeaderBoard {
    LeaderCategory category;
    QString title;         // "AVG", "ERA" ...
    QList<Leader> leaders; // at most three, best first
};

// The top three of each category. The rates (AVG, OBP, OPS, ERA, WHIP) count only players who
// qualify: batters with plate appearances at least the median of the team's batters (counted
// rows with plate appearances), pitchers with innings at least the median of the team's
// pitchers (counted rows with innings). The counts (HR, RBI, K, SB) need no minimum but a
// count of 1 or more. Equal values go to the lower row.
struct SeasonLeaders {
    std::optional<Median> plateAppearances;
    std::optional<Median> innings;
    QList<LeaderBoard> boards; // in the order of LeaderCategory
    QString footnote;          // the rules above, as the report shows them
};

SeasonLeaders seasonLeaders(const SeasonStats &stats);

} // namespace season
