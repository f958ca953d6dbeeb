#pragma once

#include "engine/group.hpp"
#include "engine/text.hpp"

#include <optional>
#include <string>

namespace velmora {

/// How a bounded label looks and where it aligns its text.
struct LabelOptions {
    std::optional<Box> bounds;
    std::string text;
    float size = 20;
    std::string font = "System Bold";
    Color textColor = colors::white;
    enum class Align { Left, Right, Centre } align = Align::Centre;
};

/// A text kept aligned within a box; without a box it stays empty.
class Label : public Group {
public:
    explicit Label(LabelOptions options);
    void setText(const std::string& text);
    Handle<Text> text() const { return text_; }

private:
    void align();

    LabelOptions options_;
    Handle<Text> text_;
};

} // namespace velmora
