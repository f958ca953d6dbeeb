#include "engine/scroll_view.hpp"
#include "engine/text.hpp"
#include "farm/market_goods.hpp"
#include "farm_scene_fixture.hpp"
#include "shell/game.hpp"

#include <cmath>
#include <functional>

namespace velmora::farm::test {
namespace {

/// The farm levels played as a player would: sowing and cutting the four fields by drags, buying seeds,
/// the pottery plant and the five plants in the market by taps, until each level's win screen.
class FarmPlay : public FarmSceneTest {
protected:
    // The market's parts on the screen: the popup is drawn at 0.8 from (100, 50).
    static Point onPopup(float x, float y) { return {100 + 0.8f * x, 50 + 0.8f * y}; }

    void drag(std::initializer_list<Point> points)
    {
        auto at = points.begin();
        headless().press(*at);
        advance(17);
        for (++at; at != points.end(); ++at) {
            headless().move(*at);
            advance(17);
        }
        headless().release(*(points.end() - 1));
        advance(17);
    }

    /// The four fields, with the map panned so that the first stands in the middle of the screen.
    std::array<Point, 4> fields()
    {
        const Point first = centre(253);
        return {first, first + Point{69, 34.5f}, first + Point{0, 69}, first + Point{-69, 34.5f}};
    }

    void sowCorn()
    {
        const auto at = fields();
        tap({at[0].x, at[0].y - 20});
        // Wheat is offered first, corn beside it.
        drag({{at[0].x + 10, at[0].y - 50}, at[0], at[1], at[2], at[3]});
    }

    void harvest()
    {
        const auto at = fields();
        tap({at[0].x, at[0].y - 20});
        drag({{at[0].x, at[0].y - 100}, at[0], at[1], at[2], at[3]});
        advance(1000);
        // Above 5000 points the game asks for the pottery plant.
        while (game().engine().alerts().top())
            headless().answerAlert(1);
    }

    static void visit(DisplayObject& object, const std::function<void(DisplayObject&)>& action)
    {
        action(object);
        if (auto* group = dynamic_cast<Group*>(&object))
            for (std::size_t i = 0; i < group->numChildren(); ++i)
                visit(group->child(i), action);
    }

    /// Looks for what the player would see: a picture or a text, and the scroll view it lies in.
    DisplayObject* find(const std::function<bool(DisplayObject&)>& wanted, ScrollView** within = nullptr)
    {
        DisplayObject* found = nullptr;
        visit(game().engine().stage(), [&](DisplayObject& object) {
            if (!found && wanted(object))
                found = &object;
        });
        if (found && within) {
            *within = nullptr;
            for (Group* up = found->parent(); up; up = up->parent())
                if (auto* view = dynamic_cast<ScrollView*>(up)) {
                    *within = view;
                    break;
                }
        }
        return found;
    }

    /// Drags the scroll view until the object shows inside it, and taps it there.
    void scrollAndTap(const std::function<bool(DisplayObject&)>& wanted)
    {
        for (int tries = 0; tries < 12; ++tries) {
            ScrollView* view = nullptr;
            DisplayObject* target = find(wanted, &view);
            ASSERT_NE(target, nullptr);
            const Point at = target->screenBounds().centre();
            if (!view) {
                tap(at);
                return;
            }
            const Box box = view->screenBounds();
            if (at.y > box.top + 25 && at.y < box.bottom - 25) {
                tap(at);
                return;
            }
            const float mid = (box.top + box.bottom) / 2;
            const float by = std::clamp(mid - at.y, -(box.height() / 2 - 10), box.height() / 2 - 10);
            const Point from{box.centre().x, mid - by / 2};
            headless().press(from);
            advance(17);
            for (int step = 1; step <= 20; ++step) {
                headless().move({from.x, from.y + by * step / 20});
                advance(17);
            }
            advance(200);
            headless().release({from.x, from.y + by});
            advance(3000);
        }
        FAIL() << "never came into view";
    }

    void buyPotteryPlant()
    {
        tap({80, 480});
        scrollAndTap([](DisplayObject& object) { return object.label() == "assets/store1/tabOthers.png"; });
        float lineY = 0;
        find([&](DisplayObject& object) {
            if (object.label() != potteryPlantRow || !dynamic_cast<Text*>(&object))
                return false;
            lineY = object.y - 45;
            return true;
        });
        scrollAndTap([&](DisplayObject& object) {
            return object.label() == "assets/buttons/buyBtn.png" && std::abs(object.y - lineY) < 1;
        });
        tap(onPopup(620, 555));
        tap(onPopup(770, 80));
    }

    /// Buys a row of the Others shelf, scrolling to it as a player would.
    void buyOther(std::string_view row)
    {
        tap({80, 480});
        scrollAndTap([](DisplayObject& object) { return object.label() == "assets/store1/tabOthers.png"; });
        float lineY = 0;
        find([&](DisplayObject& object) {
            if (object.label() != row || !dynamic_cast<Text*>(&object))
                return false;
            lineY = object.y - 45;
            return true;
        });
        scrollAndTap([&](DisplayObject& object) {
            return object.label() == "assets/buttons/buyBtn.png" && std::abs(object.y - lineY) < 1;
        });
        tap(onPopup(620, 555));
        tap(onPopup(770, 80));
        while (game().engine().alerts().top())
            headless().answerAlert(1);
    }

    void cycle()
    {
        if (count("CORN SEEDS") < 4)
            buyCornSeeds(8);
        sowCorn();
        advance(61000);
        harvest();
    }

    void buyCornSeeds(int quantity)
    {
        tap({80, 480});
        for (int more = 1; more < quantity; ++more)
            tap(onPopup(435 + 210, 160 + 230));
        tap(onPopup(435 + 260, 160 + 230));
        tap(onPopup(620, 555));
        tap(onPopup(770, 80));
    }
};

/// Stands in for the first battle, which the second level's win leads to.
class FirstBattle : public Scene {
public:
    using Scene::Scene;
};

TEST_F(FarmPlay, FromANewGameToTheFirstWin)
{
    enter();
    int cycles = 0;
    while (db().points().read()->points < 4900 && cycles++ < 60) {
        if (count("CORN SEEDS") < 4)
            buyCornSeeds(8);
        sowCorn();
        advance(61000);
        harvest();
    }
    EXPECT_GE(count("CORN"), 40);
    EXPECT_EQ(db().settings().farmLevel(), 1);
    buyPotteryPlant();
    ASSERT_EQ(count(potteryPlantRow), 1);
    // The guide's pottery help has opened; its close button is the guide's usual one.
    tap(onPopup(770, 80));
    while (db().settings().farmLevel() == 1 && cycles++ < 120) {
        if (count("CORN SEEDS") < 4)
            buyCornSeeds(8);
        sowCorn();
        advance(61000);
        harvest();
    }
    EXPECT_EQ(db().settings().farmLevel(), 2) << "the first level's win screen";
    EXPECT_EQ(db().points().read()->target, 20000);
}

} // namespace
} // namespace velmora::farm::test

namespace velmora::farm::test {
namespace {

TEST_F(FarmPlay, TheSecondLevelIsWonWithTheFivePlants)
{
    headless().scenes().add("scripts.level3.gameplaylevel3", [](const SceneContext& context) {
        return std::make_unique<FirstBattle>(context);
    });
    db().settings().setFarmLevel(2);
    // What the first level has left: its points carry over.
    db().points().save({15000, 20000});
    enter();
    const std::array<std::pair<std::string_view, int>, 5> plants{{{"ARROWPLANT", 2000},
                                                                  {"SERPENTARROWPLANT", 3000},
                                                                  {"WATERARROWPLANT", 3000},
                                                                  {"FIREARROWPLANT", 3000},
                                                                  {"CARTPLANT", 5000}}};
    int cycles = 0;
    while (game().stagero().getCurrScene() == FarmScene::sceneName && cycles++ < 400) {
        for (const auto& [plant, price] : plants)
            if (count(plant) == 0 && db().points().read()->points >= price + 200) {
                buyOther(plant);
                break;
            }
        cycle();
        // The win screen's tap leads on to the first battle.
        if (shown("assets/shabari/level2-winning-text.png") > 0) {
            tap({480, 270});
            advance(1000);
        }
    }
    for (const auto& [plant, price] : plants)
        EXPECT_EQ(count(plant), 1) << plant;
    EXPECT_EQ(game().stagero().getCurrScene(), "scripts.level3.gameplaylevel3");
    EXPECT_TRUE(db().levels().canPlay(3));
}

} // namespace
} // namespace velmora::farm::test
