"""Everyone who walks on two legs, and what they do: walk, stand, throw, shoot, hammer, turn a wheel."""
from dataclasses import replace

import numpy as np

import gear
from cast import bare_head, earrings, parted_hair, scalp, tail
from face import dot, eyes, smile, stroke
from figure import NECK, Costume, Held, Pose, figure, walk
from palette import (CLAY, CREAM, GOLD, HAIR, INDIGO, INK, IVORY, LEAF, MAGENTA, MARIGOLD, PINK, RED, SAFFRON, SKIN_BLUE,
                     SKIN_BROWN, STEEL, STONE, TEAL, WOOD, along, banded, colour, deepen, mix, rising)
from shapes import TAU, Shape, beads, blob, fuse, group, lathe, limb, polar, ring, rounded_box, vec, wrap

SKIN_FAIR = colour('eeb47c', .2)
SKIN_OLD = colour('c98a58', .1)
WHITE_HAIR = colour('cfcac8', .15)
GREEN = colour('2c9a48')
PURPLE = colour('7a3ca0')


# ---------------------------------------------------------------- carried things

def bow_drawn(draw=0.0, arrow=True, colour_=RED):
    """A bow held at its grip (origin), aimed along -Y; its string is pulled back toward +Y by `draw`."""
    half = [(0, 0, 0), (0, .02, .16), (0, -.02, .36), (0, -.12 + draw * .1, .55), (0, -.10 + draw * .12, .66)]
    wood = limb(half, [.028, .036, .028, .017], banded(WOOD[1], (0, .2, colour_), (.2, .27, GOLD), (.7, 1, GOLD)), rows=24)
    bow = wood + wood.turn(y=180)
    tip = vec(0, -.10 + draw * .12, .66)
    nock = vec(0, .12 + draw * .55, 0)
    bottom = tip * (1, 1, -1)
    bow += limb([tip, nock], .008, CREAM, rows=2) + limb([nock, bottom], .008, CREAM, rows=2)
    if arrow:
        bow += limb([nock, nock + (0, -.6, 0)], .013, CREAM, rows=2) + limb([nock + (0, -.58, 0), nock + (0, -.7, 0)], [.035, .003], STEEL, rows=3)
        bow += limb([nock + (0, -.02, 0), nock + (0, -.16, 0)], [.045, .02], RED, flat=.15, face=(1, 0, 0), rows=3)
    return bow, nock


def boulder_held():
    return blob((0, 0, .12), (.2, .18, .17), rising(*STONE, mottle=.5)).rough(.03, .2, 3)


def dark_mace():
    head = lathe([(.03, .34), (.13, .39), (.18, .52), (.13, .65), (.03, .70)], colour('4a4a60', .8), folds=10, depth=.1)
    return (head + limb([(0, 0, -.18), (0, 0, .4)], .032, banded(WOOD[0], (.2, .55, colour('6a2030')))) + ring((0, 0, .52), .18, .02, STEEL)
            + blob((0, 0, -.2), .05, STEEL) + limb([(0, 0, .7), (0, 0, .8)], [.05, .012], STEEL))


def spear(length=1.9, head=STEEL, shaft=WOOD[1]):
    return (limb([(0, 0, -.7), (0, 0, length - .7)], .022, shaft, rows=3)
            + limb([(0, 0, length - .72), (0, 0, length - .45)], [.06, .004], head, flat=.35, face=(1, 0, 0), rows=4)
            + ring((0, 0, length - .74), .03, .015, RED))


def trident(length=1.9):
    prongs = group(limb([(x, 0, length - .8), (x * 1.3, 0, length - .6), (x * .8, 0, length - .45)], [.022, .004], GOLD, rows=5) for x in (-.1, .1))
    return spear(length, GOLD, colour('3a2838')) + prongs + limb([(-.1, 0, length - .8), (.1, 0, length - .8)], .022, GOLD)


def sword():
    blade = limb([(0, 0, .05), (0, 0, .75)], [.045, .05, .006], STEEL, flat=.25, face=(1, 0, 0), rows=6)
    return blade + limb([(-.1, 0, .05), (.1, 0, .05)], .025, GOLD) + limb([(0, 0, -.1), (0, 0, .05)], .025, colour('4a2020')) + blob((0, 0, -.12), .035, GOLD)


def shield(paint=RED, rim=GOLD):
    disc = lathe([(0, .04), (.2, .03), (.26, 0)], paint).turn(x=90) + ring((0, 0, 0), .26, .025, rim, (0, 1, 0))
    return disc + blob((0, -.05, 0), .05, rim)


def staff():
    return limb([(0, 0, -.62), (.02, 0, .2), (-.02, 0, .65)], [.025, .03, .035], along(*WOOD[:2]), rows=8) + blob((0, 0, .7), (.07, .07, .08), IVORY)


def stick():
    return limb([(0, 0, -.66), (.02, 0, 0), (.06, 0, .12)], [.02, .022], along(*WOOD[1:]), rows=6)


def club(size=1.0):
    return gear.club().scale(size)


def hammer():
    return limb([(0, 0, -.05), (0, 0, .42)], .022, WOOD[1], rows=3) + rounded_box((0, 0, .44), (.2, .09, .09), STEEL, .02)


# ---------------------------------------------------------------- heads and costumes

def noble(skin, cloth, sash, jewel=SAFFRON, blush=colour('c088e0'), beard=False):
    """Rama and Lakshman: a calm face, the tilak, hair in a high knot, a bow and a quiver."""
    head = bare_head(skin, blush=blush)
    marks = stroke([(-.024, .19), (-.018, .11), (0, .085), (.018, .11), (.024, .19)], .008, MARIGOLD) + dot(0, .145, .01, .035, RED, .004)
    features = eyes(.13, -.005, 1.08) + smile(-.16) + marks
    if beard:
        features += stroke([(-.07, -.105), (0, -.095), (.07, -.105)], [.006, .012, .006], HAIR, .016)
    head += wrap(features, head, .31) + parted_hair() + earrings()
    head += limb([(0, .05, .3), (0, .07, .44)], [.12, .135], HAIR, folds=7, twist=2, cap=.7) + blob((0, .08, .56), (.075, .075, .06), HAIR)
    head += beads(polar(.135, np.arange(0, 360, 24), .385) + (0, .055, 0), .031, GOLD, jewel)
    head += group(limb([(x * .8, .18, -.05), (x, .2, -.25), (x * 1.2, .21, -.39)], [.09, .08, .03], HAIR) for x in (-.22, -.08, .08, .22))
    strap = ring((0, 0, 0), .225, .02, sash).scale(1, .68, 1.5).turn(y=48).move(0, 0, .9)
    back = gear.quiver().turn(y=-36).move(-.17, .22, 1.0) + strap
    return Costume(skin, cloth, sash, head, bulk=1.05, extras=lambda pose: back,
                   left=Held(gear.bow().turn(y=6, z=-10), (.47, -.17, .80)))


def rama():
    return noble(SKIN_BLUE, SAFFRON, RED)


def lakshman():
    return noble(SKIN_FAIR, colour('1c8a5a'), MARIGOLD, jewel=TEAL, blush=colour('f0605c'), beard=False)


def monkey_head(fur, pale, crown=None, crown_paint=GOLD, brow=WOOD[0]):
    head = bare_head(fur, nose=0.1, more=blob((0, -.23, -.125), (.175, .15, .125), fur))
    for centre, radius in (((.115, -.28, .03), (.16, .2, .18)), ((-.115, -.28, .03), (.16, .2, .18)), ((0, -.3, -.13), (.26, .22, .19))):
        head = head.stain(centre, radius, pale, edge=.1)
    head += wrap(eyes(.118, .035, 1, brow=brow, frown=.006) + smile(-.165, .085, lift=.03)
                 + dot(.022, -.072, .013, .011, brow).pair() + dot(0, .16, .013, .03, RED), head, .31)
    head += (ring((.39, 0, .01), .085, .032, fur, (.35, -1, 0)) + blob((.39, .005, .01), (.085, .03, .085), mix(pale, PINK, .5))).pair()
    head += group(limb([scalp(70, p, .92), scalp(78, p - 14, 1.25)], [.07, .012], fur) for p in (-14, -30, -46)).pair()
    if crown == 'tall':
        shape = lathe([(.215, .23), (.21, .31), (.165, .37), (.13, .44), (.05, .50), (.035, .55), (0, .61)], crown_paint, folds=12, depth=.04)
        head += shape + ring((0, 0, .26), .215, .03, crown_paint) + beads(polar(.225, np.arange(0, 360, 45), .31), .032, RED, TEAL)
    elif crown == 'king':
        shape = lathe([(.23, .22), (.235, .34), (.2, .44), (.17, .56), (.09, .66), (.05, .74), (0, .86)], crown_paint, folds=14, depth=.06)
        head += shape + ring((0, 0, .25), .235, .035, crown_paint) + beads(polar(.24, np.arange(0, 360, 30), .32), .036, RED, colour('30c060'))
        head += group(limb([polar(.2, a, .4), polar(.34, a, .62)], [.04, .006], crown_paint) for a in (-50, 0, 50))
    elif crown == 'band':
        head += ring((0, 0, .19), .3, .045, crown_paint).scale(1, 1, 1) + blob((0, -.31, .2), (.05, .02, .05), GOLD)
    elif crown == 'helmet':
        head += blob((0, .02, .12), (.35, .33, .28), crown_paint).warp(lambda p: np.where(p[:, 2:] < .08, p * (1, 1, 0) + (0, 0, .08), p))
        head += ring((0, 0, .1), .34, .03, GOLD) + limb([(0, -.05, .38), (0, .1, .55), (0, .3, .5)], [.05, .01], RED)
    elif crown == 'diadem':
        head += ring((0, 0, .2), .3, .035, crown_paint) + lathe([(.1, .2), (.06, .42), (0, .5)], crown_paint, folds=6) .move(0, -.22, 0)
    return head + earrings()


def monkey(fur, cloth, sash, crown, pale=colour('ffd0a0', .15), weapon=None, shield_=False, bulk=1.2, size=.95, armour=None,
           crown_paint=GOLD, hem=.5):
    head = monkey_head(fur, pale, crown, crown_paint)
    extras_shape = Shape()
    if armour is not None:
        extras_shape = blob((0, -.02, .93), (.25 * bulk, .19 * bulk, .17), armour) + ring((0, 0, .82), .2 * bulk, .03, GOLD)
    left = Held(shield().turn(z=90).scale(1.1), (.4, -.12, .78), .3) if shield_ else None
    right = None if weapon is None else Held(weapon, (.47, -.18, .80))
    return Costume(fur, cloth, sash, head, bulk=bulk, chest=pale, hem=hem, size=size,
                   extras=lambda pose: tail(fur, pale, pose) + extras_shape, right=right, left=left)


def hanuman():
    return monkey(colour('d06a24'), RED, MARIGOLD, 'tall', weapon=gear.mace().turn(y=-20, x=8), size=1.0)


def sugreev():
    return monkey(colour('a88a5c'), TEAL, MAGENTA, 'king', pale=colour('fff0d0', .15), weapon=gear.mace().turn(y=-20, x=8), size=.97,
                  crown_paint=GOLD)


def bear_head(fur, pale, crown=True):
    head = bare_head(fur, nose=0.1, more=blob((0, -.24, -.13), (.17, .16, .13), fur) + blob((0, 0, 0), (.37, .33, .33), fur))
    head = head.stain((0, -.34, -.13), (.2, .17, .15), pale, edge=.2)
    head += wrap(eyes(.13, .05, .85, brow=WOOD[0]) + smile(-.2, .07, lift=.02), head, .34)
    head += blob((0, -.41, -.09), (.07, .05, .05), INK + (0, 0, 0, .6))
    head += blob((.27, .03, .25), (.1, .06, .1), fur).pair() + blob((.27, -.005, .25), (.06, .03, .06), mix(pale, PINK, .4)).pair()
    if crown:
        head += ring((0, 0, .25), .28, .035, GOLD) + lathe([(.27, .25), (.25, .36), (.18, .42), (0, .44)], GOLD, folds=8, depth=.08)
        head += beads(polar(.28, np.arange(0, 360, 40), .31), .035, RED, TEAL)
    return head


def jambavant():
    fur, pale = colour('3e2c28'), colour('e8d8c0')
    head = bear_head(fur, pale)
    return Costume(fur, PURPLE, MARIGOLD, head, bulk=1.45, belly=.04, chest=pale, hem=.5, size=1.02,
                   right=Held(dark_mace().turn(y=-20, x=8), (.55, -.2, .80)))


def villager(skin=SKIN_BROWN, cloth=CREAM, sash=RED, turban=RED, weapon=None, shield_=False, moustache=True):
    head = bare_head(skin, jaw=1.02)
    features = eyes(.13, -.005, 1.05) + smile(-.16)
    if moustache:
        features += stroke([(-.09, -.11), (-.03, -.1), (0, -.105), (.03, -.1), (.09, -.11)], [.01, .02, .014, .02, .01], HAIR, .018)
    head += wrap(features, head, .31) + earrings(.035)
    head += blob((0, .08, .02), (.33, .3, .3), HAIR, 20).warp(lambda p: np.where(p[:, 1:2] < -.12, p * (1, .6, 1) + (0, -.05, 0), p))
    head += lathe([(.35, -.02), (.37, .1), (.34, .22), (.24, .32), (0, .36)], turban, folds=9, depth=.05).move(0, .03, .06)
    head += ring((0, .03, .1), .36, .035, deepen(turban, .3)) + blob((0, -.37, .14), (.05, .02, .06), GOLD)
    right = None if weapon is None else Held(weapon, (.44, -.2, .78), .2)
    left = Held(shield(colour('b0602c'), WOOD[0]).turn(z=90), (.38, -.12, .78), .2) if shield_ else None
    return Costume(skin, cloth, sash, head, bulk=1.0, hem=.7, right=right, left=left)


def guard():
    return villager(colour('b87444', .2), colour('e0d0a0'), colour('3c6cb0'), colour('3c6cb0'), weapon=spear(), shield_=True)


def village_man():
    return villager(colour('c8804c', .2), CREAM, colour('208060'), SAFFRON)


def village_woman(cloth=MAGENTA, blouse=TEAL):
    head = bare_head(SKIN_BROWN, jaw=.94, nose=.85)
    head += wrap(eyes(.13, -.01, 1.08, lashes=True, brow_weight=.009) + smile(-.16, .048, RED) + dot(0, .105, .02, .02, RED, .004), head, .31)
    head += parted_hair() + earrings(.05) + blob((0, .35, -.08), (.17, .14, .16), HAIR)
    head += beads(polar(.18, np.arange(0, 360, 24)), .04, CREAM).turn(x=90).move(0, .32, -.08)
    head += beads(scalp(0, np.arange(44, 80, 7), 1.12), .018, GOLD) + blob(scalp(0, 38, 1.06), .03, GOLD)
    head += ring((0, .06, .36), .1, .04, blouse) + gear.pot().scale(.85).turn(x=10).move(0, .06, .36)
    return Costume(SKIN_BROWN, cloth, blouse, head, bulk=.88, sari=True, size=.94, left=Held(Shape(), (.24, -.07, .72), 0))


def shabari():
    head = bare_head(SKIN_OLD, jaw=.92, nose=1.05, blush=colour('e07060'))
    features = eyes(.13, -.02, .95, brow=WHITE_HAIR, brow_weight=.014) + smile(-.16, .06, colour('8c2430'))
    features += stroke([(-.2, .0), (-.16, -.05)], .005, deepen(SKIN_OLD, .4)).pair() + stroke([(-.1, .2), (.1, .2)], .005, deepen(SKIN_OLD, .3))
    features += dot(0, .12, .02, .02, RED, .004)
    head += wrap(features, head, .31) + parted_hair(WHITE_HAIR) + blob((0, .33, -.04), (.11, .1, .1), WHITE_HAIR)
    head += limb([scalp(-40, 20, 1.1), scalp(0, 45, 1.15), scalp(40, 20, 1.1)], .03, CREAM)   # the end of the sari over her hair
    cloth = colour('f4ecd8')
    return Costume(SKIN_OLD, cloth, SAFFRON, head, bulk=.85, sari=True, size=.9,
                   left=Held(stick(), (.34, -.22, .7), .5))


def potter():
    return villager(colour('b87444', .2), colour('d8c8a8'), CLAY[1], colour('f4f0e0'), moustache=True)


def smith():
    return villager(colour('a86a3c', .2), colour('5a6a9a'), SAFFRON, colour('c0402a'), weapon=hammer())


def demon_head(skin, mane, horns=True, crown=None, fangs=True, hair_only=False, white=colour('ffe040', -.5), blush=MAGENTA, feminine=False):
    head = bare_head(skin, jaw=1.0 if feminine else 1.22, nose=1.0 if feminine else 1.8, blush=blush)
    mouth = stroke([(-.1, -.165), (0, -.19), (.1, -.165)], [.012, .03, .012], colour('6a1020'))
    face = eyes(.135, .02, 1.08, frown=.022, brow_weight=.02, white=white, lashes=feminine) + mouth
    if feminine:
        face += dot(0, .11, .025, .025, RED, .004)
    head += wrap(face, head, .31)
    if fangs:
        head += limb([(.06, -.3, -.17), (.07, -.32, -.24)], [.02, .004], IVORY).pair()
    if horns:
        head += limb([(.2, -.08, .2), (.37, -.09, .29), (.42, -.08, .45), (.34, -.07, .59)], [.085, .07, .045, .008],
                     along(WOOD[2], IVORY, IVORY)).pair()
    head += limb([(.32, 0, -.03), (.5, .03, .07)], [.08, .008], skin, flat=.5).pair() + earrings(.06)
    flame = along(deepen(mane), mane, mix(mane, SAFFRON, .25 if hair_only else .6))
    for pitch, yaws in ((56, (-28, 0, 28)), (75, (-90, 0, 90, 180)), (42, range(100, 270, 32)), (10, range(105, 260, 30)), (-22, range(110, 260, 28))):
        for yaw in yaws:
            root = scalp(yaw, pitch, .9)
            head += limb([root, root * 1.35 + (0, .02, 0), root * 1.6 + (0, .12, .02 - (.25 if feminine else 0))], [.11, .085, .008], flame)
    if crown is not None:
        head += lathe([(.27, .22), (.28, .34), (.22, .44), (.16, .58), (.08, .68), (0, .8)], crown, folds=10, depth=.07)
        head += ring((0, 0, .24), .28, .04, crown) + beads(polar(.29, np.arange(0, 360, 36), .3), .04, RED, colour('30c060'))
    return head


def demoness(skin, cloth, blouse, mane, weapon, crown=None, size=1.0, bulk=1.0, horns=False, hunch=False):
    head = demon_head(skin, mane, horns=horns, crown=crown, feminine=True)
    claws = Shape()
    return Costume(skin, cloth, blouse, head, bulk=bulk, sari=True, size=size, right=Held(weapon, (.46, -.18, .8)),
                   extras=lambda pose: claws)


def lady_demon():
    return demoness(colour('3caa8a', .2), colour('b01c3c'), colour('f0a020'), colour('28203a', .3), spear(1.8, STEEL, colour('4a2a2a')), horns=True)


def boss_lady_demon():
    return demoness(colour('c23838', .2), colour('2a1a40'), GOLD, colour('1a1020', .3), trident(1.6), crown=GOLD, size=1.25, bulk=1.35, horns=True)


def senior_lady_demon():
    return demoness(colour('7a7aa8', .2), colour('4a2a5a'), colour('70b040'), colour('e8e4f0', .2), staff(), size=1.05, bulk=1.05, horns=False)


def warrior():
    skin = colour('8a4cc0', .2)
    head = demon_head(skin, colour('d02a1a', .2), horns=True, crown=None)
    head += blob((0, .02, .1), (.36, .34, .3), colour('c8a030', .8)).warp(lambda p: np.where(p[:, 2:] < .1, p * (1, 1, 0) + (0, 0, .1), p))
    head += limb([(0, -.1, .4), (0, .1, .62), (0, .38, .5)], [.06, .012], RED)
    armour = blob((0, -.02, .93), (.29, .22, .18), colour('c8a030', .8)) + beads(polar(.2, np.arange(-60, 61, 30), .8), .04, RED)
    return Costume(skin, colour('30283c'), RED, head, bulk=1.5, belly=.03, chest=mix(skin, PINK, .3), hem=.55, size=1.1,
                   extras=lambda pose: armour, right=Held(sword(), (.58, -.2, .78)), left=Held(shield(colour('401830'), GOLD).turn(z=90).scale(1.3), (.5, -.1, .8), .3))


def meghanath():
    skin = colour('6a3a8a', .2)
    head = demon_head(skin, colour('181020', .3), horns=False, crown=GOLD, fangs=True)
    cape = limb([(-.25, .12, 1.05), (-.3, .3, .6), (-.32, .4, .15)], [.05, .12, .18], colour('8a1020'), flat=.2, face=(0, 1, 0), rows=10)
    cape += limb([(.25, .12, 1.05), (.3, .3, .6), (.32, .4, .15)], [.05, .12, .18], colour('8a1020'), flat=.2, face=(0, 1, 0), rows=10)
    armour = blob((0, -.02, .93), (.27, .21, .17), colour('202030', .9)) + beads(polar(.21, np.arange(-80, 81, 20), .98), .03, GOLD)
    return Costume(skin, colour('18182a'), GOLD, head, bulk=1.35, chest=mix(skin, PINK, .3), hem=.6, size=1.12,
                   extras=lambda pose: cape + armour, left=Held(gear.bow().turn(y=6, z=-10).scale(1.15), (.5, -.17, .80)))


def soldier(kind):
    if kind == 1:
        return monkey(colour('9a6a3a'), colour('c0a070'), colour('806040'), None, bulk=1.0, size=.85, hem=.4)
    if kind == 2:
        return monkey(colour('7a4a2a'), colour('8a2a20'), SAFFRON, 'band', weapon=club(), bulk=1.2, size=.92, crown_paint=colour('c02020'))
    if kind == 3:
        return monkey(colour('8a8078'), colour('30406a'), STEEL, 'helmet', weapon=spear(1.7), shield_=True, bulk=1.2, size=.95,
                      armour=colour('b8c4d4', .9), crown_paint=colour('a8b4c4', .9))
    return monkey(colour('3e3028'), colour('6a1a50'), GOLD, 'diadem', weapon=club(1.35), bulk=1.6, size=1.15, crown_paint=GOLD,
                  armour=colour('8a2a1a', .5))


def bali():
    return monkey(colour('e8b040'), colour('c81c2c'), GOLD, 'king', pale=colour('fff4e0', .15), weapon=gear.mace().turn(y=-20, x=8).scale(1.2),
                  bulk=1.45, size=1.1, armour=colour('ffc42e', 1), crown_paint=GOLD)


# ---------------------------------------------------------------- poses

def rest_hand(who, side):
    return vec(side * (.22 * who.bulk + .11), -.04, .64)


def hand_to(who, side, target):
    """The hand offset that puts a free hand at `target` (body coordinates before scaling)."""
    return tuple(vec(*target) - rest_hand(who, side))


def throw_pose(who, step, two_hands=False):
    """Five steps: ready, wind-up, throw, follow-through, back to ready."""
    ready, back, over, out = vec(0, 0, 0), vec(.04, .3, .5), vec(-.04, -.18, .55), vec(-.04, -.3, .08)
    right = (ready, back, over, out, vec(0, -.1, 0))[step]
    twist = (0, 28, -18, -30, -8)[step]
    lean = (0, -8, 8, 16, 4)[step]
    feet = ((.02, -.03, 0), (-.02, .03, 0)) if step in (0, 4) else ((.03, -.16, 0), (-.03, .14, 0))
    left = (vec(0, 0, 0), vec(0, -.15, .25), vec(0, .05, .1), vec(0, .1, 0), vec(0, 0, 0))[step]
    if two_hands:
        left = right * (1, 1, 1)
    return Pose(feet=feet, hands=(tuple(left), tuple(right)), lean=lean, twist=twist, bob=(0, -.02, 0, -.03, 0)[step])


def holding(who, right=None, left=None, swing=1.0):
    """The costume with other things in its hands."""
    changes = {}
    if right is not None:
        grip = who.right.grip if who.right else (.47, -.18, .80)
        changes['right'] = Held(right, grip, swing)
    if left is not None:
        grip = who.left.grip if who.left else (.47, -.18, .80)
        changes['left'] = Held(left, grip, swing)
    return replace(who, **changes)


def shoot(who, draw, raised=True, arrow=True):
    """A bow held out at shoulder height and drawn by `draw` (0 to 1); with `raised` False, at ease."""
    if not raised:
        return figure(who)
    bow, nock = bow_drawn(draw * .5, arrow)
    grip = vec(.16, -.34, 1.0)
    archer = replace(who, left=Held(bow, tuple(grip), 0))
    right = hand_to(who, -1, grip + nock + (-.1, 0, 0))
    return figure(archer, Pose(feet=((.05, -.12, 0), (-.05, .12, 0)), hands=((0, 0, 0), right), twist=-8, lean=2))


def bow_frames(who, facing):
    """The five frames of a shot: at ease, raise and nock, draw, full draw, release."""
    def make(step):
        def build():
            if step == 0:
                return shoot(who, 0, raised=False).turn(z=facing)
            if step == 4:
                return shoot(who, .1, arrow=False).turn(z=facing)
            return shoot(who, (0, .2, .6, 1)[step]).turn(z=facing)
        return build
    return [make(step) for step in range(5)]


def throw_frames(who, facing, thrown, two_hands=False):
    def make(step):
        def build():
            held = thrown if step < 3 else Shape()
            body = holding(who, right=held)
            return figure(body, throw_pose(who, step, two_hands)).turn(z=facing)
        return build
    return [make(step) for step in range(5)]


def walk_frames(who, facing, count, stoop=0.0):
    def make(i):
        def build():
            pose = walk(i / count)
            if stoop:
                pose = replace(pose, lean=pose.lean + stoop)
            return figure(who, pose).turn(z=facing)
        return build
    return [make(i) for i in range(count)]


def stand_frames(who, facing, count, breathe=.012):
    def make(i):
        def build():
            a = i / max(count, 1) * TAU
            return figure(who, Pose(bob=breathe * np.sin(a), sway=.3 * np.sin(a))).turn(z=facing)
        return build
    return [make(i) for i in range(count)]
