#pragma once

#include <map>
#include <string>

namespace velmora::host {

/// Which installed font file stands behind each font name that the game asks for.
/// The game's own names map to the fonts its painted words use; any other family goes to fontconfig,
/// which falls back to the system's sans.
class FontFiles {
public:
    struct Face {
        std::string file;
        int index = 0;
        friend bool operator==(const Face&, const Face&) = default;
    };
    Face find(const std::string& name);

private:
    std::map<std::string, Face> found_;
};

} // namespace velmora::host
