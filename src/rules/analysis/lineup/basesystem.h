#pragma once

#include "baserunning.h"

#include <array>
#include <cmath>
#include <utility>

namespace lineup {

using Bases = std::array<double, BaseStates>;

// A linear system of one equation a base state, solved by Gaussian elimination with partial
// pivoting: factored once, then solved for any number of right-hand sides.
class BaseSystem
{
public:
    // The coefficients, row by row; factor() overwrites them.
    double coefficients[BaseStates][BaseStates] = {};

    void factor()
    {
        auto &lu = coefficients;
        for (int column = 0; column < BaseStates; ++column) {
            int pivot = column;
            for (int row = column + 1; row < BaseStates; ++row)
                if (std::abs(lu[row][column]) > std::abs(lu[pivot][column]))
                    pivot = row;
            std::swap(lu[column], lu[pivot]);
            pivots_[column] = pivot;
            for (int row = column + 1; row < BaseStates; ++row) {
                const double multiplier = lu[row][column] / lu[column][column];
                lu[row][column] = multiplier;
                for (int rest = column + 1; rest < BaseStates; ++rest)
                    lu[row][rest] -= multiplier * lu[column][rest];
            }
        }
    }

    // x with A x = b, A as it stood before factor().
    Bases solve(Bases b) const
    {
        const auto &lu = coefficients;
        for (int column = 0; column < BaseStates; ++column) {
            std::swap(b[column], b[pivots_[column]]);
            for (int row = column + 1; row < BaseStates; ++row)
                b[row] -= lu[row][column] * b[column];
        }
        for (int row = BaseStates - 1; row >= 0; --row) {
            for (int column = row + 1; column < BaseStates; ++column)
                b[row] -= lu[row][column] * b[column];
            b[row] /= lu[row][row];
        }
        return b;
    }

private:
    int pivots_[BaseStates] = {};
};

} // namespace lineup
