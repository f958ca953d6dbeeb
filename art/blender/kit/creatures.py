"""Animals of the farm and the beasts of the battles that are not built on the four-legged body alone."""
import numpy as np
from numpy.random import default_rng

from face import dot, eyes, smile
from palette import (CREAM, GOLD, HAIR, INK, IVORY, LEAF, MARIGOLD, PINK, RED, SAFFRON, STEEL, STONE, TEAL, WATER, WOOD, along,
                     banded, colour, deepen, mix, rising)
from quadruped import Beast, quadruped
from shapes import TAU, Shape, beads, blob, curve, fuse, group, lathe, leaf, limb, polar, ring, scatter, sheet, sphere_points, unit, vec, wrap


def eye_pair(centre, apart, size, look=(0, -1, 0), angry=False):
    """Two cartoon eyes on the front of a head at `centre` (the head faces -Y)."""
    parts = Shape()
    for side in (-1, 1):
        c = vec(*centre) + (side * apart, 0, 0)
        parts += blob(c, (size, size * .6, size * 1.1), CREAM + (0, 0, 0, .5))
        parts += blob(c + (0, -size * .45, -size * .1), (size * .55, size * .3, size * .65), INK + (0, 0, 0, .5))
        parts += blob(c + (-size * .2, -size * .7, size * .25), size * .18, colour('ffffff', -.7))
        if angry:
            parts += limb([c + (-side * size * 1.1, -size * .5, size * 1.5), c + (side * size * .9, -size * .6, size * .9)], size * .28, INK, rows=2)
    return parts


# ---------------------------------------------------------------- farm animals

def cow():
    from animals import cow as kit_cow
    return kit_cow()


def horse():
    from animals import horse as kit_horse
    return kit_horse()


def bear():
    from animals import bear as kit_bear
    return kit_bear()


def sheep_beast():
    return Beast(colour('3a2c2a'), colour('5a4a48'), colour('2a2020'), girth=.3, length=.26, leg=.28, leg_radius=.06, neck=(.22, .2),
                 head=.8, snout=(.14, .13), ear=(.16, .07, -20), tail=(.16, .05, .06))


def wool(amount, seed=1):
    """The fleece, from a shorn stubble (0) to full (1)."""
    rng = default_rng(seed)
    points = sphere_points(60)
    points = points[points[:, 2] > -.45]
    radius = .05 + .09 * amount
    body = points * (.3 + .1 * amount, .42 + .1 * amount, .26 + .08 * amount) + (0, .02, .62)
    fleece = scatter(blob((0, 0, 0), 1, rising(colour('d8d0c0'), colour('fff8ec')), 8), body, sizes=radius * rng.uniform(.8, 1.2, len(body)))
    cap = scatter(blob((0, 0, 0), 1, colour('fff8ec'), 7), polar(.06, np.arange(0, 360, 72), .08) + (0, -.7, .85), sizes=.05 + .03 * amount)
    return fleece + cap


def sheep(amount=1.0, nod=0.0, chew=0.0, look=0.0):
    return quadruped(sheep_beast(), None, look=look, nod=nod, chew=chew) + wool(amount).move(0, 0, -nod * .0)


def bird(phase, colour_=colour('2a8ac0')):
    """A bird flying toward -Y; `phase` 0 to 1 beats its wings once."""
    flap = 55 * np.cos(phase * TAU)
    body = blob((0, 0, 0), (.13, .32, .13), rising(deepen(colour_, .3), colour_)) + blob((0, -.02, -.05), (.1, .24, .07), CREAM)
    head = blob((0, -.3, .1), .12, colour_) + limb([(0, -.4, .09), (0, -.54, .06)], [.04, .004], MARIGOLD, rows=3)
    head += blob((.08, -.36, .14), .028, INK).pair() + blob((.085, -.38, .15), .01, CREAM).pair()
    tail = group(blob((x, .42, .02), (.06, .18, .02), deepen(colour_, .35)).turn(z=x * 120) for x in (-.06, 0, .06))
    wings = Shape()
    for side in (-1, 1):
        wing = blob((side * .42, 0, 0), (.42, .2, .035), along(colour_, colour('f0c040')))
        wing = wing.paint(rising(deepen(colour_, .2), colour_, colour('ffd060')))
        tip = blob((side * .8, .05, 0), (.14, .14, .03), colour('f0c040'))
        wings += (wing + tip).turn(y=-side * flap, about=(side * .08, 0, 0))
    return body + head + tail + wings


def butterfly(phase, resting=False):
    """Open, half raised, closed over its back, half raised: four frames of one flap."""
    a = phase * TAU
    open_ = .1 + .9 * (1 + np.cos(a)) / 2 if not resting else .15 + .2 * abs(np.cos(a))
    body = limb([(0, .1, 0), (0, -.12, .01)], [.022, .016], INK, rows=4)
    wings = Shape()
    angle = np.radians(90 * (1 - open_))
    for side in (-1, 1):
        # a broad forewing ahead, a small hindwing behind, each with a dark eye
        for y, (width, length), paint in ((-.05, (.2, .13), colour('ff8c14')), (.08, (.13, .1), colour('e03a7a'))):
            disc = blob((0, 0, 0), (width, length, .006), paint)
            reach = width * .9
            centre = vec(side * reach * np.cos(angle), y, reach * np.sin(angle))
            wings += disc.turn(y=-side * np.degrees(angle)).move(centre)
            eye = vec(side * reach * 1.25 * np.cos(angle), y, reach * 1.25 * np.sin(angle) + .008)
            wings += blob(eye, width * .22, INK).turn(y=-side * np.degrees(angle), about=eye)
    feelers = group(limb([(0, -.12, .01), (side * .05, -.22, .06)], .007, INK, rows=2) + blob((side * .05, -.22, .06), .014, INK) for side in (-1, 1))
    return body + wings + feelers


# ---------------------------------------------------------------- beasts of the battles

def octopus(phase, skin, height=1.0, spread=1.0, crown=False, spots=None, arms=8, size=1.0):
    """A sea beast that walks on its arms; `height` stretches the mantle."""
    a = phase * TAU
    mantle = lathe([(0, .25), (.32, .3), (.42, .5), (.4, .5 + .35 * height), (.28, .5 + .6 * height), (0, .55 + .7 * height)],
                   rising(deepen(skin, .4), skin, mix(skin, CREAM, .25)), rows=30)
    mantle = mantle.scale(1, 1, 1)
    if spots is not None:
        mantle += scatter(blob((0, 0, 0), (.05, .05, .01), spots), polar(.41, np.arange(0, 360, 40) + 20, .6 + .3 * height),
                          polar(1, np.arange(0, 360, 40) + 20), (0, 0, 1))
    parts = mantle + eye_pair((0, -.36, .5 + .2 * height), .14, .075, angry=crown)
    parts += limb([(-.06, -.4, .38), (0, -.43, .36), (.06, -.4, .38)], .015, deepen(skin, .6), rows=3)
    for i in range(arms):
        angle = i * 360 / arms + 22
        wave = np.sin(a + i * 1.7)
        reach = .55 * spread + .1 * wave
        points = [polar(.25, angle, .3), polar(.45 * spread, angle + wave * 8, .12), polar(reach + .15, angle + wave * 15, .05 + .05 * max(0, wave)),
                  polar(reach + .35, angle + wave * 25, .15 + .12 * max(0, -wave))]
        parts += limb(points, [.12, .08, .05, .015], along(skin, mix(skin, PINK, .4)), rows=16)
    if crown:
        parts += lathe([(.3, .0), (.32, .12), (.26, .2)], GOLD, folds=8, depth=.15).move(0, 0, .5 + .62 * height)
        parts += group(limb([polar(.3, g, .62 + .62 * height), polar(.36, g, .95 + .62 * height)], [.06, .006], GOLD) for g in range(0, 360, 45))
        parts += beads(polar(.32, np.arange(0, 360, 45) + 22, .58 + .62 * height), .04, RED, colour('30c060'))
    return parts.scale(size)


def vulture(phase):
    a = phase * TAU
    lift = np.cos(a)
    feather, neck_skin = colour('4a3a3a'), colour('e0a080')
    body = blob((0, 0, 0), (.22, .55, .2), rising(deepen(feather, .3), feather)) + blob((0, -.35, .06), (.2, .12, .12), CREAM)
    head = limb([(0, -.4, .08), (0, -.6, .2), (0, -.72, .22)], [.07, .06, .05], neck_skin, rows=8) + blob((0, -.76, .22), (.09, .12, .09), neck_skin)
    head += limb([(0, -.85, .22), (0, -.97, .16), (0, -.98, .1)], [.045, .02, .006], colour('f0d060'), rows=5)
    head += eye_pair((0, -.83, .29), .06, .028, angry=True)
    tail = sheet(np.array([[(-.1, .45, 0), (.1, .45, 0)], [(-.2, .85, -.02), (.2, .85, -.02)]]), deepen(feather, .3))
    wings = Shape()
    for side in (-1, 1):
        span = 1.2
        rows = []
        for t in np.linspace(0, 1, 7):
            x = side * (.15 + span * t)
            z = .05 + lift * .3 * t ** 1.3
            rows.append([(x, -.3 + .05 * t, z), (x, .2 - .1 * t, z - .02), (x, .45 - .15 * t, z - .05)])
        wings += sheet(np.array(rows), lambda s: np.where((s.points[:, 1:2] > .25), mix(feather, CREAM, .2), feather) * np.ones((1, 4)))
        for t in (.7, .85, 1):
            wings += limb([(side * (.15 + span * t), .3, .05 + lift * .3 * t ** 1.3), (side * (.2 + span * t), .55, .05 + lift * .3 * t ** 1.3)],
                          [.04, .008], INK, rows=3)
    legs = group(limb([(x, .2, -.15), (x, .3, -.3)], .025, colour('f0d060'), rows=3) for x in (-.08, .08))
    return (body + head + tail + wings + legs).move(0, 0, .9)


def dinosaur():
    """Returns the beast and the row of plates along its back."""
    skin = colour('6aa040', .2)
    spikes = group(limb([(0, y, .93 - abs(y) * .08), (0, y + .05, 1.15 - abs(y) * .15)], [.07, .005], colour('e86a20'), rows=3)
                   for y in np.linspace(-.45, .8, 8))
    beast = Beast(skin, colour('e8d890'), colour('4a5030'), girth=.36, length=.5, leg=.3, leg_radius=.11, neck=(.42, .12), head=1.2,
                  snout=(.4, .15), ear=(.06, .05, 0), tail=(1.5, .2, .04), hump=.1)
    return beast, spikes


def crocodile():
    skin = colour('3a7a4a', .3)
    return Beast(skin, colour('d8d8a0'), colour('2a4a30'), girth=.3, length=.36, leg=.14, leg_radius=.09, neck=(.3, .02), head=1.05,
                 snout=(.5, .13), ear=(.04, .04, 0), tail=(1.35, .22, .03))


def scutes(length, height, count, paint, start=-.5):
    return group(blob((0, y, height), (.05, .07, .05), paint) .pair() for y in np.linspace(start, start + length, count))


def reptile(beast, phase, extra=Shape()):
    body = quadruped(beast, phase)
    return body + extra


def crab(phase, shell=colour('d8402a', .3)):
    a = phase * TAU
    body = blob((0, 0, .45), (.55, .42, .22), rising(deepen(shell, .4), shell, mix(shell, MARIGOLD, .3))).rough(.015, .2)
    body += scatter(blob((0, 0, 0), (.05, .05, .02), mix(shell, CREAM, .5)), polar(.35, np.arange(-60, 61, 30), .6))
    parts = body
    for side in (-1, 1):
        for i in range(4):
            wave = np.sin(a + i * 1.3 + (side > 0) * np.pi)
            root = vec(side * .4, -.2 + i * .17, .42)
            knee = root + (side * .35, (i - 1.5) * .06, .25 + .06 * wave)
            foot = root + (side * .6, (i - 1.5) * .12 + .06 * wave, -.42 + .05 * max(0, wave))
            parts += limb([root, knee, foot], [.06, .045, .012], along(shell, deepen(shell, .3)), rows=10)
        claw_root = vec(side * .35, -.35, .5)
        arm = claw_root + (side * .25, -.3, .15 + .05 * np.sin(a * 2 + side))
        parts += limb([claw_root, arm], [.08, .07], shell, rows=6)
        pincer = blob(arm + (0, -.15, 0), (.14, .2, .11), rising(deepen(shell, .3), shell)) + limb(
            [arm + (side * .05, -.25, .05), arm + (side * .02, -.42, .02 + .05 * abs(np.sin(a * 2)))], [.06, .01], shell, rows=4)
        parts += pincer
    for side in (-1, 1):
        parts += limb([(side * .12, -.3, .55), (side * .15, -.42, .78)], .025, shell, rows=3)
        parts += blob((side * .15, -.44, .82), .065, CREAM + (0, 0, 0, .5)) + blob((side * .15, -.5, .83), .035, INK + (0, 0, 0, .5))
    return parts
