/*
 * Checks that an action run through SavedGame::transaction is saved whole or not at all, and that
 * a failed save reaches the failure listener once. A trigger refuses updates of the crops while
 * other tables still take writes, so an action can fail after its first half has gone through. The
 * remaining tests cover nested transactions, exceptions from game code, a lock held by another
 * connection and the journal mode.
 */
#include "save_fixture.hpp"

#include <stdexcept>

namespace velmora::save::test {
namespace {

/// A seeded game whose store refuses every change, as a full disk would in the middle of an action.
class FailingWriteTest : public SaveTest {
protected:
    void SetUp() override
    {
        game_ = openSeeded();
        // The trigger is stored in the file, so it also holds for a game reopened on it. It fires
        // on updates of this one table, which leaves the points free to change first.
        raw().exec("CREATE TRIGGER full_disk BEFORE UPDATE ON STORE1CROPS BEGIN SELECT RAISE(ABORT, 'disk "
                   "full'); END");
        game_->setFailureListener([this](const std::string& reason) { reasons_.push_back(reason); });
    }

    /// Takes the points, then credits the harvest: the second half fails.
    bool harvestForPoints()
    {
        // Inside a transaction a failed write throws instead of returning false, so the results of
        // the two calls need no check.
        return game_->transaction([&] {
            game_->points().spendTo(100);
            game_->store().add(Shelf::Crops, "CORN", 5);
        });
    }

    std::unique_ptr<SavedGame> game_;
    std::vector<std::string> reasons_;
};

TEST_F(FailingWriteTest, AFailedActionIsUndoneWholeAndReportedOnce)
{
    EXPECT_FALSE(harvestForPoints());
    ASSERT_EQ(reasons_.size(), 1U);
    EXPECT_NE(reasons_[0].find("disk full"), std::string::npos);
    // Closing first makes sure that the values below come from the file and not from the game that
    // failed.
    game_.reset();

    auto reopened = open();
    EXPECT_EQ(reopened->points().read()->points, 500);
    EXPECT_EQ(reopened->store().count(Shelf::Crops, "CORN"), 0);
}

TEST_F(FailingWriteTest, AnInnerTransactionJoinsTheOuterOne)
{
    const bool saved = game_->transaction([&] {
        game_->levels().unlock(2);
        // This inner transaction succeeds, but its mark is kept only if the outer one commits.
        game_->transaction([&] { game_->helpTopics().markShown("BEAR"); });
        harvestForPoints(); // fails, and takes everything before it along
        // An inner failure does not come back as false here; it leaves the whole outer action, so
        // this line must not be reached.
        ADD_FAILURE() << "the action went on after its save failed";
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(reasons_.size(), 1U);
    EXPECT_FALSE(game_->levels().canPlay(2));
    EXPECT_FALSE(game_->helpTopics().shown("BEAR"));
}

TEST_F(FailingWriteTest, AFailureTheGameSwallowsStillUndoesTheAction)
{
    const bool saved = game_->transaction([&] {
        game_->points().spendTo(100);
        // Catching the exception does not rescue the action: the failure is remembered, and the
        // transaction rolls back and returns false.
        try {
            game_->store().setCount(Shelf::Crops, "CORN", 5);
        } catch (...) {
        }
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(reasons_.size(), 1U);
    EXPECT_EQ(game_->points().read()->points, 500);
}

TEST_F(FailingWriteTest, PlayGoesOnAfterAFailedSave)
{
    EXPECT_FALSE(game_->store().add(Shelf::Crops, "CORN", 5));
    EXPECT_TRUE(game_->store().add(Shelf::Fruits, "MANGO", 5));
    EXPECT_TRUE(game_->transaction([&] { game_->points().spendTo(400); }));
    EXPECT_EQ(reasons_.size(), 1U);
    EXPECT_EQ(game_->store().count(Shelf::Fruits, "MANGO"), 5);
    EXPECT_EQ(game_->points().read()->points, 400);
}

TEST_F(SaveTest, AnExceptionOfTheGameUndoesTheActionAndGoesOnUp)
{
    auto game = openSeeded();
    // An exception that is not a failed save is passed on after the rollback. The transaction
    // further down succeeds, so none was left open.
    EXPECT_THROW(game->transaction([&] {
        game->levels().unlock(2);
        throw std::logic_error{"a bug in the farm"};
    }),
                 std::logic_error);
    EXPECT_FALSE(game->levels().canPlay(2));
    EXPECT_TRUE(game->transaction([&] { game->levels().unlock(2); }));
    EXPECT_TRUE(game->levels().canPlay(2));
}

TEST_F(SaveTest, AFileLockedByAnotherProgramRefusesTheSaveAndTellsTheListener)
{
    auto game = openSeeded();
    int failures = 0;
    game->setFailureListener([&](const std::string&) { ++failures; });
    {
        auto other = raw();
        // IMMEDIATE takes the write lock at once, without a change being made, so the game's next
        // write finds the file busy.
        other.exec("BEGIN IMMEDIATE");
        EXPECT_FALSE(game->levels().unlock(3));
        other.exec("ROLLBACK");
    }
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(game->levels().unlock(3));
    EXPECT_TRUE(game->levels().canPlay(3));
}

TEST_F(SaveTest, PlayRunsInWalMode)
{
    auto game = openSeeded();
    EXPECT_EQ(cell("PRAGMA journal_mode"), "wal");
    game->levels().unlock(2);
    // The game must still be open here, because SQLite removes the log when the last connection
    // closes cleanly.
    EXPECT_TRUE(std::filesystem::exists(dbFile().string() + "-wal"));
}

} // namespace
} // namespace velmora::save::test
