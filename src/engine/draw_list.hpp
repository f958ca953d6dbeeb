#pragma once

#include "engine/geometry.hpp"

#include <string>
#include <vector>

namespace velmora {

/// How a run of text is set: what the host needs to measure and draw it.
struct TextStyle {
    std::string font = "Titania";
    float size = 24;
    float wrapWidth = 0; // 0: one line
    enum class Align { Left, Centre, Right } align = Align::Left;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// The picture that a draw command samples: none, a picture file or a drawn text.
struct TextureRef {
    enum class Kind { None, Picture, Text } kind = Kind::None;
    std::string path; // the picture's path under resources/, or the text itself
    TextStyle style;  // for text only

    friend bool operator==(const TextureRef&, const TextureRef&) = default;
};

struct Vertex {
    Point position; // logical units
    Point uv;       // 0 to 1 over the texture
    Color color;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// One textured or coloured triangle mesh, in logical screen units.
struct DrawCommand {
    TextureRef texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    bool clipped = false;
    Box clip;
    // A smooth-edged shape asks the host for a soft rim; texts and pictures carry their own.
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

using DrawList = std::vector<DrawCommand>;

} // namespace velmora
