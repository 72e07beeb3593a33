/*
 * Parses the workbook's team details afresh on each call and turns them into a gender lookup keyed
 * by player.
 */
#include "playergenders.h"

#include "game.h"
#include "teamdetails.h"
#include "workbook.h"

PlayerGenders playerGenders(const Workbook &workbook)
{
    PlayerGenders genders;
    for (const PlayerDetails &player : TeamDetails::fromJson(workbook.teamDetails()).players) {
        // A player with neither gender gets no entry; when two share a key, insert lets the later
        // known gender win.
        if (player.gender == Gender::Female)
            genders.insert(playerKey(player.name), lineup::Gender::Female);
        else if (player.gender == Gender::Male)
            genders.insert(playerKey(player.name), lineup::Gender::Male);
    }
    return genders;
}
