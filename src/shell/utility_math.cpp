/*
 * Holds the helpers that need no running screen: map projection, box overlap, vectors, text
 * splitting and the reading of level tables. Only the level reader uses the game, for its resource
 * folder.
 */
#include "shell/game.hpp"
#include "shell/utility.hpp"

#include <cmath>
#include <fstream>
#include <spdlog/spdlog.h>

namespace velmora {

Point Utility::twoDToIso(Point point)
{
    // The point (4, 2) becomes (2, 3); isoTo2D turns it back, so the two must change together.
    return {point.x - point.y, (point.x + point.y) / 2};
}

Point Utility::isoTo2D(Point point)
{
    return {(2 * point.y + point.x) / 2, (2 * point.y - point.x) / 2};
}

bool Utility::hasCollided(const DisplayObject* a, const DisplayObject* b)
{
    if (!a || !b)
        return false;
    const Box p = a->screenBounds();
    const Box q = b->screenBounds();
    const auto overlap = [](float low1, float high1, float low2, float high2) {
        // Two spans meet when either one's low end lies within the other, which also covers one
        // inside the other.
        return (low2 >= low1 && low2 <= high1) || (low1 >= low2 && low1 <= high2);
    };
    return overlap(p.left, p.right, q.left, q.right) && overlap(p.top, p.bottom, q.top, q.bottom);
}

float Utility::mathDistance(Point from, Point to)
{
    return distance(from, to);
}

Point Utility::mathGetUnitVec(Point from, Point to)
{
    const float length = distance(from, to);
    // Equal points have no direction; the zero vector avoids dividing by zero.
    if (length == 0)
        return {};
    return (to - from) * (1 / length);
}

std::vector<std::string> Utility::splitData(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would be found at every start without moving it on, so the loop below
    // would never end.
    if (separator.empty()) {
        if (!text.empty())
            pieces.emplace_back(text);
        return pieces;
    }
    std::size_t start = 0;
    // Inner empty pieces are kept but a trailing one is not: "a,,b," gives "a", "" and "b".
    while (start < text.size()) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            break;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    return pieces;
}

std::optional<std::vector<std::vector<std::string>>> Utility::readFile(int n) const
{
    const auto file = game_.resources() / "levels" / ("level" + std::to_string(n) + ".txt");
    std::ifstream in(file);
    if (!in)
        return std::nullopt;
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        spdlog::info("{}", line);
        // A blank line still adds an empty row, so row numbers match the file's lines.
        rows.push_back(splitData(line, ","));
    }
    return rows;
}

} // namespace velmora
