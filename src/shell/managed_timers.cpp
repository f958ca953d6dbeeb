/*
 * Applies each pause, resume or cancel to the timers and then the transitions, so both stay in
 * step.
 */
#include "shell/managed_timers.hpp"

namespace velmora {

void ManagedTimers::pauseAll()
{
    timers_.pauseAll();
    transitions_.pauseAll();
}

void ManagedTimers::resumeAll()
{
    timers_.resumeAll();
    transitions_.resumeAll();
}

void ManagedTimers::cancelAll()
{
    timers_.cancelAll();
    transitions_.cancelAll();
}

} // namespace velmora
