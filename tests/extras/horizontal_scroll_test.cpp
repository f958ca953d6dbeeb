/*
 * Drives real lists on a test stage with drags and timed frames, then checks where they stand, how
 * fast they move and which items report a tap. makeList builds each list and hooks it to the
 * fixture: released ids go into released_, and made_ counts the items handed over. order_ is read
 * while a list is built, so a test that needs a category order sets it first. Positions on screen
 * are taken from the list at the moment of the press, because scrolling moves the items.
 */
#include "extras/horizontal_scroll.hpp"
#include "extras_fixture.hpp"

namespace velmora::extras::test {
namespace {

class HorizontalScrollTest : public ExtrasTest {
protected:
    // Without data it makes up item1, item2 and so on with no category; with data, the items count
    // is ignored. At least one entry must result, since the first one is read below.
    Handle<HorizontalScroll> makeList(int items, float y = 20, std::vector<ListEntry> data = {})
    {
        if (data.empty())
            for (int i = 0; i < items; ++i)
                data.push_back({"item" + std::to_string(i + 1), ""});
        ListOptions options{.data = std::move(data),
                            .onRelease =
                                [this](const TouchEvent&, ListItem& item) {
                                    released_.push_back(item.id());
                                    return true;
                                },
                            .callback = [this](ListItem&) { ++made_; }};
        // The first entry alone decides whether the list has categories, and it is read from
        // options because data has been moved there.
        options.cat = !options.data.front().category.empty();
        options.order = order_;
        auto list = HorizontalScroll::newList(game(), engine().stage(), std::move(options));
        list->y = y;
        return list;
    }
    // Counts from 1, as the item names do; at() throws for a number outside the list.
    static Point centreOfItem(const HorizontalScroll& list, int n)
    {
        return list.items().at(static_cast<std::size_t>(n - 1))->picture()->screenBounds().centre();
    }

    std::vector<int> released_;
    std::vector<std::string> order_;
    int made_ = 0;
};

TEST_F(HorizontalScrollTest, ItemsStandInARowAndEachIsHandedOverAsItIsMade)
{
    auto list = makeList(4);
    EXPECT_EQ(made_, 4);
    ASSERT_EQ(list->items().size(), 4u);
    // Fake pictures are 100 wide; each next item stands 20 further on.
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(list->items()[static_cast<std::size_t>(i)]->x, 120.0f * i);
    // Four pictures and three gaps: 4 * 100 + 3 * 20 = 460, with no gap after the last.
    EXPECT_FLOAT_EQ(list->listWidth(), 460);
    EXPECT_EQ(list->items()[0]->data().name, "item1");
    EXPECT_EQ(first("ui/item1.png")->label(), "ui/item1.png");
}

TEST_F(HorizontalScrollTest, EachListMovesItselfNotTheLastOneMade)
{
    auto upper = makeList(16, 20);
    auto lower = makeList(16, 300);
    const float upperAt = upper->x;
    const Point from = centreOfItem(*upper, 2);
    drag({from, from + Point{-60, 0}, from + Point{-120, 0}});
    EXPECT_LT(upper->x, upperAt - 100);
    // The lower list was made last, so it would be the one to move if lists shared their drag
    // state.
    EXPECT_FLOAT_EQ(lower->x, lower->leftLimit());
}

TEST_F(HorizontalScrollTest, OnlyAPressThatStaysWithinTenUnitsIsATap)
{
    auto list = makeList(16);
    // The limit itself counts as a drag: 9 is still a tap, 10 is not.
    const struct {
        float moved;
        bool tapped;
    } cases[] = {{0, true}, {9, true}, {10, false}, {40, false}};
    for (const auto& c : cases) {
        released_.clear();
        // Read anew for each case, since an earlier drag may have shifted the list.
        const Point at = centreOfItem(*list, 3);
        drag({at, at + Point{-c.moved, 0}});
        frames(1000);
        EXPECT_EQ(released_ == std::vector<int>{3}, c.tapped) << "moved " << c.moved;
    }
}

TEST_F(HorizontalScrollTest, AFlingSlowsByATenthEachFrameAndComesToRest)
{
    auto list = makeList(16);
    list->x = -200;
    const Point at = centreOfItem(*list, 5);
    drag({at, at + Point{-40, 0}, at + Point{-80, 0}});
    // Taken before any frame runs, so it is the speed at release; a drag to the left makes it
    // negative.
    const double first = list->velocity();
    ASSERT_LT(first, -HorizontalScroll::restingSpeed);
    // One frame at 60 a second. Two of them leave 0.9 * 0.9 = 0.81 of the first speed.
    frames(1000.0 / 60);
    EXPECT_NEAR(list->velocity(), first * 0.9, 1e-9);
    frames(1000.0 / 60);
    EXPECT_NEAR(list->velocity(), first * 0.81, 1e-9);
    frames(3000);
    EXPECT_FALSE(list->gliding());
    EXPECT_EQ(list->velocity(), 0);
}

TEST_F(HorizontalScrollTest, ADroppedListSpringsBackInsideItsMargins)
{
    auto list = makeList(16);
    Point at = centreOfItem(*list, 1);
    drag({at, at + Point{50, 0}, at + Point{100, 0}});
    frames(600);
    EXPECT_FLOAT_EQ(list->x, list->leftLimit());

    // Put 100 beyond the right limit by hand; the move of 5 is short enough for a tap, yet letting
    // go must still spring the list back.
    list->x = list->rightLimit() - 100;
    at = centreOfItem(*list, 16);
    drag({at, at + Point{-5, 0}});
    frames(600);
    EXPECT_FLOAT_EQ(list->x, list->rightLimit());
}

TEST_F(HorizontalScrollTest, AShortListSpringsToItsLeftMargin)
{
    auto list = makeList(2);
    // Two items are only 220 wide, so the limits cross over and the left one has to win.
    ASSERT_GT(list->rightLimit(), list->leftLimit());
    const Point at = centreOfItem(*list, 1);
    drag({at, at + Point{-30, 0}, at + Point{-60, 0}});
    frames(600);
    EXPECT_FLOAT_EQ(list->x, list->leftLimit());
}

TEST_F(HorizontalScrollTest, ScrollToMovesByExactlyTheDistanceAtOneUnitAMillisecond)
{
    auto list = makeList(16);
    const float from = list->x;
    list->scrollTo(-300);
    frames(150);
    // 150 ms should give 150 units; 17 allows for about one frame of 16.7 ms.
    EXPECT_NEAR(list->x, from - 150, 17);
    frames(300);
    // 450 ms have passed for a move of 300, so an overshoot would show here.
    EXPECT_FLOAT_EQ(list->x, from - 300);
}

TEST_F(HorizontalScrollTest, TheScrollBarIsNeverNegativeNorLongerThanTheView)
{
    // The last case divides by 2 * 4000 - 960 = 7040. The same sum gives 0 for a list of 480 and
    // -2 for 479, which is why both are tried and must yield the full view length.
    const struct {
        float list;
        float length;
    } cases[] = {{100, 960}, {479, 960}, {480, 960}, {960, 960}, {4000, 960 * 4000 / 7040.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(HorizontalScroll::barLength(960, c.list), c.length) << "list " << c.list;

    auto list = makeList(16);
    list->addScrollBar();
    auto bar = list->scrollBar();
    ASSERT_TRUE(bar);
    // The bar stands beside the list, and goes when the list does.
    list->removeSelf();
    EXPECT_FALSE(bar);
}

TEST_F(HorizontalScrollTest, CategoriesComeInTheirOrderUnderTheirHeaders)
{
    order_ = {"Snow"};
    // Snow is named in order_ and comes first, Buttons follows though it is not named, and inside
    // a category the given order stays: b, d, then a, c.
    auto list = makeList(0, 20, {{"a", "Buttons"}, {"b", "Snow"}, {"c", "Buttons"}, {"d", "Snow"}});
    std::vector<std::string> names;
    for (const auto& item : list->items())
        names.push_back(item->data().name);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_EQ(shown("Snow").size(), 2u); // the name and its shadow
    EXPECT_EQ(shown("Buttons").size(), 2u);
}

} // namespace
} // namespace velmora::extras::test
