#pragma once

#include "battle/levels/sheet_data.hpp"

namespace velmora::battle::sheets {

// The enemies' sheets; a sheet that several levels use is still a kind of its own in each.
extern const EnemySheet soldier1, soldier2, soldier3, soldier4, bali;
extern const EnemySheet octopus1, octopus2, bear, vulture, dinosaur, crocodile, giantOctopus;
extern const EnemySheet ladyDemon, giantCrab, bossLadyDemon;
extern const EnemySheet seniorLadyDemon, warrior, meghanath;

} // namespace velmora::battle::sheets
