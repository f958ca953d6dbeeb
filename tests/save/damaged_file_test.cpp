/*
 * Damages a saved game in one way after another and checks that SavedGame::open returns no game,
 * names the file in its error and leaves the bytes as they were. Each case starts in an emptied
 * folder, lets its spoil function build the bad file, keeps a copy of the bytes, opens the folder
 * and compares. The other tests put a folder where the file belongs and open a sound file several
 * times over.
 */
#include "save_fixture.hpp"

#include <fstream>
#include <functional>

namespace velmora::save::test {
namespace {

struct Damage {
    const char* name;
    std::function<void(SaveTest&)> spoil;
};

void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream{path, std::ios::binary | std::ios::trunc} << bytes;
}

/// Leaves a seeded game in the rollback journal, closed, so the file alone holds it.
void seedAndClose(SaveTest& test, const std::function<void(SQLite::Database&)>& change)
{
    // The game's connection must be closed before the next one changes the journal mode, since
    // SQLite cannot leave WAL while another connection is open.
    test.openSeeded().reset();
    auto database = test.raw();
    // Leaving WAL moves the log into the main file and deletes it, so the later check for a "-wal"
    // file starts from none.
    database.exec("PRAGMA journal_mode = DELETE");
    change(database);
}

class DamagedFileTest : public SaveTest {};

TEST_F(DamagedFileTest, ADamagedFileIsReportedAndLeftAsItWas)
{
    const Damage damages[] = {
        {"no database at all", [](SaveTest& t) { writeBytes(t.dbFile(), std::string(5000, 'x')); }},
        {"cut short",
         [](SaveTest& t) {
             seedAndClose(t, [](SQLite::Database&) {});
             std::filesystem::resize_file(t.dbFile(), 3000);
         }},
        {"a spoilt page",
         [](SaveTest& t) {
             seedAndClose(t, [](SQLite::Database&) {});
             std::fstream file{t.dbFile(), std::ios::in | std::ios::out | std::ios::binary};
             // With pages of 4096 bytes this is offset 12296, 8 bytes into the fourth page; the
             // 600 bytes end inside it, so the first page with the file header stays intact.
             file.seekp(4096 * 3 + 8);
             file << std::string(600, '\x7f');
         }},
        {"a missing table",
         [](SaveTest& t) { seedAndClose(t, [](SQLite::Database& db) { db.exec("DROP TABLE HELPTUT"); }); }},
        {"a missing column",
         [](SaveTest& t) {
             seedAndClose(
                 t, [](SQLite::Database& db) { db.exec("ALTER TABLE STORE1CROPS DROP COLUMN MPCOST"); });
         }},
        {"a farm short of blocks",
         [](SaveTest& t) {
             // A whole farm has 900 rows. Here 850 remain, with the table and its columns in
             // place, so only the row count gives the damage away.
             seedAndClose(t,
                          [](SQLite::Database& db) { db.exec("DELETE FROM LEVELMAP1 WHERE rowid > 850"); });
         }},
        {"an old first run cut off in the last map",
         [](SaveTest& t) {
             seedAndClose(t, [](SQLite::Database& db) {
                 // With LEVELMAP6 empty such a file would be seeded afresh; the ten rows left over
                 // make it a damaged one.
                 db.exec("DELETE FROM LEVELMAP6 WHERE rowid > 10; PRAGMA user_version = 0");
             });
         }},
    };
    for (const auto& [name, spoil] : damages) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        spoil(*this);
        const auto before = fileBytes(dbFile());

        const auto opened = SavedGame::open(folder_, fixedOptions());
        EXPECT_FALSE(opened.game);
        EXPECT_NE(opened.error.find(dbFile().string()), std::string::npos) << opened.error;
        EXPECT_NE(opened.error.find("start a new game"), std::string::npos) << opened.error;
        // EXPECT_EQ would print the bytes of both files on a mismatch; comparing first keeps the
        // message short.
        EXPECT_TRUE(fileBytes(dbFile()) == before) << "the file was changed";
        EXPECT_FALSE(std::filesystem::exists(dbFile().string() + "-wal"));
    }
}

TEST_F(DamagedFileTest, AFolderInPlaceOfTheFileCannotBeOpened)
{
    std::filesystem::create_directories(dbFile());
    const auto opened = SavedGame::open(folder_, fixedOptions());
    EXPECT_FALSE(opened.game);
    EXPECT_NE(opened.error.find(dbFile().string()), std::string::npos) << opened.error;
}

TEST_F(DamagedFileTest, AGoodFileOpensAgainAndAgain)
{
    openSeeded().reset();
    for (int start = 0; start < 3; ++start) {
        auto game = open();
        ASSERT_TRUE(game);
        EXPECT_TRUE(game->seeded());
    }
}

} // namespace
} // namespace velmora::save::test
