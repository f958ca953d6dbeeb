"""Full-screen pages: the title, the loading page, the menu backdrop, the story pages and the welcome page."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "vector"))

import scenes  # noqa: E402
from build import job, main  # noqa: E402
from kit import landscape as land  # noqa: E402
from kit.finish import gold_letters, grain, inner, label, parchment, shadow, teak, wire  # noqa: E402
from kit.ornament import cast_petal, four_corners, garland, lotus, ribbed_petal, ring, rosette, scroll, sparkle, tassel, vine, carved  # noqa: E402
from kit.palette import GOLD, INK, PEACOCK, RUBY, TEAK, SHADOW  # noqa: E402
from kit.widgets import ribbon  # noqa: E402
from kit.svg import at, box, circle, clip, group, line, linear, mirrored, path, radial, rect, text  # noqa: E402

PAGE = dict(size=(960, 540), centred=False, opaque=True)


def border():
    """The painted margin of a miniature: a gold creeper on lac red."""
    outer, window = box(960, 540), box(900, 480, 8)
    flower = group(ring(7, 3.8, circle(0, 0, 1.8, "#ffd9c4")), circle(0, 0, 2.2, PEACOCK.mid))
    return at(
        480,
        270,
        shadow(grain(path(outer + window, RUBY.dark, fill_rule="evenodd"), ".08", RUBY.edge, 0.4), 0, 5, 0.8),
        [at(-450, y, vine(900, 18, GOLD.mid, flower)) for y in (-254, 254)],
        [at(x, -240, vine(480, 18, GOLD.mid, flower), turn=90) for x in (-464, 464)],
        wire(window, 3.5),
        wire(box(955, 535, 3), 2.5),
        four_corners(920, 500, shadow(rosette(20, heart=PEACOCK))),
    )


def caption(*lines, width=790):
    """A palm-leaf manuscript, ruled in red. The words must fit between the red rules."""
    from kit.words import width as measure

    x = width / 2
    size = 19
    while max(measure(words, size, "Titania") for words in lines) > width - 100:
        size -= 0.5
    assert size >= 17, f"caption too long: {lines}"
    leaf = f"M{-x} -30Q0 -35 {x} -30C{x + 24} -28 {x + 24} 28 {x} 30Q0 35 {-x} 30C{-x - 24} 28 {-x - 24} -28 {-x} -30Z"
    return group(
        shadow([at(0, 3.5, path(leaf, "#a8743c")), line(leaf, INK, 1.5), parchment(leaf)]),
        mirrored(at(x - 12, 0, rosette(14)), line(f"M{x - 36} -27V27M{x - 40} -27V27", RUBY.mid, 0.9)),
        [text(0, -5 + i * 25 - (len(lines) - 2) * 12, words, size, INK) for i, words in enumerate(lines)],
    )


def story(scene, *lines):
    return lambda: group(scene(), border(), at(480, 462, caption(*lines)))


STORY = {
    "assets/storyboard/screen1.png": (scenes.exile, "Prince Rama gave up his throne to keep his father's word.", "With Sita and Lakshman he left Ayodhya for fourteen years of exile."),
    "assets/storyboard/screen2.png": (scenes.golden_deer, "The three lived simply in a forest hut, until a golden deer appeared.", "Sita longed for it, and the brothers were drawn far away after it."),
    "assets/storyboard/screen3.png": (scenes.abduction, "Then the demon king Ravana seized Sita and carried her", "through the night sky to his island kingdom of Lanka."),
    "assets/storyboard/screen4.png": (scenes.jatayu, "Searching the forest, the brothers found the brave bird Jatayu.", "Dying of his wounds, he told them that Ravana had taken Sita south."),
    "assets/storyboard/screen5.png": (scenes.shabari_waits, "On their road lived old Shabari, who had waited all her life for Rama.", "Every day she picked the sweetest berries, in case he came that day."),
    "assets/storyboard/screen6.png": (scenes.shabari_calls, "\u201cRama is coming!\u201d said Shabari. \u201cHelp me make our village ready:", "sow the fields, tend the animals and trade with our neighbours.\u201d"),
    "assets/level4/storyboard/screen1.png": (scenes.army_march, "Bali had fallen, and Sugreev was crowned king of the monkeys.", "His great army marched with Rama to the shore of the ocean."),
    "assets/level4/storyboard/screen2.png": (scenes.bridge, "Stone by stone, the army built a bridge across the sea to Lanka,", "while monsters of the deep stirred beneath the waves."),
    "assets/level5/storyboard/screen1.png": (scenes.lanka_gates, "The army crossed to Lanka and stood before its golden walls.", "Out of the gates came Ravana's demon host."),
    "assets/level6/storyboard/screen1.png": (scenes.meghnath, "Ravana's son Meghnath, who fights hidden in the clouds,", "leads the last assault on Rama's fortress. Hold it fast!"),
}
for name, (scene, *words) in STORY.items():
    job(name, **PAGE)(story(scene, *words))


def title_plaque(words="Velmora", size=85):
    """The title on a ruby cartouche under a peacock halo."""
    half = "M0 -66C30 -48 70 -60 112 -54Q140 -52 148 -42C185 -48 205 -32 204 -18Q222 -14 234 2Q222 18 204 22C205 38 185 52 148 48Q140 58 112 58H0"
    field = group(
        rect(-240, -70, 480, 130, radial(RUBY.light, RUBY.mid, RUBY.dark, r=0.55)),
        [at(-240, y, vine(480, 26, RUBY.dark), opacity=0.4) for y in range(-52, 60, 27)],
    )
    halo = [
        ring(28, 44, ribbed_petal(40, 15, PEACOCK), 0.5),
        ring(28, 40, cast_petal(35, 15, GOLD)),
        circle(0, 0, 46, RUBY.dark),
        wire(box(92, 92, 46), 3),
    ]
    return group(
        shadow(
            [
                at(0, -32, halo),
                mirrored(at(120, -56, scroll(92), turn=6)),
                inner(clip([path(half, "#000"), path(half, "#000", transform="scale(-1 1)")], field), 0, 3, 6, RUBY.edge, 0.9),
                mirrored(wire(half, 6)),
                at(0, -52, lotus(30)),
                at(3, 27, shadow(gold_letters(words, size), 3, 2)),
            ],
            4,
            3,
        ),
        at(-170, -28, sparkle(11)),
        at(62, -11, sparkle(8)),
    )


def vignette(scene):
    """A level button: a scene in a gold frame, no words (the menu writes the title below it)."""
    window = box(184, 96, 16)
    frame = box(192, 104, 20)
    return shadow(group(
        path(frame, GOLD.dark),
        clip(path(window, "#000"), at(-92, -52, scene(), scale=0.1917)),
        wire(window, 4),
        at(0, 48, rosette(7)),
    ), 3, 3)


for number, scene in enumerate((scenes.fields, scenes.workshops, scenes.bali, scenes.bridge, scenes.lanka_gates, scenes.meghnath), 1):
    job(f"assets/menu/{number}.png", (200, 110))(lambda s=scene: vignette(s))


@job("assets/gamesplash.png", **PAGE)
def splash():
    return group(scenes.heroes_sunrise(), at(480, 112, title_plaque(), scale=1.0))


@job("assets/loadingPage/bg.png", **PAGE)
def loading():
    return group(
        scenes.quiet_river(),
        at(480, 150, shadow(gold_letters("Loading", 64), 3, 3)),
        at(480, 450, rect(-400, -46, 800, 92, linear((0, SHADOW, 0), (0.5, SHADOW, 0.35), (1, SHADOW, 0), to=(1, 0)))),
    )


def canopy():
    """A carved lintel hung with marigolds."""
    swags = [garland([(x, 16), (x + 26, 38), (x + 54, 44), (x + 82, 38), (x + 108, 16)]) for x in (250, 358)]
    return at(480, 0, shadow([
        mirrored(swags, at(358, 18, tassel(42)), at(464, 18, tassel(84))),
        at(0, 6, teak(box(980, 32))),
        carved(at(-480, 10, vine(960, 15, TEAK.glint)), TEAK),
        wire("M-490 22H490", 3.5),
        mirrored([at(x, 20, rosette(12)) for x in (250, 358, 464)]),
    ], 4, 4))


@job("assets/menu/bg.png", **PAGE)
def menu_bg():
    board = box(740, 290, 18)
    return group(
        scenes.quiet_river(city=True),
        canopy(),
        at(480, 112, title_plaque(size=72), scale=0.95),
        at(480, 360, shadow(group(
            path(board, radial("#fffaea", "#fdf1cf", "#f2dca8", r=0.75)),
            inner(path(board, "none"), 0, 0, 0),
            wire(board, 4),
            four_corners(724, 274, at(0, 0, rosette(12))),
        ), 5, 6, 0.6)),
    )


@job("assets/shabari/firstpage.png", **PAGE)
def welcome():
    return group(
        scenes.welcome(),
        at(480, 96, shadow(gold_letters("Welcome, friend!", 52), 3, 3)),
        at(480, 142, label(0, 0, "Lord Rama is coming to our village!", 26)),
    )


@job("assets/menu/menubg.png", **PAGE)
def dark_backdrop():
    """A quiet night-blue ground for white words: a faint lotus pattern and a soft vignette."""
    pattern = [at(x + (y // 90 % 2) * 60, y, lotus(22, PEACOCK._replace(glint="#3a4a7a", light="#2a3868", mid="#222c58", dark="#1a2248", edge="#141a3a")), opacity=0.5)
               for y in range(40, 600, 90) for x in range(0, 1020, 120)]
    return group(rect(0, 0, 960, 540, radial("#2a2a5a", "#16163a", "#0a0a20", r=0.8)), pattern, land.vignette("#05050f", 0.6))


def smooth_panel(w, h, rail):
    """A large light panel without grain, so that it stays small on disk: lacquered red rail,
    gold mouldings and a plain palm-leaf field."""
    outer, sheet = box(w, h, rail * 0.7), box(w - 2 * rail, h - 2 * rail, rail * 0.3)
    return group(
        shadow(path(outer, linear(RUBY.mid, RUBY.dark)), rail * 0.2, rail * 0.3, 0.6),
        path(sheet, radial("#fffbef", "#fdf0cc", "#f0d7a0", r=0.8)),
        wire(outer, rail * 0.16),
        wire(sheet, rail * 0.12),
        four_corners(w - rail, h - rail, at(0, 0, rosette(rail * 0.55))),
    )


@job("assets/gamebg.png", size=(1920, 1080), centred=False, zoom=2)
def light_page():
    return at(960, 540, smooth_panel(1900, 1060, 44))


HOW_TO_PLAY = [
    ("On the farm", [
        "Sow seeds in the fields and harvest them when they are ripe.",
        "Plant fruit trees, keep animals and feed them.",
        "Trade goods with visiting villagers, and buy more in the market.",
        "Every harvest and every trade earns points for the level goals.",
    ]),
    ("In the battles", [
        "Tap free land to place a tower or a hero along the enemies' road.",
        "Tap a tower to sell it, or from level 4 on to upgrade it.",
        "Do not let the enemies reach the end of their road.",
    ]),
]


@job("assets/menu/settings/helpPanal.png", size=(1280, 840), centred=False)
def help_panel():
    from kit.words import paragraph

    art, y = [], 200
    for title, items in HOW_TO_PLAY:
        art.append(text(120, y, title, 46, RUBY.dark, "Titania", "start"))
        y += 62
        for item in items:
            art.append(at(146, y - 11, circle(0, 0, 9, GOLD.light, stroke=GOLD.dark, stroke_width=2)))
            block, y = paragraph(170, y, item, 34, 990, anchor="start")
            art.append(block)
            y += 8
        y += 30
    return group(at(640, 420, smooth_panel(1250, 810, 34)), at(640, 84, ribbon("How to play", 420), scale=1.4), art)


@job("assets/menu/settings/panal.png", size=(1200, 800), centred=False)
def blank_help_panel():
    return at(600, 400, smooth_panel(1170, 770, 32))


if __name__ == "__main__":
    main()
