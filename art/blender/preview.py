"""Scenes composed from the finished files as the game places them, for looking at: a corner of the farm and
the four battles (grid, backdrop, trees, towers, heroes and enemies). Needs no Blender.

    /usr/bin/python3 art/blender/preview.py farm|3|4|5|6 OUT.png
"""
import sys
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent / 'kit'))
import flat  # noqa: E402

RES = flat.RESOURCES


def picture(path, scale=1.0):
    if not (RES / path).exists():
        return None
    image = Image.open(RES / path).convert('RGBA')
    if scale != 1:
        image = image.resize((max(1, round(image.width * scale)), max(1, round(image.height * scale))), Image.LANCZOS)
    return image


def frame_of(path, fw, fh, index):
    sheet = picture(path)
    if sheet is None:
        return None
    columns = int(sheet.width / (fw * 2) + 1e-6)
    x, y = round((index % columns) * fw * 2), round((index // columns) * fh * 2)
    return sheet.crop((x, y, x + round(fw * 2), y + round(fh * 2)))


class Screen:
    """Draws in logical units at 2 pixels each, through a group offset and scale like the game's scroll group."""

    def __init__(self, size=(960, 540), offset=(0, 0), scale=1.0, background=(255, 255, 255)):
        self.image = Image.new('RGBA', (size[0] * 2, size[1] * 2), background + (255,))
        self.offset, self.scale = offset, scale

    def put(self, image, x, y, anchor=(.5, .5), scale=(1.0, 1.0)):
        if image is None:
            return
        s = (self.scale * scale[0], self.scale * scale[1])
        if s != (1, 1):
            image = image.resize((max(1, round(image.width * s[0])), max(1, round(image.height * s[1]))), Image.LANCZOS)
        sx, sy = (self.offset[0] + x * self.scale) * 2, (self.offset[1] + y * self.scale) * 2
        flat.paste_clipped(self.image, image, sx, sy, (anchor[0] * image.width, anchor[1] * image.height))


def battle(level):
    from catalogue_lists import LISTS
    level_lists = LISTS[level]
    screen = Screen(offset=level_lists['offset'], scale=level_lists['scale'])
    if level == 3:
        pass
    elif level == 4:
        screen.put(picture('assets/level4/waterBg.png'), 480, 460)
        fill = picture('assets/level4/water-fill.png', .5)
        layer = Image.new('RGBA', (2400, 1600))
        for i in range(0, 2400, fill.width):
            for j in range(0, 1600, fill.height):
                layer.alpha_composite(fill, (i, j))
        layer.putalpha(layer.split()[3].point(lambda v: v * .5))
        screen.put(layer, 480, 460)
        screen.put(picture('assets/level4/normalBg.png'), 480, 465)
    elif level == 5:
        screen.put(picture('assets/level5/bg.png'), 480, 420, scale=(1.1, 1.1))
    else:
        screen.put(picture('assets/level6/bg.png'), 430, 440, scale=(1, 1.1))
    rng = np.random.default_rng(1)
    towers = ['ARROWTOWER', 'FIREARROWTOWER', 'SERPENTARROWTOWER', 'WATERARROWTOWER', 'cannonTower', 'IronManTower']
    place = {b: towers[i % len(towers)] for i, b in enumerate(level_lists.get('towers_at', []))}
    heroes = {b: h for b, h in level_lists.get('heroes_at', {}).items()}
    walkers = level_lists.get('enemies', {})
    for number in range(1, 362):
        row, column = flat.block_rc(number)
        x, y = flat.block_xy(row, column)
        kind = level_lists['kinds'].get(number, 'nil')
        if level == 3:
            screen.put(picture('assets/land_block.png'), x, y)
        if kind == 'PATH':
            tile = {3: 'assets/level3/pathTile.png', 5: 'assets/level5/maptiles/path.png', 6: 'assets/level6/maptiles/tile.png'}.get(level)
            if tile:
                screen.put(picture(tile), x, y)
            if level == 6 and number == 181:
                screen.put(picture('assets/level6/towers/big-tower.png'), x, y - 110)
        elif kind == 'TREE':
            screen.put(picture(f'assets/others/Tree{1 + number % 3}.png'), x, y, anchor=(.5, .9))
        if number in place:
            screen.put(picture(f'assets/level3/{place[number]}.png'), x, y - 75)
        if number in heroes:
            path, fw, fh, index = heroes[number]
            screen.put(frame_of(path, fw, fh, index), x, y - 50)
        if number in walkers:
            path, fw, fh, index, lift, scale = walkers[number]
            screen.put(frame_of(path, fw, fh, index), x, y - lift, scale=(scale, scale))
    return screen.image


def farm():
    screen = Screen(offset=(-1500, -300), background=(40, 70, 36))
    screen.put(picture('assets/backbg.png').resize((8400, 4380)), 2100, 1095) if False else None
    road = {(r, 12) for r in range(1, 31)} | {(14, c) for c in range(1, 31)}
    fields = {(10, 9): 'assets/Wheat/Wheat_5.png', (11, 9): 'assets/Corn/Corn_5.png', (12, 9): 'assets/SugarCane/Cane_4.png',
              (10, 10): 'assets/Carrot/Carrot_5.png', (11, 10): 'assets/Pumpkin/Pumpkin_5.png', (12, 10): 'assets/Potato/Potato_3.png',
              (10, 8): 'assets/Millet/Millet_5.png', (11, 8): 'assets/Wheat/Wheat_2.png'}
    trees = {(9, 14): 'assets/others/Tree1.png', (8, 15): 'assets/others/Tree2.png', (16, 9): 'assets/others/Tree3.png',
             (17, 10): 'assets/fruits/Mango/Mango_5.png', (16, 13): 'assets/fruits/Banana/Banana_5.png', (17, 13): 'assets/fruits/Cherry/Cherry_3.png'}
    for r in range(1, 31):
        for c in range(1, 31):
            x, y = 1920 + 69 * (c - r), 34.5 * (r + c)
            screen.put(picture('assets/land_block.png'), x, y)
            if (r, c) in road:
                screen.put(picture('assets/path.png'), x, y)
            if (r, c) in fields:
                screen.put(picture(fields[(r, c)]), x, y - 34.5)
            if (r, c) == (11, 16):
                screen.put(picture('assets/others/HUTtrue.png'), x, y - 30)
            if (r, c) == (16, 16):
                screen.put(picture('assets/others/COWFARMtrue.png'), x, y - 30)
                screen.put(frame_of('assets/others/COW.png', 400 / 3, 400 / 3, 0), x - 20, y - 40)
            if (r, c) == (12, 13):
                screen.put(frame_of('assets/others/rama.png', 87, 107.5, 14), x, y - 30)
            if (r, c) == (13, 13):
                screen.put(frame_of('assets/others/SHABARIANIMATION.png', 58, 90, 12), x, y - 30)
            if (r, c) in trees:
                anchor = (.5, .9) if 'others' in trees[(r, c)] else (.5, .8)
                screen.put(picture(trees[(r, c)]), x, y, anchor=anchor)
    return screen.image


if __name__ == '__main__':
    what, out = sys.argv[1], sys.argv[2]
    image = farm() if what == 'farm' else battle(int(what))
    image.convert('RGB').resize((image.width // 2, image.height // 2), Image.LANCZOS).save(out)
