#include "extras_fixture.hpp"

#include "extras/extras_scenes.hpp"

namespace velmora::extras::test {

namespace {

/// Stands in for a scene of the game that the extras lead to.
class StandIn : public Scene {
public:
    // Writes into the fixture's list through a reference. The list is declared before the game
    // there, so it is built earlier and destroyed later than the scenes that use it.
    StandIn(const SceneContext& context, std::vector<std::string>& opened) : Scene(context)
    {
        opened.push_back(context.name);
    }
};

} // namespace

ExtrasTest::ExtrasTest()
    : run_(testing::HeadlessGame::Options{
          .scenes =
              [this](SceneTable& table) {
                  registerScenes(table);
                  for (const char* name : {"scripts.gameplaylevel1", "scripts.menu", "elsewhere"})
                      table.add(name, [this](const SceneContext& context) {
                          return std::make_unique<StandIn>(context, opened_);
                      });
              },
          .seeded = true})
{
    // Pictures at the sizes the art has, where the layout depends on them.
    run_.pictures().sizes["assets/common-button-bg.png"] = {160, 25};
    run_.pictures().sizes["assets/field.png"] = {138, 69};
    run_.pictures().sizes["assets/icons/CORN SEEDS-icon.png"] = {56, 56};
    run_.pictures().sizes["assets/icons/SUGARCANE PLANT-icon.png"] = {56, 56};
}

void ExtrasTest::open(const std::string& name)
{
    run_.stagero().changeScene(name);
    frames(100);
}

void ExtrasTest::drag(std::vector<Point> path)
{
    // The path needs at least one point, as `front` and `back` are read unchecked. A single point
    // gives a press and a release in the same place.
    run_.press(path.front());
    frames(1000.0 / 60);
    for (std::size_t i = 1; i < path.size(); ++i) {
        run_.move(path[i]);
        frames(1000.0 / 60);
    }
    run_.release(path.back());
    frames(1000.0 / 60);
}

std::vector<const DisplayObject*> ExtrasTest::shown(const std::string& label)
{
    std::vector<const DisplayObject*> found;
    run_.engine().display().forEachShown([&](const DisplayObject& object) {
        // An object removed in this frame may still be there until the frame ends, so it is left
        // out by its flag.
        if (object.label() == label && !object.removed())
            found.push_back(&object);
    });
    return found;
}

const DisplayObject* ExtrasTest::first(const std::string& label)
{
    // The pointer does not own the object and is good only until that object is removed and its
    // frame ends.
    const auto found = shown(label);
    return found.empty() ? nullptr : found.front();
}

Point ExtrasTest::centreOf(const std::string& label)
{
    const DisplayObject* object = first(label);
    // A missing label fails the test but does not stop it: the caller gets the point (0, 0) and
    // goes on, so later failures may follow from this one.
    EXPECT_NE(object, nullptr) << label << " is not shown";
    return object ? object->screenBounds().centre() : Point{};
}

int ExtrasTest::timersRunning()
{
    return static_cast<int>(run_.engine().scheduler().size());
}

int ExtrasTest::transitionsRunning()
{
    return static_cast<int>(run_.engine().transitionRunner().size());
}

} // namespace velmora::extras::test
