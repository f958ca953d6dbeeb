#include "farm/walkers/raid_target.hpp"

namespace velmora::farm {

int RaidTarget::choose(const std::vector<int>& sownFields, const Obstacles& obstacles, Random& random)
{
    int target = 0;
    for (auto field = sownFields.rbegin(); field != sownFields.rend() && !target; ++field) {
        const int column = *field % Grid::width;
        if (column >= 1 && column <= lastColumn)
            target = *field;
    }
    while (!target) {
        // The lower or the upper half of the bear's side, columns 1 to 13.
        const int base = random.between(1, 2) == 1 ? 390 : -60;
        const int drawn = base + Grid::width * random.between(1, 16) + random.between(1, 13);
        if (Grid::isBlock(drawn) && !obstacles.at(drawn))
            target = drawn;
    }
    // A field under a building's ground is out of reach; the bear goes to one of two open blocks.
    if (obstacles.at(target))
        target = random.between(1, 2) == 1 ? 371 : 430;
    return target;
}

} // namespace velmora::farm
