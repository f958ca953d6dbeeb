"""Village buildings, put together from thatch, poles, plaster and brick."""
import numpy as np
from numpy.random import default_rng

from face import dot, stroke
from gear import bow, pot
from palette import (CLAY, CREAM, FIRE, GOLD, INDIGO, INK, LEAF, MARIGOLD, PLASTER, RED, SAFFRON, SAND, STEEL, STONE, STRAW,
                     TEAL, WATER, WOOD, along, banded, colour, noise, pick, rising)
from plants import boulder, tuft, verge
from shapes import (beads, blob, curve, group, lathe, leaf, limb, polar, ring, rounded_box, scatter, sheet, unit, vec)

DARK = colour('38180e')


def straw(places, aims, ups, length, tone, rng):
    """Bundles of straw, dark where they tuck under the layer above."""
    bundle = limb([(0, 0, 0), (0, .55, .05), (0, 1, 0)], [.07, .10, .06], along(vec(.62, .46, .36, 0), vec(1, .96, .9, 0), vec(1.08, 1.08, 1.1, 0)),
                  flat=.6, face=(0, 0, 1), rows=5, sides=6)
    count = len(places)
    return scatter(bundle, places + rng.normal(0, .008, (count, 3)), unit(aims) + rng.normal(0, .04, (count, 3)), ups,
                   length * rng.uniform(.88, 1.1, count), pick(STRAW, tone + rng.normal(0, .09, count)))


def cone_thatch(radius, height, rng, layers=4):
    def slope(t):
        return radius * t, height * (1 - t ** 1.3)

    roof = lathe([slope(t) for t in (.95, .6, .3, 0)], STRAW[0]).move(0, 0, -.03)
    for layer in range(layers):
        (r0, z0), (r1, z1) = slope(layer / layers * .92 + .03), slope((layer + 1.25) / layers * .92 + .03)
        length = np.hypot(r1 - r0, z1 - z0)
        a = np.linspace(0, 360, int(r1 * 50 / length), endpoint=False)
        roof += straw(polar(r0, a, z0), polar(r1 - r0, a, z1 - z0 + .09), polar(1, a, 1), length, .85 - .2 * layer / layers, rng)
    knot = lathe([(.17, -.12), (.085, .04), (.14, .22), (0, .24)], rising(*STRAW[1:]), folds=9, depth=.14) + ring((0, 0, .04), .1, .035, RED)
    return roof + knot.move(0, 0, height)


def gable_thatch(width, depth, height, rng, layers=3):
    """The ridge runs along X."""
    half = []
    for layer in range(layers):
        (y0, z0), (y1, z1) = ((-depth / 2 * t, height * (1 - t ** 1.25)) for t in (layer / layers * .9, (layer + 1.3) / layers * .9))
        x = np.arange(-width / 2, width / 2, .062)
        half.append(straw(np.c_[x, 0 * x + y0, z0 + .1 * (2 * x / width) ** 2], (0, y1 - y0, z1 - z0 + .08), (0, -1, 1),
                          np.hypot(y1 - y0, z1 - z0), .85 - .2 * layer / layers, rng))
    ridge = limb([(-width / 2, 0, height + .13), (0, 0, height + .04), (width / 2, 0, height + .13)], .1, STRAW[1], folds=6, twist=3, cap=.4)
    ridge += group(ring((x * width, 0, height + .04 + .36 * x * x), .1, .025, RED, (1, 0, 0)) for x in (-.42, -.14, .14, .42))
    return group(half) + group(half).turn(z=180) + ridge


def pole(start, end, radius=.06, family=WOOD):
    start, end = vec(*start), vec(*end)
    bent = (start + end) / 2 + np.sin(start * 7 + end[::-1] * 5) * .02
    return limb([start, bent, end], [radius * 1.08, radius * .95, radius], along(family[1] * .8, family[1], family[2]), cap=.45, rows=8)


def lashing(centre, radius):
    return group(ring(vec(*centre) + (0, 0, z), radius, .018, STRAW[2]) for z in (-.02, .02))


def garland(start, end, sag=.1, count=11):
    return beads(curve([start, (vec(*start) + end) / 2 - (0, 0, sag), end], count), .043, SAFFRON, MARIGOLD)


def archway(width, height, frame, inside=DARK):
    """A door or window standing on the origin, facing -Y."""
    a = np.radians(np.linspace(0, 180, 7))
    r = width / 2
    edge = np.array([(r, 0, 0), (r, 0, (height - r) / 2), *np.c_[r * np.cos(a), 0 * a, height - r + r * np.sin(a)], (-r, 0, (height - r) / 2), (-r, 0, 0)])
    return sheet(np.stack([edge, edge * (0, 0, 0)]), inside) + limb(edge, .055, frame, rows=30, cap=.3)


def frieze(length):
    """White rice-paste triangles and dots, laid along X from 0."""
    step = length / round(length / .2)
    motif = stroke([(0, 0), (step / 2, .11)], .015, CREAM) + stroke([(step / 2, .11), (step, 0)], .015, CREAM) + dot(step, .12, .022, .022, CREAM, .004)
    return group(motif.move(x, 0, 0) for x in np.arange(0, length - .01, step))


def pennant(height, cloth=SAFFRON):
    t, v = np.meshgrid(np.linspace(0, 1, 14), np.linspace(-1, 1, 3))
    flag = sheet(np.stack([t * .6, np.sin(t * 8) * .06, height - .2 + v * .17 * (1 - t) - t * .04], -1), cloth).turn(z=45)
    return flag + pole((0, 0, 0), (0, 0, height), .022) + blob((0, 0, height + .03), .045, GOLD)


def yard(radius, seed=0, family=SAND, square=2):
    """A patch of trodden earth with a ragged edge; a higher `square` squares it off."""
    a = np.linspace(0, 360, 120, endpoint=False)
    edge = polar(1, a)
    edge *= radius / np.linalg.norm(edge, square, axis=1, keepdims=True) * (.92 + .16 * noise(edge, .22, seed))[:, None]
    return sheet(edge * np.linspace(1, 0, 30)[:, None, None] + (0, 0, .006),
                 lambda s: pick(family, np.minimum(s.run * 7, .45) + .45 * noise(s.points, .22)), closed=True)


def round_hut(seed=1):
    rng = default_rng(seed)
    hut = lathe([(1.16, 0), (1.15, .1), (1.08, .14), (0, .14)], rising(*CLAY))
    hut += lathe([(.92, .1), (.96, .5), (.92, 1.1), (.88, 1.6)], banded(rising(*PLASTER[1:], mottle=.7), (0, .3, CLAY[1] * (1, 1, 1, 0))), rows=60)
    hut += frieze(6).warp(lambda p: polar(.96 - p[:, 1], np.degrees(p[:, 0] / .955), p[:, 2] + .26))
    front = archway(.58, .98, TEAL).move(0, -.99, .12) + rounded_box((0, -1.2, .04), (.7, .34, .12), rising(*STONE[1:]))
    front += garland((-.38, -1.05, 1.02), (.38, -1.05, 1.02), .13)
    hut += front.turn(z=12) + archway(.26, .32, TEAL).move(0, -.96, .66).turn(z=78)
    hut += cone_thatch(1.22, 1.15, rng).move(0, 0, 1.52)
    return hut + pot().move(polar(1.35, 62)) + pot().scale(.7).move(polar(1.4, 46)) + verge(1.22, 14, rng)


def long_hut(seed=2):
    rng = default_rng(seed)
    hut = rounded_box((0, -.12, .06), (2.5, 2.05, .16), rising(*CLAY), .06)
    hut += rounded_box((0, 0, .85), (2.1, 1.45, 1.5), rising(*PLASTER[1:]), .12) + rounded_box((0, 0, .28), (2.14, 1.49, .5), CLAY[1], .12)
    hut += rounded_box((0, 0, 0), (2.08, 1.06, 1.06), PLASTER[1]).turn(x=45).scale(1, .95, .9).move(0, 0, 1.5)
    hut += frieze(1.9).move(-.95, -.745, .25) + frieze(1.25).move(-.625, -1.07, .25).turn(z=90)
    hut += archway(.58, .98, INDIGO).move(-.35, -.78, .13) + archway(.3, .36, INDIGO).move(.5, -.74, .66)
    hut += archway(.38, .5, INDIGO).move(0, -1.06, .78).turn(z=90) + garland((1.12, -.55, 1.5), (1.12, .55, 1.5), .14, 15)
    hut += gable_thatch(2.45, 2.15, .9, rng).move(0, 0, 1.42) + rounded_box((-.35, -1.24, .04), (.7, .3, .1), rising(*STONE[1:]))
    return hut + pot().move(.85, -.95, .14) + pot(WATER).scale(.7).move(.48, -.98, .14) + verge(1.4, 14, rng)


def haystack(seed=1):
    return cone_thatch(.5, .75, default_rng(seed), 3).move(0, 0, .1)


def fence(start, end, posts):
    places = np.linspace(vec(*start, 0), vec(*end, 0), posts)
    parts = [pole(p, p + (0, 0, .6 + .04 * np.sin(p.sum() * 9)), .068) + lashing(p + (0, 0, .44), .07) + tuft(.22, LEAF[1:]).move(p + (.06, -.06, 0)) for p in places]
    parts += [pole(a + (0, 0, z), b + (0, 0, z), .04) for a, b in zip(places, places[1:]) for z in (.22, .44)]
    return group(parts)


def brick_courses(profile, family, rng, length=.3, height=.15):
    """Round brickwork, one course for each (radius, z)."""
    brick = rounded_box((0, 0, 0), (length, .2, height), vec(1, 1, 1, .1), .04)
    courses = []
    for (radius, z), (dr, dz) in zip(profile, np.gradient(profile, axis=0)):
        count = int(2 * np.pi * (radius + .08) / length)
        a = np.arange(count) * 360 / count + rng.uniform(0, 60)
        courses.append(scatter(brick, polar(radius + rng.normal(0, .007, count), a, z), polar(dz, a, -dr), polar(dr, a, dz),
                               tints=pick(family, .3 + z * .3 + rng.normal(0, .17, count))))
    return group(courses)


def kiln(seed=1):
    rng = default_rng(seed)
    a = np.linspace(0, 1.3, 9)
    dome = np.c_[.72 * np.cos(a), .08 + 1.08 * np.sin(a)]
    oven = brick_courses(dome, CLAY, rng) + lathe(dome + (.04, 0), PLASTER[0])
    oven += lathe([(.3, 1.1), (.21, 1.3), (.2, 1.55)], rising(*PLASTER)) + ring((0, 0, 1.55), .19, .06, CLAY[1]) + blob((0, 0, 1.55), (.17, .17, .02), FIRE[2])
    mouth = archway(.56, .62, STONE[1], rising(FIRE[1], FIRE[2] * .5, DARK)).move(0, -.86, 0)
    mouth += group(rounded_box((0, -.74, .38), (.17, .4, .15), STONE[1 + i % 2]).turn(y=a).move(0, 0, .3) for i, a in enumerate(range(-125, 126, 25)))
    mouth += group(limb([(x, -.9, .08), (x + .03, -.9, h * .6), (x - .01, -.9, h)], [.07, .055, .004], along(*FIRE[:2])) for x, h in ((-.13, .3), (0, .45), (.13, .33)))
    wares = pot().move(1.05, -.35, 0) + pot(WATER).scale(.8).move(.8, -.8, 0) + pot().scale(1.3).move(1.1, .2, 0) + pot(PLASTER).scale(.7).move(1.25, -.72, 0)
    logs = group(pole((x, -.3, z), (x, -.95, z), .085) for x, z in ((-1.1, .08), (-.92, .08), (-1.01, .23)))
    return yard(1.4, seed) + oven + mouth.turn(z=10) + wares + logs + verge(1.35, 12, rng)

