#pragma once

#include <QList>

#include <cstdint>

// What a lineup must keep besides scoring: how many bat, players locked to a place in the
// order, players who must bat, and the coed rules of mixed leagues.
namespace lineup {

enum class Gender : std::int8_t { Unknown, Female, Male };

// The coed rules, each off at 0. Runs of one gender are counted round the order, the last
// batter followed by the leadoff, as the order goes on from inning to inning.
struct CoedRule {
    int mostInARow = 0;      // no more than this many batters of one gender in a row; 1 alternates
    int mostOfOneGender = 0; // at most this many of one gender among the batters

    bool any() const { return mostInARow > 0 || mostOfOneGender > 0; }
};

// Each list holds one entry per candidate (the model's batters) or is empty for none.
struct LineupRules {
    int batters = 0;        // how many of the candidates bat; 0: every one of them
    QList<int> lockedPlace; // the place (0 the leadoff) a candidate must bat in, or -1
    QList<bool> mustBat;    // candidates who bat whoever else does
    QList<Gender> genders;  // the coed rule needs every candidate's
    CoedRule coed;

    int lockedPlaceOf(int candidate) const
    {
        return candidate < lockedPlace.size() ? lockedPlace.at(candidate) : -1;
    }
    bool mustBatOf(int candidate) const
    {
        return lockedPlaceOf(candidate) >= 0
               || (candidate < mustBat.size() && mustBat.at(candidate));
    }
    Gender genderOf(int candidate) const
    {
        return candidate < genders.size() ? genders.at(candidate) : Gender::Unknown;
    }
};

// Whether the genders of an order, leadoff first, keep the run rule round the order.
bool keepsRunsOfOneGender(const Gender *genders, int batters, int mostInARow);

} // namespace lineup
