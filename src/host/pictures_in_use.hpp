#pragma once

#include <set>
#include <string>

namespace velmora {
class Display;
}

namespace velmora::host {

/// The pictures that some object in the tree shows or may show: images, sprite sheets and picture fills,
/// hidden objects included, so that a popup's pictures stay loaded while it waits to be shown.
std::set<std::string> picturesInUse(const Display& display);

} // namespace velmora::host
