/*
 * Drives a hosted game from text: each line is split into a command and its argument text, carried
 * out on the host, and answered with a JSON object. The command runs first and the clock, scene,
 * alert and events are read afterwards, so the answer describes the state it left behind. Failures
 * travel back as plain text and are added to that same answer, which still carries the state. The
 * numbers and names in the answer pass through small helpers that settle how they are written.
 */
#include "tools/drive_session.hpp"

#include "engine/image.hpp"
#include "engine/sprite.hpp"
#include "engine/text.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace velmora::tools {
namespace {

using json = nlohmann::ordered_json;

/// Screen measures with two decimals, whole ones written as whole numbers.
json measure(double value)
{
    // For example, 2.346 becomes 2.35 and 2.004 becomes the integer 2. The 1e12 limit keeps the
    // cast within 64 bits; infinities and NaN fail the test and stay doubles.
    const double rounded = std::round(value * 100) / 100;
    if (rounded == std::floor(rounded) && std::abs(rounded) < 1e12)
        return static_cast<std::int64_t>(rounded);
    return rounded;
}

/// An analytics value that reads as a number is one.
json parameter(const std::string& value)
{
    // For an empty string strtod stops at the terminator at once, which the test below would
    // accept as the number 0.
    if (value.empty())
        return value;
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    // The whole text must be consumed, so "12px" stays text; so do "nan" and "inf", which strtod
    // does parse.
    if (end && *end == '\0' && std::isfinite(number))
        return measure(number);
    return value;
}

std::optional<float> number(std::istream& in)
{
    float value = 0;
    // A failed extraction leaves the stream failed, so later reads from it fail too.
    if (in >> value && std::isfinite(value))
        return value;
    return std::nullopt;
}

/// A line of the conversation: its first word, and the rest after the blanks that follow it.
struct CommandLine {
    std::string command;
    std::string rest;
};

CommandLine split(std::string text)
{
    // A line may come from a file with Windows line ends.
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    // The searches give npos when nothing is found; clamping to the size keeps substr from
    // throwing. "  tap 3 4" gives start 2, end 5 and the rest "3 4"; a blank line gives two empty
    // strings.
    const std::size_t start = std::min(text.size(), text.find_first_not_of(" \t"));
    const std::size_t end = std::min(text.size(), text.find_first_of(" \t", start));
    return {.command = text.substr(start, end - start),
            .rest = text.substr(std::min(text.size(), text.find_first_not_of(" \t", end)))};
}

bool clippedAway(const DisplayObject& object, Point centre)
{
    // Starts at the parent, so the object's own bounds don't count, and groups that are not a
    // Container are passed over.
    for (const Group* up = object.parent(); up; up = up->parent())
        if (dynamic_cast<const Container*>(up) && !up->screenBounds().contains(centre))
            return true;
    return false;
}

} // namespace

json DriveSession::events()
{
    json list = json::array();
    for (const host::OutsideEvent& event : host_.takeEvents()) {
        json item = json::object();
        switch (event.kind) {
        case host::OutsideEvent::Kind::Sound:
            item["sound"] = event.name;
            break;
        case host::OutsideEvent::Kind::Advert:
            item["advert"] = event.name;
            break;
        case host::OutsideEvent::Kind::Analytics:
            item["analytics"] = event.name;
            // The device identifier is random for each documents folder; the rest says what happened.
            for (const auto& [key, value] : event.params)
                if (key != "deviceID")
                    item[key] = parameter(value);
            break;
        case host::OutsideEvent::Kind::Share:
            item["share"] = event.name;
            // Kept as text, unlike analytics values: "5" stays "5".
            for (const auto& [key, value] : event.params)
                item[key] = value;
            break;
        case host::OutsideEvent::Kind::Missing:
            item["missing"] = event.name;
            break;
        case host::OutsideEvent::Kind::Exit:
            item["exit"] = true;
            break;
        }
        list.push_back(std::move(item));
    }
    return list;
}

json DriveSession::look(const std::string& filter)
{
    json objects = json::array();
    const Display& display = host_.engine().display();
    const Box window = display.screen();
    display.forEachShown([&](const DisplayObject& object) {
        json item = json::object();
        std::string name;
        if (auto* text = dynamic_cast<const Text*>(&object)) {
            name = text->text();
            item["text"] = name;
        } else if (auto* image = dynamic_cast<const Image*>(&object)) {
            name = image->path();
            item["image"] = name;
        } else if (auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            name = sprite->label();
            item["image"] = name;
            item["sequence"] = sprite->sequence();
            item["frame"] = sprite->sheetFrame();
        } else {
            // Other kinds of object, such as plain groups, have no name to report and are left
            // out.
            return;
        }
        // A case-sensitive match anywhere in the text, path or label; an empty filter keeps
        // everything.
        if (!filter.empty() && name.find(filter) == std::string::npos)
            return;
        const Box bounds = object.screenBounds();
        const Point centre = bounds.centre();
        item["x"] = measure(centre.x);
        item["y"] = measure(centre.y);
        item["w"] = measure(bounds.width());
        item["h"] = measure(bounds.height());
        item["alpha"] = measure(object.screenAlpha());
        // Judged by the centre alone: an object with just an edge in view is reported as off
        // screen.
        item["onScreen"] = window.contains(centre) && !clippedAway(object, centre);
        objects.push_back(std::move(item));
    });
    return objects;
}

std::string DriveSession::run(const std::string& command, const std::string& rest, json& objects)
{
    std::istringstream in(rest);
    // Reads from the shared stream, so whatever follows the two coordinates is left for the
    // caller.
    auto point = [&]() -> std::optional<Point> {
        // Declarators are evaluated left to right, so X is read before Y; two function arguments
        // would give no such order.
        const auto x = number(in), y = number(in);
        if (!x || !y)
            return std::nullopt;
        return Point{*x, *y};
    };
    if (command == "wait") {
        const auto ms = number(in);
        if (!ms || *ms < 0)
            return "wait needs a number of milliseconds";
        host_.wait(Millis(*ms));
    } else if (command == "tap") {
        const auto at = point();
        if (!at)
            return "tap needs X and Y";
        // Both phases use finger 0 at one point, with no wait between them.
        host_.touch(Phase::Began, 0, *at);
        host_.touch(Phase::Ended, 0, *at);
    } else if (command == "down" || command == "move" || command == "up") {
        const auto at = point();
        if (!at)
            return command + " needs X and Y";
        int finger = 0;
        // The finger is optional: "down 10 20" means finger 0, "down 10 20 1" finger 1. The reset
        // matters because a number too large for int would leave the type's limit in the variable.
        if (!(in >> finger))
            finger = 0;
        const Phase phase = command == "down"   ? Phase::Began
                            : command == "move" ? Phase::Moved
                                                : Phase::Ended;
        host_.touch(phase, finger, *at);
    } else if (command == "back") {
        host_.back();
    } else if (command == "suspend") {
        host_.suspend();
    } else if (command == "resume") {
        host_.resume();
    } else if (command == "answer") {
        int button = 0;
        if (!(in >> button))
            return "answer needs a button number";
        if (!host_.engine().alerts().answer(button))
            return "no alert has a button " + std::to_string(button);
    } else if (command == "scene") {
        if (rest.empty())
            return "scene needs a name";
        // With no game the command does nothing and reports no error; the answer then shows an
        // empty scene name.
        if (host_.game())
            host_.game()->goToScene(rest);
    } else if (command == "look") {
        // With no match this is an empty array, not null, so the answer still has its "objects"
        // key.
        objects = look(rest);
    } else if (command == "shot") {
        if (rest.empty())
            return "shot needs a file name";
        if (!host_.shot(rest))
            return "cannot write " + rest;
    } else {
        return "unknown command: " + command;
    }
    return {};
}

json DriveSession::answer(const std::string& line)
{
    const auto [command, rest] = split(line);
    json objects; // null unless the command looked
    const std::string error = command.empty() ? "empty command" : run(command, rest, objects);

    // The ordered JSON type keeps keys in the order they are added here.
    json answer = json::object();
    answer["ms"] = host_.clock().count();
    answer["scene"] = host_.game() ? host_.game()->sceneName() : "";
    const auto alert = host_.engine().alerts().top();
    // A list made up of pairs that start with a string becomes an object. Without an alert the key
    // stays, holding null.
    answer["alert"] =
        alert ? json{{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}}
              : json(nullptr);
    // Collected after the command has run, and also when it failed.
    answer["events"] = events();
    if (!objects.is_null())
        answer["objects"] = std::move(objects);
    if (!error.empty())
        answer["error"] = error;
    return answer;
}

} // namespace velmora::tools
