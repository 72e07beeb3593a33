#pragma once

#include "rotationplan.h"
#include "rotationproblem.h"

#include <QList>
#include <QString>

#include <atomic>

// The search for the fairest plan that keeps every rule, behind one function.
namespace rotation {

// Shared with the thread that shows the progress: read at any time, call cancel() to stop the
// search soon (it answers with what it has, not proven). One per search; it must outlive it.
class RotationControl
{
public:
    // The partial plans the search has looked at.
    quint64 nodes() const { return nodes_.load(std::memory_order_relaxed); }
    // The plans it found, each fairer than the one before.
    int plansFound() const { return plansFound_.load(std::memory_order_relaxed); }
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return cancelled_.load(std::memory_order_relaxed); }

    void addNodes(quint64 nodes) { nodes_.fetch_add(nodes, std::memory_order_relaxed); }
    void addPlanFound() { plansFound_.fetch_add(1, std::memory_order_relaxed); }

private:
    std::atomic<quint64> nodes_{0};
    std::atomic<int> plansFound_{0};
    std::atomic<bool> cancelled_{false};
};

struct RotationAnswer {
    enum Status {
        Proven,     // plan is the fairest of all plans that keep every rule, and wins its ties
        NotProven,  // cancelled: plan is the best found; none can be fairer than bound
        Infeasible, // no plan keeps every rule: conflict names the rules and says why
        Undecided,  // cancelled before a plan was found or the rules were shown to conflict
        Refused,    // the problem cannot be planned at all: error says why
    };
    Status status = Undecided;
    RotationPlan plan;
    RotationScore score; // the plan's
    // No plan that keeps every rule is fairer than this (for Proven, the plan's own score).
    RotationScore bound;
    QList<RotationRule> conflict; // rules whose removal together lets a plan keep the rest
    QString conflictText;         // translated, for Infeasible
    QString error;                // translated, for Refused
    quint64 nodes = 0;
};

// The fairest plan, proven: an exact branch and bound over the plan inning by inning, position
// by position in the order of Position, the players in batting order, so that the first plan
// of the best score it meets is the one that wins the tie. When no plan keeps the rules, the
// conflicting rules are found by searching again without them, locks first.
RotationAnswer planRotation(const RotationProblem &problem, RotationControl *control = nullptr);

// What the answer is, for the window: "fairest plan, proven", "best found, not proven: ...",
// the conflict or the error; translated.
QString rotationVerdict(const RotationAnswer &answer);

} // namespace rotation
