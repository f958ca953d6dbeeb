"""Fields and what grows in them, stage by stage; fruit trees and bushes; the harvest's flying pieces."""
import numpy as np
from numpy.random import default_rng

from palette import (CREAM, GOLD, GRASS, JUNGLE, LEAF, MARIGOLD, PINK, RED, SAFFRON, SOIL, STONE, STRAW, WOOD, along, banded,
                     colour, deepen, mix, noise, pick, rising)
from plants import canopy, crown, flower, outer_spots, trunk, tuft, verge
from shapes import Shape, beads, blob, curve, fuse, group, lathe, leaf, limb, polar, rounded_box, scatter, sheet, unit, vec

ROWS = np.linspace(-.62, .62, 4)
GREEN = LEAF[1:]
YELLOWED = [colour('7a9a2c'), colour('b8b040'), colour('e0d070')]
RIPE_GOLD = [STRAW[1], colour('f8c030'), colour('ffe478')]


def field_soil(seed=0, furrows=True):
    """One block of ploughed earth, its ridges running up and to the right."""
    earth = rounded_box((0, 0, 0), (1.9, 1.9, .08), SOIL[1], .04)
    if furrows:
        earth += group(limb([(x, -.8, .03), (x, .8, .03)], .17, SOIL[1], flat=.55, face=(0, 0, 1)) for x in ROWS)
    field = fuse(earth, .03, 4).rough(.02, .1, seed)
    return field.paint(lambda s: pick(SOIL, s.points[:, 2] * 6 - .1 + .35 * noise(s.points, .06, seed)))


def spots(per_row, seed, jitter=.04, z=.1):
    rng = default_rng(seed)
    places = np.array([(x, y, z) for x in ROWS for y in np.linspace(-.66, .66, per_row)])
    return places + rng.normal(0, jitter, places.shape) * (1, 1, 0), rng


def seeds_sown(seed, colour_=CREAM):
    places, rng = spots(9, seed, .05, .075)
    return scatter(blob((0, 0, 0), (.025, .02, .016), colour_), places, polar(1, rng.uniform(0, 360, len(places))))


def sprouts(seed, height=.12, family=GREEN, blades=3):
    places, rng = spots(7, seed, .04)
    return scatter(tuft(height, family, blades, .02), places, polar(1, rng.uniform(0, 360, len(places))))


def stalk_plant(height, leaves, leaf_len, family, lean=0.0, rng=None, leaf_width=.16, stalk=.02):
    rng = rng or default_rng(0)
    tip = (lean, 0, height)
    plant = limb([(0, 0, 0), (lean * .4, 0, height * .5), tip], [stalk, stalk * .8, stalk * .3], along(*family), rows=5, sides=6)
    for i in range(leaves):
        t = (i + 1) / (leaves + 1)
        a = i * 137.5 + rng.uniform(0, 40)
        base = (lean * t * t, 0, height * t * .9)
        plant += scatter(leaf(leaf_width, .55, along(*family)), [base], [polar(1, a, .6)], sizes=leaf_len * (1.1 - t * .4),
                         tints=[(1, 1, 1, 1)])
    return plant


def corn(stage, seed=1):
    if stage == 0:
        return seeds_sown(seed, colour('f0c040'))
    if stage == 1:
        return sprouts(seed, .14, GREEN, 3)
    places, rng = spots(4, seed, .05)
    height = (0, 0, .45, .85, 1.25, 1.35)[stage]
    family = GREEN if stage < 5 else [colour('6a8a2a'), colour('9ab040'), colour('d8d070')]
    out = Shape()
    for p in places:
        plant = stalk_plant(height * rng.uniform(.85, 1.1), 3 + stage, .35 + stage * .06, family, rng.normal(0, .04), rng)
        if stage >= 4:
            husk = [colour('5a9a30'), colour('8ac040')] if stage == 4 else [colour('a0b040'), colour('e0d060')]
            cob = limb([(0, 0, 0), (0, -.04, .22)], [.05, .065, .03], along(*husk), rows=5)
            if stage == 5:
                cob += limb([(0, -.03, .05), (0, -.07, .24)], [.04, .05, .02], along(MARIGOLD, GOLD), rows=4).move(.025, -.02, 0)
                cob += group(limb([(0, -.05, .22), (x, -.1, .32)], .008, colour('a05020'), rows=2) for x in (-.03, 0, .03))
            plant += cob.turn(x=-20).move(.04, -.06, height * .5) + cob.turn(x=-20, z=150).move(-.04, .04, height * .62)
        tassel = group(limb([(0, 0, 0), (x, 0, .14)], .01, along(*(family if stage < 5 else [colour('b07030'), STRAW[2]])), rows=2)
                       for x in (-.05, 0, .05))
        plant += tassel.move(0, 0, height)
        out += plant.move(p)
    return out


def wheat(stage, seed=2):
    if stage == 0:
        return seeds_sown(seed, STRAW[2])
    if stage == 1:
        return sprouts(seed, .13, GREEN, 4)
    places, rng = spots((0, 0, 6, 7, 8, 8)[stage], seed, .04)
    family = (None, None, GREEN, GREEN, YELLOWED, RIPE_GOLD)[stage]
    height = (0, 0, .26, .42, .58, .62)[stage]
    out = scatter(tuft(height * .8, family, 7, .024), places, polar(1, rng.uniform(0, 360, len(places))))
    if stage >= 3:
        ear = group(blob((side * .02, .36 + i * .045, 0), (.026 - i * .002, .038, .026), pick(family, .6 + i * .1), 5)
                    for i in range(5) for side in (-1, 1))
        stalk = limb([(0, 0, 0), (0, .66, 0)], [.012, .012, .004], along(*family), rows=4, sides=4, face=(0, 0, 1)) + (ear if stage > 3 else Shape())
        many = np.repeat(places, 3, 0)
        jitter = rng.normal(0, 1, many.shape) * (1, 1, 0)
        out += scatter(stalk, many + jitter * .04, jitter * .12 + (.08, .08, 1), (.7, -.7, 0), rng.uniform(.85, 1.1, len(many)) * height * 1.5)
    return out


def sugarcane(stage, seed=3):
    if stage == 0:
        return seeds_sown(seed, colour('a86a50'))
    if stage == 1:
        return sprouts(seed, .16, GREEN, 3)
    places, rng = spots(3, seed, .05)
    height = (0, 0, .5, 1.0, 1.45, 1.7)[stage]
    cane_family = [colour('4a8a30'), colour('7ab040')] if stage < 4 else [colour('5a2a4a'), colour('9a4a6a'), colour('c08060')]
    out = Shape()
    for p in places:
        for k in range(2 if stage < 3 else 3):
            off = polar(.07, k * 120 + rng.uniform(0, 60))
            h = height * rng.uniform(.85, 1.05)
            cane = limb([(0, 0, 0), (rng.normal(0, .03), 0, h)], .035, along(*cane_family), rows=6, sides=8)
            cane += group(ring_(z, .038, deepen(cane_family[0], .3)) for z in np.arange(.12, h, .16))
            cane += group(scatter(leaf(.09, .7, along(*GREEN)), [(0, 0, h * t)], [polar(1, a, .9)], sizes=.55 + stage * .05)
                          for t, a in zip((.55, .7, .82, .92, 1.0), rng.uniform(0, 360, 5)))
            out += cane.move(p + off)
    return out


def ring_(z, radius, paint):
    from shapes import ring
    return ring((0, 0, z), radius, .012, paint)


def millet(stage, seed=4):
    if stage == 0:
        return seeds_sown(seed, colour('c0b080'))
    if stage == 1:
        return sprouts(seed, .12, GREEN, 3)
    places, rng = spots(5, seed, .05)
    height = (0, 0, .4, .7, 1.0, 1.05)[stage]
    family = GREEN if stage < 5 else YELLOWED
    out = Shape()
    for p in places:
        plant = stalk_plant(height * rng.uniform(.85, 1.1), 3, .3, family, rng.normal(0, .04), rng, .12)
        if stage >= 4:
            head = [colour('6a8a40'), colour('a0b060')] if stage == 4 else [colour('6a4a2a'), colour('a07a4a'), colour('d0b080')]
            plant += limb([(0, 0, 0), (0, 0, .26)], [.035, .05, .045, .02], along(*head), rows=6, sides=10).move(0, 0, height * .95)
        out += plant.move(p)
    return out


def carrot(stage, seed=5):
    if stage == 0:
        return seeds_sown(seed, colour('e8d8b0'))
    if stage == 1:
        return sprouts(seed, .1, GREEN, 3)
    places, rng = spots(6, seed, .04)
    size = (0, 0, .16, .24, .32, .34)[stage]
    frond = group(limb([(0, 0, 0), polar(size * .4, a, size * .7), polar(size * .8, a + 10, size)], [.012, .006], along(*JUNGLE[1:]), rows=5, sides=4)
                  + beads(curve([polar(size * .4, a, size * .7), polar(size * .8, a + 10, size)], 4), .028, pick(JUNGLE, .7))
                  for a in np.arange(6) * 60)
    out = scatter(frond, places, polar(1, rng.uniform(0, 360, len(places))))
    if stage >= 4:
        shoulder = lathe([(0, -.1), (.04, -.05), (.055, .02), (.04, .04)], rising(colour('d04a10'), colour('ff8a20')))
        out += scatter(shoulder.scale(2.3 if stage == 5 else 1.5), places + (.07, -.07, .03))
    return out


def pumpkin_fruit(size, paint):
    body = lathe([(0, 0), (.6, .08), (.95, .35), (.9, .65), (.5, .9), (0, .86)], paint, folds=8, depth=.09).scale(size)
    return body + limb([(0, 0, size * .85), (.02, 0, size * 1.05)], size * .1, WOOD[1], rows=3)


def pumpkin(stage, seed=6):
    if stage == 0:
        return seeds_sown(seed, CREAM)
    if stage == 1:
        return sprouts(seed, .1, GREEN, 2)
    places, rng = spots(3, seed, .06)
    out = Shape()
    vine = curve([(-.7, -.7, .1), (-.2, -.3, .1), (.3, .1, .12), (.7, .7, .1)], 20)
    for x in (-.35, .35):
        out += limb(vine + (x, -x, 0), .02, GREEN[0], rows=20)
    big = (0, 0, .22, .3, .36, .38)[stage]
    places = places[::2]
    out += scatter(leaf(.45, .2, along(*GREEN)), places + (0, 0, .05), polar(1, rng.uniform(0, 360, len(places))), sizes=big)
    if stage == 3:
        out += scatter(beads(polar(.04, np.arange(0, 360, 72)), .035, MARIGOLD) + blob((0, 0, 0), .02, SAFFRON), places[::2] + (.06, -.08, .18))
    if stage >= 4:
        paint = rising(colour('3a7a2a'), colour('7ab040')) if stage == 4 else rising(colour('c84a10'), colour('ff8c14'), colour('ffb040'))
        size = .14 if stage == 4 else .22
        for p in places[1::2][:4]:
            out += pumpkin_fruit(size, paint).move(p + (.08, -.1, -.02))
    return out


def potato(stage, seed=7):
    if stage == 0:
        return seeds_sown(seed, colour('b08a5a'))
    if stage == 1:
        return sprouts(seed, .1, GREEN, 3)
    places, rng = spots(4, seed, .04)
    size = (0, 0, .2, .3, .36, .24)[stage]
    family = GREEN if stage < 5 else YELLOWED
    out = Shape()
    for p in places:
        bush = group(scatter(leaf(.4, .3, along(*family)), [(0, 0, size * .3)], [polar(1, a, .7)], sizes=size) for a in np.arange(7) * 51 + rng.uniform(0, 50))
        if stage == 4:
            bush += beads(polar(.06, np.arange(0, 360, 120), size * .9), .03, CREAM, colour('c890e0'))
        out += bush.move(p)
    if stage == 5:
        tuber = blob((0, 0, 0), (.13, .1, .08), rising(colour('b07a40'), colour('f4d090'))).rough(.01, .05)
        more = np.vstack([places + (.2, -.08, .0), places + (.2, .12, .0)])
        out += scatter(tuber, more, polar(1, rng.uniform(0, 360, len(more))), sizes=rng.uniform(.8, 1.2, len(more)))
    return out


CROPS = {'corn': corn, 'wheat': wheat, 'cane': sugarcane, 'millet': millet, 'carrot': carrot, 'pumpkin': pumpkin, 'potato': potato}


def plot(crop, stage):
    return field_soil(sum(map(ord, crop)) % 7) + CROPS[crop](stage)


# ---------------------------------------------------------------- pieces of a harvest

def piece(crop, rng):
    """One small cut piece of a ripe crop."""
    if crop == 'corn':
        return limb([(0, 0, 0), (0, 0, .2)], [.045, .055, .025], along(MARIGOLD, GOLD), rows=4) + leaf(.2, .3, along(*GREEN)).scale(.22).move(.03, 0, 0)
    if crop == 'wheat':
        return group(blob((0, .05 + i * .04, 0), (.022, .034, .022), RIPE_GOLD[1], 5) for i in range(5)) + limb([(0, 0, 0), (0, -.15, 0)], .01, STRAW[1], rows=2)
    if crop == 'cane':
        return limb([(0, 0, 0), (0, 0, .28)], .04, along(colour('7a3a5a'), colour('b06a7a')), rows=3) + ring_(.14, .042, colour('4a2a3a'))
    if crop == 'millet':
        return limb([(0, 0, 0), (0, 0, .2)], [.03, .045, .04, .02], along(colour('8a6a3a'), colour('d0b080')), rows=5)
    if crop == 'carrot':
        return lathe([(0, -.2), (.03, -.1), (.05, 0), (.04, .02)], rising(colour('d04a10'), colour('ff8a20'))) + tuft(.12, JUNGLE[1:], 4, .015)
    if crop == 'pumpkin':
        return pumpkin_fruit(.12, rising(colour('c84a10'), colour('ff8c14'), colour('ffb040')))
    if crop == 'potato':
        return blob((0, 0, 0), (.07, .055, .045), rising(colour('a0703a'), colour('d8b070'))).rough(.008, .05)
    return blob((0, 0, 0), .05, RED)


def bundle(crop):
    """The gathered harvest that flies to the store."""
    rng = default_rng(1)
    if crop in ('wheat', 'millet', 'cane', 'corn'):
        stems = group(piece(crop, rng).turn(x=rng.normal(0, 10), y=rng.normal(0, 10)).move(rng.normal(0, .05), rng.normal(0, .05), .1)
                      for _ in range(9))
        if crop == 'wheat':
            stems = group(limb([(x, y, 0), (x * 1.6, y * 1.6, .55)], .012, STRAW[1], rows=2) for x, y in polar(.05, np.arange(0, 360, 30))[:, :2])
            stems += group(piece('wheat', rng).turn(x=-80).move(*polar(.09, a, .55)) for a in np.arange(0, 360, 36))
        return stems + ring_(.22, .09, RED) + ring_(.25, .09, GOLD)
    basket = lathe([(.0, 0), (.2, .02), (.26, .14), (.28, .2)], banded(rising(*WOOD[1:]), (.55, .65, RED)), folds=14, depth=.04)
    heap = group(piece(crop, rng).move(*polar(rng.uniform(0, .15), a, .18 + rng.uniform(0, .06))) for a in np.arange(0, 360, 40))
    return basket + heap


def harvest(crop, step, steps):
    """A step of the harvest: pieces burst up out of the field, then draw together into the bundle."""
    if step == steps - 1:
        return bundle(crop).scale(2.0 if crop in ('wheat', 'millet', 'cane', 'corn') else 1.3).move(0, 0, .45)
    rng = default_rng(sum(map(ord, crop)) % 97)
    count = 14
    start = np.c_[rng.uniform(-.7, .7, count), rng.uniform(-.7, .7, count), np.full(count, .2)]
    peak = start * 1.25 + np.c_[np.zeros((count, 2)), rng.uniform(.9, 1.6, count)]
    end = np.tile((0, 0, .7), (count, 1))
    burst = int(steps * .55)
    if step < burst:
        t = (step + 1) / burst
        places = start + (peak - start) * np.sin(t * np.pi / 2)
    else:
        t = (step - burst + 1) / (steps - burst)
        places = peak + (end - peak) * t ** 1.4
    spin = rng.uniform(0, 360, count) + step * 40
    shapes = [piece(crop, rng).turn(x=s * .5, z=s).move(p) for p, s in zip(places, spin)]
    if step == 0:
        sickle_cut = limb(curve([(-.6, -.5, .3), (0, -.7, .35), (.6, -.5, .3)], 12), .02, CREAM + (0, 0, 0, -.8), rows=12)
        shapes.append(sickle_cut)
    return group(shapes)


# ---------------------------------------------------------------- fruit trees and bushes

def young_tree(height, leaves, family=LEAF, seed=1):
    rng = default_rng(seed)
    stem = limb([(0, 0, 0), (.02, 0, height * .6), (0, 0, height)], [.04, .03, .015], along(*WOOD[1:]), rows=5)
    tips = [(0, 0, height)] + [polar(height * .25, a, height * (.55 + .15 * i)) for i, a in enumerate(np.arange(leaves - 1) * 137.5)]
    for t in tips:
        stem += limb([(0, 0, t[2] * .8), t], .012, WOOD[1], rows=3)
        stem += group(scatter(leaf(.3, .3, along(*family[1:])), [t], [polar(1, a, .5)], sizes=.18) for a in rng.uniform(0, 360, 4))
    return stem + verge(.16, 4, rng, .16)


def fruit_tree(stage, stages, fruit, blossom, family=LEAF, seed=3, spread=.62, height=1.3, fruit_size=.07, fruit_count=20):
    """Stage 0 a seedling, then growing; the stage before ripe flowers (or shows unripe fruit); the last is ripe."""
    rng = default_rng(seed)
    if stage == 0:
        return young_tree(.35, 3, family, seed)
    grown = stage / (stages - 1)
    if stage == 1 and stages > 4:
        return young_tree(.7, 5, family, seed)
    scale = .55 + .45 * min(1, grown * 1.3)
    clusters = crown(spread, height * .85, height * .55, .42, 9, rng)
    tree = trunk(.13, height * .7, [c for c, _ in clusters[-4:]], rng) + canopy(clusters, family, rng, .3, .25)
    blossoming = (stages == 4 and stage == 2) or (stages == 6 and stage == 3)
    unripe = stages == 6 and stage == 4
    ripe = stage == stages - 1
    if blossoming:
        places = outer_spots(clusters, 26, .2, rng, 1.04)
        tree += scatter(flower(blossom, MARIGOLD), places, (.7, .7, 0), unit(np.array(places) - (0, 0, height * .7)), 1.5)
    if unripe or ripe:
        colour_ = fruit if ripe else colour('8ab040', .3)
        size = fruit_size * (1 if ripe else .75)
        places = outer_spots(clusters, fruit_count, fruit_size * 2.6, rng, 1.06)
        tree += scatter(blob((0, 0, 0), size, rising(deepen(colour_, .4), colour_, mix(colour_, CREAM, .25)), 10)
                        + limb([(0, 0, size * .8), (0, 0, size * 1.4)], .008, WOOD[0], rows=2), places)
    return tree.scale(scale)


def pomegranate(stage):
    return fruit_tree(stage, 4, colour('d01c2c', .4), colour('ff4020'), seed=5, fruit_size=.085, fruit_count=14)


def cherry(stage):
    return fruit_tree(stage, 4, colour('b00c20', .6), colour('ffc0d8'), family=[colour('1c5a3a'), colour('2e8a3a'), colour('5cb03a'), colour('a8d848')],
                      seed=8, fruit_size=.05, fruit_count=34, spread=.55)


def mango(stage):
    if stage < 2:
        return young_tree((.35, .8)[stage], (3, 6)[stage], seed=2)
    tree = fruit_tree(stage, 6, colour('ffb020', .4), colour('f8e0a0'), seed=2, spread=.72, height=1.6, fruit_size=.085, fruit_count=18)
    # half grown is a young tree, between the sapling and the tree in blossom
    return tree.scale(.78) if stage == 2 else tree


def banana(stage, seed=1):
    rng = default_rng(seed)
    if stage == 0:
        return young_tree(.3, 3, seed=seed)
    size = (0, .45, .7, .9, 1, 1)[stage]
    count = (0, 4, 6, 7, 8, 8)[stage]
    lift = np.linspace(.35, 2.1, count) * size
    blade = leaf(.2, .6, along(*LEAF[1:]), rows=14) + limb([(0, t, .01 + .6 * (t * .6 - t * t)) for t in (0, .33, .66, .97)], [.018, .004], LEAF[3])
    upright = .9 if stage >= 3 else 0
    # a tall stem with the leaves at its top, so that the bunch hangs clear of the ground
    stem = 1.5 * size
    leaves = scatter(blade, np.outer(stem - .15 * size + lift * .08, (0, 0, 1)), polar(1, np.arange(count) * 137.5 + 40, lift + upright), sizes=rng.uniform(1, 1.2, count) * size)
    plant = limb([(0, 0, .03), (0, 0, stem * .5), (0, 0, stem)], [.11, .08, .055], along(WOOD[2], *LEAF[2:]), cap=.3) + leaves + verge(.15, 4, rng)
    # the bunch hangs out toward the player from below the leaves
    top = vec(.3, -.3, stem - .15 * size)
    stalk = limb([(0, 0, stem - .1 * size), top + (0, 0, .08), top + (.04, -.04, -.1)], .04, LEAF[1], rows=6)
    if stage == 3:
        plant += stalk + blob(top + (.05, -.05, -.35), (.13, .13, .22), colour('a02060'))
    if stage >= 4:
        hand = colour('7ab030', .3) if stage == 4 else colour('ffd42a', .3)
        plant += stalk
        for k in range(3):
            for a in np.arange(0, 360, 36):
                finger = limb([(0, 0, 0), (0, -.08, .1), (0, -.1, .3)], [.045, .05, .02], rising(deepen(hand, .3), hand), rows=6)
                plant += finger.turn(z=a).move(top + (.04, -.04, -.12 - k * .17))
        plant += blob(top + (.05, -.05, -.62), (.09, .09, .13), colour('a02060'))
    return plant


def blackberry(stage, seed=4):
    rng = default_rng(seed)
    if stage == 0:
        return young_tree(.22, 3, seed=seed)
    size = (0, .6, 1, 1)[stage]
    clusters = crown(.42 * size, .22 * size, .2 * size, .26 * size, 6, rng)
    plant = canopy(clusters, JUNGLE, rng, .18, .3) + verge(.5 * size, 5, rng)
    if stage == 2:
        spots_ = outer_spots(clusters, 18, .12, rng, 1.02)
        plant += scatter(flower(colour('fff0f4'), MARIGOLD), spots_, (.7, .7, 0), unit(np.array(spots_) + (0, 0, .3)), 1.0)
    if stage == 3:
        berry = group(blob(polar(.018, a, z), .018, colour('2a0c3a', .6), 5) for a, z in zip(np.arange(0, 360, 60), (0, .01, 0, .01, 0, .01))) + blob((0, 0, .02), .02, colour('3a1048', .6), 5)
        spots_ = outer_spots(clusters, 28, .09, rng, 1.05)
        plant += scatter(berry, spots_, sizes=1.25)
    return plant


def strawberry(stage, seed=6):
    rng = default_rng(seed)
    if stage == 0:
        return sprouts(seed, .1, GREEN, 3).scale(.6)
    size = (0, .5, .75, 1, 1, 1)[stage]
    places = polar(rng.uniform(.05, .45, 7), np.arange(7) * 137.5) * (1, 1, 0)
    trefoil = group(scatter(leaf(.5, .2, along(*LEAF[1:])), [(0, 0, .16)], [polar(1, a, .3)], sizes=.17) for a in (0, 120, 240))
    trefoil += limb([(0, 0, 0), (0, 0, .16)], .01, LEAF[1], rows=2)
    plant = scatter(trefoil, places, polar(1, rng.uniform(0, 360, 7)), sizes=size * rng.uniform(.85, 1.15, 7))
    if stage == 3:
        plant += scatter(flower(CREAM, MARIGOLD), places[::2] + (.08, -.05, .12), ups=(.2, -.2, 1))
    if stage >= 4:
        berry_colour = colour('e02030', .5) if stage == 5 else colour('d0e0a0', .3)
        berry = lathe([(0, -.07), (.04, -.05), (.05, -.01), (.035, .01), (0, .012)], rising(deepen(berry_colour, .3), berry_colour))
        berry += group(scatter(leaf(.4, .2, along(*LEAF[1:])), [(0, 0, .01)], [polar(1, a, .3)], sizes=.04) for a in (0, 120, 240))
        plant += scatter(berry, places + (.09, -.06, .07), sizes=1.2)
    return plant


def strawberry_lift(step, steps=11):
    """The ripe berries rising off the patch, gathering as they go."""
    rng = default_rng(3)
    berry = lathe([(0, -.07), (.04, -.05), (.05, -.01), (.035, .01), (0, .012)], rising(colour('a01020'), colour('e02030', .5)))
    count = 8
    start = polar(rng.uniform(.1, .45, count), np.arange(count) * 137.5, .1)
    t = step / (steps - 1)
    places = start * (1 - t) + np.array([0, 0, .1 + 1.6 * t]) + np.c_[np.zeros((count, 2)), np.sin(np.arange(count) + step) * .05 * (1 - t)]
    return scatter(berry.scale(1.4), places)


def basket(fruit):
    rng = default_rng(2)
    wicker = lathe([(.0, 0), (.24, .02), (.32, .16), (.35, .26)], banded(rising(*WOOD[1:]), (.55, .65, RED)), folds=16, depth=.05)
    wicker += limb(curve([(-.34, 0, .26), (0, 0, .62), (.34, 0, .26)], 12), .025, WOOD[2], rows=12)
    heap = Shape()
    for i, a in enumerate(np.arange(0, 360, 36)):
        r = .12 if i % 2 else .2
        heap += fruit.move(*polar(r, a, .26 + .04 * (i % 3)))
    return wicker + heap + fruit.move(0, 0, .36)


FRUIT_PIECES = {
    'pomegranate': lambda: blob((0, 0, 0), .09, rising(colour('8a0c1c'), colour('d01c2c', .4))) + limb([(0, 0, .08), (0, 0, .12)], [.03, .015], colour('a01020'), rows=2),
    'banana': lambda: group(limb([(0, 0, 0), (0, -.06, .08), (0, -.05, .18), (0, .0, .24)], [.026, .032, .028, .01], along(colour('6a5a20'), colour('ffd830', .3), colour('ffd830', .3), colour('6a5a20')), rows=8).turn(y=a) for a in (-35, 0, 35)),
    'cherry': lambda: group(blob((x, 0, 0), .05, rising(colour('6a0010'), colour('c0102a', .6))) for x in (-.04, .04)) + limb([(-.04, 0, .04), (0, 0, .16), (.04, 0, .04)], .006, LEAF[1], rows=5),
    'blackberry': lambda: group(blob(polar(.02, a, z), .02, colour('2a0c3a', .6), 5) for a, z in zip(np.arange(0, 360, 60), (0, .015) * 3)) + blob((0, 0, .025), .022, colour('3a1048', .6), 5),
    'mango': lambda: limb([(0, 0, 0), (.02, 0, -.06), (-.02, 0, -.12)], [.08, .085, .05], along(RED + (0, .06, 0, .5), SAFFRON, MARIGOLD), rows=6).turn(x=70).move(0, 0, .05)
    + leaf(.3, .2, along(*LEAF[1:])).scale(.16).move(0, -.02, .1),
    'strawberry': lambda: lathe([(0, -.07), (.045, -.05), (.055, -.01), (.035, .01), (0, .012)], rising(colour('a01020'), colour('e02030', .5))).turn(x=180).move(0, 0, .07)
    + scatter(blob((0, 0, 0), (.006, .004, .008), colour('ffe060', .4)), polar(np.array([.04, .05, .045, .035, .05, .04]), np.arange(0, 360, 60) + 15, np.array([.04, .07, .09, .05, .08, .11])), polar(1, np.arange(0, 360, 60) + 15))
    + group(scatter(leaf(.4, .2, along(*LEAF[1:])), [(0, 0, .13)], [polar(1, a, .3)], sizes=.06) for a in (0, 72, 144, 216, 288)),
}
