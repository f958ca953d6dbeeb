/*
 * Sets up the headless game that the guide tests share and gives them their probes: counting drawn
 * objects by label, reading the top alert and the one-value files, and making chosen writes fail.
 * The failures are planted in the documents folder itself, as a database trigger or as a folder in
 * a file's way, so the game's own saving code runs into them.
 */
#include "guide_fixture.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace velmora::testing {

namespace {

HeadlessGame::Options seededWithStandIns()
{
    HeadlessGame::Options options;
    options.seeded = true;
    options.scenes = [](SceneTable& table) { table.add<StandInScene>("scripts.level3.gameplaylevel3"); };
    return options;
}

} // namespace

GuideTest::GuideTest() : headless_(seededWithStandIns())
{
    // As the splash does at every start.
    db().settings().applyDefaults();
}

int GuideTest::shown(std::string_view label)
{
    int count = 0;
    headless_.engine().display().forEachShown([&](const DisplayObject& object) {
        // A picture faded to 0.01 or less counts as gone, even if it is still on the stage.
        if (object.label() == label && object.screenAlpha() > 0.01f)
            ++count;
    });
    return count;
}

std::string GuideTest::alertMessage()
{
    const auto alert = headless_.engine().alerts().top();
    return alert ? alert->message : std::string{};
}

void GuideTest::breakTable(const std::string& table)
{
    SQLite::Database raw{(headless_.documents() / save::SavedGame::fileName).string(),
                         SQLite::OPEN_READWRITE};
    // The trigger is stored in the database, so it also stops updates made over the game's own
    // connection; inserts still pass. Its name is fixed, so a second call on the same database
    // would throw.
    raw.exec("CREATE TRIGGER full_disk BEFORE UPDATE ON " + table +
             " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
}

void GuideTest::breakFile(save::ValueFile file)
{
    // The new copy of the file is written beside it first; a folder in its way stops every write.
    std::filesystem::create_directory(headless_.documents() /
                                      (std::string{save::OneValueFiles::fileName(file)} + ".new"));
}

std::string GuideTest::fileText(save::ValueFile file)
{
    // A missing file reads as an empty text, not as an error.
    std::ifstream in{headless_.documents() / save::OneValueFiles::fileName(file)};
    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

} // namespace velmora::testing
