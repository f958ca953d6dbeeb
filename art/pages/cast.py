"""The people, beasts and things of the story pages, drawn in the manner of the kit's figures:
dark profiles, dyed cloth, gold ornament. Each stands on its origin and faces right unless flipped."""
import math
import random

from kit.figures import archer, band, beads, cloth, head, limb
from kit.finish import metal
from kit.ornament import lotus, petal
from kit.palette import BRONZE, EMERALD, GOLD, INK, IVORY, LOTUS, RUBY, SAFFRON, SLATE, TEAK, mix
from kit.svg import at, blob, circle, ellipse, group, line, linear, path, radial, rect, taper

WHITE_HAIR = "#efe9e2"


def crown(colour=GOLD):
    """A tall crown to sit on a head drawn by kit.figures.head."""
    return group(
        metal("M-10 -9L-12 -26L-6 -20L-3 -32L1 -22L6 -33L8 -21L13 -27L11 -9Z", colour, 0.8, 0.6),
        line("M-11 -10H11", colour.edge, 1),
    )


def mace(length=70, ramp=GOLD):
    """A gada: a round head on a handle, the handle's foot at the origin, pointing up."""
    return group(
        line(f"M0 0V{-length}", ramp.dark, 4),
        line(f"M0 0V{-length}", ramp.light, 1.5),
        at(0, -length - 12, metal("M0 -14C9 -14 14 -7 14 0C14 9 7 15 0 15C-7 15 -14 9 -14 0C-14 -7 -9 -14 0 -14Z", ramp, 1.2)),
        at(0, -length - 28, metal("M0 0L-3 -7L0 -10L3 -7Z", ramp, 0.5)),
    )


def demon_king(skin="#1f1030", robe=RUBY, heads=10):
    """Ravana: a crowned king with his nine further heads fanned at his shoulders."""
    body = archer(skin, robe, GOLD, 0.01)
    extra = []
    for i in range(heads - 1):
        side = -1 if i % 2 else 1
        k = i // 2 + 1
        extra.append(at(3 + side * 15 * k, -184 + k * 6, head(skin), crown(), scale=0.78, flip=side < 0))
    return group(extra, body, at(3, -184, crown()))


def chariot(ramp=GOLD):
    """The flying Pushpaka: a golden swan-prowed car on a cloud, about 220 wide, standing on the origin."""
    hull = "M-110 -40Q-100 0 -60 4H70Q104 0 112 -40Q96 -26 70 -24H-70Q-96 -26 -110 -40Z"
    prow = taper((100, -36, 10), (118, -66, 8), (114, -92, 7), (102, -100, 5))
    canopy = "M-70 -24V-110Q-40 -150 0 -156Q40 -150 70 -110V-24H58V-104Q30 -136 0 -140Q-30 -136 -58 -104V-24Z"
    return group(
        [ellipse(x, 14, w, 16, "#fff7ea", opacity=0.85) for x, w in ((-70, 60), (-10, 80), (60, 66))],
        metal(canopy, ramp, 1.2),
        at(0, -156, lotus(22, GOLD)),
        metal(hull, ramp, 1.4),
        metal(prow, ramp, 1.1),
        path(petal(14, 8), RUBY.mid, transform="translate(104 -100) rotate(60)"),
        [circle(x, -14, 3, RUBY.light, stroke=RUBY.edge, stroke_width=0.6) for x in range(-70, 80, 20)],
        [ellipse(x, 20, w, 12, "#ffffff", opacity=0.9) for x, w in ((-40, 50), (30, 56))],
    )


def vulture(colour="#2a1424", lit="#c27a4a", fallen=True):
    """Jatayu, the old king of the vultures, fallen, one great wing raised to point the way."""
    def wing(count, length, spread, turn0):
        return group(
            at(0, 0, path(petal(length * (0.7 + 0.3 * i / count), 13), linear(mix(lit, "#ffe0b0", 0.2), colour),
                          stroke=mix(colour, "#000000", 0.4), stroke_width=0.8), turn=turn0 + i * spread)
            for i in range(count))
    body = blob((-56, -8), (-30, -30), (10, -38), (44, -30), (58, -14), (40, 0), (0, 4), (-40, 2))
    tail = path("M-52 -8L-96 -2L-92 6L-50 4Z", linear(lit, colour), stroke=colour, stroke_width=1)
    neck = taper((44, -24, 16), (64, -40, 11), (80, -44, 10))
    head = group(
        circle(84, -46, 11, "#efe2d0"),
        path("M92 -50Q106 -46 104 -36Q98 -42 92 -42Z", GOLD.mid, stroke=GOLD.edge, stroke_width=0.8),
        line("M80 -50Q84 -52 88 -50", INK, 1.6),
        at(82, -58, crown(), scale=0.5),
    )
    ruff = [circle(44 + i * 5, -26 - i * 2, 7 - i, "#f4ece0") for i in range(4)]
    return group(
        at(-10, -28, wing(10, 95, 6.5, -78)),
        tail,
        path(body, linear(lit, colour)),
        [line(f"M{x} -6Q{x + 10} -20 {x + 24} -24", mix(colour, "#000000", 0.3), 1, opacity=0.5) for x in range(-40, 30, 14)],
        ruff,
        path(neck, "#e8d8c8"),
        head,
        at(6, -4, wing(6, 46, 9, 95), opacity=0.9),
        [line(f"M{x} 2L{x - 4} 12M{x} 2L{x + 3} 12", GOLD.dark, 2) for x in (10, 22)],
    )


def monkey(fur="#5a2e1a", face="#e8b88a", cloth=SAFFRON, carry=None, crowned=False, walk=0):
    """A monkey warrior of Sugreev's army, about 150 high, with a curling tail."""
    rng = random.Random(walk)
    body = blob((-16, -118), (-24, -92), (-20, -62), (-10, -52), (14, -52), (22, -66), (22, -96), (12, -118))
    legs = [
        limb(fur, (-10, -58, 16), (-18 - walk * 3, -30, 12), (-22 - walk * 5, -4, 8)),
        limb(fur, (10, -58, 16), (16 + walk * 3, -30, 12), (22 + walk * 4, -4, 8)),
    ]
    feet = [ellipse(-22 - walk * 5, -2, 9, 4, fur), ellipse(24 + walk * 4, -2, 9, 4, fur)]
    tail = line("M-18 -60C-60 -60 -66 -110 -44 -124C-30 -132 -24 -118 -34 -112", fur, 6)
    headpiece = group(
        circle(0, -136, 20, fur),
        ellipse(6, -130, 13, 11, face),
        ellipse(-2, -142, 12, 7, face),
        circle(-5, -142, 2.4, INK),
        circle(5, -142, 2.4, INK),
        path("M2 -128Q8 -123 14 -128", INK, stroke=INK, stroke_width=1.4),
        ellipse(-20, -136, 5, 7, face),
        at(0, -146, crown(), scale=0.9) if crowned else None,
    )
    arms = [limb(fur, (-14, -112, 12), (-26, -90, 10), (-22, -70, 8)), limb(fur, (14, -112, 12), (30, -124, 10), (36, -146, 8))]
    held = None
    if carry == "mace":
        held = at(36, -140, mace(80), turn=20)
    elif carry == "rock":
        held = at(34, -162, ellipse(0, 0, 26, 18, linear("#c8bca8", "#6a5e52"), stroke="#3a3028", stroke_width=1.5))
    chest = ellipse(2, -92, 12, 20, face, opacity=0.85)
    jewels = group(beads((-12, -114), (0, -106), (12, -114), colour=GOLD.light, r=1.5), band(-24, -92, 9, 80), band(31, -126, 9, -40))
    return group(
        tail,
        legs,
        feet,
        path(body, fur),
        chest,
        cloth_band(cloth),
        arms[0],
        held,
        arms[1],
        jewels,
        headpiece,
    )


def cloth_band(ramp):
    return path("M-22 -66Q0 -58 22 -66L24 -50Q0 -42 -22 -50Z", linear(ramp.light, ramp.mid), stroke=ramp.edge, stroke_width=0.8)


def bear(fur="#2a1a14"):
    """Jambavant, the wise old bear king, standing, about 170 high."""
    body = blob((-30, -150), (-40, -110), (-38, -60), (-24, -10), (24, -10), (38, -60), (40, -110), (30, -150))
    return group(
        path(body, fur),
        limb(fur, (-20, -40, 22), (-24, -2, 18)),
        limb(fur, (20, -40, 22), (24, -2, 18)),
        circle(0, -164, 26, fur),
        circle(-20, -184, 8, fur),
        circle(20, -184, 8, fur),
        ellipse(8, -156, 14, 10, "#8a6a52"),
        circle(16, -158, 3.4, INK),
        circle(-6, -170, 2.4, IVORY),
        circle(12, -170, 2.4, IVORY),
        line("M-10 -150C-30 -120 -20 -70 -6 -40", WHITE_HAIR, 4, opacity=0.5),
        limb(fur, (28, -130, 18), (46, -100, 14), (50, -70, 12)),
        at(52, -66, mace(90, BRONZE), turn=10),
    )


def demon(skin="#3a1a3a", cloth=RUBY, weapon="trident", seed=1):
    """A soldier of Lanka's host: horned, broad, about 170 high."""
    rng = random.Random(seed)
    body = blob((-24, -150), (-32, -116), (-26, -80), (-18, -60), (18, -60), (26, -80), (32, -116), (24, -150))
    horns = [path("M-10 -186Q-22 -204 -16 -214Q-12 -200 -4 -190Z", IVORY), path("M10 -186Q22 -204 16 -214Q12 -200 4 -190Z", IVORY)]
    face = group(
        circle(0, -176, 17, skin),
        ellipse(-6, -178, 3.4, 2.4, GOLD.light),
        ellipse(6, -178, 3.4, 2.4, GOLD.light),
        path("M-7 -166Q0 -162 7 -166", "none", stroke=IVORY, stroke_width=2),
        path("M-6 -167L-5 -162L-3 -166ZM6 -167L5 -162L3 -166Z", IVORY),
    )
    if weapon == "trident":
        arm_art = group(line("M40 10V-220", TEAK.dark, 3.5), metal("M40 -220L28 -250L34 -232L40 -262L46 -232L52 -250Z", SLATE._replace(light="#c8d0e8", mid="#8a96b8"), 0.6))
    else:
        arm_art = at(40, -130, path("M0 0L6 -80L10 -80L8 0Z", "#d8e0f0", stroke=SLATE.edge, stroke_width=1), turn=25)
    return group(
        limb(skin, (-14, -66, 20), (-20, -34, 15), (-22, -4, 12)),
        limb(skin, (14, -66, 20), (22, -34, 15), (26, -4, 12)),
        path("M-26 -80H26L32 -40Q0 -30 -32 -40Z", linear(cloth.light, cloth.dark), stroke=cloth.edge, stroke_width=1),
        path(body, skin),
        horns,
        face,
        arm_art,
        limb(skin, (22, -140, 15), (36, -118, 12), (40, -98, 10)),
        limb(skin, (-22, -140, 15), (-34, -112, 12), (-30, -90, 10)),
        beads((-18, -150), (0, -140), (18, -150), colour=GOLD.light, r=1.6),
    )


def old_woman(skin="#2a1420", sari=SAFFRON, basket=True, waving=False):
    """Shabari, bent with age, her white hair under the end of her sari, leaning on a staff."""
    drape = blob((-6, -150), (-18, -142), (-28, -118), (-30, -80), (-36, -40), (-40, -6), (-40, -6), (24, -6), (24, -6), (20, -50), (14, -92), (16, -124), (8, -146))
    pallu = blob((-2, -168), (-16, -164), (-24, -148), (-28, -120), (-20, -100), (-10, -118), (-4, -140))
    folds = [line(f"M{-4 + i * 5} -120Q{-10 + i * 6} -60 {-30 + i * 12} -8", sari.dark, 0.9, opacity=0.6) for i in range(5)]
    berries = [circle(30 + dx, -74 + dy, 3.2, radial(RUBY.light, RUBY.dark), stroke=RUBY.edge, stroke_width=0.4) for dx, dy in ((-8, -2), (-3, -4), (2, -3), (7, -2), (-5, 0), (0, -1), (5, 0))]
    return group(
        line("M50 -4L40 -126", TEAK.mid, 4),
        line("M50 -4L40 -126", TEAK.light, 1.2),
        ellipse(-30, -4, 10, 4, skin),
        ellipse(12, -4, 10, 4, skin),
        cloth(drape, sari, folds, line("M-40 -12Q-8 -4 24 -10", GOLD.mid, 4)),
        limb(skin, (8, -124, 9), (22, -108, 7), (38, -112, 6)),
        circle(40, -114, 4, skin),
        [path("M16 -76H46L42 -60H20Z", linear(GOLD.mid, TEAK.mid), stroke=TEAK.edge, stroke_width=1), berries] if basket else None,
        limb(skin, (-4, -120, 9), (8, -96, 7), (18, -80, 6)) if basket else None,
        group(limb(skin, (-6, -128, 9), (-22, -150, 7), (-30, -182, 6)), ellipse(-31, -190, 6, 8, skin), band(-24, -156, 7, 60)) if waving else None,
        at(6, -150, head(skin), turn=22, scale=0.95),
        at(6, -150, path("M6 -9C2 -17 -12 -15 -12 -2Q-11 5 -7 9Q-3 2 -2 -3Q2 -4 6 -9Z", WHITE_HAIR), turn=22, scale=0.95),
        line("M11 -144Q14 -141 16 -142M12 -150Q15 -149 17 -151", mix(skin, "#ffffff", 0.25), 0.6),
        cloth(pallu, sari._replace(mid=mix(sari.mid, "#ffffff", 0.2))),
    )


def hut(wall="#c89a64", roof="#8a5a2a", w=140, h=90):
    """A thatched forest hut standing on the origin."""
    body = rect(-w / 2, -h, w, h, linear(mix(wall, "#ffffff", 0.2), wall))
    thatch = path(f"M{-w / 2 - 22} {-h + 4}Q0 {-h - 86} {w / 2 + 22} {-h + 4}Q0 {-h - 14} {-w / 2 - 22} {-h + 4}Z", linear(mix(roof, "#ffe0a0", 0.35), roof))
    straws = [line(f"M{x} {-h - 60 + abs(x) * 0.6}L{x * 1.15} {-h + 2}", mix(roof, "#000000", 0.3), 0.8, opacity=0.6) for x in range(-int(w / 2) - 10, int(w / 2) + 12, 9)]
    door = path(f"M-14 0V{-h * 0.62}Q0 {-h * 0.78} 14 {-h * 0.62}V0Z", mix(wall, "#2a1008", 0.7))
    return group(body, [line(f"M{-w / 2} {-y}H{w / 2}", mix(wall, "#000000", 0.2), 0.7, opacity=0.5) for y in range(10, h, 14)], door, thatch, straws)


def berry_bush(x, y, size, seed):
    from kit.landscape import foliage

    rng = random.Random(seed)
    dots = [circle(x + rng.uniform(-size * 0.4, size * 0.4), y - size * 0.3 + rng.uniform(-size * 0.22, size * 0.22), size * 0.05, radial(RUBY.light, RUBY.dark)) for _ in range(int(size / 3))]
    return group(foliage(x, y - size * 0.3, size, size * 0.6, "#1c4a2a", "#5aa04a", seed, size / 9), dots)


def tentacle(x, y, length, curl, colour, lit, thick=40):
    pts = [(x + math.sin(t * 2.6) * curl * t * 2, y - length * t + math.sin(t * 5) * 8, thick * (1 - t) + 3) for t in (i / 10 for i in range(11))]
    pts += [(pts[-1][0] + curl * 0.5, pts[-1][1] + 14, 3)]
    suckers = [circle(px + w * 0.3, py, w * 0.18, mix(lit, "#ffffff", 0.4)) for px, py, w in pts[1:-1]]
    return group(path(taper(*pts), linear(lit, colour, to=(1, 0))), suckers)


def fortress_wall(x0, x1, base, height, stone, lit, gate=None):
    """The golden walls of Lanka, with merlons and round towers."""
    parts = [rect(x0, base - height, x1 - x0, height, linear(lit, stone))]
    parts += [rect(x, base - height - 12, 14, 14, lit) for x in range(int(x0), int(x1) - 10, 24)]
    for tx in range(int(x0) + 40, int(x1), 170):
        parts += [
            rect(tx - 22, base - height - 50, 44, height + 50, linear(lit, stone, to=(1, 0))),
            path(f"M{tx - 26} {base - height - 50}Q{tx} {base - height - 100} {tx + 26} {base - height - 50}Z", lit),
            line(f"M{tx} {base - height - 96}V{base - height - 118}", stone, 1.4),
            path(f"M{tx} {base - height - 118}l16 4l-16 5Z", RUBY.mid),
        ]
    parts += [line(f"M{x0} {base - y}H{x1}", mix(stone, "#000000", 0.25), 0.8, opacity=0.5) for y in range(14, int(height), 16)]
    if gate is not None:
        gx, gw = gate
        parts.append(path(f"M{gx - gw / 2} {base}V{base - height * 0.6}Q{gx} {base - height * 1.05} {gx + gw / 2} {base - height * 0.6}V{base}Z", "#1a0a14"))
    return group(parts)


SKIN = "#c27e52"
SKIN_SHADE = "#9a5a3a"


def portrait(mood="happy", sari=SAFFRON, border=RUBY):
    """Shabari seen from the front, to her waist, about 300 high: happy, sad or overjoyed."""
    ink = "#3a1a10"
    hood = "M0 -262C-52 -262 -80 -222 -84 -170C-88 -120 -96 -80 -120 -40L-134 0H134L120 -40C96 -80 88 -120 84 -170C80 -222 52 -262 0 -262Z"
    body = "M-120 0C-120 -50 -96 -86 -46 -98H46C96 -86 120 -50 120 0Z"
    face = "M0 -232C30 -232 48 -210 48 -178C48 -140 28 -112 0 -112C-28 -112 -48 -140 -48 -178C-48 -210 -30 -232 0 -232Z"
    neck = rect(-16, -122, 32, 30, SKIN_SHADE)
    hair = group(
        path("M-46 -190C-46 -224 -22 -236 0 -236C22 -236 46 -224 46 -190C40 -210 20 -218 0 -216C-20 -218 -40 -210 -46 -190Z", WHITE_HAIR),
        path("M-46 -192C-52 -170 -50 -150 -44 -140L-40 -180Z M46 -192C52 -170 50 -150 44 -140L40 -180Z", WHITE_HAIR),
        line("M0 -234V-214", "#c8beb4", 1.4),
    )
    cheeks = [ellipse(x, -160, 10, 6, LOTUS.mid, opacity=0.35) for x in (-26, 26)]
    wrinkles = [
        line("M-40 -176q-4 3 -6 8M40 -176q4 3 6 8", SKIN_SHADE, 1.2),
        line("M-16 -206q16 -5 32 0M-12 -200q12 -3 24 0", SKIN_SHADE, 1, opacity=0.6),
        line("M-20 -150q-4 10 2 18M20 -150q4 10 -2 18", SKIN_SHADE, 1.3, opacity=0.8),
    ]
    nose = line("M-2 -180Q-6 -160 -8 -154Q0 -150 8 -154", SKIN_SHADE, 1.8)
    features = [nose, circle(0, -204, 3.4, RUBY.mid)]
    if mood == "happy":
        features += [
            line("M-30 -180Q-20 -190 -10 -180M10 -180Q20 -190 30 -180", ink, 3.2),
            line("M-30 -194Q-20 -200 -10 -196M10 -196Q20 -200 30 -194", WHITE_HAIR, 3),
            path("M-18 -142Q0 -126 18 -142Q0 -134 -18 -142Z", "#8a2a2a", stroke=ink, stroke_width=2),
        ]
        hands = None
    elif mood == "sad":
        features += [
            ellipse(-20, -180, 6, 7, IVORY), ellipse(20, -180, 6, 7, IVORY),
            circle(-19, -179, 4, ink), circle(19, -179, 4, ink),
            circle(-17.5, -181, 1.3, "#fff"), circle(20.5, -181, 1.3, "#fff"),
            line("M-32 -190Q-22 -190 -10 -198M10 -198Q22 -190 32 -190", WHITE_HAIR, 3.2),
            line("M-32 -190Q-22 -190 -10 -198M10 -198Q22 -190 32 -190", ink, 1, opacity=0.5),
            line("M-14 -134Q0 -144 14 -134", ink, 2.6),
            line("M-6 -200q6 3 12 0", SKIN_SHADE, 1.2),
        ]
        hands = group(  # a worried hand held to her cheek
            limb(SKIN, (-66, -10, 24), (-86, -80, 18), (-58, -132, 14)),
            band(-82, -94, 18, 60),
            ellipse(-50, -144, 13, 18, SKIN, stroke=SKIN_SHADE, stroke_width=1.4, transform="rotate(-20 -50 -144)"),
            line("M-58 -156l10 -6M-60 -148l12 -6M-60 -140l11 -5", SKIN_SHADE, 1),
        )
    else:
        features += [
            line("M-32 -176Q-20 -190 -8 -176M8 -176Q20 -190 32 -176", ink, 3.6),
            line("M-32 -198Q-20 -208 -8 -200M8 -200Q20 -208 32 -198", WHITE_HAIR, 3.2),
            path("M-24 -148Q0 -150 24 -148Q20 -118 0 -116Q-20 -118 -24 -148Z", "#7a1a22", stroke=ink, stroke_width=2),
            path("M-18 -146Q0 -148 18 -146L16 -140Q0 -138 -16 -140Z", IVORY),
            ellipse(0, -124, 9, 5, "#e0606a"),
        ]
        hands = group(
            limb(SKIN, (-86, -70, 22), (-104, -140, 16), (-92, -190, 13)),
            limb(SKIN, (86, -70, 22), (104, -140, 16), (92, -190, 13)),
            ellipse(-90, -198, 13, 16, SKIN, stroke=SKIN_SHADE, stroke_width=1.2),
            ellipse(90, -198, 13, 16, SKIN, stroke=SKIN_SHADE, stroke_width=1.2),
            [band(x, y, 16, t) for x, y, t in ((-100, -160, 70), (100, -160, -70))],
        )
    sari_fill = linear(sari.light, sari.mid, sari.dark, to=(0.3, 1))
    necklace = [circle(math.sin(a) * 40, -100 + math.cos(a) * 22, 3.2, radial("#d8ffa0", EMERALD.mid), stroke=EMERALD.edge, stroke_width=0.6)
                for a in (i / 16 * math.pi - math.pi / 2 for i in range(17))]
    return group(
        path(hood, sari_fill),
        line(hood, border.mid, 9),
        line(hood, GOLD.light, 2.4),
        path(body, linear(mix(sari.mid, "#ffffff", 0.15), sari.dark)),
        line("M-120 0C-120 -50 -96 -86 -46 -98", border.mid, 8),
        neck,
        path(face, radial(mix(SKIN, "#ffe0c0", 0.25), SKIN, centre=(0.4, 0.35), r=0.7)),
        ellipse(-49, -172, 6, 11, SKIN), ellipse(49, -172, 6, 11, SKIN),
        circle(-50, -158, 3.6, "none", stroke=GOLD.light, stroke_width=1.6), circle(50, -158, 3.6, "none", stroke=GOLD.light, stroke_width=1.6),
        hair,
        cheeks,
        wrinkles,
        features,
        necklace,
        line("M-46 -98Q0 -70 46 -98", sari.dark, 1.2, opacity=0.5),
        hands,
    )
