#pragma once

#include "engine/image.hpp"
#include "engine/sprite.hpp"
#include "farm/farm_context.hpp"
#include "farm/popups/growing.hpp"
#include "farm/produce/animal_countdown.hpp"

#include <optional>

namespace velmora::farm {

/// One sheep, cow or horse in its slot of a farm: fed with hay, it gives its product a minute later,
/// or, a pony, becomes a horse for sale.
class Animal : public Growing {
public:
    struct Place {
        Group& layer;
        Point at;
        int farmBlock;
        int slot;
    };
    /// `openMeter` shows the growth meter over the animal while its countdown runs.
    Animal(FarmContext& farm, const FarmKind& kind, const Place& place, const save::Animal* saved,
           std::function<void(Animal&)> openMeter);
    ~Animal() override;

    int slot() const { return slot_; }
    bool fed() const { return fed_; }
    save::Occupant occupant() const { return kind_.animal; }
    Sprite& sprite() const { return *sprite_; }
    /// A sold horse leaves the farm.
    void remove();

    int actualWaitingTime() const override { return countdown_ ? countdown_->fullTime() : 0; }
    int waitingTime() const override { return countdown_ ? countdown_->waitingTime() : 0; }
    int animatedTime() const override { return countdown_ ? countdown_->animatedTime() : 0; }
    void setAnimatedTime(int counter) override
    {
        if (countdown_)
            countdown_->setAnimatedTime(counter);
    }

    static std::vector<Sequence> sequencesOf(save::Occupant occupant);
    static SpriteSheet sheetOf(save::Occupant occupant);

private:
    void onTap();
    void feed();
    void startCountdown(AnimalCountdown countdown);
    void showWool(int stage);
    void showProduct();
    void collect();

    FarmContext& farm_;
    const FarmKind& kind_;
    int farmBlock_;
    int slot_;
    bool fed_ = false;
    std::function<void(Animal&)> openMeter_;
    Handle<Sprite> sprite_;
    Handle<Image> product_;
    std::optional<AnimalCountdown> countdown_;
    Timers timers_;
    Timers wool_;
};

} // namespace velmora::farm
