// The real game killed with SIGKILL at random moments of its first run, of the settings switches, of
// farm play and of a battle. It must always start again, and the saved game must hold each action whole or
// not at all.
#include "drive_process.hpp"
#include "every_scene.hpp"
#include "save/saved_game.hpp"
#include "saved_game_dump.hpp"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <chrono>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <thread>

namespace velmora::robustness {
namespace {

/// The tables of a saved game and their rows: what a file holds after a given seeding step.
using TableRows = std::map<std::string, long long>;

TableRows tableRows(SQLite::Database& database)
{
    TableRows rows;
    std::vector<std::string> names;
    SQLite::Statement query{database, "SELECT name FROM sqlite_master WHERE type = 'table'"};
    while (query.executeStep())
        names.push_back(query.getColumn(0).getString());
    for (const auto& name : names)
        rows[name] = database.execAndGet("SELECT count(*) FROM \"" + name + "\"").getInt64();
    return rows;
}

/// What the file holds after each seeding step, made once on a good disk with nothing in the way.
const std::vector<TableRows>& rowsAfterEachStep(const std::filesystem::path& folder)
{
    static const std::vector<TableRows> steps = [&] {
        std::vector<TableRows> rows{TableRows{}};
        auto opened = save::SavedGame::open(folder);
        for (int step = 1; step <= save::SavedGame::seedingSteps(); ++step) {
            opened.game->seedStep(step);
            SQLite::Database database{(folder / "velmora.db").string(), SQLite::OPEN_READONLY};
            rows.push_back(tableRows(database));
        }
        return rows;
    }();
    return steps;
}

/// What a documents folder must hold after any kill: a sound file, every one-value file whole, and
/// the seeding at a step it records, with every table it made whole.
std::vector<std::string> damageAfterKill(const std::filesystem::path& documents,
                                         const std::vector<TableRows>& steps)
{
    std::vector<std::string> faults;
    for (const auto* name : {"sound.txt", "music.txt", "level.txt", "vibration.txt",
                             "canShowAdsInGameplay.txt", "tutorial.txt"}) {
        const auto text = fileBytes(documents / name);
        if (text != "(none)" && text != "empty" && text != "0" && text != "1" && text != "2")
            faults.push_back(fmt::format("{} holds '{}'", name, text));
    }
    if (!std::filesystem::exists(documents / "velmora.db"))
        return faults;
    SQLite::Database database{(documents / "velmora.db").string(), SQLite::OPEN_READWRITE};
    const auto check = database.execAndGet("PRAGMA integrity_check").getString();
    if (check != "ok")
        faults.push_back("the file fails its check: " + check);
    const auto rows = tableRows(database);
    const int step = database.execAndGet("PRAGMA user_version").getInt();
    const bool seeded = rows.contains("LEVELMAP6") && rows.at("LEVELMAP6") > 0;
    const auto& expected = steps.at(seeded ? steps.size() - 1 : static_cast<std::size_t>(step));
    for (const auto& [table, count] : rows) {
        // Play adds the animals bought; every other table keeps the rows the seeding made.
        if (seeded && table == "ANIMALFARM")
            continue;
        const auto want = expected.find(table);
        if (want == expected.end())
            faults.push_back(fmt::format("{} is there after step {}", table, step));
        else if (want->second != count)
            faults.push_back(
                fmt::format("{} has {} rows after step {}, not {}", table, count, step, want->second));
    }
    for (const auto& [table, count] : expected)
        if (!rows.contains(table))
            faults.push_back(fmt::format("{} is missing after step {}", table, step));
    for (const auto* table :
         {"STORE1CROPS", "STORE1FRUITS", "STORE1ANIMALS", "STORE1VEGGIES", "STORE1OTHERS", "POINTS1"})
        if (rows.contains(table) &&
            database.execAndGet(
                        fmt::format("SELECT count(*) FROM {} WHERE CAST(COUNT AS INTEGER) < 0", table))
                    .getInt() > 0)
            faults.push_back(fmt::format("{} holds a count below 0", table));
    return faults;
}

/// One kind of moment to be killed in: the commands that lead to it and how many answers may come first.
struct KillMoment {
    std::string_view name;
    bool seeded;
    int shortKills;
    int longKills;
    std::function<std::vector<std::string>(std::mt19937&)> script;
    int fewestAnswers;
    int mostAnswers;
    /// Tables that each action of the moment writes whole: after a kill each is as the seeded game had
    /// it or as the uninterrupted commands left it, and after the last start exactly as they left it.
    std::vector<std::string> wholeTables = {};
};

/// The tables a folder holds unlike both of the two it may match.
std::vector<std::string> tablesApart(const std::filesystem::path& documents,
                                     const std::vector<std::string>& tables,
                                     const std::filesystem::path& before, const std::filesystem::path& after)
{
    std::vector<std::string> faults;
    for (const auto& table : tables) {
        const SavedGameDump dump{.ignoreChance = true, .onlyTable = table};
        const std::string got = dump.of(documents);
        if (got != dump.of(before) && got != dump.of(after))
            faults.push_back(fmt::format("{} is neither as before nor as after: {}", table,
                                         firstDifference(got, dump.of(after))));
    }
    return faults;
}

std::vector<std::string> firstRun(std::mt19937&)
{
    // The first run makes the saved game one step a tick, in about 3.7 seconds, then tells the story.
    return std::vector<std::string>(300, "wait 17");
}

std::vector<std::string> switches(std::mt19937&)
{
    std::vector<std::string> script{"wait 2500"};
    for (int flip = 0; flip < 60; ++flip)
        for (const auto* command : {"tap 80 70", "wait 20", "tap 190 70", "wait 20"})
            script.emplace_back(command);
    return script;
}

std::vector<std::string> farmPlay(std::mt19937& chance)
{
    std::vector<std::string> script{"wait 2500", "scene scripts.gameplaylevel1", "wait 3000"};
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>{low, high}(chance); };
    for (int event = 0; event < 300; ++event) {
        const int x = between(0, 960), y = between(0, 540);
        switch (between(0, 5)) {
        case 0:
        case 1:
        case 2:
            script.push_back(fmt::format("tap {} {}", x, y));
            break;
        case 3:
            script.push_back(fmt::format("down {} {}", x, y));
            script.push_back(fmt::format("move {} {}", x + between(-100, 100), y + between(-100, 100)));
            script.push_back(fmt::format("up {} {}", x + between(-100, 100), y + between(-100, 100)));
            break;
        case 4:
            script.push_back("answer 1");
            break;
        default:
            script.push_back(fmt::format("wait {}", between(10, 3000)));
        }
    }
    return script;
}

/// Free blocks of the first battle beside its road, where the screen shows them, right of the shop's
/// sidebar; and the shop's first three buy buttons.
constexpr std::pair<int, int> battleTiles[] = {
    {436, 64},  {497, 95},  {559, 126}, {620, 156}, {681, 187}, {313, 126}, {374, 156}, {436, 187},
    {497, 218}, {559, 249}, {681, 310}, {436, 249}, {497, 279}, {374, 279}, {497, 341}, {559, 371},
    {620, 402}, {681, 433}, {313, 310}, {374, 341}, {374, 402}, {313, 433}};
constexpr std::pair<int, int> buyButtons[] = {{238, 100}, {238, 290}, {238, 480}};

std::vector<std::string> battlePlay(std::mt19937& chance)
{
    // Into the first battle (its layout is written as it opens), past its start help, then towers
    // bought on the blocks by the road between long waits, until the battle ends and its result shows.
    std::vector<std::string> script{"wait 2500", "scene scripts.level3.gameplaylevel3",
                                    "wait 1500", "tap 480 270",
                                    "wait 100",  "tap 716 114",
                                    "wait 500"};
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>{low, high}(chance); };
    // The long form's battle ends in its random play; the short form's in the wait after it.
    for (int event = 0; event < scaled(40, 120); ++event) {
        const auto& [x, y] = battleTiles[static_cast<std::size_t>(between(0, std::size(battleTiles) - 1))];
        script.push_back(fmt::format("tap {} {}", x, y));
        script.emplace_back("wait 100");
        const auto& [buyX, buyY] =
            buyButtons[static_cast<std::size_t>(between(0, std::size(buyButtons) - 1))];
        script.push_back(fmt::format("tap {} {}", buyX, buyY));
        script.push_back(fmt::format("wait {}", between(100, 8000)));
        if (between(0, 9) == 0)
            script.emplace_back("answer 1");
    }
    // Lost by now; Retry enters the battle again, which writes its layout anew.
    for (const auto* command : {"wait 600000", "tap 480 500", "wait 3000"})
        script.emplace_back(command);
    return script;
}

const KillMoment killMoments[] = {
    {"the first run", false, 12, 600, firstRun, 0, 240},
    {"the settings switches", true, 4, 150, switches, 1, 240},
    {"farm play", true, 4, 250, farmPlay, 3, 400},
    {"battle play", true, 4, 200, battlePlay, 2, 510, {"LEVELMAP3", "LEVELS", "HELPTUT"}},
};

class Kill : public ::testing::Test {
protected:
    /// A seeded folder that has been through one whole start, made with the real game.
    const std::filesystem::path& seededFolder()
    {
        if (seeded_.empty()) {
            seeded_ = scratch_.fresh("seeded");
            playToTheEnd(seeded_, firstRun(chance_));
        }
        return seeded_;
    }

    /// Runs the script without a kill; the game must answer every command and end cleanly.
    void playToTheEnd(const std::filesystem::path& documents, const std::vector<std::string>& script)
    {
        DriveProcess game{documents, scratch_.path() / "console.txt"};
        for (const auto& command : script) {
            ASSERT_TRUE(game.send(command));
            ASSERT_TRUE(game.answer()) << "no answer to " << command << ": " << console();
        }
        ASSERT_EQ(game.finish(), 0) << console();
    }

    std::string console() { return fileBytes(scratch_.path() / "console.txt"); }

    ScratchFolder scratch_;
    std::filesystem::path seeded_;
    std::mt19937 chance_{11};
};

TEST_F(Kill, EveryActionIsWholeOrMissingAfterAKill)
{
    const auto& steps = rowsAfterEachStep(scratch_.fresh("steps"));
    const SavedGameDump timesAside{.ignoreChance = true};
    const SavedGameDump exact{};

    for (const KillMoment& moment : killMoments) {
        SCOPED_TRACE(moment.name);
        const auto started = std::chrono::steady_clock::now();
        const int kills = scaled(moment.shortKills, moment.longKills);
        // What the same commands leave when nothing kills the game.
        const auto reference = scratch_.fresh("reference");
        if (moment.seeded)
            copyFolder(seededFolder(), reference);
        const auto script = moment.script(chance_);
        playToTheEnd(reference, script);
        const std::string wanted = timesAside.of(reference);
        const std::string wantedExactly = exact.of(reference);

        int done = 0, folders = 0, unlike = 0;
        while (done < kills) {
            const auto documents = scratch_.fresh("killed");
            if (moment.seeded)
                copyFolder(seededFolder(), documents);
            ++folders;
            // A few kills on one folder, so that a start after a kill is killed again.
            const int inARow = std::uniform_int_distribution<int>{1, 4}(chance_);
            for (int kill = 0; kill < inARow && done < kills; ++kill, ++done) {
                SCOPED_TRACE(fmt::format("kill {}", done + 1));
                DriveProcess game{documents, scratch_.path() / "console.txt"};
                for (const auto& command : script)
                    game.send(command);
                const int answers = std::min(
                    std::uniform_int_distribution<int>{moment.fewestAnswers, moment.mostAnswers}(chance_),
                    static_cast<int>(script.size()));
                for (int answer = 0; answer < answers; ++answer)
                    ASSERT_TRUE(game.answer()) << "the game did not start again or stopped: " << console();
                std::this_thread::sleep_for(
                    std::chrono::microseconds(std::uniform_int_distribution<int>{0, 3000}(chance_)));
                game.kill();
                game.finish();
                auto faults = damageAfterKill(documents, steps);
                for (auto& fault : tablesApart(documents, moment.wholeTables, seededFolder(), reference))
                    faults.push_back(std::move(fault));
                ASSERT_TRUE(faults.empty()) << faults.front();
            }
            // After the last kill the game starts once more and runs its commands to the end.
            playToTheEnd(documents, script);
            if (::testing::Test::HasFatalFailure())
                return;
            if (!moment.seeded) {
                EXPECT_EQ(timesAside.of(documents), wanted)
                    << "the first run ended unlike an uninterrupted one";
                unlike += exact.of(documents) != wantedExactly;
            } else {
                const auto faults = damageAfterKill(documents, steps);
                EXPECT_TRUE(faults.empty()) << faults.front();
                for (const auto& table : moment.wholeTables) {
                    const SavedGameDump dump{.ignoreChance = true, .onlyTable = table};
                    EXPECT_EQ(firstDifference(dump.of(documents), dump.of(reference)), "")
                        << table << " ended unlike an uninterrupted play's";
                }
            }
        }
        const auto took =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
        std::printf("%s: %d kills over %d saved games in %lld s", std::string{moment.name}.c_str(), done,
                    folders, static_cast<long long>(took.count()));
        if (!moment.seeded)
            std::printf(", %d of them with other tree pictures or times", unlike);
        std::printf("\n");
    }
}

} // namespace
} // namespace velmora::robustness
