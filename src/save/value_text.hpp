#pragma once

#include "save/save_types.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace velmora::save {

/// The texts in which the saved game writes its values, and how nonsense in a cell reads.
class ValueText {
public:
    static constexpr std::string_view yes = "true";
    static constexpr std::string_view no = "false";
    static constexpr std::string_view nil = "nil";
    static constexpr std::string_view zero = "0";
    static constexpr std::string_view one = "1";
    static constexpr std::string_view empty = "empty";

    /// A cell read as a number the way the game always has: decimal text, spaces around it allowed.
    static std::optional<double> number(std::string_view text);
    /// A count: 0 to INT_MAX, `fallback` when the cell is no number.
    static int count(std::string_view text, int fallback = 0);
    static std::string countText(int count);

    static std::optional<Timestamp> time(std::string_view text);
    static std::string timeText(std::optional<Timestamp> time);

    /// A block position: 14 significant digits, no trailing zeros (480, 103.5, -138.69230769231).
    static std::string position(double value);

    /// 'nil' reads as nothing.
    static std::optional<std::string> name(std::string_view text);
    static std::string_view nameText(const std::optional<std::string>& name);

    static BlockState blockState(std::string_view text);
    static std::string_view blockStateText(BlockState state);
    static BlockType blockType(std::string_view text);
    static std::string_view blockTypeText(BlockType type);
    static std::optional<Occupant> occupant(std::string_view text);
    static std::string_view occupantText(Occupant occupant);
};

} // namespace velmora::save
