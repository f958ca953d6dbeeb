// Random taps, drags, double clicks, back keys, suspends, resumes, waits and answers over every scene,
// meant to run under the sanitizers: no crash, no leak, no negative count, and no screen that cannot
// be left.
#include "engine/text.hpp"
#include "every_scene.hpp"
#include "shell/shell_scenes.hpp"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <random>
#include <regex>

namespace velmora::robustness {
namespace {

constexpr double frame = 1000.0 / 60;

/// A player who presses anything anywhere, with a seeded chance so that a failure can be played again.
class RandomPlayer {
public:
    RandomPlayer(testing::HeadlessGame& game, std::uint32_t seed) : game_(game), chance_(seed) {}

    /// One event of the player or the system, and the frames that follow it.
    void act()
    {
        const int kind = between(0, 99);
        if (kind < 30)
            game_.tap(anywhere());
        else if (kind < 40)
            drag();
        else if (kind < 45)
            doubleClick();
        else if (kind < 53)
            backKey();
        else if (kind < 56)
            game_.suspend();
        else if (kind < 60)
            game_.resume();
        else if (kind < 70)
            answerAlert();
        else if (kind < 98)
            wait(between(0, 1) ? between(0, 300) : between(300, 5000));
        else
            longWait(between(20'000, 120'000));
    }

    void backKey()
    {
        game_.back();
        wait(frame);
    }
    void answerAlert()
    {
        const auto alert = game_.engine().alerts().top();
        if (alert && !alert->buttons.empty())
            game_.answerAlert(between(1, static_cast<int>(alert->buttons.size())));
        wait(frame);
    }
    void wait(double ms)
    {
        // The farm grows by the wall clock, which goes on whether or not the game is suspended.
        game_.passWallTime(static_cast<std::int64_t>(ms / 1000));
        game_.advance(Millis(ms));
    }

    /// A long time on a slow machine, in frames of a quarter second each.
    void longWait(double ms)
    {
        game_.passWallTime(static_cast<std::int64_t>(ms / 1000));
        game_.advance(Millis(ms), Millis(250));
    }

private:
    int between(int low, int high) { return std::uniform_int_distribution<int>{low, high}(chance_); }
    Point anywhere()
    {
        return {static_cast<float>(between(-20, 980)), static_cast<float>(between(-20, 560))};
    }
    void drag()
    {
        Point at = anywhere();
        game_.press(at);
        for (int move = between(1, 12); move > 0; --move) {
            at = {at.x + static_cast<float>(between(-80, 80)), at.y + static_cast<float>(between(-80, 80))};
            game_.advance(Millis(frame));
            game_.move(at);
        }
        game_.advance(Millis(frame));
        game_.release(at);
        game_.advance(Millis(frame));
    }
    void doubleClick()
    {
        const Point at = anywhere();
        game_.tap(at);
        game_.tap(at);
    }

    testing::HeadlessGame& game_;
    std::mt19937 chance_;
};

/// Every count the saved game keeps, with the place it was read from, when it is below 0.
std::vector<std::string> negativeCounts(const std::filesystem::path& documents)
{
    struct Column {
        const char* table;
        const char* column;
    };
    constexpr Column counts[] = {
        {"STORE1CROPS", "COUNT"},   {"STORE1FRUITS", "COUNT"}, {"STORE1ANIMALS", "COUNT"},
        {"STORE1VEGGIES", "COUNT"}, {"STORE1OTHERS", "COUNT"}, {"POINTS1", "COUNT"},
        {"POINTS1", "MAXCOUNT"},    {"PLANTS", "COUNT"},       {"ANIMALFARM", "COUNT"},
    };
    std::vector<std::string> found;
    SQLite::Database database{(documents / "velmora.db").string(), SQLite::OPEN_READONLY};
    for (const auto& [table, column] : counts) {
        SQLite::Statement query{
            database,
            fmt::format("SELECT rowid, {} FROM {} WHERE CAST({} AS INTEGER) < 0", column, table, column)};
        while (query.executeStep())
            found.push_back(fmt::format("{}.{} of row {} is {}", table, column, query.getColumn(0).getInt(),
                                        query.getColumn(1).getString()));
    }
    return found;
}

/// A number below 0 on the screen, as a count, a price or a meter would show one.
std::vector<std::string> negativeTexts(testing::HeadlessGame& game)
{
    static const std::regex negative{R"((^|[^\w])-\d)"};
    std::vector<std::string> found;
    game.engine().display().forEachShown([&](const DisplayObject& object) {
        if (const auto* text = dynamic_cast<const Text*>(&object))
            if (std::regex_search(text->text(), negative))
                found.push_back(text->text());
    });
    return found;
}

/// Changes scene as the drive tool's jump does. The loading screen is only ever opened on the way to a
/// level, so it is given the menu to lead to.
void jump(testing::HeadlessGame& game, const std::string& scene)
{
    if (scene == "loadingscreen")
        game.game().utility().setScreen("scripts.menu");
    game.stagero().changeSceneWhenIdle({scene});
}

class RandomInput : public ::testing::Test {
protected:
    /// A seeded game that has been through its first start, copied for each game here.
    std::filesystem::path seededCopy(const std::string& name)
    {
        if (seeded_.empty()) {
            seeded_ = scratch_.fresh("seeded");
            auto game = startGame(seeded_, true, 1, "loadingscreen");
            game->game().db().settings().applyDefaults();
        }
        const auto folder = scratch_.path() / name;
        copyFolder(seeded_, folder);
        return folder;
    }

    ScratchFolder scratch_;
    std::filesystem::path seeded_;
};

TEST_F(RandomInput, NoEventBreaksTheGameOrItsCounts)
{
    const int events = howMany(20'000, 1'000'000);
    const std::uint32_t seed = seedOr(20);
    const auto documents = seededCopy("play");
    std::mt19937 chance{seed};
    auto game = startGame(documents, false, seed);
    std::optional<RandomPlayer> player{std::in_place, *game, seed};
    const auto names = game->scenes().names();
    std::map<std::string, int> visits;
    int restarts = 0;
    for (int event = 1; event <= events; ++event) {
        SCOPED_TRACE(fmt::format("event {} of seed {}", event, seed));
        player->act();
        const int draw = static_cast<int>(chance() % 1000);
        if (draw < 3) {
            // A jump as the drive tool makes one, to reach the scenes that no button opens.
            jump(*game, names[chance() % names.size()]);
        } else if (draw < 4 || game->exited()) {
            // The player closes the game, or it ended itself, and starts it again.
            game.reset();
            game = startGame(documents, false, seed + static_cast<std::uint32_t>(event));
            player.emplace(*game, seed + static_cast<std::uint32_t>(event));
            ++restarts;
        }
        ++visits[game->stagero().getCurrScene()];
        if (event % 10'000 == 0)
            std::printf("%d events, now in %s\n", event, game->stagero().getCurrScene().c_str());
        if (event % 500 == 0) {
            const auto counts = negativeCounts(documents);
            ASSERT_TRUE(counts.empty()) << counts.front();
            const auto texts = negativeTexts(*game);
            ASSERT_TRUE(texts.empty()) << "shown: " << texts.front();
        }
    }
    std::printf("%d events, %d restarts; events per scene:\n", events, restarts);
    for (const auto& [scene, count] : visits)
        std::printf("  %-40s %d\n", scene.c_str(), count);
}

TEST_F(RandomInput, EveryScreenCanBeLeft)
{
    // Random presses, back keys and answers until the scene changes or the game ends itself.
    const int tries = scaled(3'000, 30'000);
    SceneTable played;
    shell::registerScenes(played);
    addPlayedScenes(played);
    std::vector<std::string> names;
    {
        auto probe = makeGame(seededCopy("names"), false);
        names = probe->scenes().names();
    }
    int keptAside = 0;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto game = startGame(seededCopy("leave"), false, 1, "scripts.menu");
        game->advance(Millis(1500));
        jump(*game, name);
        game->advance(Millis(2000));
        if (game->stagero().getCurrScene() != name) {
            std::printf("%-40s leads on by itself\n", name.c_str());
            continue;
        }
        RandomPlayer player{*game, 7};
        int event = 0;
        for (; event < tries && game->stagero().getCurrScene() == name && !game->exited(); ++event) {
            // The back key half the time, since that is how a player leaves most screens.
            if (event % 2 == 0)
                player.backKey();
            else
                player.act();
            player.answerAlert();
        }
        const bool left = game->stagero().getCurrScene() != name || game->exited();
        if (!played.contains(name)) {
            // The screens kept aside are reached by a jump alone, and none of them leads back.
            keptAside += !left;
            std::printf("%-40s %s (a screen no scene opens)\n", name.c_str(), left ? "left" : "no way out");
            continue;
        }
        EXPECT_TRUE(left) << "no way out found in " << tries << " events";
        std::printf("%-40s left after %d events\n", name.c_str(), event);
    }
    std::printf("%d of the screens kept aside have no way out\n", keptAside);
}

} // namespace
} // namespace velmora::robustness
