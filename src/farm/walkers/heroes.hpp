#pragma once

#include "farm/walkers/walker.hpp"

#include <array>
#include <memory>

namespace velmora::farm {

/// Rama, Lakshman, Hanuman, Jambavant and Sugreev on the road through the middle of the farm: they walk in,
/// stand, and every five minutes walk the road up or down in two groups.
class Heroes {
public:
    enum Hero { Rama, Lakshman, Hanuman, Jambavant, Sugreev };
    static constexpr Hero all[] = {Rama, Lakshman, Hanuman, Jambavant, Sugreev};

    explicit Heroes(FarmContext& farm);
    ~Heroes();

    /// Lakshman and Rama walk in from the road's top end and begin their patrol.
    void bringRamaAndLakshman();
    /// Hanuman stands at the road's bottom end; on his first visit he walks up, and back 30 s later.
    void placeHanuman(bool visit);
    /// Hanuman, Jambavant and Sugreev walk up the road and begin their patrol.
    void bringSugreevAndJambavant();

    int block(Hero hero) const;
    bool placed(Hero hero) const;

    struct Look {
        SpriteSheet sheet;
        std::vector<Sequence> sequences;
    };
    static Look lookOf(Hero hero);
    static constexpr Millis patrolPeriod{300000};

private:
    enum class Mode { Stop, Hide };
    Walker& place(Hero hero, int block);
    void walk(Hero hero, int steps, bool up, Mode mode, std::optional<int> from = std::nullopt);
    bool anyWalking(std::initializer_list<Hero> heroes) const;

    FarmContext& farm_;
    std::array<std::unique_ptr<Walker>, 5> walkers_;
    bool ramaGoesUpNext_ = true;
    bool hanumanGoesDownNext_ = true;
    Timers timers_;
};

} // namespace velmora::farm
