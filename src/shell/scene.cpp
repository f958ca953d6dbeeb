/*
 * Stores what a scene was built with and gathers its offered hooks as bits: GoBack with ResumeGame
 * makes 9.
 */
#include "shell/scene.hpp"

namespace velmora {

Scene::Scene(const SceneContext& context) : game_(context.game), group_(&context.group), name_(context.name)
{}

void Scene::offerHooks(std::initializer_list<Hook> hooks)
{
    for (Hook hook : hooks)
        hooks_ |= static_cast<unsigned>(hook);
}

} // namespace velmora
