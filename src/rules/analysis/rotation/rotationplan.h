#pragma once

#include "rotationproblem.h"

#include <QList>
#include <QString>

#include <optional>

// A game's defensive rotation: for every inning who plays which position and who sits; what
// makes one plan fairer than another; and the rules a plan breaks.
namespace rotation {

class RotationPlan
{
public:
    RotationPlan() = default;
    // Everyone on the bench in every inning.
    RotationPlan(int innings, int players);

    int innings() const { return innings_; }
    int players() const { return players_; }
    bool isEmpty() const { return innings_ == 0; }

    // The position the player plays in the inning, or nothing when he sits.
    std::optional<Position> position(int inning, int player) const;
    void setPosition(int inning, int player, std::optional<Position> position);
    // Who plays the position in the inning, or -1.
    int playerAt(int inning, Position position) const;
    // Who sits in the inning, in batting order.
    QList<int> bench(int inning) const;
    // The coach's swap of two cells of the grid: each player takes the other's place in the
    // inning (a position or the bench).
    void swap(int inning, int player, int otherPlayer);

    int inningsInField(int player) const;
    int inningsAt(int player, Position position) const;

    friend bool operator==(const RotationPlan &, const RotationPlan &) = default;

private:
    int innings_ = 0;
    int players_ = 0;
    QList<qint8> cells_; // inning * players + player: the position, or -1 on the bench
};

// How fair a plan is, compared in this order: the smallest spread (the most innings in the
// field of a player less the fewest), then the most innings played at a preferred position,
// then the fewest position changes. A position change is an inning in the field at a position
// other than the player's last one in the field; his first inning in the field is none.
struct RotationScore {
    int spread = 0;
    int preferredInnings = 0;
    int positionChanges = 0;

    friend bool operator==(const RotationScore &, const RotationScore &) = default;
};
// Whether a is the fairer of the two (strictly).
bool isFairer(const RotationScore &a, const RotationScore &b);

// Among plans of the same score the tie goes by row order: read both plans inning by inning,
// each inning position by position in the order of Position; at the first place where they
// differ, the plan whose player there comes first in the batting order wins.
bool winsTie(const RotationPlan &a, const RotationPlan &b);

RotationScore rotationScore(const RotationProblem &problem, const RotationPlan &plan);

// A rule that a plan breaks, for the Game Day grid to show in red: the inning (-1 for the whole
// game) and the player (-1 when the rule is about a position or the bench as a whole).
struct RotationBreach {
    RotationRule rule;
    int inning = -1;
    int player = -1;
    QString text; // translated: the rule and where it is broken
};

// Every rule the plan breaks (none for a plan of another size than the problem), the shape
// of the plan first (each position of each inning
// played by one player, nobody in two places), then each rule of the problem.
QList<RotationBreach> rotationBreaches(const RotationProblem &problem, const RotationPlan &plan);

} // namespace rotation
