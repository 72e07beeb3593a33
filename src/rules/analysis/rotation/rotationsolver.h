#pragma once

#include "rotationplan.h"
#include "rotationproblem.h"
#include "rotationsearch.h"

// The exact search behind planRotation: a branch and bound over the plan's cells.
namespace rotation {

enum class SearchGoal {
    Fairest, // the fairest plan, its ties won
    AnyPlan, // the first plan that keeps every rule: whether there is one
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
// cancelled or after nodeLimit partial plans (0: no limit).
SearchOutcome searchPlans(const RotationProblem &problem, SearchGoal goal, RotationControl *control,
                          quint64 nodeLimit = 0);

} // namespace rotation
