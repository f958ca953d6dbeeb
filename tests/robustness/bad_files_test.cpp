// Saved games with damaged bytes or nonsense values. The game either plays on them or stops with its
// message naming the file, and a file it refused is left byte for byte as it was.
#include "drive_process.hpp"
#include "every_scene.hpp"
#include "saved_game_dump.hpp"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace velmora::robustness {
namespace {

using Chance = std::mt19937;

// Both ends are included, so callers pass size - 1 for an index. A high end below the low one
// counts as the low one: an empty file asks for 0 to -1 and gets 0, where the bare distribution
// would have no valid range.
int between(Chance& chance, int low, int high)
{
    return std::uniform_int_distribution<int>{low, std::max(low, high)}(chance);
}

void overwrite(const std::filesystem::path& file, std::uintmax_t at, const std::string& bytes)
{
    // Opening for reading as well as writing keeps the rest of the file; writing alone would empty
    // it first. A write that reaches past the end makes the file longer.
    std::fstream out{file, std::ios::in | std::ios::out | std::ios::binary};
    out.seekp(static_cast<std::streamoff>(at));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string noise(Chance& chance, int size)
{
    // The noise may hold zero bytes, so it must be passed on with its size and not as a C string.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(between(chance, 0, 255));
    return bytes;
}

/// A value no good game ever wrote.
std::string nonsense(Chance& chance)
{
    // These are pieces of SQL, pasted into a statement as they stand. The inner quotes decide the
    // type: '0' is text, 0.5 a number, x'00ff' a blob and NULL no value.
    static const char* values[] = {"-1",
                                   "-2147483648",
                                   "9223372036854775807",
                                   "1e308",
                                   "''",
                                   "'nil'",
                                   "'abc'",
                                   "x'00ff'",
                                   "NULL",
                                   "'true'",
                                   "'-5'",
                                   "'1e9'",
                                   "'  12  '",
                                   "0.5",
                                   "'0'",
                                   "'99999999999'",
                                   "'Tree9'",
                                   "'FIELDS'",
                                   "'on'",
                                   "-0.0"};
    // One time in ten it is a long text instead, up to 20,000 letters.
    if (between(chance, 0, 9) == 0)
        return "'" + std::string(static_cast<std::size_t>(between(chance, 1, 20000)), 'z') + "'";
    return values[between(chance, 0, std::size(values) - 1)];
}

/// One way of spoiling a saved game.
struct Damage {
    std::string_view name;
    // May throw SQLite::Exception when the database can no longer be used; the test catches that.
    // All its randomness has to come from the Chance it is given, or a seed would not repeat the
    // run.
    std::function<void(const std::filesystem::path& documents, Chance&)> spoil;
};

// Reads the tables and columns from the database itself, so new ones are covered without a change
// here. It then writes one nonsense value into a random column.
void changeValues(const std::filesystem::path& documents, Chance& chance)
{
    SQLite::Database database{(documents / "velmora.db").string(), SQLite::OPEN_READWRITE};
    std::vector<std::string> tables;
    SQLite::Statement names{database, "SELECT name FROM sqlite_master WHERE type = 'table'"};
    while (names.executeStep())
        tables.push_back(names.getColumn(0).getString());
    const auto& table =
        tables[static_cast<std::size_t>(between(chance, 0, static_cast<int>(tables.size()) - 1))];
    SQLite::Statement shape{database, "SELECT name FROM pragma_table_info(?)"};
    shape.bind(1, table);
    std::vector<std::string> columns;
    while (shape.executeStep())
        columns.push_back(shape.getColumn(0).getString());
    const int rows = database.execAndGet("SELECT count(*) FROM \"" + table + "\"").getInt();
    const auto& column =
        columns[static_cast<std::size_t>(between(chance, 0, static_cast<int>(columns.size()) - 1))];
    // One time in four, and for an empty table, the whole column is changed. Otherwise it is a
    // single row picked by number; if rows were deleted before, that rowid may be free and the
    // update changes nothing.
    const std::string where = between(chance, 0, 3) == 0 || rows == 0
                                  ? ""
                                  : fmt::format(" WHERE rowid = {}", between(chance, 1, rows));
    database.exec(fmt::format("UPDATE \"{}\" SET \"{}\" = {}{}", table, column, nonsense(chance), where));
}

// These changes leave the file a sound database whose contents no longer fit the game: rows lost,
// doubled or contradictory, a table dropped, an odd version number.
void changeRows(const std::filesystem::path& documents, Chance& chance)
{
    SQLite::Database database{(documents / "velmora.db").string(), SQLite::OPEN_READWRITE};
    static const char* changes[] = {
        "DELETE FROM STORE1CROPS WHERE rowid % 2 = 0",
        "DELETE FROM LEVELS",
        "DELETE FROM POINTS1",
        "DELETE FROM HELPTUT WHERE rowid < 5",
        "INSERT INTO LEVELS SELECT * FROM LEVELS",
        "INSERT INTO POINTS1 SELECT * FROM POINTS1",
        "DELETE FROM PLANTS",
        "INSERT INTO ANIMALFARM VALUES (NULL, 'COW', '-3', 'true', 'x', '999999')",
        "INSERT INTO ANIMALFARM VALUES (NULL, 'DRAGON', '1', 'nil', '0', '500')",
        "DELETE FROM FIELDS",
        "UPDATE LEVELMAP1 SET BLOCKNO = '1'",
        "UPDATE LEVELMAP1 SET BLOCKTYPE = 'FARM', BLOCKHAS = 'nil' WHERE rowid % 7 = 0",
        "UPDATE LEVELMAP1 SET BLOCKTYPE = 'FIELDS', CSTATUS = 'nil', RTIME = '-1' WHERE rowid % 5 = 0",
        "DROP TABLE ANIMALFARM",
        "PRAGMA user_version = 7",
        "PRAGMA user_version = -1",
    };
    // A statement can fail if an earlier spoil dropped its table, and the exception then goes to
    // the test.
    database.exec(changes[between(chance, 0, std::size(changes) - 1)]);
}

// A new kind of damage needs only an entry here, but the draw is made over the table's size, so
// adding one changes which games a given seed produces.
const Damage damages[] = {
    {"a few bytes",
     [](const std::filesystem::path& documents, Chance& chance) {
         const auto file = documents / "velmora.db";
         // Places are drawn anew each time, so the same byte may be hit twice, and a random byte
         // may equal the old one.
         for (int bytes = between(chance, 1, 20); bytes > 0; --bytes)
             overwrite(file,
                       static_cast<std::uintmax_t>(
                           between(chance, 0, static_cast<int>(std::filesystem::file_size(file)) - 1)),
                       noise(chance, 1));
     }},
    {"the header",
     [](const std::filesystem::path& documents, Chance& chance) {
         // An SQLite file begins with a header of 100 bytes, so the start lies in 0 to 99. A run
         // of four from 99 goes on to byte 102.
         overwrite(documents / "velmora.db", static_cast<std::uintmax_t>(between(chance, 0, 99)),
                   noise(chance, between(chance, 1, 4)));
     }},
    {"a page of noise",
     [](const std::filesystem::path& documents, Chance& chance) {
         const auto file = documents / "velmora.db";
         // Only whole pages count: 40,960 bytes make 10, numbered 0 to 9, the last starting at
         // 36,864. A file cut below 4096 bytes has none; page 0 is then chosen and the write makes
         // the file 4096 bytes long.
         const int pages = static_cast<int>(std::filesystem::file_size(file) / 4096);
         overwrite(file, static_cast<std::uintmax_t>(between(chance, 0, pages - 1)) * 4096,
                   noise(chance, 4096));
     }},
    {"cut short",
     [](const std::filesystem::path& documents, Chance& chance) {
         // Both extremes can come up: 0 leaves an empty file, and the full size leaves it as it
         // was.
         const auto file = documents / "velmora.db";
         std::filesystem::resize_file(
             file, static_cast<std::uintmax_t>(
                       between(chance, 0, static_cast<int>(std::filesystem::file_size(file)))));
     }},
    {"grown",
     [](const std::filesystem::path& documents, Chance& chance) {
         // Append mode leaves the old bytes alone, so the database is followed by bytes that do
         // not belong to it.
         std::ofstream{documents / "velmora.db", std::ios::binary | std::ios::app}
             << noise(chance, between(chance, 1, 9000));
     }},
    {"nonsense values", changeValues},
    {"rows gone or doubled", changeRows},
    {"a one-value file",
     [](const std::filesystem::path& documents, Chance& chance) {
         static const char* names[] = {
             "sound.txt",   "music.txt", "level.txt", "vibration.txt", "canShowAdsInGameplay.txt",
             "tutorial.txt"};
         static const char* texts[] = {
             "", "2", "-1", "1\n", " 0", "nil", "3", "true", "99999999999999999999"};
         // Thirteen picks for nine texts: 0 to 8 take a text and 9 to 12 write up to 300 bytes of
         // noise.
         const int pick = between(chance, 0, 12);
         std::ofstream{documents / names[between(chance, 0, 5)], std::ios::binary | std::ios::trunc}
             << (pick < 9 ? std::string{texts[pick]} : noise(chance, between(chance, 1, 300)));
     }},
};

// Holds the good saved game that is copied for each damaged one. Making it means playing for a
// while, so it is done at the first call and kept in good_.
class BadFiles : public ::testing::Test {
protected:
    /// A saved game that has seen play, closed, so that its file alone holds it.
    const std::filesystem::path& goodFolder()
    {
        if (good_.empty()) {
            good_ = scratch_.fresh("good");
            // The game lives only inside this block. It is destroyed before the folder is
            // returned, so no open database stands behind the files while they are copied.
            auto game = startGame(good_, true, 1);
            game->advance(Millis(2000));
            game->stagero().changeSceneWhenIdle({"scripts.gameplaylevel1"});
            game->advance(Millis(5000));
        }
        return good_;
    }

    ScratchFolder scratch_;
    std::filesystem::path good_;
};

TEST_F(BadFiles, AGameOnADamagedFilePlaysOrStopsWithItsMessage)
{
    const int games = howMany(240, 10'000);
    // A single generator serves the whole run, so a game depends on the draws of those before it
    // and cannot be repeated on its own by its number.
    Chance chance{seedOr(5)};
    std::map<std::string, std::pair<int, int>> outcomes; // games each damage took part in: played, refused
    int processes = 0, refused = 0;
    for (int number = 1; number <= games; ++number) {
        const auto documents = scratch_.fresh("bad");
        copyFolder(goodFolder(), documents);
        std::string applied;
        // A set, because the same damage can be drawn twice for one game and should count once in
        // the outcomes.
        std::set<std::string> kinds;
        for (int spoils = between(chance, 1, 3); spoils > 0; --spoils) {
            const auto& damage = damages[between(chance, 0, std::size(damages) - 1)];
            try {
                // Spoils pile up on one copy, so a later one may meet a database that an earlier
                // one has already ruined.
                damage.spoil(documents, chance);
            } catch (const SQLite::Exception&) {
                // An earlier spoil may have made the file unreadable for the next one.
            }
            // A spoil that threw is listed and counted too, since it was tried and may have done
            // part of its work.
            applied += std::string{applied.empty() ? "" : " + "} + std::string{damage.name};
            kinds.emplace(damage.name);
        }
        SCOPED_TRACE(fmt::format("saved game {}: {}", number, applied));
        const auto file = documents / "velmora.db";
        // Taken after the spoils and before the game opens the file, so any difference later comes
        // from the game.
        const std::string before = fileBytes(file);

        std::unique_ptr<testing::HeadlessGame> game;
        std::string refusal;
        try {
            // Refusing means throwing a std::runtime_error. An exception of another kind is not
            // caught here and fails the test.
            game = makeGame(documents, false, static_cast<std::uint32_t>(number));
        } catch (const std::runtime_error& error) {
            refusal = error.what();
        }
        if (!game) {
            ++refused;
            for (const auto& kind : kinds)
                ++outcomes[kind].second;
            // The message has to hold the full path, so that a player can tell which file is
            // meant.
            EXPECT_NE(refusal.find(file.string()), std::string::npos) << refusal;
            EXPECT_EQ(fileBytes(file), before) << "a refused file was changed";
            // Now and then the whole program, which must stop with 1 and the same message.
            if (number % scaled(40, 100) == 0) {
                // A process costs more than a game in memory, so only some of the refused games
                // are tried this way. The file must still equal the bytes from before the first
                // attempt.
                ++processes;
                DriveProcess drive{documents, scratch_.path() / "console.txt"};
                // The command gives the program something to do if it should start after all; the
                // exit code below would then show it.
                drive.send("wait 1000");
                EXPECT_EQ(drive.finish(), 1);
                EXPECT_NE(fileBytes(scratch_.path() / "console.txt").find(file.string()), std::string::npos);
                EXPECT_EQ(fileBytes(file), before) << "a refused file was changed";
            }
        } else {
            for (const auto& kind : kinds)
                ++outcomes[kind].first;
            game->game().start();
            game->advance(Millis(6000));
            // On to the farm and a battle, which read the most of the saved game.
            for (const auto* scene : {"scripts.gameplaylevel1", "scripts.level3.gameplaylevel3"}) {
                // Both scenes are entered whatever was damaged, and random taps follow, so values
                // read only during play are met as well. No result is compared: getting through
                // without a crash or an exception is the check.
                game->stagero().changeSceneWhenIdle({scene});
                game->advance(Millis(3000));
                for (int tap = 0; tap < 10; ++tap)
                    game->tap({static_cast<float>(between(chance, 0, 960)),
                               static_cast<float>(between(chance, 0, 540))});
                game->advance(Millis(3000));
            }
        }
        // Stops after the first bad game, with its number and damages in the trace, instead of
        // repeating the failure for hundreds more.
        if (::testing::Test::HasFailure())
            break;
    }
    std::printf("%d damaged saved games: %d played, %d refused (%d of them also as a program); by damage:\n",
                games, games - refused, refused, processes);
    // A game with several kinds of damage appears in several rows, so the rows can add up to more
    // than the number of games.
    for (const auto& [damage, counts] : outcomes)
        std::printf("  %-22s played %d, refused %d\n", damage.c_str(), counts.first, counts.second);
}

} // namespace
} // namespace velmora::robustness
