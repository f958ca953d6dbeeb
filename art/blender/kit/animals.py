"""The animals, as settings of the one four-legged body."""
from palette import CREAM, GOLD, HAIR, INDIGO, INK, IVORY, MARIGOLD, RED, SAFFRON, TEAL, WOOD, along, banded, colour
from quadruped import Beast
from shapes import beads, blob, group, limb, polar


def cow(coat=colour('fff4e8')):
    horns = limb([(.13, .02, .2), (.23, .02, .31), (.22, .02, .46)], [.055, .045, .012], banded(along(WOOD[2], IVORY), (.68, 1, SAFFRON)))
    return Beast(coat, colour('ffaca0'), WOOD[0], hump=.17, hair=WOOD[1], bell=True, blanket=(RED, MARIGOLD), ear=(.27, .085, -8),
                 neck=(.36, .24), head_gear=horns.pair() + blob((0, -.21, .17), (.022, .015, .04), RED))


def horse(coat=colour('cc7434', .2), hair=colour('502820', .3)):
    forelock = group(limb([(0, 0, .26), (x, -.15, .25), (x * 1.6, -.23, .15)], [.07, .06, .01], hair) for x in (-.045, .04))
    return Beast(coat, colour('f8dcb8'), HAIR, girth=.28, length=.33, leg=.58, leg_radius=.068, neck=(.27, .55), head=.88,
                 snout=(.33, .16), ear=(.22, .065, 56), tail=(.62, .06, .11), hair=hair, mane=True, blanket=(TEAL, CREAM), head_gear=forelock)


def bear(coat=colour('78482e')):
    return Beast(coat, colour('ecc490'), colour('4c2c24'), girth=.41, length=.28, leg=.25, leg_radius=.135, neck=(.42, .2), head=1.18,
                 snout=(.22, .135), ear=(.12, .095, 42), tail=(.15, .07, .07), hump=.22,
                 head_gear=blob((0, -.325, -.065), (.075, .045, .048), INK + (0, 0, 0, .6)))

