#pragma once

#include "rotationplan.h"
#include "rotationproblem.h"
#include "rotationsearch.h"

#include <optional>

// The exact search behind planRotation: a branch and bound over the plan's cells.
namespace rotation {

enum class SearchGoal {
    Fairest, // the fairest plan, its ties won
    AnyPlan, // the first plan that keeps every rule: whether there is one
    Quick,   // a fair plan soon: preferred players first, ties not won
    // The smallest spread, then the most innings at preferred positions, the changes left
    // aside: preferred players first, ties not won.
    MostPreferred,
    // The fairest score, preferred players first, ties not won.
    FewestChanges,
};

struct SearchOutcome {
    bool complete = false; // the search ran to its end, not cancelled
    bool found = false;
    RotationPlan plan;
    RotationScore score;
    RotationScore bound; // for a cancelled search: nothing unexplored is fairer than this
    quint64 nodes = 0;
};

// The problem must be one rotationProblemError() accepts. A search stops, not complete, when
// cancelled or after nodeLimit partial plans (0: no limit). With a floor, the search skips
// every plan less fair than it: a plan of that score must exist; floorIsBest says none is
// fairer, so the first plan of that score ends the search. A ceiling is a spread and preferred
// innings no plan is fairer than, proven: the bounds take it.
SearchOutcome searchPlans(const RotationProblem &problem, SearchGoal goal, RotationControl *control,
                          quint64 nodeLimit = 0,
                          const std::optional<RotationScore> &floor = std::nullopt,
                          bool floorIsBest = false,
                          const std::optional<RotationScore> &ceiling = std::nullopt);

} // namespace rotation
