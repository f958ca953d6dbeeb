#pragma once

namespace velmora {

/// What the farm does when the guide's level-1 win screen closes and Rama's story on the farm begins.
/// The farm answers it, so that the guide never needs to know the farm.
class FarmGuide {
public:
    virtual ~FarmGuide() = default;

    /// Rama and Lakshman walk onto the farm, and the later helps follow.
    virtual void callRamaLaxman() = 0;
    /// Closes the farm's store, market, goals and game-help popups.
    virtual void closeAllPopups() = 0;
};

} // namespace velmora
