/*
 * Checks the settings kept one value to a file in the save folder. The tests put raw text into a
 * file and ask Settings what it means, or set a value and look at the bytes, so both the reading
 * and the exact content are held fast. The text "empty" stands for nothing chosen. A setter tells
 * of a failed write by returning false and through the game's failure listener.
 */
#include "save_fixture.hpp"

#include <fstream>

namespace velmora::save::test {
namespace {

class OneValueFileTest : public SaveTest {
protected:
    // The game is opened but not seeded; the settings do not need filled tables.
    void SetUp() override { game_ = open(); }

    std::filesystem::path path(ValueFile file) const { return folder_ / OneValueFiles::fileName(file); }
    std::string text(ValueFile file) const { return fileBytes(path(file)); }
    // The temporary stream truncates the old text and closes at the end of the statement, so the
    // next read finds the whole new value.
    void put(ValueFile file, const std::string& value) const { std::ofstream{path(file)} << value; }
    Settings& settings() { return game_->settings(); }

    std::unique_ptr<SavedGame> game_;
};

TEST_F(OneValueFileTest, AMissingFileIsMadeHoldingEmptyAndCountsAsTheDefault)
{
    EXPECT_TRUE(settings().musicOn());
    EXPECT_EQ(text(ValueFile::Music), "empty");
    EXPECT_FALSE(settings().isSet(ValueFile::Music));
    EXPECT_EQ(settings().farmLevel(), std::nullopt);
    EXPECT_FALSE(settings().adsDue());
}

TEST_F(OneValueFileTest, DefaultsGoOnlyWhereNothingWasChosen)
{
    put(ValueFile::Music, "0");
    put(ValueFile::Level, "2");
    // "empty" counts as no choice, so applyDefaults replaces it with "1", while the "0" and "2"
    // above are choices and stay.
    put(ValueFile::Sound, "empty");
    settings().applyDefaults();
    EXPECT_EQ(text(ValueFile::Sound), "1");
    EXPECT_EQ(text(ValueFile::Music), "0");
    EXPECT_EQ(text(ValueFile::Level), "2");
    for (const auto file : {ValueFile::Vibration, ValueFile::AdsInGameplay, ValueFile::Tutorial})
        EXPECT_EQ(text(file), "1") << OneValueFiles::fileName(file);
}

TEST_F(OneValueFileTest, SettingsReadAsTheGameAlwaysHas)
{
    struct Case {
        const char* content;
        bool on;
        std::optional<int> level;
        bool ads;
    };
    // The same text means different things to the three readers. Sound is off for what reads as
    // zero, spaces and "0.0" included, and on for "off" or an empty file. The level comes out for
    // 1 and 2 but not for 0, and ads are due for "1" but not for "2".
    const Case cases[] = {
        {"1", true, 1, true},
        {"0", false, std::nullopt, false},
        {"2", true, 2, false},
        {" 0\n", false, std::nullopt, false},
        {"0.0", false, std::nullopt, false},
        {"off", true, std::nullopt, false},
        {"", true, std::nullopt, false},
    };
    for (const auto& [content, on, level, ads] : cases) {
        SCOPED_TRACE(content);
        put(ValueFile::Sound, content);
        put(ValueFile::Level, content);
        put(ValueFile::AdsInGameplay, content);
        EXPECT_EQ(settings().soundOn(), on);
        EXPECT_EQ(settings().farmLevel(), level);
        EXPECT_EQ(settings().adsDue(), ads);
    }
}

TEST_F(OneValueFileTest, WritesReplaceTheFileWhole)
{
    // The old text is longer than the new one, so a write that did not replace it whole would
    // leave its tail behind the "2".
    put(ValueFile::Level, "1 and some leftover text");
    EXPECT_TRUE(settings().setFarmLevel(2));
    EXPECT_EQ(text(ValueFile::Level), "2");
    EXPECT_TRUE(settings().setMusicOn(false));
    EXPECT_TRUE(settings().setAdsDue(false));
    EXPECT_FALSE(settings().musicOn());
    EXPECT_EQ(text(ValueFile::AdsInGameplay), "0");
    // The value goes to a ".new" file that is renamed over the old one, so none may be left after
    // a write.
    EXPECT_FALSE(std::filesystem::exists(path(ValueFile::Level).string() + ".new"));
}

TEST_F(OneValueFileTest, AFailedWriteIsReportedAndKeepsTheOldValue)
{
    int failures = 0;
    game_->setFailureListener([&](const std::string&) { ++failures; });
    // A folder full of things stands where the file should go, so the rename cannot happen.
    std::filesystem::create_directories(path(ValueFile::Sound) / "in the way");
    EXPECT_FALSE(settings().setSoundOn(false));
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(settings().soundOn());
    EXPECT_FALSE(std::filesystem::exists(path(ValueFile::Sound).string() + ".new"));
}

} // namespace
} // namespace velmora::save::test
