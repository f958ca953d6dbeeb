#include "shell/managed_timers.hpp"

#include <algorithm>

namespace velmora {

ManagedTimers::Share::Share(ManagedTimers& manager)
    : manager_(manager), timers_(manager.engine_.scheduler()),
      transitions_(manager.engine_.transitionRunner())
{
    manager_.shares_.push_back(this);
}

ManagedTimers::Share::~Share()
{
    std::erase(manager_.shares_, this);
}

void ManagedTimers::Share::pauseAll()
{
    timers_.pauseAll();
    transitions_.pauseAll();
}

void ManagedTimers::Share::resumeAll()
{
    timers_.resumeAll();
    transitions_.resumeAll();
}

void ManagedTimers::Share::cancelAll()
{
    timers_.cancelAll();
    transitions_.cancelAll();
}

void ManagedTimers::pauseAll()
{
    timers_.pauseAll();
    transitions_.pauseAll();
    for (Share* share : shares_)
        share->pauseAll();
}

void ManagedTimers::resumeAll()
{
    timers_.resumeAll();
    transitions_.resumeAll();
    for (Share* share : shares_)
        share->resumeAll();
}

void ManagedTimers::cancelAll()
{
    timers_.cancelAll();
    transitions_.cancelAll();
    for (Share* share : shares_)
        share->cancelAll();
}

} // namespace velmora
