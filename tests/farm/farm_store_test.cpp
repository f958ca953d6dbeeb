/*
 * Checks that FarmStore finds the right shelf from a row's name alone and keeps its counts between
 * zero and the largest int. Rows are added through the store and read back through the saved
 * game's own shelves, so a row put on the wrong shelf would show.
 */
#include "farm/farm_store.hpp"
#include "farm_fixture.hpp"

#include <climits>

namespace velmora::farm::test {
namespace {

using FarmStoreTest = SavedFarmTest;

TEST_F(FarmStoreTest, FindsEveryRowOnItsOwnShelf)
{
    FarmStore store{save()};
    EXPECT_EQ(store.count("CORN SEEDS"), 10);
    EXPECT_TRUE(store.addToStore("BLANKET", 1));
    EXPECT_TRUE(store.addToStore("HORSE", 2));
    EXPECT_TRUE(store.addToStore("CARROT", 5));
    EXPECT_EQ(save().store().count(save::Shelf::Others, "BLANKET"), 1);
    EXPECT_EQ(save().store().count(save::Shelf::Animals, "HORSE"), 2);
    EXPECT_EQ(save().store().count(save::Shelf::Veggies, "CARROT"), 5);
    // An unknown name is refused with false and counts as zero.
    EXPECT_FALSE(store.addToStore("DRAGON EGG", 1));
    EXPECT_EQ(store.count("DRAGON EGG"), 0);
}

TEST_F(FarmStoreTest, CountsStayWithinZeroAndTheLargest)
{
    FarmStore store{save()};
    EXPECT_FALSE(store.takeOne("HAY"));
    EXPECT_EQ(store.count("HAY"), 0);
    // Taking three from none still returns true; the count just stops at zero.
    EXPECT_TRUE(store.addToStore("WOOD", -3));
    EXPECT_EQ(store.count("WOOD"), 0);
    store.addToStore("WOOD", INT_MAX);
    store.addToStore("WOOD", 10);
    EXPECT_EQ(store.count("WOOD"), INT_MAX);
    EXPECT_TRUE(store.takeOne("CORN SEEDS"));
    EXPECT_EQ(store.count("CORN SEEDS"), 9);
}

} // namespace
} // namespace velmora::farm::test
