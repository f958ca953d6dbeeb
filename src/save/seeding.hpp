#pragma once

#include "save/connection.hpp"
#include "save/map_table.hpp"
#include "save/save_types.hpp"
#include "save/seed_data.hpp"

#include <span>
#include <string_view>

namespace velmora::save {

/// The first run's making of a new saved game, in the steps the splash's loading bar counts.
///
/// Each step is one transaction that also records, in the file's user_version, how far it got, so a
/// first run cut off anywhere goes on from there at the next start and every table ends whole.
class Seeding {
public:
    static constexpr int steps = 54;

    Seeding(Connection& connection, SaveOptions options);

    /// Whether the file is complete (`Schema::seeded`); a file that cannot tell is not.
    bool seeded() const;
    int stepsDone() const;
    /// Runs step `step` (1 to 54) unless it is done already; the steps go in order.
    bool run(int step);

private:
    void work(int step);
    void dropEverything();
    void create(std::string_view table);
    void insertLevels();
    void insertMapRows(std::string_view table, const MapShape& shape, int firstRow, int lastRow);
    void setBlocks(std::span<const BlockSeed> blocks);
    void setTrees();
    void setRoadsAndBushes();
    void insertFields();
    void insertShelf(int index);
    void insertSmallTables();
    void insertHelpTopics();

    Connection& connection_;
    SaveOptions options_;
};

} // namespace velmora::save
