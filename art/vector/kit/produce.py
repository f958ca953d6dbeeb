"""Farm goods for the barter requests and the category tabs, each about 80 across, centred on the origin."""
import math

from .goods import bananas, mango, milk, plump
from .ornament import petal, ribbed_petal
from .palette import AMETHYST, BRONZE, EMERALD, GOLD, IVORY, LOTUS, PARCHMENT, PEACOCK, RUBY, SAFFRON, SLATE, TEAK, Ramp
from .svg import at, blob, circle, ellipse, group, line, linear, path, radial, rect, taper

WHEAT = Ramp("#fff6c8", "#f6d46a", "#d9a53a", "#9a6a1c", "#4a2c08")
CHERRY = RUBY._replace(light="#ff6a6a", mid="#d8102e")
BERRY = AMETHYST._replace(mid="#4a2a80", dark="#2a1250", light="#8a64c8")
POTATO = BRONZE._replace(mid="#c89a5e", light="#e8c488")
PUMPKIN = SAFFRON._replace(mid="#f07a10", light="#ffb040")
CANE = EMERALD._replace(light="#c8e878", mid="#8ab838", dark="#4a7a1c")


def _leaf(x, y, n, turn, ramp=EMERALD):
    return at(x, y, ribbed_petal(n, n * 0.42, ramp), turn=turn)


def _ear(x, y, turn, ramp=WHEAT, grains=6, size=1.0):
    kernels = [
        at(side * 3.2, -6 - i * 6.2, path(petal(9, 5), linear(ramp.light, ramp.mid), stroke=ramp.edge, stroke_width=0.8), turn=side * 28)
        for i in range(grains)
        for side in (-1, 1)
    ]
    return at(x, y, line("M0 6V-10", ramp.dark, 2.2), kernels, at(0, -6 - grains * 6.2, path(petal(9, 4), ramp.light, stroke=ramp.edge, stroke_width=0.8)), turn=turn, scale=size)


def wheat():
    stalks = [line(f"M{x} 34Q{x * 0.6} 10 {x * 1.6} -8", WHEAT.dark, 2.4) for x in (-6, 0, 6)]
    return group(stalks, _ear(-12, -6, -22), _ear(12, -6, 22), _ear(0, -10, 0),
                 path("M-10 14Q0 20 10 14L9 21Q0 26 -9 21Z", RUBY.mid, stroke=RUBY.edge, stroke_width=1))


def corn():
    cob = blob((0, -34), (11, -22), (13, 4), (7, 26), (0, 30), (-7, 26), (-13, 4), (-11, -22))
    kernels = [circle(x * 5.2 - (y % 2) * 2.6, y * 6 - 26, 2.6, GOLD.light, stroke=GOLD.dark, stroke_width=0.6)
               for y in range(9) for x in range(-2, 3) if abs(x * 5.2) < 12 - abs(y - 4) * 0.9]
    return group(plump(cob, GOLD), kernels,
                 path("M-4 34Q-26 10 -18 -14Q-12 8 2 26Z", linear(EMERALD.light, EMERALD.dark), stroke=EMERALD.edge, stroke_width=1.2),
                 path("M4 34Q26 8 16 -18Q12 6 -2 26Z", linear(EMERALD.light, EMERALD.mid), stroke=EMERALD.edge, stroke_width=1.2))


def millet():
    head = [circle(math.sin(i * 1.3) * (6 - i * 0.3), -28 + i * 4.5, 4.2 - i * 0.15, radial(WHEAT.glint, WHEAT.mid, WHEAT.dark), stroke=WHEAT.edge, stroke_width=0.5)
            for i in range(11)]
    return group(line("M0 34Q2 10 0 -18", EMERALD.dark, 3), _leaf(0, 18, 34, -50), _leaf(0, 8, 30, 55),
                 at(-6, 0, head, turn=-8), at(8, 4, head, turn=12, scale=0.85))


def sugarcane():
    def cane(x, turn):
        d = "M-4.5 -36H4.5V36H-4.5Z"
        joints = [line(f"M-5 {y}H5", CANE.dark, 1.6) for y in range(-24, 36, 12)]
        return at(x, 0, plump(d, CANE), joints, _leaf(0, -34, 26, -40), _leaf(0, -34, 22, 45), turn=turn)
    return group(cane(-12, -10), cane(12, 10), cane(0, 0))


def carrot():
    root = "M-12 -18C-4 -24 8 -22 12 -16C10 4 4 22 -2 36C-8 20 -14 2 -12 -18Z"
    rings = [line(f"M{-10 + i} {-8 + i * 8}q5 2 {8 - i * 1.5} 0", SAFFRON.dark, 1, opacity=0.7) for i in range(5)]
    return group(_leaf(0, -18, 28, -30), _leaf(0, -18, 32, 5), _leaf(0, -18, 26, 38), plump(root, SAFFRON), rings)


def potato():
    body = blob((-26, -6), (-14, -20), (8, -22), (26, -10), (28, 8), (12, 20), (-12, 20), (-26, 10))
    return group(plump(body, POTATO), [ellipse(x, y, 2, 1.4, POTATO.dark) for x, y in ((-12, -6), (6, -10), (14, 6), (-4, 8))])


def pumpkin():
    ribs = [at(x, 4, plump(blob((0, -22), (w, -14), (w * 1.1, 6), (w * 0.7, 22), (0, 24), (-w * 0.7, 22), (-w * 1.1, 6), (-w, -14)), PUMPKIN))
            for x, w in ((-18, 14), (18, 14), (-8, 16), (8, 16), (0, 15))]
    return group(ribs, path(taper((0, -16, 6), (2, -26, 5), (8, -32, 4)), TEAK.mid, stroke=TEAK.edge), _leaf(4, -22, 20, 70))


def cherry():
    def one(x, y):
        return at(x, y, plump("M0 -12C7 -12 12 -6 12 1C12 9 6 13 0 13C-6 13 -12 9 -12 1C-12 -6 -7 -12 0 -12Z", CHERRY),
                  ellipse(-4, -5, 3, 2, "#fff", opacity=0.7))
    return group(line("M-12 6Q-6 -18 6 -30M12 10Q10 -14 6 -30", TEAK.mid, 2.4), _leaf(6, -30, 24, 60), one(-12, 14), one(12, 18))


def pomegranate():
    body = "M0 -24C18 -24 28 -10 28 6C28 22 16 32 0 32C-16 32 -28 22 -28 6C-28 -10 -18 -24 0 -24Z"
    crown = "M-9 -22L-10 -32L-4 -27L0 -34L4 -27L10 -32L9 -22Z"
    return group(plump(body, RUBY), plump(crown, RUBY), ellipse(-10, -6, 6, 4, "#fff", opacity=0.5))


def blackberry():
    drupes = [at(x, y, circle(0, 0, 6, radial(BERRY.light, BERRY.mid, BERRY.dark, centre=(0.35, 0.3)), stroke=BERRY.edge, stroke_width=0.9),
                 circle(-2, -2, 1.4, "#fff", opacity=0.6))
              for x, y in ((-10, -8), (0, -12), (10, -8), (-12, 3), (0, 0), (12, 3), (-8, 13), (4, 13), (0, 24), (-2, 24))]
    return group(_leaf(0, -16, 24, -45), _leaf(0, -16, 24, 45), drupes)


def strawberry():
    body = "M0 -16C14 -22 26 -14 24 0C22 16 8 28 0 34C-8 28 -22 16 -24 0C-26 -14 -14 -22 0 -16Z"
    seeds = [ellipse(x, y, 1.2, 1.9, GOLD.light) for x, y in ((-12, -4), (0, -6), (12, -4), (-8, 8), (6, 8), (0, 20), (-14, 4), (14, 4))]
    return group(plump(body, CHERRY), seeds, [_leaf(0, -16, 16, t) for t in (-70, -25, 25, 70)])


def milk_bottle():
    d = "M-8 -34H8V-24C8 -18 18 -14 18 -2V30Q18 34 14 34H-14Q-18 34 -18 30V-2C-18 -14 -8 -18 -8 -24Z"
    return group(plump(d, SLATE._replace(glint="#ffffff", light="#f4f8ff", mid="#d8e2f2", dark="#9aa8c8")),
                 rect(-18, 2, 36, 18, PEACOCK.mid, stroke=PEACOCK.edge, stroke_width=1),
                 rect(-9, -38, 18, 7, RUBY.mid, 2, stroke=RUBY.edge, stroke_width=1))


def blanket():
    d = "M-30 -18H30Q34 -18 34 -14V16Q34 20 30 20H-30Q-34 20 -34 16V-14Q-34 -18 -30 -18Z"
    stripes = [rect(-34, y, 68, 4, c) for y, c in ((-10, GOLD.light), (-2, PEACOCK.mid), (8, GOLD.light))]
    fringe = [line(f"M{x} 20v6", RUBY.dark, 1.6) for x in range(-30, 32, 5)]
    return group(fringe, plump(d, RUBY), stripes, line("M-34 -4H34", RUBY.dark, 1, opacity=0.5))


def utensil():
    """A brass water pot."""
    d = "M-8 -30H8V-24C8 -20 24 -16 24 2C24 20 12 30 0 30C-12 30 -24 20 -24 2C-24 -16 -8 -20 -8 -24Z"
    return group(plump(d, GOLD), ellipse(0, -30, 12, 4, GOLD.mid, stroke=GOLD.edge, stroke_width=1.2),
                 line("M-22 4Q0 12 22 4", GOLD.dark, 1.4), ellipse(-9, -6, 4, 8, "#fff", opacity=0.5))


def horse():
    """A horse's head and neck, facing left."""
    d = "M20 36C20 14 16 -8 8 -22L10 -36L1 -27C-7 -26 -16 -18 -24 -6C-30 2 -33 8 -29 13C-25 17 -16 14 -10 10C-6 14 -6 24 -8 36Z"
    mane = "M6 -26C18 -22 28 -2 30 36H19C19 14 15 -8 7 -21Z"
    return group(
        plump(d, BRONZE._replace(light="#c8905a", mid="#9a6038", dark="#5a3018")),
        plump(mane, TEAK),
        ellipse(-6, -12, 3, 2.4, TEAK.edge),
        circle(-7, -13, 0.9, "#fff"),
        ellipse(-26, 7, 2, 1.5, TEAK.edge),
        line("M-29 13Q-24 15 -18 13", TEAK.edge, 1),
        path("M-2 6C4 10 6 18 4 24", "none", stroke=TEAK.dark, stroke_width=1, opacity=0.6),
        line("M-14 -4Q-8 6 -10 10", RUBY.mid, 2.4),
        line("M-14 -4L6 -14", RUBY.mid, 2.4),
    )


def cow():
    """A smiling cow's face."""
    face = "M-16 -16C-16 -26 16 -26 16 -16L18 6C18 20 12 26 0 26C-12 26 -18 20 -18 6Z"
    return group(
        path("M-16 -18Q-30 -30 -22 -34Q-20 -26 -12 -22Z M16 -18Q30 -30 22 -34Q20 -26 12 -22Z", IVORY, stroke=TEAK.edge, stroke_width=1.2),
        at(-22, -10, ellipse(0, 0, 10, 5, LOTUS.light, stroke=TEAK.edge, stroke_width=1.2), turn=20),
        at(22, -10, ellipse(0, 0, 10, 5, LOTUS.light, stroke=TEAK.edge, stroke_width=1.2), turn=-20),
        plump(face, PARCHMENT),
        ellipse(-8, -8, 7, 6, TEAK.light, opacity=0.6),
        ellipse(0, 14, 14, 10, LOTUS.light, stroke=TEAK.edge, stroke_width=1),
        circle(-5, 14, 2, TEAK.edge), circle(5, 14, 2, TEAK.edge),
        circle(-8, -4, 2.4, TEAK.edge), circle(8, -4, 2.4, TEAK.edge),
    )


def tools():
    """An axe crossed with a sickle."""
    axe = at(0, 0, rect(-2.5, -30, 5, 62, linear(TEAK.glint, TEAK.mid), 2, stroke=TEAK.edge, stroke_width=1),
             plump("M2 -28C14 -30 20 -24 22 -12C16 -14 8 -12 2 -10Z", SLATE._replace(glint="#fff", light="#e0e6f4", mid="#aab4cc")), turn=-30)
    sickle = at(0, 0, rect(-2.5, 8, 5, 24, linear(TEAK.glint, TEAK.mid), 2, stroke=TEAK.edge, stroke_width=1),
                plump("M-2 10C-4 -10 6 -28 24 -30C12 -22 6 -8 4 10Z", SLATE._replace(glint="#fff", light="#e0e6f4", mid="#aab4cc")), turn=30)
    return group(axe, sickle)


GOODS = {
    "wheat": wheat, "corn": corn, "millet": millet, "sugarcane": sugarcane, "carrot": carrot,
    "potato": potato, "pumpkin": pumpkin, "banana": bananas, "cherry": cherry, "pomegranate": pomegranate,
    "blackberry": blackberry, "mango": mango, "strawberry": strawberry, "milk bottle": milk_bottle,
    "blanket": blanket, "utensil": utensil, "horse": horse, "cow": cow, "tools": tools, "milk": milk,
}
