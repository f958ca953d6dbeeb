#pragma once

#include "save/connection.hpp"
#include "save/save_types.hpp"

#include <optional>
#include <vector>

namespace velmora::save {

/// An animal or a bucket in one slot of a farm; the kind, slot and farm block find it.
struct Animal {
    Occupant kind = Occupant::Sheep;
    int slot = 1;
    int farmBlock = 0;
    bool fed = false;
    std::optional<Timestamp> fedAt;
};

/// Everything placed on the animal farms: rows come with a purchase and go when a horse is sold.
class AnimalFarms {
public:
    explicit AnimalFarms(Connection& connection);

    /// In table order; a row of no known kind is left out.
    std::vector<Animal> all() const;
    bool place(Occupant kind, int slot, int farmBlock);
    bool feed(Occupant kind, int slot, int farmBlock, Timestamp at);
    /// Its product is taken; the time of feeding stays.
    bool collect(Occupant kind, int slot, int farmBlock);
    bool remove(Occupant kind, int slot, int farmBlock);

private:
    Connection& connection_;
};

} // namespace velmora::save
