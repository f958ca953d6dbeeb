/*
 * Defines two sets of constants: the sprite sheets of the throwing towers, with their picture,
 * frame layout and a frame run for each of four facings, and the icon, title and description of
 * each shop row. Other code reaches them through the extern declarations in the header. That
 * include matters here, because a const at namespace scope stays private to its source file unless
 * it was declared extern first. Names such as hanuman and ram appear in both sets with different
 * types, so the two namespaces keep them apart.
 */
#include "battle/levels/tower_sheets.hpp"

namespace velmora::battle::sheets {

namespace {

// Lakshman and Ram turn to aim before they shoot; the two take opposite pairs for the front and back.
constexpr NamedRun lakshmanAims[] = {{"bleft", {21, 22}},  {"bright", {23, 24}}, {"fleft", {25, 26}},
                                     {"fright", {27, 28}}, {"back", {29, 30}},   {"front", {31, 32}}};
// Frames 1 to 20 belong to the four facings, so the aiming pairs start at 21. They end at 32,
// which leaves the last three of the sheet's 35 frames in no run.
constexpr NamedRun ramAims[] = {{"bleft", {21, 22}},  {"bright", {23, 24}}, {"fleft", {25, 26}},
                                {"fright", {27, 28}}, {"front", {29, 30}},  {"back", {31, 32}}};

} // namespace

// Facings in the order rlu, lru, lrd, rld; the sheets hold them as rlu, lru, rld, lrd.
const TowerSheet sugreev{
    {"assets/level3/SUGREEV.png", 82.4f, 105, 20, 412, 420}, {{1, 5}, {6, 10}, {16, 20}, {11, 15}}, 1000};
// The numbers depend on each other: five frames of 78.6 fill the width of 393 and four rows of 100
// the height of 400, which gives the 20 frames. A picture of another size needs them changed
// together.
const TowerSheet jamvant{
    {"assets/level3/JAMVANT.png", 78.6f, 100, 20, 393, 400}, {{1, 5}, {6, 10}, {16, 20}, {11, 15}}, 1000};
// Frame sizes are kept as fractions: 301 / 5 = 60.2 and 450 / 4 = 112.5. With 60 instead, the
// fifth column would start 0.8 units too far left.
const TowerSheet hanuman{
    {"assets/level3/HANUMAN.png", 60.2f, 112.5f, 20, 301, 450}, {{1, 5}, {6, 10}, {16, 20}, {11, 15}}, 500};
// Its stated frame height runs one unit past the picture's foot; the scene clamps it.
const TowerSheet lakshman{{"assets/level3/LAKSHMAN.png", 74.8f, 112.42857142857143f, 35, 375, 786},
                          {{1, 5}, {6, 10}, {16, 20}, {11, 15}},
                          500,
                          lakshmanAims};
// Seven rows of five frames: 503 / 5 = 100.6 and 875 / 7 = 125. Each facing takes one of the first
// four rows.
const TowerSheet ram{{"assets/level3/RAM.png", 100.6f, 125, 35, 503, 875},
                     {{1, 5}, {6, 10}, {16, 20}, {11, 15}},
                     500,
                     ramAims};
// The catapult's pairs lie on its sheet as rld, lrd, lru, rlu.
const TowerSheet catapult{
    {"assets/level5/towers/catapult.png", 131, 111, 8, 524, 222}, {{7, 8}, {5, 6}, {3, 4}, {1, 2}}, 500};

} // namespace velmora::battle::sheets

namespace velmora::battle::shopTexts {

namespace {
// Three plants below share this text, so an edit shows in all three rows. Adjacent literals join
// with nothing between them, so a piece that ends between words needs its own trailing space.
constexpr std::string_view fastArrows =
    "Shoots arrow in 4 directions with good speed. Has a longer range and it "
    "takes lesser time to kill the enemy.";
}

const ShopText arrowPlant{
    "assets/icons/ARROWPLANT-icon.png", "Arrow Plant:",
    "Shoots arrow in 4 directions with slow speed. Has a shorter range and it takes time "
    "to kill the enemy."};
const ShopText fireArrowPlant{"assets/icons/FIREARROWPLANT-icon.png", "Fire Arrow Plant:", fastArrows};
const ShopText serpentArrowPlant{"assets/icons/SERPENTARROWPLANT-icon.png",
                                 "Serpent Arrow Plant:", fastArrows};
const ShopText waterArrowPlant{"assets/icons/WATERARROWPLANT-icon.png", "Water Arrow Plant:", fastArrows};
const ShopText cannonTower{
    "assets/icons/cannonTower-icon.png", "Cannon Tower:",
    "Cannon Tower is a powerful tower which shoots cannon balls in 4 directions. It has a "
    "powerful short range and kills enemies instantly."};
const ShopText catapultTower{
    "assets/icons/catapult-icon.png", "Catapult Tower:",
    "Catapult Tower is a short range tower which shoots heavy stones in 4 directions. It "
    "has a powerful short range and kills enemies instantly."};
const ShopText electricWaveTower{
    "assets/icons/IronManTower-icon.png", "Electric Wave Tower:",
    "Electric Wave Tower is a powerful tower which emits electric blue colour waves "
    "in 4 directions. It has a powerful range and kills enemies instantly."};
const ShopText hanuman{"assets/level3/hanuman-icon.png", "Hanuman:",
                       "He is the toughest and the mightiest monkey warrior. He throws huge rocks in four "
                       "directions on the approaching enemy and has a decent range."};
const ShopText jamvant{
    "assets/level3/jamvant-icon.png", "Jamvant:",
    "He is the wisest warrior of all. He throws mace in four directions on the approaching "
    "enemy. He has a limited range, if placed well with an arrow plant he can eliminate tough "
    "enemies with ease."};
const ShopText sugreev{
    "assets/level3/sugreev-icon.png", "Sugreev:",
    "He is the strong monkey king. He throws Gada(big blunt mace) in four directions on the "
    "approaching enemy. He has a decent range can be very fast in his attack."};
const ShopText lakshman{
    "assets/level3/lakshman-icon.png", "Lakshman:",
    "He is strong and shoots arrow in 4 directions. He will be very helpful in eliminating "
    "tough enemies. Place him wisely to eliminate the tough enemy soldiers."};
const ShopText ram{
    "assets/level3/ram-icon.png", "Ram:",
    "He is the mightiest warrior of all. He shoots arrow in 4 directions, with a longer range. His "
    "one arrow can kill an enemy instantly. You need to have him in order to win the game."};

} // namespace velmora::battle::shopTexts
