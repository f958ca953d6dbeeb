/*
 * Holds ready-made shop rows as compile-time constants. A level lists a row in its own towers
 * array, which copies the row, so an edit here reaches each level that lists it and no level can
 * change it for another. A level that needs other figures writes its own row, as level 4 does for
 * plants and cannon. Each row draws its tower either from a still image or from a sprite sheet,
 * and leaves the other at its default. The sheets and texts are held by pointer, so those objects
 * have to last as long as the rows.
 */
#pragma once

#include "battle/levels/tower_sheets.hpp"

// Shop rows that more than one battle sells alike. Level 4 has its own plants and cannon (they reach
// farther there); from level 4 on the heroes are the same, and Lanka's two battles share every row.

namespace velmora::battle::towerRows {

// The plants and machines of Lanka.
inline constexpr TowerKind arrowPlant{.name = "Arrow Plant",
                                      .type = TowerType::Arrow,
                                      .image = "ARROWTOWER",
                                      .range = 200,
                                      .shootingTime = 1000,
                                      .cost = 50,
                                      .removeCost = 20,
                                      .upgradeCost1 = 20,
                                      .upgradeCost2 = 20,
                                      .text = &shopTexts::arrowPlant};

// Costs as much as the Arrow Plant but reaches 220 instead of 200, with dearer upgrades. It shares
// its type, OtherArrow, with the serpent and water plants, so the type alone does not tell the
// three apart.
inline constexpr TowerKind fireArrowPlant{.name = "Fire Arrow Plant",
                                          .type = TowerType::OtherArrow,
                                          .image = "FIREARROWTOWER",
                                          .range = 220,
                                          .shootingTime = 1000,
                                          .cost = 50,
                                          .removeCost = 20,
                                          .upgradeCost1 = 30,
                                          .upgradeCost2 = 30,
                                          .text = &shopTexts::fireArrowPlant};

// Differs from the fire plant in the money paid back, 30 instead of 20. Fully upgraded it has cost
// 50 + 30 + 30 = 110, and a sale still returns 30, since upgrades are not refunded.
inline constexpr TowerKind serpentArrowPlant{.name = "Serpent Arrow Plant",
                                             .type = TowerType::OtherArrow,
                                             .image = "SERPENTARROWTOWER",
                                             .range = 220,
                                             .shootingTime = 1000,
                                             .cost = 50,
                                             .removeCost = 30,
                                             .upgradeCost1 = 30,
                                             .upgradeCost2 = 30,
                                             .text = &shopTexts::serpentArrowPlant};

// Has the same figures as the serpent plant and its own name, picture and text. Nothing links the
// two rows, so a balance change meant for both has to be made twice.
inline constexpr TowerKind waterArrowPlant{.name = "Water Arrow Plant",
                                           .type = TowerType::OtherArrow,
                                           .image = "WATERARROWTOWER",
                                           .range = 220,
                                           .shootingTime = 1000,
                                           .cost = 50,
                                           .removeCost = 30,
                                           .upgradeCost1 = 30,
                                           .upgradeCost2 = 30,
                                           .text = &shopTexts::waterArrowPlant};

// The first upgrade costs more than the tower itself and more than the second one. All levels
// together come to 100 + 120 + 100 = 320, of which a sale returns 50.
inline constexpr TowerKind cannonTower{.name = "Cannon Tower",
                                       .type = TowerType::Cannon,
                                       .image = "cannonTower",
                                       .range = 250,
                                       .shootingTime = 1000,
                                       .cost = 100,
                                       .removeCost = 50,
                                       .upgradeCost1 = 120,
                                       .upgradeCost2 = 100,
                                       .text = &shopTexts::cannonTower};

// Priced and ranged like the cannon, but drawn from a sheet, so image stays empty. A throw plays
// once and then holds its last frame; a facingTime above the 1000 ms between shots would still be
// running when the next one is due.
inline constexpr TowerKind catapultTower{.name = "Catapult Tower",
                                         .type = TowerType::Catapult,
                                         .sheet = &sheets::catapult,
                                         .range = 250,
                                         .shootingTime = 1000,
                                         .cost = 100,
                                         .removeCost = 50,
                                         .upgradeCost1 = 120,
                                         .upgradeCost2 = 100,
                                         .text = &shopTexts::catapultTower};

// The image is a file name under assets/level3/ and need not resemble the shop name. Of levels 4,
// 5 and 6 only the last sells this tower, and only its enemies list an electricWave figure;
// another level that takes the row needs those figures too.
inline constexpr TowerKind electricWaveTower{.name = "Electric Wave Tower",
                                             .type = TowerType::ElectricWave,
                                             .image = "IronManTower",
                                             .range = 250,
                                             .shootingTime = 1000,
                                             .cost = 100,
                                             .removeCost = 50,
                                             .upgradeCost1 = 120,
                                             .upgradeCost2 = 100,
                                             .text = &shopTexts::electricWaveTower};

// The heroes from level 4 on, with their upgrades.
inline constexpr TowerKind hanuman{.name = "Hanuman",
                                   .type = TowerType::Hanuman,
                                   .sheet = &sheets::hanuman,
                                   .range = 150,
                                   .shootingTime = 1500,
                                   .cost = 500,
                                   .removeCost = 100,
                                   .upgradeCost1 = 140,
                                   .upgradeCost2 = 100,
                                   .text = &shopTexts::hanuman};

// The cheapest hero, and faster than Hanuman but weaker against some enemies. Against a vulture he
// does 50 a hit to Hanuman's 100: in 3 seconds that is 3 x 50 = 150 against 2 x 100 = 200.
inline constexpr TowerKind jamvant{.name = "Jamvant",
                                   .type = TowerType::Jamvant,
                                   .sheet = &sheets::jamvant,
                                   .range = 150,
                                   .shootingTime = 1000,
                                   .cost = 300,
                                   .removeCost = 50,
                                   .upgradeCost1 = 120,
                                   .upgradeCost2 = 100,
                                   .text = &shopTexts::jamvant};

// Costs 100 less than Hanuman and shoots every 1000 ms instead of 1500. Where both do 50 a hit, as
// to the dinosaur, 3 seconds give him 150 and Hanuman 100.
inline constexpr TowerKind sugreev{.name = "Sugreev",
                                   .type = TowerType::Sugreev,
                                   .sheet = &sheets::sugreev,
                                   .range = 150,
                                   .shootingTime = 1000,
                                   .cost = 400,
                                   .removeCost = 100,
                                   .upgradeCost1 = 140,
                                   .upgradeCost2 = 100,
                                   .text = &shopTexts::sugreev};

// Same price as Sugreev, with a dearer first upgrade and more paid back. Fully upgraded and then
// sold, he loses 650 - 150 = 500 points, Sugreev 640 - 100 = 540.
inline constexpr TowerKind lakshman{.name = "Lakshman",
                                    .type = TowerType::Lakshman,
                                    .sheet = &sheets::lakshman,
                                    .range = 150,
                                    .shootingTime = 1000,
                                    .cost = 400,
                                    .removeCost = 150,
                                    .upgradeCost1 = 150,
                                    .upgradeCost2 = 100,
                                    .text = &shopTexts::lakshman};

// The dearest row and the slowest, so judge his damage over time. In 2 seconds he does 50 to a
// lady demon and Lakshman 2 x 20 = 40, but to the demon queen 12.5 against 2 x 8 = 16. A shorter
// shootingTime would shift both comparisons in levels 5 and 6.
inline constexpr TowerKind ram{.name = "Ram",
                               .type = TowerType::Ram,
                               .sheet = &sheets::ram,
                               .range = 150,
                               .shootingTime = 2000,
                               .cost = 600,
                               .removeCost = 200,
                               .upgradeCost1 = 160,
                               .upgradeCost2 = 100,
                               .text = &shopTexts::ram};

} // namespace velmora::battle::towerRows
