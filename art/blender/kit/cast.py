"""The people of the story: a head and a costume each."""
import numpy as np

import gear
from face import dot, eyes, smile, stroke
from figure import Costume, Held
from palette import (CREAM, GOLD, HAIR, INK, IVORY, MAGENTA, MARIGOLD, PINK, RED, SAFFRON, SKIN_BLUE, SKIN_BROWN,
                     TEAL, WOOD, along, colour, deepen, mix)
from shapes import Shape, beads, blob, fuse, group, lathe, limb, polar, ring, vec, wrap

SKULL = vec(.335, .305, .315)


def bare_head(skin, jaw=1.0, nose=1.0, more=Shape(), blush=colour('f0605c')):
    parts = blob((0, 0, 0), SKULL, skin, 28) + blob((0, -.05, -.115), (.275 * jaw, .24, .19), skin, 24)
    parts += blob((0, -.305, -.075), vec(.034, .04, .036) * nose, skin) + more
    parts += blob((.335, 0, -.05), (.045, .04, .07), skin).pair()
    head = fuse(parts, .012, 10).paint(skin)
    for side in (-1, 1):
        head = head.stain((side * .2, -.23, -.12), .10, blush, .4, edge=1)
    return head


def scalp(yaw, pitch, lift=1.0):
    return polar(np.cos(np.radians(pitch)), yaw, np.sin(np.radians(pitch))) * SKULL * lift


def parted_hair(paint=HAIR):
    """Thick locks combed from a centre parting round to the nape."""
    hair = blob((0, .055, .04), SKULL * (1.03, 1, 1.0), paint, 20)
    for i in range(5):
        lock = [scalp(4 + i * i * 6, 45 + i * 10), scalp(42 + i * 18, 33 + i * 8, 1.02),
                scalp(76 + i * 19, 10 + i * 4, 1.03), scalp(108 + i * 15, -22)]
        hair += limb(lock, [.035, .066, .062, .04], paint).pair()
    return hair


def earrings(size=.045):
    return ring((.35, -.015, -.11 - size), size, .016, GOLD, (.6, -1, 0)).pair()


def tail(fur, tip, pose):
    s = pose.sway * .07
    return limb([(0, .12, .6), (.10, .36, .5), (.28 + s, .5, .72), (.28 + s, .44, 1.05), (.42 + s * 2, .48, 1.24), (.53 + s * 2, .54, 1.1)],
                [.05, .042, .042, .06], along(fur, fur, fur, tip), rows=32)

