"""The battle grids' block kinds, for previews: which block is path, tree, tower block or closed ground."""
from flat import LEVEL4, LEVEL5_CLOSED, LEVEL5_PATH, LEVEL6_CLOSED, LEVEL6_PATH

LEVEL3_PATH = [333, 314, 295, 276, 257, 238, 237, 236, 217, 198, 179, 178, 177, 176, 157, 138, 139, 140, 141, 142, 143, 144, 163, 182, 183, 184,
               165, 146, 127, 108, 107, 106, 87, 68, 49]
LEVEL3_TREES = [28, 81, 136, 188, 299, 300, 282, 263, 264, 245, 246, 226, 227, 228, 98, 134, 80, 62, 44, 45, 46, 99, 82, 64, 65, 318, 233, 174, 83,
                84, 117]


def kinds(lists):
    table = {}
    for kind, numbers in lists:
        for n in numbers:
            table[n] = kind
    return table


LISTS = {
    3: dict(offset=(70, -150), scale=.89, kinds=kinds([('PATH', LEVEL3_PATH), ('TREE', LEVEL3_TREES)]),
            towers_at=[200, 160, 196], heroes_at={219: ('assets/level3/RAM.png', 100.6, 125, 28), 158: ('assets/level3/HANUMAN.png', 60.2, 112.5, 15)},
            enemies={237: ('assets/level3/soldier2.png', 88.2, 90, 15, 30, 1), 178: ('assets/level3/BALI.png', 126, 160, 12, 30, .7),
                     141: ('assets/level3/soldier4.png', 110, 125, 5, 30, 1)}),
    4: dict(offset=(0, -150), scale=1, kinds=kinds([('PATH', LEVEL4['path']), ('TOWERBLOCK', LEVEL4['towers']), ('TREE', LEVEL4['trees'])]),
            towers_at=[237, 218, 222, 168, 144], heroes_at={189: ('assets/level3/SUGREEV.png', 82.4, 105, 15)},
            enemies={258: ('assets/level4/enemies/Crocodile.png', 108, 126, 8, 30, 1), 183: ('assets/level4/enemies/GiantOctopus.png', 144, 118, 12, 30, 1),
                     161: ('assets/level4/enemies/Octopus1.png', 172, 100, 12, 0, 1)}),
    5: dict(offset=(50, -150), scale=.9, kinds=kinds([('NONBLOCK', LEVEL5_CLOSED), ('PATH', LEVEL5_PATH)]),
            towers_at=[197, 162], heroes_at={143: ('assets/level5/towers/catapult.png', 131, 111, 2)},
            enemies={179: ('assets/level5/enemies/bossLadyDemon.png', 150, 150, 24, 50, 1), 260: ('assets/level5/enemies/giantCrab.png', 105, 105, 17, 30, 1)}),
    6: dict(offset=(70, -150), scale=.95, kinds=kinds([('NONBLOCK', LEVEL6_CLOSED), ('PATH', LEVEL6_PATH)]),
            towers_at=[235, 201], heroes_at={},
            enemies={217: ('assets/level6/enemies/Meghanath.png', 144, 124.75, 14, 50, 1), 243: ('assets/level6/enemies/Akshyakumar.png', 170, 169, 14, 50, 1)}),
}
