#pragma once

#include "host/headless_host.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::testing {

/// A folder of resources made for the host's tests: a picture with a clear half and a short sound.
class TestResources {
public:
    TestResources();
    ~TestResources();
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

/// A known screen, laid out so that its pixels and its answers can be foretold:
/// a blue backdrop over the margins, a red button at (240, 270) that plays a sound, shows a banner and
/// logs "StartLevel" for level 3, a picture at (700, 270) drawn at 100 by 100, a greeting in a clipping box,
/// a picture that is missing, and the back key asking whether to end the game.
host::Launcher testScene(std::vector<std::string>* scenesAskedFor = nullptr);

} // namespace velmora::testing
