"""One posable body for everything on four legs."""
from dataclasses import dataclass
from typing import Callable, Optional

import numpy as np

from face import dot, eyes, smile
from palette import GOLD, PINK, RED, along, banded, deepen, mix, rising
from shapes import TAU, Shape, beads, blob, curve, depth_of, fuse, group, limb, ring, sheet, unit, vec, wrap


@dataclass
class Beast:
    coat: np.ndarray
    muzzle: np.ndarray
    hoof: np.ndarray
    girth: float = .33
    length: float = .30                 # from the middle of the body to each pair of legs
    leg: float = .36
    leg_radius: float = .085
    neck: tuple = (.30, .30)            # reach forward and up from the shoulders to the head
    head: float = 1.0
    snout: Optional[tuple] = (.24, .19)  # length, radius
    ear: tuple = (.24, .085, 0)         # length, width, degrees above level
    tail: tuple = (.45, .025, .06)      # length, root radius, tuft radius
    hair: Optional[np.ndarray] = None
    hump: float = 0
    mane: bool = False
    blanket: Optional[tuple] = None     # cloth, border
    bell: bool = False
    size: float = 1.0
    head_flesh: Callable = lambda sway: Shape()
    head_gear: Shape = Shape()


def leg(beast, side, end, phase):
    """Returns (flesh, hoof). Each foot follows the one behind it by a quarter of a stride."""
    a = (phase or 0) * TAU + (side > 0) * np.pi + (end > 0) * np.pi / 2
    reach, lift = (0, 0) if phase is None else (-.16 * np.cos(a), .11 * max(0, -np.sin(a)))
    r = beast.leg_radius
    top = vec(side * beast.girth * .55, end * beast.length, beast.leg + beast.girth * .6)
    foot = vec(top[0] * 1.05, top[1] * 1.08 + reach, .10 + lift)
    knee = (top + foot) / 2 + (0, (.05 if end > 0 else -.01) + end * lift * .8, -.03)
    hoof = limb([foot + (0, -.015, -.075), foot], [r * 1.18, r * 1.03], beast.hoof, cap=.3, rows=3, sides=14)
    return limb([top, knee, foot], [r * .6 + .1, r * 1.1, r * .92], beast.coat, cap=.6, sides=14), hoof


def head(beast, sway):
    flesh = blob((0, 0, 0), (.29, .27, .27), beast.coat, 30) + beast.head_flesh(sway)
    if beast.snout:
        length, radius = beast.snout
        nose = vec(0, -length, -.13)
        flesh += limb([(0, -.05, -.07), nose], [.2, radius * .8], beast.coat, sides=20)
        flesh += blob(nose, vec(1.08, .9, .8) * radius, beast.coat, 20)
    flesh = fuse(flesh, .014, 14)
    parts = wrap(eyes(.165, .075, 1.0, brow=deepen(beast.coat, 1.1), brow_weight=.008), flesh, .28)
    if beast.snout:
        flesh = flesh.stain(nose + (0, -radius * .55, -.03), vec(1.6, 1.15, 1.4) * radius, beast.muzzle, edge=.12)
        dark = deepen(beast.muzzle, 1.2)
        parts += wrap(dot(.07, .06, .02, .026, dark).pair() + smile(-.04, .085, dark), flesh, radius, nose)
    length, width, angle = beast.ear
    ear = limb([(0, 0, 0), (length * .75, 0, 0)], [width * .5, width, width * (.4 if length > width * 2 else .9)], beast.coat, flat=.035 / width, sides=18, cap=.8)
    ear += blob((length * .45, -.026, 0), (length * .36 + width * .1, .018, width * .62), mix(PINK, beast.muzzle, .35))
    return flesh + parts + ear.turn(x=-12, z=14 + sway * 6).move(.25, .03, 0).turn(y=-angle).move(0, 0, .06).pair() + beast.head_gear


def blanket(beast, body, height):
    cloth, border = beast.blanket
    across, y = np.meshgrid(np.linspace(-1, 1, 41), np.linspace(-.45, .85, 24) * beast.length, indexing='ij')
    out = np.stack([np.sin(across * 1.6), 0 * y, np.cos(across * 1.6)], -1).reshape(-1, 3)
    spine = np.stack([0 * y, y, 0 * y + height], -1).reshape(-1, 3)
    grid = (spine + out * (depth_of(body, spine, out)[:, None] + .018)).reshape(41, 24, 3)
    edge = group(limb(line, .02, GOLD, rows=24) for line in (grid[0], grid[-1], grid[:, 0], grid[:, -1]))
    studs = beads(grid[[9, 14, 26, 31], 4::5].reshape(-1, 3), .02, GOLD)
    tassels = beads(grid[[0, -1], 1::4].reshape(-1, 3) - (0, 0, .045), .028, cloth, GOLD)
    return sheet(grid, banded(cloth, (0, .14, border), (.86, 1, border))) + edge + studs + tassels


def quadruped(beast, phase=None, look=0, nod=0.0, swish=None, chew=0.0):
    """Standing when `phase` is None, else walking at 0 to 1; `look` turns the head, `nod` lowers it."""
    g, n = beast.girth, beast.length
    sway = (0 if phase is None else np.sin(phase * TAU)) if swish is None else swish
    height = beast.leg + g * .8 + (0 if phase is None else .015 * np.sin(phase * 2 * TAU))
    skull = vec(0, -n - beast.neck[0] - nod * .12, height + beast.neck[1] + sway * .012 - nod * (beast.neck[1] + beast.girth * .6))
    withers = vec(0, -n * .8, height + .04)
    legs, hooves = zip(*(leg(beast, side, end, phase) for side in (-1, 1) for end in (-1, 1)))
    body = limb([(0, -n * .7, height), (0, n * .7, height)], [g * .95, g * 1.02, g * .97], beast.coat, face=(0, 0, 1), sides=24)
    body += limb([withers, skull], [g * .76, .16 * beast.head], beast.coat, sides=16) + group(legs)
    body += blob((0, -n * .7, height + g * .9), beast.hump + .01, beast.coat)
    body = fuse(body, .022, 16).paint(rising(deepen(beast.coat, .4), beast.coat, beast.coat))

    hair = beast.coat if beast.hair is None else beast.hair
    length, root, tuft = beast.tail
    dock = vec(0, n * .7 + g * .8, height + g * .45)
    if length > 1:      # a reptile's tail lies along the ground behind it
        low = dock[2] - .06
        parts = limb([dock, dock + vec(sway * .15, .45 * length, -low * .6), dock + vec(sway * .4, length, -low)],
                     [root, root * .8, root * .4, tuft], along(beast.coat, beast.coat, hair), rows=24, sides=14)
    else:
        parts = limb([dock, dock + vec(sway * .1, .32, -.1) * length, dock + vec(sway * .25, .45, -.9) * length],
                     [root, root, (root + tuft) / 2.4, tuft, .015], along(beast.coat, hair, hair), folds=5)
    parts += head(beast, sway).scale(beast.head).turn(x=-6 + sway * 3 + nod * 40 + chew * 6, z=look).move(skull)
    if beast.mane:
        for root in curve([skull + (0, .02, .25), skull + (0, .22, .1), withers + (0, .06, g * .85)], 7):
            parts += limb([root, root + (.1, .07, 0), root + (.19, .08, -.17)], [.07, .07, .012], hair).pair()
    if beast.blanket:
        parts += blanket(beast, body, height)
    if beast.bell:
        collar, axis = withers + (skull - withers) * .42, unit(skull - withers)
        parts += ring(collar, g * .72, .035, RED, axis) + blob(collar + np.cross(axis, (-1, 0, 0)) * g * .78 - (0, 0, .06), .065, GOLD)
    return (body + parts + group(hooves)).scale(beast.size)
