#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// Games played out plate appearance by plate appearance with a seeded generator: the runner
// rules written again here, apart from the model, to check its exact figures. The benchmark
// uses it too, to show what a simulation would need to tell two orders apart.
namespace simulation {

// single, double, triple, home run, walk, out; they add up to 1.
using Chances = std::array<double, 6>;

// A small, fast generator with a fixed sequence for a seed (splitmix64).
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : state_(seed)
    {}
    // Uniform in [0, 1), from the top 53 bits.
    double uniform()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        return double(z >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t state_;
};

class GameSimulator
{
public:
    // order: each batter's chances, leadoff first.
    GameSimulator(std::vector<Chances> order, std::uint64_t seed)
        : order_(std::move(order))
        , random_(seed)
    {}

    // The first batter leads off the game; each later inning goes on down the order.
    int playGame(int innings)
    {
        up_ = 0;
        int runs = 0;
        for (int inning = 0; inning < innings; ++inning)
            runs += playHalfInning();
        return runs;
    }

private:
    int playHalfInning()
    {
        bool first = false, second = false, third = false;
        int outs = 0;
        int runs = 0;
        while (outs < 3) {
            const int outcome = draw(order_[up_]);
            up_ = (up_ + 1) % order_.size();
            switch (outcome) {
            case 0: // single: the runner on first to second, those on second and third home
                runs += second + third;
                third = false;
                second = first;
                first = true;
                break;
            case 1: // double: the runner on first to third
                runs += second + third;
                third = first;
                second = true;
                first = false;
                break;
            case 2: // triple
                runs += first + second + third;
                first = second = false;
                third = true;
                break;
            case 3: // home run
                runs += first + second + third + 1;
                first = second = third = false;
                break;
            case 4: // walk: only forced runners move
                if (first && second && third)
                    ++runs;
                else if (first && second)
                    third = true;
                else if (first)
                    second = true;
                first = true;
                break;
            default: ++outs; break;
            }
        }
        return runs;
    }

    int draw(const Chances &chances)
    {
        double u = random_.uniform();
        for (int outcome = 0; outcome < 5; ++outcome) {
            if (u < chances[outcome])
                return outcome;
            u -= chances[outcome];
        }
        return 5;
    }

    std::vector<Chances> order_;
    Random random_;
    std::size_t up_ = 0; // the next batter up
};

// Mean and spread of runs over games.
struct Sample {
    double games = 0;
    double sum = 0;
    double sumOfSquares = 0;

    void add(double runs)
    {
        games += 1;
        sum += runs;
        sumOfSquares += runs * runs;
    }
    double mean() const { return sum / games; }
    double variance() const { return (sumOfSquares - sum * sum / games) / (games - 1); }
    double standardError() const { return std::sqrt(variance() / games); }
};

} // namespace simulation
