"""Shabari's popups: her three moods beside a speech panel, the words laid over it, the complete
message popups, the pointers of the first helps, the villagers' requests and the loading hints."""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "vector"))

import cast  # noqa: E402
from build import job, main  # noqa: E402
from kit import produce  # noqa: E402
from kit.finish import inner, label, parchment, shadow, teak, wire  # noqa: E402
from kit.icons import icon  # noqa: E402
from kit.ornament import four_corners, rosette  # noqa: E402
from kit.palette import BRONZE, EMERALD, GOLD, INK, PARCHMENT, PEACOCK, RUBY, SAFFRON, SLATE, TEAK  # noqa: E402
from kit.svg import at, box, circle, define, ellipse, group, line, linear, path, polygon, radial, rect, text  # noqa: E402
from kit.widgets import panel, ribbon  # noqa: E402
from kit.words import paragraph, width  # noqa: E402

GUIDE = (720, 460)
# The speech panel, in the guide picture's centred coordinates; the words go inside TEXT.
SPEECH = (-118, -214, 352, 214)
TEXT_X, TEXT_ROOM = 120, 404


def speech_panel():
    x0, y0, x1, y1 = SPEECH
    w, h = x1 - x0, y1 - y0
    d = box(w, h, 20)
    sheet = box(w - 28, h - 28, 12)
    tail = "M-150 120L-100 86L-104 130Z"
    return group(
        shadow(group(path(tail, PARCHMENT.light, stroke=GOLD.dark, stroke_width=3),
                     at((x0 + x1) / 2, (y0 + y1) / 2, teak(d), wire(d, 3), inner(parchment(sheet), 0, 3, 3), wire(sheet, 2.4))), 5, 6, 0.6),
        path(tail, PARCHMENT.light),
        at((x0 + x1) / 2, (y0 + y1) / 2, four_corners(w - 10, h - 10, at(0, 0, rosette(9)))),
    )


# Shabari is drawn to her waist; below her shoulders she melts away, so that the popup, which stands
# above the foot of the screen, shows no hard edge where her figure ends.
FADE_FROM, FADE_TO = -76, -4


def faded(art):
    ramp = define("linearGradient", [el_stop(0, 1), el_stop(0.5, 0.78), el_stop(1, 0)],
                  x1=0, y1=FADE_FROM, x2=0, y2=FADE_TO, gradientUnits="userSpaceOnUse")
    keep = define("mask", rect(-200, -300, 400, 310, ramp), maskUnits="userSpaceOnUse",
                  x=-200, y=-300, width=400, height=310)
    return group(art, mask=keep)


def el_stop(offset, alpha):
    return f'<stop offset="{offset}" stop-color="#fff" stop-opacity="{alpha}"/>'


def guide(mood):
    return group(speech_panel(), at(-222, 232, faded(shadow(cast.portrait(mood), 3, 4)), scale=1.12))


job("assets/shabari/shabariBgHappy.png", GUIDE)(lambda: guide("happy"))
job("assets/shabari/shabariBgSad.png", GUIDE)(lambda: guide("sad"))
job("assets/shabari/shabariBgVeryHappy.png", GUIDE)(lambda: guide("joy"))


def heading(y, words, size=32, ramp=RUBY):
    return text(TEXT_X, y, words, size, ramp.dark, "Titania")


def bullets(y, items, size=25, room=TEXT_ROOM - 34, gap=10):
    """Lines that each begin with a small gold lotus; returns (art, the y below)."""
    art = []
    for item in items:
        body, below = paragraph(TEXT_X - room / 2 + 4 + 28, y, item, size, room - 6, anchor="start")
        art += [at(TEXT_X - room / 2 + 16, y - size * 0.32, circle(0, 0, 6, GOLD.light, stroke=GOLD.dark, stroke_width=1.6)), body]
        y = below + gap
    return group(art), y


def speech(title, lines=(), items=(), footer=None, top=-138, size=25, title_size=34):
    """Words laid over the guide's speech panel, on transparency."""
    art = [heading(top, title, title_size)] if title else []
    y = top + (title_size * 1.3 if title else 0) + 8
    bottom = y
    for words in lines:
        body, y = paragraph(TEXT_X, y + size, words, size, TEXT_ROOM)
        art.append(body)
        bottom = y - size
        y += 6 - size * 0.7
    if items:
        body, y = bullets(y + size + 4, items, size)
        art.append(body)
        bottom = y - 10 - size
    if footer:
        art.append(text(TEXT_X, 178, footer, 22, TEAK.mid, "Titania"))
    assert bottom < (156 if footer else 194), f"too many words for the speech panel: {title} ({bottom:.0f})"
    return group(art)


TAP = "Tap to go on"
SPEECHES = {
    "assets/shabari/game-start-text1.png": dict(title="Namaste! I am Shabari.", lines=(
        "All my life I have waited for Lord Rama, and at last he is coming to our village!",
        "Will you help me make the village ready to welcome him?"), footer=TAP),
    "assets/shabari/game-start-text2.png": dict(title="How to earn points", items=(
        "Sow seeds, and harvest the fields when they are ripe.",
        "Plant fruit trees and pick their fruit.",
        "Keep cows, sheep and horses, and feed them.",
        "Trade goods with visiting villagers."), footer=TAP, size=23),
    "assets/shabari/bear-text.png": dict(title="A bear is coming!", lines=(
        "A hungry bear has left its cave to eat our crops.",
        "Buy the tribal guard in the market, under Others, for 1000 points. He will keep the bear away."), footer=None),
    "assets/shabari/potteryplanttext.png": dict(title="The pottery is at work!", lines=(
        "The pottery plant makes 10 utensils every 5 minutes, five times over: 50 utensils in all.",
        "The villagers will trade for them."), footer=None),
    "assets/shabari/level-1-goals-text.png": dict(title="Level 1 goals", items=(
        "Reach 5000 points.",
        "Buy the pottery plant at least once.")),
    "assets/shabari/level-2-goals-text.png": dict(title="Level 2 goals", items=(
        "Reach 20000 points.",
        "Buy the arrow plant, the serpent arrow plant, the water arrow plant, the fire arrow plant and the cart plant."), size=23),
    "assets/shabari/level-3-goals-text.png": dict(title="Level 3 goals", items=(
        "Hold back all 18 waves of Bali's army.",
        "If 15 enemies escape, or Bali gets through, the battle is lost.",
        "Only Ram can finish Bali."), size=23),
    "assets/shabari/level-4-goals-text.png": dict(title="Level 4 goals", items=(
        "Hold back all 20 waves from the sea.",
        "If 15 enemies escape, or the giant octopus gets through, the battle is lost.",
        "Only Ram can finish the giant octopus."), size=23),
    "assets/shabari/level-5-goals-text.png": dict(title="Level 5 goals", items=(
        "Hold back all 12 waves on the two roads.",
        "If 15 enemies escape, or the demon queen gets through, the battle is lost.",
        "It takes Ram to finish her."), size=23),
    "assets/shabari/level-6-goals-text.png": dict(title="Level 6 goals", items=(
        "Hold the fortress through 7 waves on four roads.",
        "Defeat Meghnath.",
        "If 10 enemies get through, the fortress falls."), size=23),
    "assets/shabari/level1-winning-text.png": dict(title="Level 1 is won!", lines=(
        "The village is ready, and Lord Rama is on his way to us.",), footer=TAP, top=-120, title_size=36),
    "assets/shabari/level2-winning-text.png": dict(title="Level 2 is won!", lines=(
        "Our arrows and the chariot are made. Rama's army is ready for the war with Bali.",), footer=TAP, top=-120, title_size=36),
    "assets/shabari/level-3-winning-message.png": dict(title="Victory!", lines=("Bali is defeated.",), footer=TAP, top=-100, size=28, title_size=44),
    "assets/shabari/level-4-winning-message.png": dict(title="Victory!", lines=("The ocean is crossed.",), footer=TAP, top=-100, size=28, title_size=44),
    "assets/shabari/level-5-winning-message.png": dict(title="Victory!", lines=("The first battle in Lanka is won.",), footer=TAP, top=-100, size=28, title_size=44),
    "assets/shabari/level-6-winning-message.png": dict(title="Victory!", lines=("Meghnath is defeated.", "You have completed the game!"), footer=TAP, top=-110, size=28, title_size=44),
    "assets/shabari/level-3-loosing-message.png": dict(title="Defeat", lines=("Bali's army broke through.", "Try again!"), top=-110, size=28, title_size=44),
    "assets/shabari/level-4-loosing-message.png": dict(title="Defeat", lines=("The sea monsters broke through.", "Try again!"), top=-110, size=28, title_size=44),
    "assets/shabari/level-5-loosing-message.png": dict(title="Defeat", lines=("The demons broke through.", "Try again!"), top=-110, size=28, title_size=44),
    "assets/level4/tip.png": dict(title="Battle tip", lines=(
        "In these battles the enemies shoot back and damage your towers.",
        "Tap a tower to upgrade or sell it."), top=-130),
}
for name, words in SPEECHES.items():
    job(name, GUIDE)(lambda w=words: speech(**w))

# The foot of the speech panel alone, for a page whose words are shown elsewhere too, where a tap
# does not lead on (the goals of levels 5 and 6 open their battles' start helps).
job("assets/shabari/tap-to-go-on-text.png", GUIDE)(lambda: speech(None, footer=TAP))
for level in (5, 6):
    # Checked here, not drawn: these goals must leave the foot free for that word.
    speech(**{**SPEECHES[f"assets/shabari/level-{level}-goals-text.png"], "footer": TAP})


def message_panel(title, figure, *lines, size=25):
    """A complete popup: its own framed panel, a picture at the left and the words at the right."""
    body, y, art = [], -80, []
    for words in lines:
        block, y = paragraph(128, y, words, size, 350)
        art.append(block)
        y += size * 0.45
    assert y < 190, f"too many words for the message: {title}"
    return group(
        at(0, 22, panel(690, 400, rail=20)),
        at(-196, 160, figure),
        art,
        at(0, -168, title_ribbon(title)),
    )


def title_ribbon(title, size=30, least=300, most=400):
    """A ribbon long enough for its title with a margin at each end. Beyond the longest that keeps
    its tails clear of the popup's close button, the title is set smaller instead."""
    room = width(title, size, "Titania") + 76
    w = min(max(room, least), most)
    return ribbon(title, w, size=size * min(1, (w - 76) / (room - 76)))


def quiver(ramp):
    """Five arrows in a quiver, standing on the quiver's foot 40 below the origin."""
    arrows = [at(x, 0, line("M0 0V-70", TEAK.mid, 2.6), path("M0 -70l-5 -2l5 -12l5 12Z", ramp.mid, stroke=ramp.edge, stroke_width=1),
                 path("M0 -4l-4 8h8Z", ramp.light), turn=(x / 3)) for x in (-12, -6, 0, 6, 12)]
    return group(arrows, path("M-16 -20H16L12 40H-12Z", linear(ramp.light, ramp.dark), stroke=ramp.edge, stroke_width=1.5), wire("M-16 -16H16", 2))


def workshop(ramp, kind):
    """An arrow or cart plant: a thatched workshop with its quiver of arrows or its wheel."""
    wheel = group(circle(0, 0, 36, "none", stroke=TEAK.edge, stroke_width=9), circle(0, 0, 36, "none", stroke=TEAK.light, stroke_width=5),
                  [line(f"M0 0L{36 * math.cos(a)} {36 * math.sin(a)}", TEAK.mid, 4) for a in (i * math.pi / 4 for i in range(8))], circle(0, 0, 8, GOLD.mid, stroke=GOLD.edge))
    return group(
        ellipse(0, 0, 150, 22, "#000", opacity=0.15),
        at(-40, 0, cast.hut("#d8a870", "#9a6a30", 150, 90)),
        at(84, -40, quiver(ramp), scale=1.3) if kind != "cart" else at(86, -36, wheel),
        ellipse(-40, -120, 60, 10, ramp.light, opacity=0.0),
    )


PLANTS = {
    "ARROWPLANT": ("Arrow Plant", GOLD, "arrows", 2000),
    "WATERARROWPLANT": ("Water Arrow Plant", PEACOCK, "water arrows", 3000),
    "SERPENTARROWPLANT": ("Serpent Arrow Plant", EMERALD, "serpent arrows", 3000),
    "FIREARROWPLANT": ("Fire Arrow Plant", RUBY, "fire arrows", 3000),
}
for key, (title, ramp, made, price) in PLANTS.items():
    job(f"assets/shabari/{key}-message.png", GUIDE)(lambda t=title, r=ramp, m=made, p=price: message_panel(
        t, workshop(r, "arrow"),
        f"Buy the {t.lower()} in the market, under Others, for {p} points.",
        f"Then give it one piece of wood, and after 2 minutes it makes 10 {m}."))

job("assets/shabari/CARTPLANT-message.png", GUIDE)(lambda: message_panel(
    "Cart Plant", workshop(BRONZE, "cart"),
    "Buy the cart plant in the market, under Others, for 5000 points.",
    "Then give it wood ten times, and it builds the chariot for Rama's army."))

job("assets/shabari/hanuman-message.png", GUIDE)(lambda: message_panel(
    "Hanuman has come!", at(10, 0, cast.monkey("#b0501a", "#f6d0a0", RUBY, "mace", crowned=True), scale=1.1),
    "Hanuman, the mighty son of the wind, has come to serve Lord Rama.",
    "He will stand with us in the battles ahead.", size=26))

job("assets/shabari/sugriv-jamvant-message.png", GUIDE)(lambda: message_panel(
    "Sugreev and Jambavant", group(at(-40, 0, cast.monkey("#6a3a1a", "#e8c098", GOLD, "mace", crowned=True), scale=1.05), at(60, 0, cast.bear(), scale=0.95)),
    "Sugreev, king of the monkeys, and Jambavant, the wise king of the bears, have come.",
    "They bring their armies to help Rama win Sita back.", size=24))


def logs():
    """Three logs stacked two and one, their cut ends toward the viewer."""
    ends = ((-15, 13), (15, 13), (0, -13))
    bodies = [path(f"M{x} {y - 14}l-26 -9v28l26 9Z", linear(TEAK.glint, TEAK.dark), stroke=TEAK.edge, stroke_width=2) for x, y in ends[::-1]]
    faces = [group(circle(x, y, 14, radial(PARCHMENT.light, PARCHMENT.mid, PARCHMENT.dark, r=0.9), stroke=TEAK.mid, stroke_width=3),
                   circle(x, y, 7, "none", stroke=PARCHMENT.dark, stroke_width=1.4), circle(x, y, 2, TEAK.light)) for x, y in ends]
    return group(bodies, faces)


def dial(minutes):
    """A small clock face with the time it stands for written beside it."""
    return group(
        circle(0, 0, 26, radial("#fffdf2", PARCHMENT.light, PARCHMENT.mid, r=0.8), stroke=GOLD.dark, stroke_width=3.5),
        [line(f"M{20 * math.sin(a)} {-20 * math.cos(a)}L{24 * math.sin(a)} {-24 * math.cos(a)}", TEAK.mid, 2) for a in (i * math.pi / 6 for i in range(12))],
        line("M0 0V-18", INK, 3.2), line("M0 0L10 6", INK, 3.2), circle(0, 0, 3, GOLD.dark),
        text(36, 10, f"{minutes} min", 28, TEAK.mid, "Titania", "start"),
    )


def badge(number):
    return group(circle(0, 0, 22, linear(RUBY.light, RUBY.dark), stroke=GOLD.mid, stroke_width=3.5), label(0, 10, str(number), 28, RUBY.edge))


# The in-game help of one element: drawn over the plain help panel, above its OK button. The
# numbers are the game's own (the plant's price, the wood it takes, its working time and arrows).
ARROWPLANT_STEPS = (
    "Buy the arrow plant in the market, under Others, for 2000 points.",
    "Tap the plant, then the wood, to give it one piece of wood.",
    "After 2 minutes it has made 10 arrows for your store.",
)


@job("assets/ingamehelp/arrowplantHelp.png", (1060, 540))
def arrowplant_help():
    pictures = (
        at(14, 44, workshop(GOLD, "arrow"), scale=0.95),
        group(at(-30, 54, workshop(GOLD, "arrow"), scale=0.62),
              at(58, -46, shadow(group(circle(0, 0, 50, radial("#fffdf2", PARCHMENT.light, PARCHMENT.mid, r=0.8), stroke=GOLD.dark, stroke_width=3),
                                       at(0, 0, logs(), scale=0.85)), 2, 3, 0.5))),
        group(at(-46, 8, quiver(GOLD), scale=1.4), label(46, -10, "\u00d7 10", 40, RUBY.edge), at(-8, 88, dial(2))),
    )
    art = []
    for i, (picture, words) in enumerate(zip(pictures, ARROWPLANT_STEPS)):
        x = (i - 1) * 345
        block, below = paragraph(x, 130, words, 28, 320)
        assert below < 262, f"too many words for the step: {words}"
        art += [at(x, -50, picture), at(x - 150, -118, badge(i + 1)), block]
    return group(
        art,
        [arrow((x - 22, -40), (x + 22, -40), 12) for x in (-172, 172)],
        at(0, -200, ribbon("Arrow Plant", 300)),
    )


def level3_tip():
    items = (
        "Tap free land to buy a plant or a hero for it.",
        "Tap a tower to sell it.",
        "Only Ram can defeat Bali, so keep him on the field.",
    )
    art, y = [], -60
    for words in items:
        top_y = y
        block, y = paragraph(-250, y, words, 27, 520, anchor="start")
        art += [at(-272, top_y - 9, circle(0, 0, 7, GOLD.light, stroke=GOLD.dark, stroke_width=1.8)), block]
        y += 14
    return group(at(0, 22, panel(690, 400, rail=20)), art, at(0, -168, ribbon("Battle tips", 260)))


job("assets/level3/level3helpmessage.png", GUIDE)(level3_tip)


def arrow(tail, tip, width=14):
    """A fat gold arrow from tail to tip."""
    (x0, y0), (x1, y1) = tail, tip
    a, n = math.atan2(y1 - y0, x1 - x0), math.dist(tail, tip)
    head = min(26, n * 0.55)
    shape = polygon([(0, -width / 2), (n - head, -width / 2), (n - head, -width), (n, 0), (n - head, width), (n - head, width / 2), (0, width / 2)])
    return at(x0, y0, path(shape, linear(GOLD.glint, GOLD.light, GOLD.mid), stroke=GOLD.edge, stroke_width=2.4), turn=math.degrees(a))


def callout(size, words, frame, tail, tip, font_size=21, picture=None):
    """A light note for a dark screen, its arrow ending at tip (coordinates from the top left)."""
    x0, y0, x1, y1 = frame
    d = box(x1 - x0, y1 - y0, 14)
    room = x1 - x0 - (112 if picture is not None else 24)
    cx = x0 + 100 + room / 2 if picture is not None else (x0 + x1) / 2
    lines_y = (y0 + y1) / 2
    from kit.words import wrap

    count = len(wrap(words, font_size, room, "Cartoonist"))
    assert count * font_size * 1.28 <= y1 - y0, f"too many words for the note: {words}"
    block, _ = paragraph(cx, lines_y - (count - 1) * font_size * 0.64 + font_size * 0.34, words, font_size, room)
    return group(
        shadow(group(at((x0 + x1) / 2, (y0 + y1) / 2, path(d, radial("#fffdf2", PARCHMENT.light, PARCHMENT.mid, r=0.8)), wire(d, 2.4)), arrow(tail, tip)), 2, 2.5, 0.7),
        block,
        at(x0 + 44, (y0 + y1) / 2, picture) if picture is not None else None,
    )


HELPS = {
    "assets/shabari/help/level1-back-help.png": ((240, 100), "Back to the menu", (44, 10, 234, 90), (46, 60), (4, 60)),
    "assets/shabari/help/level1-store-help.png": ((240, 120), "Your store: see all that you have", (4, 38, 196, 116), (150, 40), (234, 8)),
    "assets/shabari/help/level1-market-help.png": ((240, 120), "Buy seeds, plants and animals in the market", (44, 6, 236, 114), (46, 80), (4, 80)),
    "assets/shabari/help/level1-goals-help.png": ((240, 120), "See your goals", (4, 6, 196, 82), (150, 78), (206, 116)),
    "assets/shabari/help/level1-harvest-help.png": ((280, 130), "Tap a ripe field, then drag the sickle over it to harvest", (4, 66, 276, 128), (140, 68), (140, 6), 19),
    "assets/shabari/help/level3/level3-pause-button.png": ((170, 100), "Pause the battle", (38, 6, 166, 94), (40, 25), (4, 25)),
    "assets/shabari/help/level3/level3-enemy track.png": ((240, 110), "Enemies follow this track", (4, 8, 192, 102), (190, 50), (236, 50)),
    "assets/shabari/help/level3/level3-entery point of enemy.png": ((260, 120), "Enemies enter here", (44, 4, 256, 84), (70, 82), (6, 116)),
    "assets/shabari/help/level3/level3-next wave.png": ((240, 90), "The next wave is shown here", (4, 4, 236, 60), (120, 58), (120, 88)),
    "assets/shabari/help/level3/level3-tower palcing.png": ((280, 130), "Tap free land\nto place a tower", (4, 4, 276, 92), (140, 90), (140, 128)),
    "assets/shabari/help/level3/level3-exit point of enemy.png": ((260, 120), "Do not let them get out here!", (4, 8, 212, 112), (210, 40), (256, 40)),
    "assets/shabari/help/level4/tower-help.png": ((360, 160), "Towers can stand only on the islands, like this one", (96, 16, 356, 124), (98, 96), (46, 84)),
}


def go_on_tag():
    """The start helps' word on how to leave the pointers: a plain light tag, no arrow, lettered
    like the foot of the guide's speech panel."""
    w, h = width(TAP, 22, "Titania") + 34, 34
    d = box(w, h, h / 2)
    return group(shadow(path(d, radial("#fffdf2", PARCHMENT.light, PARCHMENT.mid, r=0.8)), 2, 2.5, 0.7), wire(d, 2),
                 text(0, 7.5, TAP, 22, TEAK.mid, "Titania"))


# The pointer pages of the farm and the battles go on at a tap anywhere, so one pointer of each
# carries that word in a band of its own, above or below its note; the band is added at both ends so
# that the note keeps the place the game puts it at.
GO_ON = {
    "assets/shabari/help/level1-harvest-help.png": 1,
    "assets/shabari/help/level3/level3-tower palcing.png": -1,
    "assets/shabari/help/level4/tower-help.png": 1,
}
GO_ON_BAND = 56

for name, (size, words, frame, tail, tip, *font_size) in HELPS.items():
    side = GO_ON.get(name, 0)

    def drawn(size=size, words=words, frame=frame, tail=tail, tip=tip, font_size=font_size, side=side):
        w, h = size
        note = at(-w / 2, -h / 2, callout(size, words, frame, tail, tip, *font_size))
        if not side:
            return note
        x0, y0, x1, y1 = frame
        edge = y0 if side < 0 else y1
        return group(note, at((x0 + x1 - w) / 2, edge - h / 2 + side * 33, go_on_tag()))

    job(name, (size[0], size[1] + 2 * GO_ON_BAND) if side else size)(drawn)


@job("assets/shabari/help/level4/upgrade.png", (520, 140))
def upgrade_help():
    from kit.widgets import setting as jewel_setting

    button = group(jewel_setting(66, 58, 12, SLATE._replace(light="#4a4470", mid="#2c2850", dark="#161430"), 3, GOLD),
                   at(-22, -13, icon("up", 11, GOLD.edge, "#fff", GOLD.light)), label(5, -10, "Upgrade", 9.5, SLATE.edge),
                   rect(-24, 2, 48, 16, "#000", 6, opacity=0.35), text(0, 15, "20", 13, "#fff", "Titania"))
    return at(-260, -70, callout((520, 140), "Tap a tower, then this button to upgrade it. The price is shown on the button.", (6, 8, 514, 132), (0, 0), (0, 0), 22,
                                 picture=at(14, 0, shadow(button, 2, 2), scale=1.3)))


SPOINTS = {"wheat": 40, "corn": 60, "sugarcane": 60, "carrot": 60, "millet": 80, "pomegranate": 120, "banana": 60, "cherry": 80,
           "blackberry": 120, "horse": 600, "blanket": 20, "utensil": 20, "milk bottle": 10, "mango": 40, "potato": 40,
           "strawberry": 40, "pumpkin": 40}
REQUESTS = [
    [("wheat", 2), ("corn", 2)], [("millet", 4), ("carrot", 3), ("banana", 2)], [("sugarcane", 2), ("cherry", 3)],
    [("milk bottle", 2), ("blanket", 3)], [("corn", 3), ("horse", 1)], [("carrot", 2), ("wheat", 3), ("corn", 3)],
    [("cherry", 2), ("milk bottle", 5)], [("sugarcane", 3), ("blanket", 1)], [("utensil", 20), ("banana", 5), ("blanket", 2)],
    [("carrot", 5), ("utensil", 10), ("sugarcane", 18)], [("pomegranate", 5), ("milk bottle", 5)],
    [("millet", 3), ("corn", 2), ("cherry", 20), ("banana", 20)], [("wheat", 6), ("sugarcane", 5), ("carrot", 20), ("milk bottle", 20)],
    [("milk bottle", 5)], [("blanket", 2), ("banana", 5), ("horse", 1)], [("horse", 1), ("millet", 2)], [("pomegranate", 2), ("blanket", 5)],
    [("sugarcane", 3)], [("millet", 5), ("blackberry", 2)], [("utensil", 10), ("banana", 3)], [("mango", 2), ("potato", 3)],
    [("pumpkin", 5), ("strawberry", 6)], [("potato", 4), ("strawberry", 9)], [("mango", 7), ("pumpkin", 10)],
]


def request(items):
    slot = min(130, 520 / len(items))
    x0 = -slot * (len(items) - 1) / 2
    reward = sum(SPOINTS[name] * count for name, count in items)
    cards = []
    for i, (name, count) in enumerate(items):
        shown = "milk" if name == "milk bottle" else name
        cards.append(at(x0 + i * slot, 0,
                        circle(0, -34, 44, radial("#fffdf0", PARCHMENT.light, PARCHMENT.mid, r=0.7), stroke=GOLD.dark, stroke_width=2.4),
                        at(0, -34, produce.GOODS[name](), scale=0.82),
                        text(0, 36, name.capitalize(), 21, INK, "Cartoonist"),
                        label(0, 70, f"\u00d7 {count}", 28, RUBY.edge)))
    from kit.widgets import coin

    words = f"Reward: {reward} points"
    return group(
        text(0, -100, "A villager asks for:", 26, RUBY.dark, "Titania"),
        at(0, -6, cards),
        at(-width(words, 22, "Titania") / 2 - 16, 113, coin(11)),
        text(8, 120, words, 22, TEAK.mid, "Titania"),
    )


for n, items in enumerate(REQUESTS, 1):
    job(f"assets/popup/tribalpopup{n}.png", (540, 280))(lambda it=items: request(it))


def hint(words, w, h, size):
    """Light outlined words, the largest size up to `size` at which they fit the w x h picture."""
    from kit.words import wrap

    while True:
        lines = wrap(words, size, w - 24, "Titania")
        if len(lines) * size * 1.15 <= h - 8 or size <= 12:
            break
        size -= 0.5
    return group(label(0, size * 0.35 + (i - (len(lines) - 1) / 2) * size * 1.15, line, size, font="Titania") for i, line in enumerate(lines))


HINTS = {
    "assets/loadingPage/text1.png": "Harvest corn and wheat in time: left too long, they turn to hay.",
    "assets/loadingPage/text2.png": "The tribal guard keeps the bear away from your crops.",
    "assets/loadingPage/text3.png": "Feed your animals, and they give goods that the villagers want.",
    "assets/loadingPage/text4.png": "Only Ram's arrow can finish a boss.",
    "assets/fruits/Blackberry/berry-farm-text.png": "This berry farm for Lord Rama opens when level 1 is won.",
    "assets/others/unlockandbuytext.png": "Unlock level 2, then buy this plant in the market.",
}
for name, words in HINTS.items():
    small = "loadingPage" not in name
    job(name, (320, 70) if small else (900, 100))(lambda w=words, s=small: hint(w, 320, 70, 20) if s else hint(w, 900, 100, 34))


if __name__ == "__main__":
    main()
