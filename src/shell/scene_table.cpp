/*
 * Stores scene builders by name; find answers null for an unknown one.
 */
#include "shell/scene_table.hpp"

namespace velmora {

void SceneTable::add(std::string name, Factory build, SceneTraits traits)
{
    // Adding a name twice replaces both builder and traits, so the last registration wins.
    entries_.insert_or_assign(std::move(name), Entry{std::move(build), traits});
}

const SceneTable::Entry* SceneTable::find(std::string_view name) const
{
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneTable::names() const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_)
        names.push_back(name);
    return names;
}

} // namespace velmora
