#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "farm/farm_player.hpp"
#include "farm/farm_scene.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace velmora::playthrough {
namespace {

using farm::test::FarmPlayer;
using velmora::testing::PlayedGame;

std::string battleScene(int level)
{
    return "scripts.level" + std::to_string(level) + ".gameplaylevel" + std::to_string(level);
}

const char* menuCaption(int level)
{
    static constexpr std::array captions{"War with Bali", "The Ocean War", "First War in Lanka",
                                         "Battle with Meghnath"};
    return captions.at(level - 3);
}

/// A player in the battles: buys towers in the shop for the free land nearest the enemies' road, by taps,
/// and taps the start helps, the story pages and the result overlays on.
class BattlePlayer {
public:
    explicit BattlePlayer(PlayedGame& game) : game_(game) {}

    enum class Shown { Playing, Won, Elsewhere };

    /// One move: an answer, a tap on a help or a page, a tower bought, or a wait while the enemies come.
    Shown step(int level)
    {
        const std::string scene = game_.scene();
        if (scene != battleScene(level)) {
            if (scene.ends_with(".storyboard"))
                game_.tap({480, 270});
            game_.wait(1500);
            return Shown::Elsewhere;
        }
        if (scene != entered_) {
            entered_ = scene;
            road_.clear();
            used_.clear();
            placed_ = 0;
            ramPlaced_ = false;
        }
        if (game_.alert()) {
            game_.answerAlert(1);
            return Shown::Playing;
        }
        if (!game_
                 .shown([](const DisplayObject& object) {
                     return object.label().ends_with("-winning-message.png");
                 })
                 .empty())
            return Shown::Won;
        if (game_.tapOn("assets/level3/retryBtn.png")) {
            ++retries_;
            used_.clear();
            placed_ = 0;
            ramPlaced_ = false;
            game_.wait(3000);
            return Shown::Playing;
        }
        if (game_.tapOn("assets/store1/close-button.png")) {
            game_.wait(500);
            return Shown::Playing;
        }
        if (!game_
                 .shown([](const DisplayObject& object) {
                     return object.label().starts_with("assets/shabari/");
                 })
                 .empty()) {
            game_.tap({480, 270});
            game_.wait(500);
            return Shown::Playing;
        }
        noteTheRoad();
        if (points() >= wanted() && placeTower())
            return Shown::Playing;
        game_.wait(2000);
        return Shown::Playing;
    }

    /// Plays the battle until its win overlay shows.
    bool playToWin(int level, int moves)
    {
        for (int move = 0; move < moves; ++move)
            if (step(level) == Shown::Won)
                return true;
        return false;
    }

    /// The game was opened again: the battle starts afresh.
    void forget()
    {
        entered_.clear();
        placed_ = 0;
        ramPlaced_ = false;
    }

    int retries() const { return retries_; }
    int towers() const { return towers_; }

private:
    int points()
    {
        // The points box: "Points : " and the value beside it.
        int value = -1;
        game_.shown([&](const DisplayObject& object) {
            const Point at = object.screenBounds().centre();
            const std::string text = object.label();
            if (dynamic_cast<const Text*>(&object) && at.x > 820 && at.y < 90 && !text.empty() &&
                std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
                value = std::stoi(text);
            return false;
        });
        return value;
    }

    /// A few cheap towers hold the first waves; then the points are saved for Ram, the dearest, without whom
    /// no boss dies; after him, the stronger towers.
    bool savingForRam() const { return placed_ >= cheapTowers && !ramPlaced_; }
    int wanted() const
    {
        if (placed_ < cheapTowers)
            return cheapest_;
        return savingForRam() ? ramsPrice : std::min(strong, dearestInShop_);
    }

    /// Where the enemies walk, as they are seen.
    void noteTheRoad()
    {
        game_.shown([this](const DisplayObject& object) {
            const std::string name = object.label();
            if (name.find("/enemies/") != std::string::npos || name.starts_with("assets/level3/soldier") ||
                name == "assets/level3/BALI.png") {
                const Point at = object.screenBounds().centre();
                road_.insert({static_cast<int>(at.x / 40) * 40 + 20, static_cast<int>(at.y / 40) * 40 + 20});
            }
            return false;
        });
    }

    /// The free land that takes towers, nearest the road first.
    std::optional<Point> freeLand()
    {
        // The heroes reach half as far as the arrows.
        const float reach = savingForRam() ? 130.0f : 200.0f;
        std::vector<Point> road;
        for (const DisplayObject* tile : game_.shown([](const DisplayObject& object) {
                 return object.label().ends_with("pathTile.png") ||
                        object.label().ends_with("maptiles/path.png");
             }))
            road.push_back(tile->screenBounds().centre());
        for (const auto& [x, y] : road_)
            road.push_back({static_cast<float>(x), static_cast<float>(y)});
        std::optional<Point> best;
        float bestScore = -1;
        for (const DisplayObject* land :
             game_.shown([](const DisplayObject& object) { return dynamic_cast<const Polygon*>(&object); })) {
            const Point at = land->screenBounds().centre();
            // Clear of the buttons and the heads-up display.
            if (at.x < 40 || at.x > 920 || at.y < 100 || at.y > 470 || (at.x < 140 && at.y < 130) ||
                (at.x > 820 && at.y > 400))
                continue;
            // A tower stands in the land's tile beside its block and its diamond; a broken one is gone.
            const Group* tile = land->parent();
            if (tile && tile->numChildren() > 2)
                continue;
            if (used_.contains({static_cast<int>(at.x), static_cast<int>(at.y)}))
                continue;
            float score = 0;
            for (const Point onRoad : road)
                score += std::hypot(onRoad.x - at.x, onRoad.y - at.y) < reach ? 1.0f : 0.0f;
            if (road.empty())
                score = 1000 - std::hypot(at.x - 480, at.y - 300);
            if (score > bestScore) {
                bestScore = score;
                best = at;
            }
        }
        return best;
    }

    bool placeTower()
    {
        const auto land = freeLand();
        if (!land)
            return false;
        used_.insert({static_cast<int>(land->x), static_cast<int>(land->y)});
        game_.tap(*land);
        game_.wait(300);
        if (!game_.showing("assets/level3/sidebar.png"))
            return false;
        // The shop's lines: each price, and the words under it that name the tower.
        std::map<float, std::pair<int, std::string>> lines;
        game_.shown([&](const DisplayObject& object) {
            const std::string text = object.label();
            if (dynamic_cast<const Text*>(&object) && text.starts_with("Points : ") && text.size() > 9)
                lines[object.y - 40].first = std::stoi(text.substr(9));
            else if (dynamic_cast<const Text*>(&object) && text.find(":\n") != std::string::npos)
                lines[object.y - 50].second = text;
            return false;
        });
        // The dearest tower the points pay for: an arrow plant while a few cheap ones hold the first waves,
        // then Ram, then what is strong.
        const int have = points();
        int dearest = -1;
        float lineY = 0;
        int cheapest = 1 << 30;
        dearestInShop_ = 0;
        for (const auto& [y, line] : lines) {
            const auto& [price, words] = line;
            cheapest = std::min(cheapest, price);
            dearestInShop_ = std::max(dearestInShop_, price);
            const bool fits = placed_ < cheapTowers ? words.find("Arrow Plant:") != std::string::npos
                                                    : !savingForRam() || price == ramsPrice;
            if (price <= have && price > dearest && fits) {
                dearest = price;
                lineY = y;
            }
        }
        cheapest_ = cheapest;
        const bool bought = dearest >= wanted() && game_.scrollAndTap([lineY](const DisplayObject& object) {
            // The button's picture lies in the button, which stands on the line.
            const Group* button = object.parent();
            return object.label() == "assets/level3/buyBtn.png" && button &&
                   std::abs(button->y + object.y - lineY) < 1;
        });
        game_.wait(300);
        used_.erase({static_cast<int>(land->x), static_cast<int>(land->y)});
        if (bought) {
            ramPlaced_ = ramPlaced_ || dearest == ramsPrice;
            ++towers_;
            ++placed_;
        } else
            used_.erase({static_cast<int>(land->x), static_cast<int>(land->y)});
        if (game_.showing("assets/level3/sidebar.png")) {
            game_.tap({600, 520}); // the field beside the shop closes it
            game_.wait(300);
        }
        return bought;
    }

    PlayedGame& game_;
    std::string entered_;
    std::set<std::pair<int, int>> used_;
    std::set<std::pair<int, int>> road_;
    static constexpr int cheapTowers = 6;
    static constexpr int ramsPrice = 600;
    static constexpr int strong = 300;
    bool ramPlaced_ = false;
    int cheapest_ = 0;
    int dearestInShop_ = 0;
    int retries_ = 0;
    int towers_ = 0;
    int placed_ = 0; // in this entry of the battle
};

/// The whole game from the first start of a new game to the menu after the last battle, by taps and drags
/// alone, closed and opened again on the way, with every picture and sound there.
// Disabled until the battle player wins the second battle: it wins the first, with six arrow plants and then
// Ram for its boss, but in the sea battle its towers fall to the enemies' fire and fifteen get through.
TEST(WholeGame, DISABLED_FromTheFirstStartToTheLastWin)
{
    const auto started = std::chrono::steady_clock::now();
    PlayedGame game;
    FarmPlayer farm(game);
    BattlePlayer battles(game);
    const auto openAt = [&](const char* caption, const std::string& scene) {
        ASSERT_TRUE(game.throughToTheMenu()) << game.scene();
        ASSERT_TRUE(game.choose(caption)) << caption;
        ASSERT_TRUE(game.waitForScene(scene, 20000)) << caption << ": " << game.scene();
    };

    ASSERT_TRUE(game.throughToTheMenu()) << game.scene();
    game.reopen(); // after the story: the menu comes straight after the splash
    openAt("Farming Campaign 1", std::string{farm::FarmScene::sceneName});
    for (int move = 0; move < 40; ++move)
        farm.step();
    game.reopen(); // in the middle of the first level
    openAt("Farming Campaign 1", std::string{farm::FarmScene::sceneName});
    ASSERT_TRUE(farm.playToWinScreen(1, 400)) << farm.moves() << " moves";
    game.reopen(); // the win has moved the farm on to its second level
    openAt("Farming Campaign 2", std::string{farm::FarmScene::sceneName});
    ASSERT_TRUE(farm.playIntoSecondLevel(100));
    ASSERT_TRUE(farm.playToWinScreen(2, 1500)) << farm.moves() << " moves";
    farm.leaveSecondWinScreen();

    for (int level = 3; level <= 6; ++level) {
        ASSERT_TRUE(game.waitForScene(battleScene(level), 60000)) << level << ": " << game.scene();
        if (level == 4) {
            for (int move = 0; move < 30; ++move)
                battles.step(level);
            game.reopen(); // in the middle of a battle, which starts again from the menu
            battles.forget();
            openAt(menuCaption(level), battleScene(level));
        }
        ASSERT_TRUE(battles.playToWin(level, 3000)) << "level " << level;
        if (level == 5) {
            game.reopen(); // before the last battle, which the win has opened
            battles.forget();
            openAt(menuCaption(6), battleScene(6));
            continue;
        }
        game.tap({480, 270});
        game.wait(2000);
    }
    EXPECT_TRUE(game.waitForScene("scripts.menu", 20000)) << game.scene();
    EXPECT_EQ(game.opened(), 6);
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("the whole game: %d farm moves, %d towers, %d retries, %.1f s\n", farm.moves(),
                battles.towers(), battles.retries(), seconds);
}

} // namespace
} // namespace velmora::playthrough
