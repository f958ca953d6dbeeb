"""Full-screen scenes of the story, the title and the menu, 960 x 540, without their frames."""
import math
import random

import cast
from kit import landscape as land
from kit.figures import archer, backlit, deer, princess
from kit.finish import shadow
from kit.ornament import garland, lamp, lotus
from kit.palette import BRONZE, EMERALD, GOLD, PEACOCK, RUBY, SAFFRON, SLATE, TEAK, mix
from kit.svg import at, blob, circle, ellipse, group, line, linear, path, polygon, radial, rect

W, H = 960, 540
MOSS = EMERALD._replace(light="#4fa850", mid="#1f7a48", dark="#0f4c3c", edge="#06281c")
RAMA_SKIN, BROTHER_SKIN, SITA_SKIN = "#2a3a8a", "#7a3a22", "#8a4a2a"


def rama(scale=1.0, skin=RAMA_SKIN):
    return at(0, 0, archer(skin, SAFFRON, RUBY), scale=scale)


def lakshman(scale=1.0, skin=BROTHER_SKIN):
    return at(0, 0, archer(skin, MOSS, SAFFRON, 160), scale=scale)


def sita(scale=1.0, skin=SITA_SKIN):
    return at(0, 0, princess(skin, RUBY, PEACOCK), scale=scale)


def stars(count, seed, top=0, bottom=300):
    rng = random.Random(seed)
    return group(circle(rng.uniform(0, W), rng.uniform(top, bottom), rng.uniform(0.4, 1.4), "#fff8e0", opacity=rng.uniform(0.3, 0.9)) for _ in range(count))


def ground(y, top, foot):
    return rect(0, y, W, H - y, linear(top, foot))


def people(count, seed, x0, x1, y, colour, size=26):
    """Small waving townsfolk seen from afar."""
    rng = random.Random(seed)
    folk = []
    for _ in range(count):
        x, s = rng.uniform(x0, x1), size * rng.uniform(0.8, 1.1)
        arm = rng.choice((-1, 1))
        folk.append(group(
            path(f"M{x - s * .22} {y}L{x - s * .16} {y - s * .7}Q{x} {y - s * .8} {x + s * .16} {y - s * .7}L{x + s * .22} {y}Z", colour),
            circle(x, y - s * 0.86, s * 0.14, colour),
            line(f"M{x + arm * s * .12} {y - s * .66}L{x + arm * s * .36} {y - s * 1.05}", colour, s * 0.07),
        ))
    return group(folk)


def exile():
    """Rama, Sita and Lakshman leave Ayodhya at dawn; the townsfolk mourn at the gate."""
    horizon = 360
    city = ("#c48aa0", "#ffe0c0")
    return group(
        land.sky(horizon, (0, "#4a7ab8"), (0.45, "#e8b4b0"), (0.8, "#ffd49a"), (1, "#ffe6b0")),
        land.sun(760, 250, 34, "#fff0c0", 260),
        land.cloud(300, 120, 300, "#d8b8d0", "#fff0d0", 11),
        land.cloud(720, 90, 220, "#d8b8d0", "#fff0d0", 12, 0.8),
        land.hills(horizon, 120, "#9a8ac0", "#e8b8b0", "#ffd8b8", 21),
        land.haze(horizon - 10, 50, "#ffe0c0", 0.5),
        at(150, horizon + 6, land.palace(*city), scale=1.5),
        at(40, horizon + 8, land.temple(*city), scale=1.1),
        at(300, horizon + 10, land.temple(*city), scale=0.9),
        path(f"M0 {horizon + 10}Q300 {horizon - 4} 600 {horizon + 14}T{W} {horizon + 6}V{H}H0Z", linear("#d89a6a", "#a8604a")),
        people(16, 3, 40, 330, horizon + 34, "#6a2a4a", 30),
        path(f"M200 {H}Q420 {horizon + 60} 700 {horizon + 30}Q820 {horizon + 22} {W} {horizon + 26}V{horizon + 44}Q760 {horizon + 46} 640 {horizon + 70}Q430 {horizon + 120} 380 {H}Z", "#f0c890", opacity=0.6),
        land.treeline(720, 980, horizon + 20, 40, "#3a5a3a", "#8aa85a", 5),
        land.palm(860, horizon + 50, 220, -20, "#1e3a2a", "#4a8a48", 6),
        land.palm(930, horizon + 60, 180, 10, "#1e3a2a", "#4a8a48", 7),
        at(0, 416, backlit(group(at(470, 0, lakshman(1.05)), at(585, 0, sita(1.05)), at(690, 0, rama(1.12))))),
        land.grass(0, 960, 418, 14, "#6a3a2a"),
        land.birds(520, 150, "#6a4a6e", 5, 3),
        land.vignette("#3a1a3a", 0.35),
    )


def golden_deer():
    """The forest hut; a golden deer leaps away and Rama follows it."""
    base = 414
    gold_deer = group(land.glow(0, -50, 90, "#ffe680", 0.6), at(0, 0, deer("#e8a82a")), at(0, 0, line("M-30 -46Q0 -54 22 -46", "#fff2a0", 1, opacity=0.6)))
    return group(
        land.sky(base, (0, "#1a3a3a"), (0.5, "#4a8a6a"), (1, "#c8d890")),
        land.glow(700, 260, 260, "#fff4b0", 0.5),
        land.treeline(0, 980, 330, 70, "#1a4a3a", "#4a8a5a", 31),
        land.haze(330, 60, "#c8e0a0", 0.4),
        land.treeline(0, 980, 380, 56, "#0f3a2c", "#3a7a48", 32),
        ground(380, "#4a6a2a", "#1a3a1a"),
        at(150, base - 6, cast.hut("#c8945a", "#8a5a2a", 170, 100)),
        land.foliage(60, 330, 180, 200, "#0a2a20", "#2a6a3a", 2, 12),
        at(255, base + 2, lakshman(0.92)),
        at(375, base, sita(0.95)),
        at(730, base - 40, gold_deer, scale=1.1, turn=-8),
        at(560, base + 4, rama(1.0)),
        [cast.berry_bush(x, base + 10, 60, x) for x in (880, 420)],
        land.grass(0, 960, base + 8, 20, "#123018"),
        [at(x, y, lotus(12)) for x, y in ((110, 420), (260, 418))],
        land.vignette("#0a1a14", 0.5),
    )


def abduction():
    """Night over the sea: Ravana's flying chariot carries Sita away to Lanka."""
    horizon = 350
    lanka = group(
        path(f"M620 {horizon}Q700 {horizon - 40} 800 {horizon - 50}Q880 {horizon - 40} 960 {horizon - 10}V{horizon}Z", "#2a1440"),
        [at(x, horizon - 42 + abs(x - 790) * 0.15, land.temple("#4a2a5a", "#c08a5a"), scale=k) for x, k in ((740, 0.45), (800, 0.6), (860, 0.45))],
    )
    jewels = [at(330 + i * 28, 260 + i * 30, circle(0, 0, 2.4, GOLD.light), land.glow(0, 0, 8, GOLD.light, 0.8)) for i in range(5)]
    car = group(
        at(0, 0, cast.chariot()),
        at(26, -22, cast.demon_king("#1a0c2c", RUBY), scale=0.6),
        at(-30, -22, sita(0.58), flip=True),
    )
    return group(
        land.sky(horizon, (0, "#0a0a2a"), (0.5, "#2a1a5a"), (0.85, "#7a3a6a"), (1, "#c86a6a")),
        stars(120, 4, 0, 300),
        circle(140, 90, 34, radial("#fffbe8", "#f2e4c0")),
        land.glow(140, 90, 120, "#fff0c8", 0.5),
        land.cloud(600, 120, 260, "#4a3a7a", "#a07aa0", 41, 0.8),
        lanka,
        land.river(horizon, lanka, 140, (0, "#7a3a6a"), (0.3, "#2a2a6a"), (1, "#0a0a2a")),
        at(450, 250, car, turn=-6, scale=1.35),
        jewels,
        land.cloud(240, 300, 200, "#3a2a6a", "#8a6a9a", 42, 0.6),
        land.vignette("#05051a", 0.5),
    )


def jatayu():
    """Among red rocks at dusk the brothers find Jatayu, wounded, who points south."""
    base = 420
    rocks = [path(blob(*[(x + math.cos(a) * w * (0.8 + 0.2 * math.sin(a * 3 + x)), base - h * 0.5 + math.sin(a) * h * 0.5) for a in (i / 10 * math.tau for i in range(10))]), linear("#b85a4a", "#5a2030"))
             for x, w, h in ((90, 110, 150), (250, 80, 90), (860, 140, 200), (720, 70, 70))]
    feathers = [at(x, y, path("M0 0C4 -6 4 -16 0 -22C-4 -16 -4 -6 0 0Z", "#4a2a2a"), turn=t) for x, y, t in ((420, 430, 40), (470, 424, -60), (560, 432, 80), (610, 426, 20))]
    return group(
        land.sky(base, (0, "#3a1a4a"), (0.4, "#a03a4a"), (0.8, "#f08a4a"), (1, "#ffc070")),
        land.sun(200, 330, 60, "#ffb040", 260),
        land.hills(360, 110, "#7a2a4a", "#d0604a", "#ffa060", 43),
        land.birds(620, 120, "#3a1a3a", 4, 9),
        ground(base - 50, "#8a3a3a", "#3a1020"),
        rocks,
        at(470, base + 2, backlit(cast.vulture("#2a1424", "#b0603a")), scale=1.5),
        feathers,
        at(300, base + 6, backlit(lakshman(0.95))),
        at(650, base + 6, backlit(rama(1.0)), flip=True),
        land.grass(0, 960, base + 10, 16, "#2a0a18"),
        land.vignette("#2a0a20", 0.45),
    )


def village(base, seed=5, huts=((140, 0.9), (330, 1.1), (760, 1.0), (900, 0.8))):
    rng = random.Random(seed)
    return group(
        [at(x, base, cast.hut("#d8a870", "#9a6a30", 130, 80), scale=k) for x, k in huts],
        [cast.berry_bush(rng.uniform(0, 960), base + rng.uniform(8, 30), rng.uniform(50, 80), i) for i in range(6)],
    )


def shabari_waits():
    """Old Shabari gathers berries in her village, her eyes on the road."""
    base = 430
    return group(
        land.sky(base, (0, "#5aa0d8"), (0.6, "#bfe0e8"), (1, "#ffeec0")),
        land.sun(820, 120, 30, "#fff4c8", 200),
        land.cloud(300, 110, 260, "#e0ecf4", "#ffffff", 51),
        land.hills(330, 100, "#7aa0b8", "#b8d0b0", "#e8f0c0", 52),
        land.treeline(0, 980, 330, 40, "#3a7a4a", "#8ac068", 53),
        ground(330, "#9ac860", "#4a8a3a"),
        path("M960 360Q700 380 600 420T380 540H520Q620 450 960 390Z", "#e8d0a0"),
        village(372, 5, ((120, 0.8), (290, 0.9), (860, 0.7))),
        [cast.berry_bush(x, base + 20, s, x) for x, s in ((470, 110), (640, 90), (170, 80))],
        at(560, base + 30, cast.old_woman(cast.SKIN, SAFFRON), scale=1.5),
        land.birds(600, 90, "#4a4a6a", 5, 2),
        land.grass(0, 960, base + 40, 16, "#2a5a2a"),
        land.vignette("#1a3a2a", 0.3),
    )


def shabari_calls():
    """Shabari turns to the player and asks for help before Rama comes."""
    base = 360
    return group(
        land.sky(base, (0, "#f0a04a"), (0.6, "#ffd890"), (1, "#fff0c8")),
        land.glow(480, 320, 360, "#fff4c0", 0.7),
        land.hills(base, 80, "#c08a6a", "#e8b88a", "#ffe0b0", 61),
        ground(base, "#b8c868", "#5a8a3a"),
        [path(f"M{x} {base + 6}L{x + 140} {base + 6}L{x + 200} {base + 60}L{x - 40} {base + 60}Z", linear("#d8c860", "#a8a040"), opacity=0.9) for x in (40, 720)],
        village(base + 8, 7, ((100, 0.7), (250, 0.8), (720, 0.8), (880, 0.7))),
        garland([(0, 18), (240, 70), (480, 40), (720, 70), (960, 18)], 7),
        at(480, 448, shadow(cast.portrait("joy"), 4, 6), scale=1.1),
        land.vignette("#5a2a10", 0.3),
    )


def army_march():
    """Sugreev, crowned, and his army march with Rama and Lakshman to the sea."""
    base = 420
    army = [at(x, base - 30 + (i % 3) * 8, cast.monkey(mix("#5a2e1a", "#2a1008", (i % 4) / 4), "#e0b088", [SAFFRON, RUBY, PEACOCK, EMERALD][i % 4], ["mace", "rock", None][i % 3], walk=i % 2), scale=0.5 + (i % 3) * 0.05)
            for i, x in enumerate(range(40, 360, 38))]
    return group(
        land.sky(330, (0, "#3a6ab0"), (0.6, "#f0a070"), (1, "#ffd0a0")),
        land.sun(860, 300, 40, "#ffe0a0", 260),
        rect(620, 320, 340, 30, linear("#4a7ab0", "#2a4a80")),
        land.hills(330, 110, "#6a6a9a", "#b07a8a", "#f0a890", 71),
        path("M0 330H700Q760 340 780 360L960 350V540H0Z", linear("#d8a86a", "#8a5a3a")),
        path("M760 360Q850 352 960 350V400Q860 400 760 360Z", linear("#5a9ac0", "#2a5a8a")),
        army,
        at(500, base + 16, backlit(at(0, 0, cast.monkey("#6a3a1a", "#e8c098", GOLD, "mace", crowned=True)), "#ffe0a0"), scale=0.95),
        at(430, base + 14, cast.bear(), scale=0.75),
        at(610, base + 16, lakshman(0.95)),
        at(700, base + 18, rama(1.0)),
        land.grass(0, 700, base + 24, 14, "#5a3a1a"),
        land.birds(760, 200, "#4a3a5a", 4, 8),
        land.vignette("#2a1a2a", 0.35),
    )


def bridge():
    """Stone by stone the army builds the bridge to Lanka; sea monsters stir below."""
    horizon = 250
    stones = []
    for i in range(22):
        t = i / 21
        x = 80 + t * 620 + math.sin(t * 3) * 30
        y = 520 - t * 260
        s = 1.0 - t * 0.8
        stones.append(ellipse(x, y, 80 * s, 22 * s, linear("#d8ccb0", "#7a6a58"), stroke="#4a3a30", stroke_width=1.4 * s))
    builders = [at(x, y, cast.monkey("#5a2e1a", "#e0b088", SAFFRON, "rock", walk=i % 2), scale=s) for i, (x, y, s) in enumerate(((150, 505, 0.55), (260, 448, 0.45), (370, 398, 0.36), (460, 358, 0.28)))]
    return group(
        land.sky(horizon, (0, "#2a5aa0"), (0.7, "#a0c8e0"), (1, "#f0e0c0")),
        land.cloud(700, 100, 300, "#c0d8f0", "#ffffff", 81),
        path(f"M720 {horizon}Q790 {horizon - 40} 860 {horizon - 30}Q920 {horizon - 20} 960 {horizon}Z", "#6a5a7a"),
        [at(x, horizon - 28, land.temple("#9a7a8a", "#e0c0a0"), scale=0.3) for x in (800, 850)],
        rect(0, horizon, W, H - horizon, linear("#5aa0c8", "#1a5a8a", "#0a2a50")),
        [ellipse(random.Random(i).uniform(0, 960), horizon + 10 + i * 12, 30 + i * 3, 1.2 + i * 0.1, "#e0f4ff", opacity=0.4) for i in range(24)],
        ellipse(850, 400, 90, 30, "#3a1040", opacity=0.8),
        cast.tentacle(790, 410, 200, 30, "#5a1a4a", "#c05a8a"),
        cast.tentacle(900, 410, 170, -26, "#5a1a4a", "#c05a8a", 34),
        cast.tentacle(850, 400, 110, 18, "#4a1040", "#b04a7a", 30),
        [at(x, 384, circle(0, 0, 10, "#ffe060"), circle(0, 0, 5, "#1a0a10")) for x in (830, 866)],
        cast.tentacle(60, 540, 170, 26, "#3a1a5a", "#8a5ab0", 32),
        stones,
        builders,
        at(720, 500, ellipse(0, 0, 70, 12, "#ffffff", opacity=0.3)),
        land.vignette("#0a1a3a", 0.4),
    )


def lanka_gates():
    """Before the golden walls of Lanka the demon host pours out of the gate."""
    base = 300
    host = [at(x, 380 - abs(x - 520) * 0.1, cast.demon(mix("#3a1a3a", "#5a1a2a", (i % 3) / 3), [RUBY, SLATE, BRONZE][i % 3], ["trident", "sword"][i % 2], i), scale=0.42 + (i % 2) * 0.06)
            for i, x in enumerate(range(380, 700, 40))]
    army = [at(x, 530, backlit(cast.monkey("#1a0a08", "#2a1410", SLATE, ["mace", None][i % 2], walk=i % 2)), scale=0.8, flip=i % 3 == 0) for i, x in enumerate(range(-20, 980, 110))]
    return group(
        land.sky(base, (0, "#4a2a6a"), (0.6, "#d06a5a"), (1, "#ffb070")),
        land.glow(480, 200, 300, "#ffd080", 0.5),
        [at(x, base - 60, land.palace("#c8943a", "#ffe090"), scale=k) for x, k in ((300, 0.8), (660, 0.9), (480, 1.2))],
        cast.fortress_wall(0, 960, base + 40, 110, "#a8741a", "#ffd870", gate=(520, 120)),
        ground(base + 40, "#8a5a3a", "#3a1a1a"),
        host,
        army,
        land.vignette("#2a0a1a", 0.45),
    )


def meghnath():
    """Storm clouds over Rama's fortress: Meghnath strikes from the sky."""
    bolts = [line(polygon([(x, 40), (x - 20, 140), (x + 10, 150), (x - 24, 300)])[:-1], "#fff8c0", 3) for x in (200, 780)]
    arrows = [at(470 + i * 36, 300 + i * 40, line("M0 0L-60 60", "#c8ff80", 3), path("M-60 60l14 -2l-12 -12Z", "#c8ff80"), land.glow(-30, 30, 26, "#a8ff60", 0.6)) for i in range(3)]
    fortress = group(
        path("M80 540Q200 380 460 400Q640 420 720 540Z", linear("#4a3a4a", "#1a1020")),
        at(330, 420, land.temple("#6a5a6a", "#c8b0a0"), scale=0.9),
        rect(220, 400, 220, 30, "#5a4a5a"),
        [rect(x, 388, 12, 14, "#5a4a5a") for x in range(224, 440, 22)],
        [at(x, 402, cast.monkey("#1a0a10", "#2a1418", SLATE, "mace"), scale=0.3) for x in (250, 300, 380, 420)],
    )
    car = group(at(0, 0, cast.chariot(BRONZE)), at(10, -22, archer("#1a0a2a", SLATE, RUBY), at(3, -184, cast.crown()), scale=0.7))
    return group(
        land.sky(540, (0, "#0a0a1a"), (0.5, "#2a2a4a"), (1, "#4a3a5a")),
        land.cloud(480, 100, 700, "#1a1a3a", "#5a4a7a", 91, 0.95),
        bolts,
        land.glow(660, 160, 200, "#c8a0ff", 0.4),
        # Behind the car: the cloud is see-through, and laid over the car the bronze post and stern
        # showed through it as a hard-edged block.
        land.cloud(760, 230, 360, "#2a2a4a", "#6a5a8a", 92, 0.9),
        at(650, 250, car, flip=True, scale=1.25),
        arrows,
        fortress,
        land.vignette("#000010", 0.5),
    )


def heroes_sunrise():
    """The title: Rama, Sita, Lakshman and Hanuman on a hill at sunrise."""
    horizon = 380
    return group(
        land.sky(horizon, (0, "#1a4a8a"), (0.4, "#c87aa0"), (0.75, "#ffb070"), (1, "#ffd890")),
        land.sun(480, 330, 60, "#fff0b0", 420),
        land.cloud(200, 250, 260, "#c89ab8", "#ffe0b8", 101, 0.8),
        land.cloud(780, 240, 260, "#c89ab8", "#ffe0b8", 102, 0.8),
        land.hills(horizon, 120, "#8a6aa8", "#e0a0a0", "#ffc8a0", 103),
        land.haze(horizon - 10, 60, "#ffd8a8", 0.5),
        path(f"M0 {horizon + 20}Q480 {horizon - 90} 960 {horizon + 20}V540H0Z", linear("#4a2a3a", "#1a0a14")),
        at(0, 0, backlit(group(
            at(330, 404, lakshman(0.95)),
            at(430, 396, sita(0.95)),
            at(540, 392, rama(1.05)),
            at(650, 404, cast.monkey("#a04818", "#f0c898", RUBY, "mace", crowned=True), scale=1.0),
        ), "#ffe0a0")),
        rect(0, 500, 960, 40, linear((0, "#1a0a14", 0), (0.4, "#1a0a14", 0.9), (1, "#12060e"))),
        land.palm(60, 520, 300, 30, "#0a0410", "#2a1420", 4),
        land.palm(920, 520, 280, -30, "#0a0410", "#2a1420", 5),
    )


def quiet_river(city=False):
    """A still river at dawn, a temple on the far bank (or the whole city of Ayodhya), lamps on the water."""
    horizon = 300
    if city:
        far, near = ("#c08aa6", "#ffd2a8"), ("#c2707c", "#ffd596")
        bank = group(
            [at(x, horizon - 6, build(*far), scale=k) for x, build, k in ((150, land.palace, 0.7), (300, land.temple, 0.6), (660, land.temple, 0.55), (810, land.palace, 0.7))],
            land.treeline(0, 980, horizon - 4, 22, "#6c8578", "#cfc880", 113),
            [at(x, horizon - 2, build(*near), scale=k) for x, build, k in ((80, land.temple, 0.9), (480, land.palace, 0.95), (890, land.temple, 0.9))],
        )
    else:
        bank = group(at(480, horizon - 4, land.temple("#b08aa8", "#ffe0c8"), scale=1.2),
                     land.treeline(0, 980, horizon - 4, 30, "#7a8a80", "#c8c890", 111))
    return group(
        land.sky(horizon, (0, "#3a5a9a"), (0.5, "#c0a0c0"), (1, "#ffd8a8")),
        land.sun(480, 220, 30, "#fff0c0", 200),
        land.hills(horizon, 80, "#8a80b8", "#d8a8b0", "#ffd0b0", 112),
        bank,
        land.river(horizon, bank, 480, (0, "#ffd8a8"), (0.3, "#7ab0c0"), (1, "#1a4a6a")),
        [at(x, y, lamp(), scale=k) for x, y, k in ((180, 360, 0.7), (760, 370, 0.8), (330, 520, 1.1), (640, 515, 1.0))],
        [at(x, y, land.lily_pad(r, "#0a4440", "#5cb454")) for x, y, r in ((90, 500, 36), (870, 505, 40))],
        [at(x, y, lotus(k)) for x, y, k in ((90, 500, 26), (870, 505, 30))],
        land.vignette("#140a3c", 0.4),
    )


def fields():
    """Level 1 on the menu: ripe fields and a hut under a summer sky."""
    base = 250
    rows = []
    for i in range(7):
        y = base + 20 + i * 44
        colour = ("#e8c040", "#7ac040", "#d8a830")[i % 3]
        rows.append(path(f"M-40 {y}Q480 {y - 30} 1000 {y}V{y + 40}Q480 {y + 10} -40 {y + 40}Z", linear(colour, mix(colour, "#3a5a10", 0.35))))
        rows += [line(f"M{x} {y + 6}l-6 -22M{x + 8} {y + 6}l4 -24", mix(colour, "#5a3a08", 0.5), 3) for x in range(-20, 980, 48)]
    return group(
        land.sky(base, (0, "#3a8ad8"), (1, "#bfe4f0")),
        land.sun(780, 90, 40, "#fff4c0", 200),
        land.cloud(300, 100, 320, "#e8f0f8", "#ffffff", 121),
        land.hills(base, 80, "#6a9ab0", "#a8c8a0", "#e0f0c0", 122),
        rows,
        at(200, base + 30, cast.hut("#d8a870", "#9a6a30", 200, 120)),
    )


def workshops():
    """Level 2 on the menu: the village at work on arrows for Rama's army."""
    base = 400
    quiver = group(
        [at(x, 0, line("M0 0V-120", TEAK.mid, 5), path("M0 -120l-9 -3l9 -20l9 20Z", GOLD.mid), turn=x / 4) for x in (-20, -10, 0, 10, 20)],
        path("M-28 -30H28L20 70H-20Z", linear(RUBY.light, RUBY.dark), stroke=RUBY.edge, stroke_width=3),
    )
    return group(
        land.sky(base, (0, "#f0a050"), (1, "#ffe0a0")),
        land.hills(300, 100, "#c08060", "#e0b080", "#ffe0b0", 131),
        ground(300, "#b8c068", "#6a8a3a"),
        at(260, base, cast.hut("#d8a870", "#9a6a30", 260, 150)),
        at(700, base - 10, cast.hut("#d0a068", "#8a5a28", 220, 130)),
        at(470, base + 60, quiver, scale=1.6),
        at(860, base + 80, quiver, scale=1.2),
    )


def bali():
    """Level 3 on the menu: Bali, the mighty monkey king, mace in hand."""
    return group(
        land.sky(540, (0, "#5a1a3a"), (0.6, "#d0504a"), (1, "#ffb060")),
        land.sun(480, 300, 120, "#ffd080", 400),
        land.hills(420, 140, "#7a2a3a", "#c05040", "#ff9060", 141),
        ground(420, "#4a1a1a", "#1a0a0a"),
        at(480, 570, cast.monkey("#7a3a12", "#f0c090", RUBY, "mace", crowned=True), scale=2.6),
    )


def welcome():
    """Shabari at the gate of her village, waving the newcomer in."""
    base = 470
    gate = group(
        [rect(x - 9, base - 210, 18, 210, linear(TEAK.light, TEAK.dark, to=(1, 0)), stroke=TEAK.edge, stroke_width=1.5) for x in (300, 660)],
        path(f"M280 {base - 214}Q480 {base - 250} 680 {base - 214}V{base - 196}Q480 {base - 232} 280 {base - 196}Z", linear(TEAK.glint, TEAK.mid), stroke=TEAK.edge, stroke_width=1.5),
        garland([(300, base - 196), (400, base - 150), (480, base - 140), (560, base - 150), (660, base - 196)], 8),
    )
    return group(
        land.sky(base, (0, "#5a9ad8"), (0.55, "#f0d0a8"), (1, "#ffe4b0")),
        land.sun(240, 210, 40, "#fff0c0", 260),
        land.cloud(720, 110, 300, "#f0e0e8", "#ffffff", 151),
        land.hills(340, 90, "#8a9ab8", "#d0b8a8", "#ffe0c0", 152),
        land.treeline(0, 980, 340, 36, "#4a7a4a", "#a0c070", 153),
        ground(340, "#a8c860", "#5a8a3a"),
        path("M400 540Q430 420 470 360H500Q540 420 580 540Z", "#ecd4a4"),
        village(364, 8, ((110, 0.9), (250, 0.8), (730, 0.85), (880, 0.95))),
        [cast.berry_bush(x, base + 30, 70, x) for x in (140, 820, 300)],
        gate,
        at(600, base + 40, cast.old_woman(cast.SKIN, SAFFRON, basket=False, waving=True), scale=1.8),
        land.birds(640, 120, "#4a4a6a", 4, 6),
        land.grass(0, 960, base + 60, 18, "#3a6a2a"),
        land.vignette("#3a2a10", 0.3),
    )
