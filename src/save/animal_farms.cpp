/*
 * Reads and changes the ANIMALFARM table, one row per animal or bucket. Nothing is cached: all
 * queries the table afresh, and each change is one statement through the connection. Feeding,
 * collecting and removing find their row by kind, slot and farm block together, and a statement
 * that matches no row still counts as saved.
 */
#include "save/animal_farms.hpp"

#include "save/value_text.hpp"

#include <spdlog/spdlog.h>
#include <string>

namespace velmora::save {

AnimalFarms::AnimalFarms(Connection& connection) : connection_(connection) {}

std::vector<Animal> AnimalFarms::all() const
{
    std::vector<Animal> animals;
    connection_.read(
        "SELECT TYPE, COUNT, FED, TFED, BLOCKNO FROM ANIMALFARM ORDER BY rowid", {},
        [&](const SQLite::Statement& row) {
            // The kind is checked before the row is built; an unknown one skips only this row, and
            // the reading goes on.
            const auto kind = ValueText::occupant(row.getColumn(0).getText());
            if (!kind) {
                spdlog::warn("An animal farm row of kind '{}' is left out", row.getColumn(0).getText());
                return;
            }
            animals.push_back({.kind = *kind,
                               .slot = ValueText::count(row.getColumn(1).getText()),
                               .farmBlock = ValueText::count(row.getColumn(4).getText()),
                               .fed = std::string_view{row.getColumn(2).getText()} == ValueText::yes,
                               .fedAt = ValueText::time(row.getColumn(3).getText())});
        });
    // After a failed read this holds just the rows visited before the failure, perhaps none.
    return animals;
}

bool AnimalFarms::place(Occupant kind, int slot, int farmBlock)
{
    // No columns are named, so the values must follow the table's own column order, starting with
    // the NULL. A new animal starts unfed and with no feeding time.
    return connection_.write("INSERT INTO ANIMALFARM VALUES (NULL, ?, ?, ?, ?, ?)",
                             {ValueText::occupantText(kind), std::to_string(slot), ValueText::no,
                              ValueText::no, std::to_string(farmBlock)});
}

bool AnimalFarms::feed(Occupant kind, int slot, int farmBlock, Timestamp at)
{
    return connection_.write(
        "UPDATE ANIMALFARM SET FED = ?, TFED = ? WHERE TYPE = ? AND COUNT = ? AND BLOCKNO = ?",
        {ValueText::yes, ValueText::timeText(at), ValueText::occupantText(kind), std::to_string(slot),
         std::to_string(farmBlock)});
}

bool AnimalFarms::collect(Occupant kind, int slot, int farmBlock)
{
    // TFED is left out on purpose of the assignments, so only the fed mark is cleared.
    return connection_.write(
        "UPDATE ANIMALFARM SET FED = ? WHERE TYPE = ? AND COUNT = ? AND BLOCKNO = ?",
        {ValueText::no, ValueText::occupantText(kind), std::to_string(slot), std::to_string(farmBlock)});
}

bool AnimalFarms::remove(Occupant kind, int slot, int farmBlock)
{
    return connection_.write(
        "DELETE FROM ANIMALFARM WHERE TYPE = ? AND COUNT = ? AND BLOCKNO = ?",
        {ValueText::occupantText(kind), std::to_string(slot), std::to_string(farmBlock)});
}

} // namespace velmora::save
