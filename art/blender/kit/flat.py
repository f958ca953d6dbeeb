"""Pictures drawn without Blender: range circle, health bars, water, and the backdrops, which are built from the
rendered ground tiles and props laid out on the battle grids' own blocks.

    /usr/bin/python3 kit/flat.py [NAME...]
"""
import subprocess
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter
from scipy import ndimage

HERE = Path(__file__).resolve().parent.parent
RESOURCES = HERE.parent.parent / 'resources'
OUT = HERE / 'out'
PARTS = OUT / 'parts'
FULL = OUT / 'full'


def save(path, image, quantise=True, colours=256):
    target = RESOURCES / path
    target.parent.mkdir(parents=True, exist_ok=True)
    full = FULL / path
    full.parent.mkdir(parents=True, exist_ok=True)
    image.save(full)
    target.unlink(missing_ok=True)
    if quantise:
        subprocess.run(['pngquant', '--force', '--strip', '--speed', '1', str(colours), '--output', str(target), str(full)], check=False)
    if not target.exists():
        image.save(target, optimize=True)
    print(f'> {path:58} {image.size[0]}x{image.size[1]}  {target.stat().st_size // 1024} kB', flush=True)


# ---------------------------------------------------------------- small flat pictures

def highlight():
    size = 512
    image = Image.new('RGBA', (size, size))
    y, x = np.indices((size, size)) + .5
    r = np.hypot(x - size / 2, y - size / 2) / (size / 2)
    fill = np.clip((1 - r) * 400, 0, 1) * (.16 + .1 * r ** 4)
    angle = np.arctan2(y - size / 2, x - size / 2)
    dash = (np.sin(angle * 24) > 0) & (r > .955) & (r < .995)
    rim = np.clip((r - .93) * 30, 0, 1) * (r < 1) * .35
    rgba = np.zeros((size, size, 4))
    rgba[..., :3] = (1, .93, .6)
    rgba[..., 3] = np.maximum(fill, rim)
    rgba[dash] = (1, 1, .85, .9)
    image = Image.fromarray((rgba * 255).astype('uint8'), 'RGBA')
    save('assets/level3/highlight.png', image)


def rounded(size, radius, fill, outline=None, width=0):
    image = Image.new('RGBA', size)
    ImageDraw.Draw(image).rounded_rectangle((0, 0, size[0] - 1, size[1] - 1), radius, fill=fill, outline=outline, width=width)
    return image


def health_bars():
    frame = rounded((122, 40), 14, (40, 22, 20, 235), (255, 214, 120, 255), 4)
    save('assets/level3/enemyHealthPlaceHolder.png', frame)
    bar = Image.new('RGBA', (118, 36))
    t = np.linspace(0, 1, 36)[:, None]
    rgb = np.array([70, 200, 60]) * (1 - .35 * t) + np.array([200, 255, 170]) * np.exp(-((t - .25) / .12) ** 2) * .6
    rgba = np.dstack([np.repeat(np.clip(rgb, 0, 255)[:, None, :], 118, 1), np.full((36, 118), 255)]).astype('uint8')
    bar = Image.fromarray(rgba.reshape(36, 118, 4), 'RGBA')
    mask = rounded((118, 36), 12, (255, 255, 255, 255)).split()[3]
    bar.putalpha(mask)
    save('assets/level3/enemyHealth.png', bar)


def periodic_noise(size, scale, seed):
    """Smooth noise that wraps around both ways."""
    rng = np.random.default_rng(seed)
    spectrum = np.fft.fft2(rng.normal(size=(size, size)))
    f = np.hypot(*np.meshgrid(np.fft.fftfreq(size), np.fft.fftfreq(size)))
    field = np.real(np.fft.ifft2(spectrum * np.exp(-(f * scale) ** 2)))
    return (field - field.min()) / np.ptp(field)


def water_fill():
    """Ripples: a net of bright caustic lines over a faint blue, wrapping round both ways."""
    size = 512
    a, b = periodic_noise(size, 110, 1), periodic_noise(size, 45, 2)
    field = a * 1.0 + b * .35
    lines = np.abs(np.sin(field * np.pi * 5))
    caustic = np.clip(1 - lines * 2.2, 0, 1) ** 1.2
    rgba = np.zeros((size, size, 4))
    rgba[..., :3] = np.array([.62, .92, 1.0]) * (.75 + .25 * caustic[..., None])
    rgba[..., 3] = .06 + .5 * caustic
    save('assets/level4/water-fill.png', Image.fromarray((rgba * 255).astype('uint8'), 'RGBA'))


def water_tile():
    image = Image.new('RGBA', (276, 138))
    ImageDraw.Draw(image).polygon([(138, 0), (276, 69), (138, 138), (0, 69)], fill=(40, 150, 200, 255))
    save('assets/level4/maptiles/water.png', image, quantise=False)


# ---------------------------------------------------------------- the battle grids

def block_rc(number):
    return (number - 1) // 19 + 1, (number - 1) % 19 + 1


def block_xy(row, column):
    """A battle block's centre in the battlefield's coordinates."""
    return 480 + 69 * (column - row), -540 / 2.6 + 34.5 * (row + column)


LEVEL4 = dict(
    path=[273, 274, 275, 276, 277, 258, 239, 220, 201, 182, 181, 180, 161, 142, 123, 124, 125, 106, 87, 68, 67, 66, 47, 46, 27, 8],
    towers=[314, 315, 237, 236, 218, 222, 203, 188, 189, 167, 168, 169, 144, 170, 149, 108, 159, 154, 174, 173, 136, 135, 84, 83, 82, 102, 64],
    trees=[186, 187, 206, 207, 188, 136, 135, 134, 97, 174],
    sea_starts=[238, 240, 219, 221, 200, 202, 183, 160, 162])
LEVEL5_CLOSED = [274, 275, 276, 277, 278, 279, 293, 294, 295, 296, 297, 298, 336, 337, 335, 334, 333, 354, 353, 352, 314, 316, 315, 317, 136, 137,
                 115, 116, 117, 118, 120, 79, 80, 98, 99, 153, 154, 155, 156, 174, 175, 176, 26, 27, 28, 29, 30, 47, 48, 49, 8, 9, 10, 11, 12, 263,
                 264, 244, 245, 246, 147, 148, 149, 150, 225, 226, 227, 184, 186, 187, 188, 189, 167, 168, 169, 205, 206, 207, 208, 109]
LEVEL5_PATH = [292, 273, 254, 235, 216, 217, 198, 179, 180, 161, 142, 141, 140, 139, 120, 101, 102, 103, 84, 65, 64, 63, 44, 25,
               356, 337, 318, 299, 280, 261, 260, 259, 240, 221, 222, 203, 184, 165, 164, 145, 126, 125, 106, 87, 88, 89]
LEVEL6_CLOSED = [334, 335, 336, 315, 316, 317, 318, 295, 296, 297, 298, 299, 276, 277, 278, 279, 280, 257, 172, 174, 175, 154, 155, 156, 134, 135,
                 136, 137, 116, 117, 118, 98, 99, 65, 66, 67, 68, 45, 46, 47, 48, 26, 27, 28, 8, 226, 227, 228, 206, 207, 208, 166, 167, 168, 169,
                 146, 147, 148, 149]
LEVEL6_PATH = [253, 234, 215, 216, 217, 236, 237, 238, 219, 200, 181, 301, 282, 263, 244, 243, 242, 261, 260, 259, 240, 221, 202, 183, 182, 181,
               59, 60, 61, 62, 81, 82, 83, 102, 103, 122, 141, 140, 139, 158, 177, 178, 179, 180, 181, 129, 128, 127, 108, 107, 106, 125, 144, 143,
               162, 181]


class Canvas:
    """A backdrop picture: maps battlefield coordinates to its pixels."""

    def __init__(self, size, centre, scale, pixels_per_unit=2.0):
        self.size = size                      # logical
        self.centre = centre                  # where the picture's centre lies on the battlefield
        self.scale = scale                    # how much the game stretches the picture (x, y)
        self.ppu = pixels_per_unit
        self.pixels = (int(size[0] * pixels_per_unit), int(size[1] * pixels_per_unit))

    def to_pixel(self, x, y):
        px = self.size[0] / 2 + (x - self.centre[0]) / self.scale[0]
        py = self.size[1] / 2 + (y - self.centre[1]) / self.scale[1]
        return px * self.ppu, py * self.ppu

    def tile_size(self):
        return 138 * self.ppu / self.scale[0], 69 * self.ppu / self.scale[1]

    def blocks_in_view(self, margin=3):
        for row in range(-25, 45):
            for column in range(-25, 45):
                x, y = self.to_pixel(*block_xy(row, column))
                w, h = self.tile_size()
                if -w * margin < x < self.pixels[0] + w * margin and -h * margin < y < self.pixels[1] + h * margin:
                    yield row, column


def load(name):
    return Image.open(name).convert('RGBA')


def part(name):
    return load(PARTS / f'{name}.png')


def fill_tiles(canvas, tile, blocks=None):
    """Tile a ground texture over the blocks (all in view by default)."""
    w, h = canvas.tile_size()
    tile = tile.resize((int(round(w)) + 2, int(round(h)) + 2), Image.LANCZOS)
    layer = Image.new('RGBA', canvas.pixels)
    for row, column in (blocks if blocks is not None else canvas.blocks_in_view()):
        x, y = canvas.to_pixel(*block_xy(row, column))
        layer.alpha_composite(tile, (int(round(x - tile.width / 2)), int(round(y - tile.height / 2)))) if in_bounds(layer, tile, x, y) else paste_clipped(layer, tile, x, y)
    return layer


def in_bounds(layer, tile, x, y):
    left, top = int(round(x - tile.width / 2)), int(round(y - tile.height / 2))
    return left >= 0 and top >= 0 and left + tile.width <= layer.width and top + tile.height <= layer.height


def paste_clipped(layer, image, x, y, anchor=None):
    ax, ay = anchor if anchor else (image.width / 2, image.height / 2)
    left, top = int(round(x - ax)), int(round(y - ay))
    box = (max(0, -left), max(0, -top), min(image.width, layer.width - left), min(image.height, layer.height - top))
    if box[2] <= box[0] or box[3] <= box[1]:
        return
    layer.alpha_composite(image.crop(box), (left + box[0], top + box[1]))


def diamond_mask(canvas, blocks, grow=0.0):
    mask = Image.new('L', canvas.pixels)
    draw = ImageDraw.Draw(mask)
    w, h = canvas.tile_size()
    w, h = w / 2 + grow, h / 2 + grow / 2
    for row, column in blocks:
        x, y = canvas.to_pixel(*block_xy(row, column))
        draw.polygon([(x, y - h), (x + w, y), (x, y + h), (x - w, y)], fill=255)
    return mask


def props(canvas, layer, placed):
    """Paste props (image, ground anchor in pixels) on their blocks, back to front."""
    for (row, column), (image, anchor, size) in sorted(placed, key=lambda item: item[0][0] + item[0][1]):
        x, y = canvas.to_pixel(*block_xy(row, column))
        image = image.resize((max(1, int(image.width * size[0])), max(1, int(image.height * size[1]))), Image.LANCZOS)
        paste_clipped(layer, image, x, y, (anchor[0] * size[0], anchor[1] * size[1]))


PROP_ANCHORS = {'rocks': (138, 207), 'rocks2': (138, 207), 'house': (138, 250), 'pond': (138, 100), 'bush': (100, 160),
                'brazier': (100, 240), 'spikes': (138, 172), 'ruin': (138, 172), 'tree1': (120, 288), 'tree2': (120, 288), 'tree3': (120, 288)}


def prop(name, scale=(1, 1)):
    return part(name), PROP_ANCHORS[name], scale


def level4():
    canvas = Canvas((1200, 800), (480, 465), (1, 1))
    rc = [block_rc(n) for n in LEVEL4['path']]
    land = {block_rc(n) for n in LEVEL4['towers'] + LEVEL4['trees']}
    # shores: the road comes ashore off the grid's left end and leaves by the top
    shore = {(row, column) for row in range(12, 19) for column in range(-8, 6) if abs(row - 15) + max(0, column - 3) <= 3 + (5 - column) // 2}
    shore |= {(row, column) for row in range(-8, 1) for column in range(4, 13) if abs(column - 8) <= 2 - row // 2}
    shore |= {(row, column) for row, column in [(15, 6), (1, 8)]}
    path = set(rc)
    ground = land | shore
    solid = diamond_mask(canvas, ground)
    road = diamond_mask(canvas, path)
    both = np.maximum(np.array(solid), np.array(road)) > 127
    beach = ndimage.binary_dilation(both, iterations=14)
    foam = ndimage.binary_dilation(beach, iterations=5) & ~beach
    soft = ndimage.gaussian_filter(beach.astype('f'), 2.5)
    grass = fill_tiles(canvas, load(RESOURCES / 'assets/land_block.png'))
    sand = fill_tiles(canvas, part('sand'))
    stone = fill_tiles(canvas, part('causeway'))
    out = np.zeros((canvas.pixels[1], canvas.pixels[0], 4), 'f')
    sand_a = np.array(sand).astype('f')
    out[..., :3] = sand_a[..., :3]
    out[..., 3] = np.clip(soft * 1.6 - .3, 0, 1) * 255
    foam_a = ndimage.gaussian_filter(foam.astype('f'), 2) * .8
    out[..., :3] = out[..., :3] * (1 - foam_a[..., None]) + 245 * foam_a[..., None]
    out[..., 3] = np.maximum(out[..., 3], foam_a * 200)
    g = np.array(grass).astype('f')
    gm = ndimage.gaussian_filter((np.array(solid) > 127).astype('f'), 1.2)
    out[..., :3] = out[..., :3] * (1 - gm[..., None]) + g[..., :3] * gm[..., None]
    # the causeway: a stone road with a dark kerb, raised a little over the water
    r = np.array(road) > 127
    kerb = ndimage.binary_dilation(r, iterations=5) & ~r
    s = np.array(stone).astype('f')
    kerb_a = ndimage.gaussian_filter(kerb.astype('f'), 1)
    rm = ndimage.gaussian_filter(r.astype('f'), .8)
    out[..., :3] = out[..., :3] * (1 - kerb_a[..., None]) + np.array([70, 62, 66]) * kerb_a[..., None]
    out[..., :3] = out[..., :3] * (1 - rm[..., None]) + s[..., :3] * rm[..., None]
    out[..., 3] = np.maximum(out[..., 3], np.maximum(kerb_a, rm) * 255)
    image = Image.fromarray(np.clip(out, 0, 255).astype('uint8'), 'RGBA')
    image = bleed_clear(image)
    save('assets/level4/normalBg.png', image)
    return image


def bleed_clear(image):
    """Give clear pixels the colour of the nearest visible one, so scaled edges do not fringe dark."""
    rgba = np.array(image)
    seen = rgba[..., 3] > 10
    if seen.any():
        _, (row, column) = ndimage.distance_transform_edt(~seen, return_indices=True)
        rgba[..., :3] = np.where(seen[..., None], rgba[..., :3], rgba[row, column, :3])
    return Image.fromarray(rgba, 'RGBA')


def water_floor():
    size = (2400, 1600)
    y, x = np.indices((size[1], size[0])) / size[1]
    a = periodic_noise(1024, 90, 5)
    a = np.tile(a, (2, 3))[:size[1], :size[0]]
    b = periodic_noise(1024, 30, 6)
    b = np.tile(b, (2, 3))[:size[1], :size[0]]
    deep = np.array([18, 70, 130]) / 255
    shallow = np.array([40, 150, 185]) / 255
    sandy = np.array([150, 175, 150]) / 255
    t = np.clip(.35 + .6 * a - .25 * y, 0, 1)[..., None]
    rgb = deep * (1 - t) + shallow * t
    ripple = np.clip(1 - np.abs(np.sin((b * 3 + x * 2) * np.pi * 5)) * 3, 0, 1)[..., None]
    rgb = rgb * (1 - .12 * ripple) + sandy * .12 * ripple
    rng = np.random.default_rng(4)
    image = Image.fromarray((np.clip(rgb, 0, 1) * 255).astype('uint8'), 'RGB').convert('RGBA')
    draw = ImageDraw.Draw(image)
    for _ in range(90):
        cx, cy, r = rng.uniform(0, size[0]), rng.uniform(0, size[1]), rng.uniform(6, 26)
        draw.ellipse((cx - r, cy - r * .55, cx + r, cy + r * .55), fill=(30, 80, 110, 255))
        draw.ellipse((cx - r * .8, cy - r * .6, cx + r * .7, cy + r * .25), fill=(60, 110, 130, 255))
    for _ in range(60):
        cx, cy = rng.uniform(0, size[0]), rng.uniform(0, size[1])
        for k in range(3):
            h = rng.uniform(30, 70)
            draw.line([(cx + k * 8, cy), (cx + k * 8 + rng.uniform(-10, 10), cy - h)], fill=(30, 110, 80, 255), width=5)
    image = image.filter(ImageFilter.GaussianBlur(1.2))
    save('assets/level4/waterBg.png', image.convert('RGB'), colours=128)


def closed_land(level, canvas, base, rough, closed, path, kinds, scale):
    ground = fill_tiles(canvas, base)
    closed_rc = [block_rc(n) for n in closed if n not in path]
    rough_layer = fill_tiles(canvas, rough, closed_rc)
    mask = diamond_mask(canvas, closed_rc).filter(ImageFilter.GaussianBlur(2))
    ground = Image.composite(rough_layer, ground, mask)
    rng = np.random.default_rng(level)
    placed = []
    for row, column in closed_rc:
        kind = kinds[int(rng.integers(len(kinds)))]
        placed.append(((row, column), prop(kind, scale)))
    props(canvas, ground, placed)
    return ground


def level5():
    canvas = Canvas((1200, 840), (480, 420), (1.1, 1.1))
    s = (1 / 1.1, 1 / 1.1)
    image = closed_land(5, canvas, load(RESOURCES / 'assets/land_block.png'), part('rough'), LEVEL5_CLOSED, set(LEVEL5_PATH),
                        ['rocks', 'rocks2', 'house', 'pond', 'rocks', 'house'], s)
    save('assets/level5/bg.png', image.convert('RGB'))


def level6():
    canvas = Canvas((1200, 720), (430, 440), (1, 1.1))
    s = (1, 1 / 1.1)
    rough = part('rough')
    r, g, b_, a = rough.split()
    rough = Image.merge('RGBA', (r.point(lambda v: v * .62), g.point(lambda v: v * .45), b_.point(lambda v: v * .45), a))
    image = closed_land(6, canvas, part('dark'), rough, LEVEL6_CLOSED, set(LEVEL6_PATH),
                        ['spikes', 'ruin', 'brazier', 'ruin', 'spikes'], s)
    save('assets/level6/bg.png', image.convert('RGB'))


def backbg():
    """The forest round the farm, stored at a quarter of the usual resolution: the game stretches it to size."""
    ppu = .5
    size = (4200, 2190)
    pixels = (int(size[0] * ppu), int(size[1] * ppu))
    floor = part('forest')
    w, h = int(138 * ppu), int(69 * ppu)
    tile = floor.resize((w + 1, h + 1), Image.LANCZOS)
    layer = Image.new('RGBA', pixels, (40, 70, 36, 255))
    for i in range(-2, pixels[0] // w + 3):
        for j in range(-2, pixels[1] // h + 3):
            for dx, dy in ((0, 0), (.5, .5)):
                paste_clipped(layer, tile, (i + dx) * w, (j + dy) * h)
    rng = np.random.default_rng(3)
    trees = [part(f'tree{k}') for k in (1, 2, 3)] + [part('bush')]
    anchors = [(120, 288)] * 3 + [(100, 160)]
    placed = []
    for _ in range(900):
        x, y = rng.uniform(-100, size[0] + 100), rng.uniform(-100, size[1] + 150)
        grow = rng.uniform(.9, 1.25)
        # the farm's land covers a diamond centred at (1920, 1070), 4140 by 2070: nothing may reach into it,
        # or the land tiles would cut the crowns off
        top = y - 150 * grow
        if min(abs(x - 1920) / 2070 + abs(yy - 1070) / 1035 for yy in (y, top)) < .99:
            continue
        placed.append((y, x, int(rng.integers(4)), grow))
    for y, x, k, grow in sorted(placed):
        image, anchor = trees[k], anchors[k]
        s = ppu * grow
        image = image.resize((int(image.width * s / 2 * 2), int(image.height * s / 2 * 2)), Image.LANCZOS)
        paste_clipped(layer, image, x * ppu, y * ppu, (anchor[0] * s, anchor[1] * s))
    save('assets/backbg.png', layer.convert('RGB'))


MAKERS = {'assets/level3/highlight.png': highlight, 'assets/level3/enemyHealthPlaceHolder.png': health_bars,
          'assets/level3/enemyHealth.png': health_bars, 'assets/level4/water-fill.png': water_fill,
          'assets/level4/maptiles/water.png': water_tile, 'assets/level4/normalBg.png': level4, 'assets/level4/waterBg.png': water_floor,
          'assets/level5/bg.png': level5, 'assets/level6/bg.png': level6, 'assets/backbg.png': backbg}


def ensure_parts():
    needed = ['sand', 'dark', 'rough', 'forest', 'causeway', 'bush', 'tree1', 'tree2', 'tree3'] + list(PROP_ANCHORS)
    if all((PARTS / f'{n}.png').exists() for n in needed) and (RESOURCES / 'assets/land_block.png').exists():
        return
    subprocess.run(['blender', '-b', '-t', '4', '-P', str(HERE / 'kit/make.py'), '--', 'parts/*', 'assets/land_block.png'],
                   check=True, stdout=subprocess.DEVNULL)


def main(names):
    makers = []
    for name in names or MAKERS:
        maker = MAKERS.get(name)
        if maker and maker not in makers:
            makers.append(maker)
    if any(m in makers for m in (level4, level5, level6, backbg)):
        ensure_parts()
    for maker in makers:
        maker()


if __name__ == '__main__':
    main(sys.argv[1:])
