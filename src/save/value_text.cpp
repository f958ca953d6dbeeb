/*
 * Translates between the texts kept in the saved game and the types the code works with. Numeric
 * texts are parsed by number(), and count and time put their own limits on its result; block types
 * and occupants go through two tables of pairs that serve both directions. Text that cannot be
 * read raises no error but gives none, a fallback or a neutral value.
 */
#include "save/value_text.hpp"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace velmora::save {

namespace {

// Each text is what a saved row holds, so changing one makes rows already saved with it read as
// Free.
constexpr std::array blockTypeTexts{
    std::pair{BlockType::Free, std::string_view{"nil"}},
    std::pair{BlockType::Field, std::string_view{"FIELDS"}},
    std::pair{BlockType::Fruit, std::string_view{"FRUIT"}},
    std::pair{BlockType::Farm, std::string_view{"FARM"}},
    std::pair{BlockType::Hut, std::string_view{"HUT"}},
    std::pair{BlockType::PotteryPlant, std::string_view{"POTTERYPLANT"}},
    std::pair{BlockType::Plant, std::string_view{"PLANT"}},
    std::pair{BlockType::Tree, std::string_view{"TREE"}},
    std::pair{BlockType::Path, std::string_view{"PATH"}},
    std::pair{BlockType::Cave, std::string_view{"CAVE"}},
    std::pair{BlockType::TribalGuard, std::string_view{"TRIBALGUARD"}},
    std::pair{BlockType::Fence, std::string_view{"FENCE"}},
    std::pair{BlockType::TowerBlock, std::string_view{"TOWERBLOCK"}},
    std::pair{BlockType::NonBlock, std::string_view{"NONBLOCK"}},
};

// occupantText falls back on the first pair, so the order matters here.
constexpr std::array occupantTexts{
    std::pair{Occupant::Sheep, std::string_view{"SHEEP"}},
    std::pair{Occupant::Cow, std::string_view{"COW"}},
    std::pair{Occupant::Horse, std::string_view{"HORSE"}},
    std::pair{Occupant::Bucket, std::string_view{"BUCKET"}},
};

/// The value a table of (value, text) pairs gives a text, or none.
template <typename Value, std::size_t size>
std::optional<Value> valueOf(const std::array<std::pair<Value, std::string_view>, size>& texts,
                             std::string_view text)
{
    for (const auto& [value, valueText] : texts)
        if (valueText == text)
            return value;
    return std::nullopt;
}

template <typename Value, std::size_t size>
std::optional<std::string_view> textOf(const std::array<std::pair<Value, std::string_view>, size>& texts,
                                       Value value)
{
    for (const auto& [known, valueText] : texts)
        if (known == value)
            return valueText;
    return std::nullopt;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view spaces = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(spaces);
    // Without this check, substr would be called with npos and throw on blank text.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

} // namespace

// The whole text has to be one finite number: 7.5 with spaces around it gives 7.5, while 12abc,
// inf, 1e999 and +5 give none.
std::optional<double> ValueText::number(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The fallback is for text that is no number; -4 is a number and gives 0.
int ValueText::count(std::string_view text, int fallback)
{
    const auto value = number(text);
    if (!value)
        return fallback;
    if (*value <= 0)
        return 0;
    // Checked before the cast, because converting a double beyond the range of int is undefined.
    // The cast cuts off fractions, so 12.9 becomes 12.
    if (*value >= double{INT_MAX})
        return INT_MAX;
    return static_cast<int>(*value);
}

std::string ValueText::countText(int count)
{
    return std::to_string(count);
}

std::optional<Timestamp> ValueText::time(std::string_view text)
{
    const auto value = number(text);
    // Before 1970 or past the year 5000 is no time the farm ever wrote.
    if (!value || *value <= 0 || *value > 1e11)
        return std::nullopt;
    return Timestamp{std::chrono::seconds{static_cast<long long>(*value)}};
}

// No time is written as zero, which time() reads back as none.
std::string ValueText::timeText(std::optional<Timestamp> time)
{
    if (!time)
        return std::string{zero};
    return std::to_string(time->time_since_epoch().count());
}

std::string ValueText::position(double value)
{
    // Fourteen significant digits drop the tail of binary rounding: 0.1 + 0.2 is written as 0.3,
    // and 96.0 as 96.
    return fmt::format("{:.14g}", value);
}

std::optional<std::string> ValueText::name(std::string_view text)
{
    if (text == nil || text.empty())
        return std::nullopt;
    return std::string{text};
}

// The result can point into the name passed in, so it must not outlive it.
std::string_view ValueText::nameText(const std::optional<std::string>& name)
{
    return name ? std::string_view{*name} : nil;
}

BlockState ValueText::blockState(std::string_view text)
{
    if (text == yes)
        return BlockState::On;
    if (text == no)
        return BlockState::Off;
    // Anything but the exact yes or no text ends as Unset, with no trimming done first.
    return BlockState::Unset;
}

std::string_view ValueText::blockStateText(BlockState state)
{
    switch (state) {
    case BlockState::On:
        return yes;
    case BlockState::Off:
        return no;
    case BlockState::Unset:
        break;
    }
    return zero;
}

BlockType ValueText::blockType(std::string_view text)
{
    // The match is exact, so an unknown text, or FIELDS in lower case, becomes Free.
    return valueOf(blockTypeTexts, text).value_or(BlockType::Free);
}

std::string_view ValueText::blockTypeText(BlockType type)
{
    return textOf(blockTypeTexts, type).value_or(nil);
}

std::optional<Occupant> ValueText::occupant(std::string_view text)
{
    return valueOf(occupantTexts, text);
}

std::string_view ValueText::occupantText(Occupant occupant)
{
    return textOf(occupantTexts, occupant).value_or(occupantTexts.front().second);
}

} // namespace velmora::save
