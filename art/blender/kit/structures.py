"""The farm's buildings and pens, the workshops, the battles' towers, the catapult and the fortress."""
import numpy as np
from numpy.random import default_rng

import buildings as b
from crops import field_soil
from gear import pot
from palette import (CLAY, CREAM, FIRE, GOLD, INDIGO, INK, IVORY, JUNGLE, LEAF, MAGENTA, MARIGOLD, PLASTER, RED, SAFFRON, SAND, SOIL,
                     STEEL, STONE, STRAW, TEAL, WATER, WOOD, along, banded, colour, deepen, mix, noise, pick, rising)
from plants import boulder, bush, forest_tree, tuft, verge
from shapes import Shape, beads, blob, curve, fuse, group, lathe, leaf, limb, polar, ring, rounded_box, scatter, sheet, unit, vec

IRON = [colour('2a3040', .8), colour('4a5870', .8), colour('8aa0c0', .9)]
SPARK = colour('a0e0ff', -1)


def hut(open_=True):
    hut = b.round_hut().scale(1.25)
    if open_:
        hut += b.garland((-1.3, -.9, 2.05), (1.3, -.9, 2.05), .25, 19).turn(z=12)
        hut += b.pennant(1.2, SAFFRON).move(1.3, .9, 0) + b.pennant(1.0, MAGENTA).move(-1.35, .8, 0)
        hut += group(blob((x, -1.55, .05), (.08, .08, .03), c) for x, c in ((-.3, MARIGOLD), (-.1, RED), (.1, MARIGOLD), (.3, MAGENTA)))
    return hut


def pen(animal_shed, seed=1):
    """A 3 by 3 pen with its fences and a shelter at the back; `animal_shed` says which."""
    rng = default_rng(seed)
    floor = b.yard(2.7, seed, square=6)
    litter = scatter(limb([(0, 0, 0), (.02, .1, 0), (0, .2, 0)], .011, STRAW[2], face=(0, 0, 1), rows=4, sides=4),
                     rng.uniform(-2.4, 2.4, (160, 3)) * (1, 1, 0) + (0, 0, .015), polar(1, rng.uniform(0, 360, 160)))
    e = 2.75
    fences = b.fence((-e, -e), (-e, e), 7) + b.fence((-e, e), (e, e), 7) + b.fence((-e, -e), (e, -e), 7) + b.fence((e, -e), (e, .2), 4)
    fences += b.pole((e, 1.1, 0), (e, 1.1, 1.1), .08) + b.pole((e, 2.6, 0), (e, 2.6, 1.1), .08)
    trough = rounded_box((.9, 2.1, .15), (1.3, .45, .3), rising(*WOOD)) + rounded_box((.9, 2.1, .29), (1.15, .32, .03), WATER[1])
    # The first cow or sheep stands where a full-size shed would be; a smaller one in the far corner keeps
    # its roof behind her.
    if animal_shed == 'cow':
        shed = cow_shed().scale(.7).move(-2.05, 2.05, 0)
    elif animal_shed == 'horse':
        shed = stable().move(-1.35, 1.35, 0)
    else:
        shed = shelter().scale(.75).move(-2.0, 2.0, 0)
    return floor + litter + fences + trough + shed + b.haystack().move(1.9, -1.9, 0)


def cow_shed():
    posts = group(b.pole((x, y, 0), (x, y, 1.3), .07) for x in (-.9, .9) for y in (-.7, .7))
    roof = b.gable_thatch(2.2, 1.9, .6, default_rng(3), 2).move(0, 0, 1.25)
    return posts + roof + b.garland((-.9, -.75, 1.2), (.9, -.75, 1.2), .1) + rounded_box((0, .2, .15), (1.5, .9, .3), STRAW[2], .1)


def stable():
    walls = rounded_box((0, .2, .7), (2.0, 1.0, 1.4), rising(*PLASTER[1:]), .08) + b.archway(.6, 1.0, TEAL).move(0, -.32, 0)
    walls += b.frieze(1.8).move(-.9, -.31, .3)
    roof = rounded_box((0, 0, 0), (2.3, 1.6, .12), rising(*CLAY), .04).turn(x=-14).move(0, .1, 1.55)
    return walls + roof + rounded_box((.7, -.6, .3), (.4, .3, .6), WOOD[1], .03)


def shelter():
    posts = group(b.pole((x, y, 0), (x, y, .9 + (y > 0) * .3), .06) for x in (-.8, .8) for y in (-.6, .6))
    roof = rounded_box((0, 0, 0), (1.9, 1.5, .1), STRAW[1], .04).turn(x=-12).move(0, 0, 1.1)
    roof += group(b.straw(np.array([(x, -.7, 1.0)]), (0, 1, .25), (0, -.2, 1), 1.5, .7, default_rng(int(x * 10) + 20)) for x in np.linspace(-.85, .85, 14))
    return posts + roof + b.haystack().scale(.7).move(.3, .2, 0)


def workshop(kind, locked=False, seed=2):
    """A long hut with a work bench and a rack of its arrows (or wheels) in front."""
    rng = default_rng(seed)
    hall = b.long_hut()
    bench = rounded_box((0, 0, .45), (1.4, .5, .08), rising(*WOOD[1:]), .02) + group(b.pole((x, y, 0), (x, y, .45), .04) for x in (-.6, .6) for y in (-.2, .2))
    rack = group(b.pole((x, 0, 0), (x, 0, 1.0), .045) for x in (-.55, .55)) + b.pole((-.6, 0, .9), (.6, 0, .9), .035) + b.pole((-.6, 0, .45), (.6, 0, .45), .035)
    if kind == 'cart':
        things = group(wheel(.42).turn(z=90, x=8 * i).move(-.45 + i * .45, -.1, .42) for i in range(3))
        things += cart_frame().scale(.7).move(0, -1.1, 0)
    else:
        things = group(arrow(kind).turn(y=90 - 8 + i * 4).move(-.45 + i * .13, -.05, .55) for i in range(8))
    bench += group(arrow(kind if kind != 'cart' else 'plain').turn(z=90, y=90).move(-.3 + i * .12, 0, .5) for i in range(5)) if kind != 'cart' else wheel(.2).move(0, 0, .55)
    yard = b.yard(2.3, seed, square=4)
    if kind == 'cart':
        # the game stands this workshop's hand well out to the left, near the picture's edge: the yard reaches him
        yard += b.yard(1.0, seed + 3).scale(1.25, .5, 1).move(-3.4, -.75, 0)
    scene = yard + hall.move(0, .55, 0) + rack.move(1.0, -1.3, 0) + things.move(1.0, -1.3, 0) + bench.move(-.7, -1.45, 0)
    if kind == 'fire':
        scene += fire_pot().move(-1.65, -.7, 0)
    elif kind == 'water':
        scene += pot(WATER).scale(1.2).move(-1.65, -.7, 0) + pot(WATER).move(-1.95, -.2, 0)
    elif kind == 'serpent':
        scene += serpent_coil().move(-1.7, -.6, 0)
    flag = {'plain': RED, 'fire': colour('ff5010'), 'water': colour('2a80e0'), 'serpent': colour('30b040'), 'cart': MARIGOLD}[kind]
    scene += b.pennant(2.4, flag).move(-1.4, 1.2, 0) + b.pennant(2.0, flag).move(1.5, .9, 0)
    if kind == 'plain':
        scene += target().move(-1.75, -.45, 0)
    if locked:
        scene += padlock().scale(2.2).move(.3, -1.9, .9)
    return scene


def target():
    stand = b.pole((0, .1, 0), (0, .1, .9), .04) + b.pole((-.2, .2, 0), (0, .1, .9), .03)
    rings = group(lathe([(0, .0), (r, .0), (r, .04), (0, .04)], c).turn(x=90).move(0, -.02 * i, 0)
                  for i, (r, c) in enumerate(((.42, CREAM), (.32, RED), (.22, CREAM), (.12, RED))))
    return stand + rings.turn(z=40).move(0, 0, .85)


def padlock():
    body = rounded_box((0, 0, 0), (.5, .2, .42), colour('c09020', .9), .08)
    shackle = limb(curve([(-.16, 0, .15), (-.16, 0, .4), (0, 0, .52), (.16, 0, .4), (.16, 0, .15)], 10), .05, STEEL, rows=12)
    return body + shackle + blob((0, -.11, 0), (.05, .02, .07), INK)


def fire_pot():
    bowl = lathe([(0, 0), (.25, .05), (.32, .25), (.3, .35)], rising(*CLAY))
    flames = group(limb([polar(.1, a, .3), polar(.05, a + 30, .6), polar(0, 0, .8 + .1 * (a % 3))], [.09, .05, .005], along(*FIRE[::-1])) for a in range(0, 360, 72))
    return bowl + flames


def serpent_coil(paint=colour('30a040', .3)):
    coil = curve([polar(.3 - .06 * t, t * 260, .05 + t * .05) for t in np.linspace(0, 3, 12)], 40)
    body = limb(coil, [.06, .07, .05, .03], along(paint, mix(paint, MARIGOLD, .4)), rows=40)
    head = blob(coil[-1] + (0, 0, .1), (.08, .11, .06), paint)
    return body + head + limb([coil[-1] + (0, 0, .02), coil[-1] + (0, 0, .12)], .04, paint, rows=3)


def arrow(kind='plain', length=1.0):
    """An arrow along +Z, tip up."""
    shaft_paint = {'plain': CREAM, 'fire': colour('6a3020'), 'water': colour('d0f0ff'), 'serpent': colour('3a8a3a')}.get(kind, CREAM)
    tip_paint = {'plain': STEEL, 'fire': colour('ff8020', -.6), 'water': colour('40b0e0', .6), 'serpent': colour('20c040', .5)}.get(kind, STEEL)
    fletch = {'plain': RED, 'fire': MARIGOLD, 'water': colour('2060c0'), 'serpent': colour('a0e040')}.get(kind, RED)
    s = limb([(0, 0, -.5), (0, 0, .42)], .018, shaft_paint, rows=2) * 1 if False else limb([(0, 0, -.5), (0, 0, .42)], .018, shaft_paint, rows=2)
    s += limb([(0, 0, .38), (0, 0, .55)], [.05, .003], tip_paint, flat=.3, face=(1, 0, 0), rows=3)
    s += limb([(0, 0, -.52), (0, 0, -.32)], [.06, .03], fletch, flat=.15, face=(1, 0, 0), rows=3)
    if kind == 'fire':
        s += group(limb([(0, 0, .3), (x, .0, .62), (x * .5, 0, .82)], [.05, .03, .004], along(*FIRE[::-1]), rows=5) for x in (-.04, .04))
    if kind == 'water':
        s += beads(curve([(0, 0, .2), (.06, 0, .35), (-.05, 0, .5)], 6), .028, colour('a0e8ff', -.3))
    if kind == 'serpent':
        s += limb(curve([(0, 0, -.3), (.05, 0, -.1), (-.05, 0, .1), (.04, 0, .3)], 12), .025, colour('30b040', .4), rows=12)
        s += blob((.04, 0, .34), (.04, .03, .05), colour('30b040', .4))
    return s.scale(length)


def wheel(radius):
    rim = ring((0, 0, 0), radius, .05, WOOD[1], (0, 1, 0))
    spokes = group(limb([(0, 0, 0), polar(radius, a, 0)], .025, WOOD[2], rows=2).turn(x=90) for a in range(0, 360, 45))
    return rim + spokes + blob((0, 0, 0), (.08, .1, .08), GOLD)


def cart_frame():
    bed = rounded_box((0, 0, .6), (1.4, 2.0, .1), rising(*WOOD[1:]), .03)
    sides = group(rounded_box((x, 0, .8), (.08, 2.0, .35), WOOD[1], .02) for x in (-.7, .7))
    axle = limb([(-.85, 0, .45), (.85, 0, .45)], .05, WOOD[0], rows=2)
    return bed + sides + axle + limb([(0, -1.0, .6), (0, -2.0, .5)], .05, WOOD[1], rows=2)


def cart(with_wheels=True):
    frame = cart_frame()
    if with_wheels:
        frame += wheel(.45).turn(z=90).move(-.9, .2, .45) + wheel(.45).turn(z=90).move(.9, .2, .45)
    return frame


def chariot():
    """A war chariot: two tall gilded wheels, a curved front, a parasol and a pennant."""
    bed = rounded_box((0, .1, .75), (1.3, 1.4, .12), rising(*WOOD[1:]), .04)
    front = lathe([(.0, 0), (.7, .02), (.72, .5), (.62, .9)], banded(rising(colour('a01c1c'), colour('e04a2a')), (.75, .85, GOLD)), rows=20)
    front = front.warp(lambda p: np.where(p[:, 1:2] > .1, p * (1, 0, 1) + (0, .1, 0), p)).move(0, -.2, .8)
    wheels = group(wheel(.72).turn(z=90).move(x, .25, .72) + ring((x, .25, .72), .72, .05, GOLD, (1, 0, 0)) for x in (-.78, .78))
    axle = limb([(-.9, .25, .72), (.9, .25, .72)], .05, WOOD[0], rows=2)
    pole_ = limb([(0, -.5, .8), (0, -1.8, .7)], .06, WOOD[1], rows=3) + limb([(-.5, -1.75, .7), (.5, -1.75, .7)], .05, WOOD[1], rows=2)
    shade = b.pole((0, .5, .8), (0, .5, 2.6), .04) + lathe([(.75, 0), (.5, .18), (0, .32)], banded(rising(MARIGOLD, SAFFRON), (0, .15, RED)), folds=12, depth=.05).move(0, .5, 2.45)
    shade += beads(polar(.76, np.arange(0, 360, 30), 2.43) + (0, .5, 0), .04, GOLD, RED)
    return bed + front + wheels + axle + pole_ + shade + b.pennant(1.3, SAFFRON).move(.55, .75, .85)


def potters_wheel(angle=0, rise=.5):
    """The wheel with a pot on it; `rise` 0 to 1 draws the wet clay from a squat lump up into a tall pot."""
    base = lathe([(0, 0), (.3, .0), (.32, .12), (.28, .2), (0, .2)], rising(*STONE))
    disc = lathe([(0, .2), (.42, .22), (.44, .28), (0, .3)], rising(*WOOD[1:]))
    marks = group(blob(polar(.38, angle + a, .3), (.05, .05, .012), c) for a, c in ((0, WOOD[0]), (120, RED), (240, WOOD[0])))
    h = .16 + .16 * rise
    w = .2 - .05 * rise
    clay = lathe([(0, .3), (w, .31), (w * 1.1, .3 + h * .5), (w * .6, .3 + h * .9), (w * .7, .3 + h)], rising(*CLAY))
    return base + disc + marks + clay


def pottery(working):
    """The potter's yard. The game draws the working potter at his wheel about 1.5 units straight behind the
    yard's centre, over this picture, so nothing may stand in front of that place: the shade is set behind
    him, the kiln to his right with its mouth turned away, the finished wares to his left."""
    rng = default_rng(4)
    place = polar(1.55, 225)
    yard = b.yard(2.1, 4)
    kiln = b.kiln().turn(z=90).move(.35, 1.45, 0)
    wares = group(pot(CLAY).scale(.6 + .3 * (i % 3)).move(-1.8 + i * .32, -1.0 + (i % 2) * .3, 0) for i in range(5))
    # a shade square to the view, whose front posts stand behind the potter and whose eaves clear his head
    shade = group(b.pole((x, y, 0), (x, y, 1.2), .05) for x in (-.8, .8) for y in (-.4, .4))
    shade += b.gable_thatch(1.0, 2.0, .32, rng, 2).turn(z=90).move(0, 0, 1.1)
    shade += group(pot(CLAY).scale(.55).move(x, .25, 0) for x in (-.5, -.1, .3))
    scene = yard + kiln + wares + shade.turn(z=45).move(*polar(2.3, 225))
    if not working:
        scene += potters_wheel().scale(1.2).move(*place)
    return scene


def cave():
    rng = default_rng(7)
    rock = Shape()
    for i, (x, y, s) in enumerate(((0, .3, 1.3), (-.9, .2, .9), (.9, .1, .85), (-.4, .8, 1.0), (.5, .8, 1.05), (0, 1.0, .9))):
        rock += boulder(s, i + 3).move(x, y, 0)
    rock = rock.scale(1.1, 1.1, 1.2)
    mouth = blob((0, 0, 0), (.55, .3, .7), colour('1a1010')).move(0, -.55, .1).turn(z=-40)
    return (rock + mouth + verge(1.3, 14, rng, .3) + bush(3).move(-1.1, -.6, 0) + bush(5).move(1.1, -.2, 0)).move(-.6, .6, 0)


def tower_base(height, paint, seed=1):
    """A slim tower: four posts (or a round stone body) up to a deck."""
    rng = default_rng(seed)
    if paint == 'wood':
        legs = group(b.pole((x * .55, y * .55, 0), (x * .42, y * .42, height), .085) for x in (-1, 1) for y in (-1, 1))
        legs += group(b.pole((-.5, y, h), (.5, y, h + .4), .04) for y in (-.5, .5) for h in (.4, 1.2))
        deck = rounded_box((0, 0, height), (1.15, 1.15, .1), rising(*WOOD[1:]), .03)
        deck += group(rounded_box((x, y, height + .25), (1.1 if y else .08, .08 if y else 1.1, .4), WOOD[1], .02)
                      for x, y in ((0, -.55), (0, .55), (-.55, 0), (.55, 0)))
        return legs + deck + boulder(.35, 2).move(.5, -.5, 0) + verge(.6, 8, rng)
    family = IRON if paint == 'iron' else STONE
    body = lathe([(.5, 0), (.47, .3), (.4, height * .7), (.42, height), (.52, height + .05), (.52, height + .35), (0, height + .35)],
                 rising(*family, mottle=.3), rows=40)
    if paint == 'stone':
        body += group(ring((0, 0, z), .47 - z * .035, .025, STONE[0]) for z in np.arange(.3, height, .35))
        body += group(rounded_box(polar(.48, a, height + .5), (.16, .16, .3), STONE[1], .03) for a in range(0, 360, 45))
    else:
        body += group(ring((0, 0, z), .45, .035, IRON[2]) for z in np.arange(.25, height, .4))
    return body + b.archway(.3, .5, GOLD).move(0, -.6, 0).turn(z=45) + verge(.7, 8, rng)


def arrow_tower(kind):
    height = 2.0
    tower = tower_base(height, 'wood')
    bowman = b.bow().turn(x=90).scale(1.3, 1, 1.3).turn(z=-45).move(0, 0, height + .8)
    tower += b.pole((0, 0, height), (0, 0, height + .7), .08) + bowman + arrow(kind, .8).turn(y=90).turn(z=-45).move(0, 0, height + .82)
    roof = lathe([(.75, 0), (.4, .25), (0, .65)], rising(*(STRAW if kind == 'plain' else WOOD)), folds=8).move(0, 0, height + 1.2)
    roof += group(b.pole(polar(.5, a, height), polar(.5, a, height + 1.25), .04) for a in (45, 135, 225, 315))
    tower += roof
    if kind == 'fire':
        tower += fire_pot().scale(.8).move(.3, .3, height + .05) + b.pennant(.9, colour('ff5010')).move(-.5, .5, height + 1.7)
        tower += group(limb([polar(.7, a, height + 1.15), polar(.75, a + 10, height + 1.5)], [.08, .004], along(*FIRE[::-1]), rows=4) for a in range(0, 360, 60))
    elif kind == 'water':
        tower += pot(WATER).scale(.8).move(.3, .3, height + .05) + b.pennant(.9, colour('2a80e0')).move(-.5, .5, height + 1.7)
        tower += beads(polar(.72, np.arange(0, 360, 20), height + 1.12), .05, colour('40c0f0', .5), CREAM)
        roof_tint = lathe([(.77, 0), (.4, .25), (0, .65)], rising(colour('1a60a0'), colour('40a0e0'))).move(0, 0, height + 1.21)
        tower += roof_tint
    elif kind == 'serpent':
        tower += serpent_coil().scale(.9).move(.25, .25, height + .05) + b.pennant(.9, colour('30b040')).move(-.5, .5, height + 1.7)
        for a in (45, 225):
            tower += limb(curve([polar(.55, a, .2), polar(.6, a + 40, .8), polar(.55, a - 20, 1.4), polar(.5, a + 20, 1.9)], 20),
                          .05, along(colour('2a8a3a'), colour('70c040')), rows=20) + blob(polar(.5, a + 20, 1.95), (.08, .1, .06), colour('2a8a3a'))
        tower += lathe([(.77, 0), (.4, .25), (0, .65)], rising(colour('1a6a2a'), colour('50a040'))).move(0, 0, height + 1.21)
    else:
        tower += b.pennant(.9, SAFFRON).move(-.5, .5, height + 1.7)
    return tower


def cannon(length=1.0):
    barrel = lathe([(.16, 0), (.14, .5), (.12, .9), (.16, .95), (.1, 1.0)], rising(*IRON), rows=12).turn(x=-70)
    carriage = rounded_box((0, .1, .12), (.45, .7, .25), rising(*WOOD[1:]), .04) + wheel(.2).turn(z=90).move(.28, .05, .18) + wheel(.2).turn(z=90).move(-.28, .05, .18)
    return (carriage + barrel.move(0, .15, .3)).scale(length)


def cannon_tower(height=3.0):
    """A round stone tower with a cannon on its deck."""
    tower = tower_base(height, 'stone')
    tower += cannon(.9).turn(z=-45).move(0, 0, height + .35) + group(blob(polar(.3, a, height + .45), .09, rising(*IRON)) for a in (200, 240))
    return tower


def iron_tower(step=0):
    height = 2.1
    tower = tower_base(height, 'iron')
    coil = group(ring((0, 0, height + .45 + i * .18), .28 - i * .03, .04, colour('d08a30', .9)) for i in range(5))
    orb = blob((0, 0, height + 1.45), .2, colour('70d0ff', -1)) + ring((0, 0, height + 1.45), .3, .03, SPARK, (1, 1, .3))
    rods = limb([(0, 0, height + .35), (0, 0, height + 1.3)], .05, IRON[2], rows=2)
    bolts = Shape()
    rng = default_rng(5)
    for i in range(7):
        a = i * 51
        points = [polar(.2, a, height + 1.45)] + [polar(.35 + .15 * k, a + rng.uniform(-30, 30), height + 1.45 + rng.uniform(-.35, .35)) for k in range(4)]
        bolts += limb(points, [.035, .008], SPARK, rows=10)
    return tower + coil + orb + rods + bolts


def catapult(release):
    """Loaded (release 0) or thrown (release 1); it throws toward -Y."""
    frame = rounded_box((0, 0, .25), (1.1, 1.8, .18), rising(*WOOD[1:]), .04)
    frame += group(wheel(.32).turn(z=90).move(x, y, .32) for x in (-.62, .62) for y in (-.6, .6))
    frame += b.pole((-.45, 0, .3), (-.35, 0, 1.3), .07) + b.pole((.45, 0, .3), (.35, 0, 1.3), .07) + b.pole((-.4, 0, 1.25), (.4, 0, 1.25), .06)
    angle = -60 + release * 115
    arm = limb([(0, 0, 0), (0, 1.5, 0)], [.07, .06], WOOD[1], rows=3) + lathe([(0, -.05), (.22, 0), (.25, .12)], rising(*WOOD)).move(0, 1.55, 0)
    if release < .5:
        arm += blob((0, 1.55, .15), (.2, .2, .18), rising(*STONE, mottle=.5))
    arm = arm.turn(x=angle).move(0, 0, .6)
    rope = limb([(0, .7, .35), (0, .2, .45)], .025, STRAW[2], rows=2)
    return frame + arm + rope + ring((0, 0, .6), .12, .04, RED, (1, 0, 0))


def fortress():
    rng = default_rng(9)
    body = lathe([(1.25, 0), (1.2, .4), (1.1, 1.9), (1.2, 2.0), (1.2, 2.25), (0, 2.25)], rising(*STONE, mottle=.3), rows=40)
    body += group(rounded_box(polar(1.15, a, 2.35), (.28, .28, .3), STONE[1], .03) for a in range(0, 360, 30))
    body += group(ring((0, 0, z), 1.18 - z * .045, .03, STONE[0]) for z in np.arange(.3, 1.9, .32))
    keep = lathe([(.6, 2.2), (.58, 3.3), (.68, 3.4), (.68, 3.6), (0, 3.6)], rising(*PLASTER), rows=20)
    keep += lathe([(.75, 3.55), (.35, 4.0), (0, 4.6)], rising(colour('a01c1c'), colour('e04a2a')), folds=8, depth=.05)
    keep += b.pennant(1.0, SAFFRON).move(0, 0, 4.55) + b.archway(.5, .9, GOLD).move(0, -1.22, 0).turn(z=45)
    keep += group(b.archway(.25, .4, GOLD).move(0, -.6, 2.7).turn(z=a) for a in (15, 75))
    return body + keep + verge(1.3, 12, rng)


def rubble():
    rng = default_rng(11)
    pile = group(boulder(rng.uniform(.22, .42), i).move(rng.uniform(-.55, .55), rng.uniform(-.55, .55), 0) for i in range(9))
    planks = group(b.pole((rng.uniform(-.6, .6), rng.uniform(-.6, .6), .15), (rng.uniform(-.6, .6), rng.uniform(-.6, .6), .3), .06) for _ in range(5))
    return pile + planks + beads(rng.uniform(-.5, .5, (8, 3)) * (1, 1, 0) + (0, 0, .3), .05, colour('5a5050'))


def felling(step):
    """Twelve steps of felling a tree: the cut, the fall toward the lower right, logs, and a pile of logs."""
    tree = forest_tree(2)
    stump = lathe([(.26, 0), (.22, .2), (.2, .32), (0, .33)], rising(*WOOD), folds=5)
    if step == 0:
        return tree + blob((.12, -.2, .35), (.12, .05, .06), CREAM)
    if step <= 6:
        tilt = (step / 6) ** 1.6 * 88
        return stump + tree.turn(x=0, y=0, about=(0, 0, 0)).turn(y=tilt, about=(0, 0, .35)).turn(z=45, about=(0, 0, 0))
    logs = group(b.pole((0, -.45, .16 + .26 * (i // 3)), (0, .45, .16 + .26 * (i // 3)), .13).move(-.28 + .28 * (i % 3) + .14 * (i // 3), 0, 0) for i in range(6 if step == 11 else 3))
    if step == 11:
        return logs.turn(z=45)
    k = step - 7
    fallen = tree.turn(y=88, about=(0, 0, .35)).turn(z=45)
    fade = [.9, .65, .45, .25][k]
    crown = fallen.warp(lambda p: p * (1, 1, 1))
    part = Shape()
    # the crown shrinks away while the trunk breaks into logs
    part += fallen.scale(fade, fade, fade).move(*(np.array([1.2, 1.2, 0]) * (1 - fade)))
    return stump + part + logs.turn(z=45).move(-.8, .8, 0)


def tree(kind):
    if kind == 1:
        return forest_tree(1, LEAF)
    if kind == 2:
        return slender_tree()
    return forest_tree(4, JUNGLE)


def slender_tree(seed=6):
    from plants import canopy, crown, trunk
    rng = default_rng(seed)
    clusters = crown(.42, 1.9, 1.6, .42, 10, rng)
    return trunk(.15, 1.2, [c for c, _ in clusters[-4:]], rng) + canopy(clusters, [colour('1c6a3a'), colour('3a9a3a'), colour('7cc43a'), colour('c8e45a')], rng, .28, .3)


def bucket():
    body = lathe([(0, 0), (.2, .0), (.25, .45), (.26, .5)], banded(rising(*WOOD[1:]), (.2, .26, STEEL), (.8, .86, STEEL)))
    water = blob((0, 0, .44), (.23, .23, .01), WATER[1])
    return body + water + limb(curve([(-.25, 0, .5), (0, 0, .8), (.25, 0, .5)], 9), .015, STEEL, rows=9)
