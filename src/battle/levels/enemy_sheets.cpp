/*
 * Describes how each enemy's picture is cut into frames and which frames play for each facing.
 * Frames count from 1, and each pair gives the first and last frame of a sequence. The included
 * header declares these objects extern; without it, const at namespace scope would keep them
 * private to this file.
 */
#include "battle/levels/enemy_sheets.hpp"

namespace velmora::battle::sheets {

// path, frame width and height, frames, content width and height; then rlu, lru, lrd, rld.
const EnemySheet soldier1{{"assets/level3/soldier1.png", 66.2f, 100, 20, 331, 400},
                          {{1, 5}, {6, 10}, {11, 15}, {16, 20}}};
// Content size over frame size gives the grid: 441 / 88.2 is 5 columns and 360 / 90 is 4 rows, so
// 20 frames, one row to a facing.
const EnemySheet soldier2{{"assets/level3/soldier2.png", 88.2f, 90, 20, 441, 360},
                          {{1, 5}, {6, 10}, {11, 15}, {16, 20}}};
const EnemySheet soldier3{{"assets/level3/soldier3.png", 78.6f, 100, 20, 393, 400},
                          {{1, 5}, {6, 10}, {11, 15}, {16, 20}}};
const EnemySheet soldier4{{"assets/level3/soldier4.png", 110, 125, 20, 550, 500},
                          {{1, 5}, {6, 10}, {11, 15}, {16, 20}}};
const EnemySheet bali{{"assets/level3/BALI.png", 126, 160, 16, 504, 640},
                      {{1, 4}, {5, 8}, {9, 12}, {13, 16}}};

// Four columns by six rows, so a six-frame sequence runs over the end of a row.
const EnemySheet octopus1{{"assets/level4/enemies/Octopus1.png", 172, 100, 24, 688, 600},
                          {{1, 6}, {7, 12}, {13, 18}, {19, 24}}};
// The pairs keep the fixed order of facings, not that of the picture: here "lru" is drawn first,
// so its frames 1 to 10 stand second.
const EnemySheet octopus2{{"assets/level4/enemies/Octopus2.png", 150, 146, 40, 750, 1168},
                          {{11, 20}, {1, 10}, {31, 40}, {21, 30}}};
const EnemySheet bear{{"assets/others/BEAR.png", 120, 120, 20, 600, 480},
                      {{11, 15}, {16, 20}, {1, 5}, {6, 10}}};
// Sequences may differ in length: 6 frames for "rlu" and "lru", 12 for "lrd" and "rld".
const EnemySheet vulture{{"assets/level4/enemies/Vulture.png", 146, 58, 36, 584, 522},
                         {{7, 12}, {1, 6}, {25, 36}, {13, 24}}};
// The odd width is 874 / 6, six frames sharing the picture's width.
const EnemySheet dinosaur{{"assets/level4/enemies/Dinasaur.png", 145.66666666666666f, 59, 24, 874, 236},
                          {{1, 6}, {7, 12}, {13, 18}, {19, 23}}};
const EnemySheet crocodile{{"assets/level4/enemies/Crocodile.png", 108, 126, 35, 756, 630},
                           {{1, 8}, {9, 16}, {25, 32}, {17, 24}}};
const EnemySheet giantOctopus{{"assets/level4/enemies/GiantOctopus.png", 144, 118, 24, 576, 708},
                              {{1, 6}, {7, 12}, {13, 18}, {19, 22}}};

const EnemySheet ladyDemon{{"assets/level5/enemies/ladyDemon.png", 105, 144.25f, 16, 420, 577},
                           {{5, 8}, {1, 4}, {13, 16}, {9, 12}}};
// Six columns by five rows, split into sequences of 9, 8, 7 and 6 frames.
const EnemySheet giantCrab{{"assets/level5/enemies/giantCrab.png", 105, 105, 30, 630, 525},
                           {{1, 9}, {10, 17}, {24, 30}, {18, 23}}};
const EnemySheet bossLadyDemon{{"assets/level5/enemies/bossLadyDemon.png", 150, 150, 36, 900, 900},
                               {{1, 8}, {9, 16}, {25, 32}, {17, 24}}};

// Seven columns by four rows, one row to a facing, with "rld" drawn above "lrd".
const EnemySheet seniorLadyDemon{{"assets/level6/enemies/ladyDemonSenior.png", 130, 155, 28, 910, 620},
                                 {{1, 7}, {8, 14}, {22, 28}, {15, 21}}};
const EnemySheet warrior{{"assets/level6/enemies/Akshyakumar.png", 170, 169, 30, 1020, 845},
                         {{1, 7}, {8, 14}, {23, 30}, {15, 22}}};
const EnemySheet meghanath{{"assets/level6/enemies/Meghanath.png", 144, 124.75f, 28, 1008, 499},
                           {{8, 14}, {1, 7}, {22, 28}, {15, 21}}};

} // namespace velmora::battle::sheets
