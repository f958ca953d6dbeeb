/*
 * Wires the engine's parts together and drives them once per frame in a fixed order.
 */
#include "engine/engine.hpp"

namespace velmora {

// The display takes its pictures and fonts from host_, so host_ must stay declared before it.
Engine::Engine(HostServices host)
    : host_(std::move(host)), display_(host_.pictures, host_.fonts), input_(display_), alerts_(display_)
{}

void Engine::frame(Millis now)
{
    scheduler_.advanceTo(now);
    transitions_.advanceTo(now);
    display_.advanceSprites(now);
    frameListeners_.broadcast();
    // Comes last, so that what the steps above removed is freed only after they have run.
    display_.collect();
}

Subscription Engine::onFrame(std::function<void()> listener)
{
    return frameListeners_.add([listener = std::move(listener)] {
        listener();
        return false;
    });
}

Subscription Engine::onSystem(std::function<void(SystemEvent)> listener)
{
    return system_.add([listener = std::move(listener)](SystemEvent event) {
        listener(event);
        return false;
    });
}

} // namespace velmora
