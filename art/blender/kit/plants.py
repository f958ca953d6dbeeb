"""Trees, crops and undergrowth. The same seed always grows the same plant."""
import numpy as np
from numpy.random import default_rng

from palette import (CREAM, GRASS, JUNGLE, LEAF, MARIGOLD, PINK, RED, SAFFRON, SOIL, STONE, STRAW, WOOD,
                     along, colour, deepen, mix, noise, pick, rising)
from shapes import (Shape, beads, blob, curve, fuse, group, leaf, leaf_cluster, limb, polar, rounded_box,
                    scatter, sheet, sphere_points, unit, vec)


def tuft(height=.22, family=GRASS, blades=6, width=.022):
    return group(limb([polar(.02, a), polar(height * .2, a, height * .6), polar(height * .55, a, height * (.8 + .2 * np.sin(a)))],
                      [width, width * .9, .004], along(*family), rows=4, sides=4) for a in np.arange(blades) * 137.5)


def flower(petal=CREAM, heart=MARIGOLD):
    return beads(polar(.042, np.arange(0, 360, 72)), vec(.032, .032, .014), petal) + blob((0, 0, .012), .022, heart, 6)


def verge(radius, count, rng, height=.26):
    """A broken ring of grass that beds an object into the ground."""
    places = polar(radius * rng.uniform(.9, 1.15, count), rng.uniform(0, 360, count))
    return scatter(tuft(height, LEAF[1:]), places, polar(1, rng.uniform(0, 360, count)), sizes=rng.uniform(.6, 1.1, count))


def trunk(radius, fork, crowns, rng, bark=WOOD):
    wood = limb([(0, 0, .1), (.08, .03, fork * .5), (-.03, 0, fork)], vec(1.2, .9, 1) * radius, bark[1], folds=5, twist=1, cap=.3)
    for a in np.arange(6) * 60 + rng.uniform(-15, 15, 6):
        wood += limb([polar(radius * .4, a, fork * .5), polar(radius * 1.15, a, .16), polar(radius * 2.2, a + 14, .02)], vec(.5, .45, .2) * radius, bark[1])
    for centre in crowns:
        wood += limb([(0, 0, fork * .75), centre * (.55, .55, 0) + (0, 0, fork + (centre[2] - fork) * .25), centre], vec(.65, .42, .25) * radius, bark[1])
    wood = fuse(wood, .03, 4)
    return wood.paint(lambda s: pick(bark, .15 + .75 * noise(s.points * (1, 1, .15), .06))) + verge(radius * 2, 7, rng)


def crown(spread, base, rise, radius, count, rng):
    """(centre, radius) for the leaf clusters of a dome."""
    out = sphere_points(count * 2)[:count]
    out = polar(np.hypot(out[:, 0], out[:, 1]), np.arange(count) * 137.5 + rng.uniform(0, 360), out[:, 2])
    return list(zip(out * (spread, spread, rise) + (0, 0, base), radius * rng.uniform(.85, 1.15, count)))


def canopy(clusters, family, rng, size, width):
    heights = [centre[2] for centre, _ in clusters]
    return group(leaf_cluster(centre, radius, family, rng, size, width, light=np.interp(centre[2], (min(heights), max(heights)), (-.08, .16)))
                 for centre, radius in clusters)


def outer_spots(clusters, count, gap, rng, lift=1.1):
    """Well-spaced places on the outside of a canopy, for fruit and blossom."""
    spots = []
    for _ in range(count * 40):
        centre, radius = clusters[rng.integers(len(clusters))]
        spot = centre + unit(rng.normal(0, 1, 3) * (1, 1, .5) + (0, 0, .1)) * radius * vec(1, 1, .78) * lift + (.07, -.07, .05)
        if all(np.linalg.norm((spot - c) / (1, 1, .78)) > r * 1.08 for c, r in clusters) and all(np.linalg.norm(spot - s) > gap for s in spots):
            spots.append(spot)
    return spots[:count]


def forest_tree(seed=1, family=JUNGLE, blossom=None):
    rng = default_rng(seed)
    clusters = crown(.85, 1.7, 1.35, .62, 12, rng)
    tree = trunk(.22, 1.1, [c for c, _ in clusters[-5:]], rng) + canopy(clusters, family, rng, .32, .33)
    if blossom is not None:
        spots = outer_spots(clusters, 120, .2, rng, 1.05)
        tree += scatter(flower(blossom), spots, (.7, .7, 0), unit(np.array(spots) - (0, 0, .6)), rng.uniform(1, 1.6, len(spots)))
    return tree


def bush(seed=1, blossom=None, family=LEAF):
    rng = default_rng(seed)
    clusters = crown(.3, .14, .22, .3, 4, rng)
    plant = canopy(clusters, family, rng, .2, .33) + verge(.5, 5, rng)
    if blossom is not None:
        spots = np.array([s for s in outer_spots(clusters, 30, .19, rng, 1.0) if s[2] > .15])
        plant += scatter(flower(blossom), spots, (.7, .7, 0), unit(spots + (.2, -.2, .3)), 1.15)
    return plant


def boulder(size, seed):
    block = fuse(rounded_box((0, 0, .18), (1, .85, .8), STONE[1], .28), .06, 2).rough(.11, .45, seed)
    return block.turn(z=seed * 47).paint(rising(*STONE, mottle=.3)).scale(size)


def rocks(seed=1):
    return boulder(.7, seed) + boulder(.4, seed + 1).move(.42, -.12, 0) + boulder(.24, seed + 2).move(.05, -.46, 0) + verge(.45, 7, default_rng(seed))

