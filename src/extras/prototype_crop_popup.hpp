#pragma once

#include "engine/image.hpp"
#include "engine/text.hpp"
#include "engine/timers.hpp"
#include "engine/transitions.hpp"
#include "extras/prototype_field.hpp"

#include <functional>

namespace velmora {
class Game;
}

namespace velmora::extras {

/// The early farm's small popups over a tapped field: the seed picker, the growth meter and the
/// sickle. One is open at a time; the seeds and the sickle act through the callbacks they are given,
/// on every move of their drag.
class PrototypeCropPopup {
public:
    /// Told of a seed icon dragged on, with the crop it sows.
    using SowCallback = std::function<void(const DisplayObject& icon, const farm::CropKind& crop)>;
    using HarvestCallback = std::function<void(const DisplayObject& sickle)>;

    static constexpr Point firstSeed{-40, -50};
    static constexpr float seedStep = 50;
    static constexpr Point sickleAt{0, -100};
    static constexpr float meterRise = 50;

    explicit PrototypeCropPopup(Game& game);
    ~PrototypeCropPopup() { destroy(); }
    PrototypeCropPopup(const PrototypeCropPopup&) = delete;
    PrototypeCropPopup& operator=(const PrototypeCropPopup&) = delete;

    /// The seed picker over an empty field.
    void createScreen(const PrototypeField& field, SowCallback sow);
    /// The growth meter over a growing field, until it is ripe.
    void showGrowingLife(const PrototypeField& field);
    /// The sickle over a ripe field.
    void useSickieToCrop(const PrototypeField& field, HarvestCallback harvest);

    bool isCreated() const { return static_cast<bool>(localGroup_); }
    void destroy();

    Handle<Group> group() const { return localGroup_; }
    Handle<Text> countdown() const { return timerText_; }
    Handle<Image> meterBar() const { return meterBar_; }

private:
    void open();
    /// Makes a picture follow the finger that took it, telling `moved` on every move.
    void makeDraggable(Handle<Image> picture, std::function<void(const DisplayObject&)> moved);
    void refreshMeter(const PrototypeField& field, Millis time);

    Game& game_;
    Handle<Group> localGroup_;
    Handle<Image> meterBar_;
    Handle<Text> timerText_;
    float fullBar_ = 0.5f;
    Point grabOffset_;
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora::extras
