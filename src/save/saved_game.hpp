#pragma once

#include "save/animal_farms.hpp"
#include "save/battle_map.hpp"
#include "save/connection.hpp"
#include "save/farm_map.hpp"
#include "save/fields.hpp"
#include "save/help_topics.hpp"
#include "save/levels.hpp"
#include "save/one_value_files.hpp"
#include "save/plants.hpp"
#include "save/points.hpp"
#include "save/save_types.hpp"
#include "save/seeding.hpp"
#include "save/settings.hpp"
#include "save/store.hpp"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velmora::save {

/// The player's saved game: velmora.db and the one-value files of one documents folder, as typed records.
class SavedGame {
public:
    static constexpr std::string_view fileName = "velmora.db";

    struct Opened {
        std::unique_ptr<SavedGame> game;
        std::string error; // names the file and what the player can do; empty when `game` is there
    };

    /// Makes the file when there is none. A file that cannot be opened, is no database, fails its
    /// quick check or lacks a table or map rows is reported and left exactly as it was.
    static Opened open(const std::filesystem::path& documents, SaveOptions options = {});

    SavedGame(const SavedGame&) = delete;
    SavedGame& operator=(const SavedGame&) = delete;

    /// One action of the player: everything in it is saved, or nothing is and the listener hears of it once.
    bool transaction(const std::function<void()>& action) { return connection_.transaction(action); }
    void setFailureListener(FailureListener listener) { connection_.setFailureListener(std::move(listener)); }

    /// The first run makes the saved game behind the loading bar, one step a tick.
    bool seeded() const { return seeding_.seeded(); }
    static constexpr int seedingSteps() { return Seeding::steps; }
    int seedingStepsDone() const { return seeding_.stepsDone(); }
    bool seedStep(int step) { return seeding_.run(step); }

    Levels& levels() { return levels_; }
    FarmMap& farmMap() { return farmMap_; }
    /// `level` is 3 to 6.
    BattleMap& battleMap(int level);
    Fields& fields() { return fields_; }
    Store& store() { return store_; }
    Points& points() { return points_; }
    Plants& plants() { return plants_; }
    AnimalFarms& animalFarms() { return animalFarms_; }
    HelpTopics& helpTopics() { return helpTopics_; }
    Settings& settings() { return settings_; }
    /// The one-value files beside the database; a failed write is told as a failed save is.
    OneValueFiles& files() { return files_; }

    const std::filesystem::path& file() const { return file_; }

private:
    SavedGame(const std::filesystem::path& documents, SQLite::Database database, SaveOptions options);
    void settleFarmLevel();

    std::filesystem::path file_;
    Connection connection_;
    Seeding seeding_;
    Levels levels_;
    FarmMap farmMap_;
    std::array<BattleMap, 4> battleMaps_;
    Fields fields_;
    Store store_;
    Points points_;
    Plants plants_;
    AnimalFarms animalFarms_;
    HelpTopics helpTopics_;
    OneValueFiles files_;
    Settings settings_;
};

} // namespace velmora::save
