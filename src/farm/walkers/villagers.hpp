#pragma once

#include "farm/walkers/walker.hpp"

#include <array>
#include <memory>
#include <optional>

namespace velmora::farm {

/// The man and the woman who walk in along the road of rows 13 and 14, wait to barter, and go home.
class Villagers {
public:
    /// `barter` opens the barter popup for a waiting villager's request; it answers through `goHome`.
    using Barter = std::function<void(int villager, int request)>;
    /// Where a villager's walk in starts, and how many blocks it takes, down the block numbers.
    struct Way {
        int home;
        int steps;
    };
    /// `womanWay` takes the woman in by another way than her own.
    Villagers(FarmContext& farm, Barter barter, std::optional<Way> womanWay = std::nullopt);
    ~Villagers();

    /// After Yes or No the villager walks back towards the end of the road and hides.
    void goHome(int villager);
    bool waiting(int villager) const;
    int request(int villager) const;

    struct Look {
        SpriteSheet sheet;
        std::vector<Sequence> sequences;
        int home;
        int steps; // walked on the way in
        Millis visits;
    };
    static const std::array<Look, 2>& looks();

private:
    struct Villager;
    void comeIn(Villager& villager);
    void walk(Villager& villager, std::vector<int> blocks, bool in);

    FarmContext& farm_;
    Barter barter_;
    std::array<Look, 2> looks_;
    std::array<std::unique_ptr<Villager>, 2> villagers_;
    Timers timers_;
};

} // namespace velmora::farm
