#pragma once

#include <stdexcept>
#include <string>

namespace velmora {

/// A change of scene that could not be made; whoever asked for it hears of it, and the host reports it.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace velmora
