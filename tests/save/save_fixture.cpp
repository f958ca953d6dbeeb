/*
 * Gives each test a fresh folder, a game with a fixed clock and predictable picks, and SQLite
 * connections apart from the game's own. The query helpers open a new connection for each call, so
 * they see what has been committed to the file and not what a game object holds in memory.
 */
#include "save_fixture.hpp"

#include "save/schema.hpp"
#include "support/fresh_folder.hpp"

#include <SQLiteCpp/Statement.h>
#include <fstream>
#include <iterator>

namespace velmora::save::test {

SaveTest::SaveTest() : folder_(testing::freshFolder("velmora-save")) {}

SaveTest::~SaveTest()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

SaveOptions SaveTest::fixedOptions()
{
    // Copies of pick share this counter, and each call of fixedOptions starts a new one at 0. Both
    // ends of the range count: pick(1, 3) gives 1, 2, 3 and then 1 again.
    auto turn = std::make_shared<int>(0);
    return {.now = [] { return seedTime; },
            .pick = [turn](int low, int high) { return low + (*turn)++ % (high - low + 1); }};
}

std::unique_ptr<SavedGame> SaveTest::open()
{
    auto opened = SavedGame::open(folder_, fixedOptions());
    EXPECT_TRUE(opened.game) << opened.error;
    return std::move(opened.game);
}

std::unique_ptr<SavedGame> SaveTest::openSeeded()
{
    auto game = open();
    seedSteps(*game, 1, SavedGame::seedingSteps());
    return game;
}

void SaveTest::seedSteps(SavedGame& game, int first, int last)
{
    for (int step = first; step <= last; ++step)
        ASSERT_TRUE(game.seedStep(step)) << "step " << step;
}

SQLite::Database SaveTest::raw() const
{
    // Without OPEN_CREATE a missing file throws instead of being made anew.
    return SQLite::Database{dbFile(), SQLite::OPEN_READWRITE};
}

std::string SaveTest::cell(const std::string& sql) const
{
    auto database = raw();
    return database.execAndGet(sql).getString();
}

long long SaveTest::number(const std::string& sql) const
{
    auto database = raw();
    return database.execAndGet(sql).getInt64();
}

std::string SaveTest::dump() const
{
    auto database = raw();
    std::string text;
    for (const auto& table : Schema::tables()) {
        text += std::string{table.name} + "\n";
        SQLite::Statement rows{database, "SELECT * FROM \"" + std::string{table.name} + "\" ORDER BY rowid"};
        while (rows.executeStep()) {
            // The storage type goes before the text, so the integer 5 ("1:5|") and the text '5'
            // ("3:5|") do not look alike.
            for (int column = 0; column < rows.getColumnCount(); ++column)
                text += std::to_string(rows.getColumn(column).getType()) + ":" +
                        rows.getColumn(column).getString() + "|";
            text += "\n";
        }
    }
    return text;
}

std::string SaveTest::fileBytes(const std::filesystem::path& path) const
{
    std::ifstream in{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

} // namespace velmora::save::test
