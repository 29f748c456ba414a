#pragma once
// The one record of the game. Every window reads and writes its fields
// directly; the writers keep to the value sets.

#include <cstdint>
#include <string>

namespace frame {

struct GameRecord {
    std::string PlayerName;     // as typed, also empty
    std::int32_t Money = 0;     // gold coins; the dice table can make it negative
    std::int16_t MayorTalked = 0;  // 1: the mayor threw the player out
    std::int16_t WellPoison = 0;   // 2: the well is poisoned
    std::int16_t HasPoison = 0;    // 1: the vial is carried
    std::int16_t DiceState = 0;    // 0 none, 1 carried, 2 lent to the dice table
    std::int16_t DiceBought = 0;   // 1: bought from the guy in the alley
    std::int16_t BarPlot = 0;      // 1: plans hinted at the bar table
    std::int16_t CardState = 0;    // 0 on the desk, 1 carried, 2 changed, 3 mailed, 4 mailed changed
    std::int16_t Location = 0;     // the scene loaded last, 1 to 9; 0 none yet
    std::int16_t FileMode = 0;     // 1 save, 2 load; never saved
    std::int16_t Mischief = 0;     // deeds done

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

inline GameRecord GameState;

// Counts a deed up or down. The field is 16 bits wide: a loaded game may
// hold its extreme values, and the count stays at the bound there rather
// than wrapping round.
void addMischief(int delta);

// Scene numbers of `Location`.
namespace scene {
constexpr std::int16_t DiceTable = 1, Alley = 2, Bar = 3, SchoolRoom = 4, TeachersDesk = 5,
                       MayorsOffice = 6, TownSquare = 7, Well = 8, Mailbox = 9;
}

}  // namespace frame
