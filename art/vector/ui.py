"""The interface: buttons, toggles, tabs, meters, panels and painted callouts, one family in gold and jewels."""

from build import job, main
from kit import produce
from kit.finish import inner, jewel, label, metal, parchment, shadow, teak, wire
from kit.icons import ICONS, icon
from kit.ornament import bead, carved, four_corners, lotus, rosette, row, vine
from kit.palette import AMETHYST, BRONZE, EMERALD, GOLD, INK, PARCHMENT, PEACOCK, RUBY, SAFFRON, SLATE, TEAK, mix
from kit.svg import at, box, circle, clip, ellipse, group, line, linear, mirrored, path, radial, rect, text
from kit.widgets import panel, ribbon, setting, star
from kit.words import width



def crossed(art, r):
    """A setting, silenced: a red bar across it."""
    bar = f"M{-r * .62} {r * .62}L{r * .62} {-r * .62}"
    return group(art, line(bar, RUBY.edge, r * 0.26), line(bar, RUBY.mid, r * 0.16), line(bar, RUBY.light, r * 0.05, opacity=0.7))


def round_icon(name, ramp, r, off=False):
    body = [setting(2 * r, 2 * r, r, ramp, r * 0.18), icon(name, r * 1.12, ramp.edge)]
    return shadow(crossed(body, r) if off else body, r * 0.08, r * 0.07)


for name, drawn in (("sfxOnBtn", "sound"), ("sfxOffBtn", "sound"), ("musicOnBtn", "music"), ("musicOffBtn", "music")):
    job(f"assets/menu/{name}.png", (84, 84))(lambda d=drawn, off="Off" in name: round_icon(d, PEACOCK, 35, off))

job("assets/buttons/shareBtn.png", (84, 84))(lambda: round_icon("share", SAFFRON, 35))
job("assets/store1/close-button.png", (64, 64))(lambda: round_icon("close", RUBY, 26))
job("assets/buttons/cutBtn.png", (72, 72))(lambda: round_icon("axe", EMERALD, 30))
job("assets/buttons/cancelBtn1.png", (72, 72))(lambda: round_icon("close", RUBY, 30))
job("assets/buttons/minBtn.png", (36, 36))(lambda: round_icon("minus", SAFFRON, 15))
job("assets/buttons/plusBtn.png", (36, 36))(lambda: round_icon("plus", EMERALD, 15))
job("assets/buttons/gameHelpBtn.png", (90, 90))(lambda: round_icon("question", AMETHYST, 38))
job("assets/clearscreen/fbBtn.png", (100, 100))(lambda: round_icon("friends", PEACOCK, 42))
job("assets/clearscreen/tweetBtn.png", (100, 100))(lambda: round_icon("bubble", SAFFRON, 42))


def square_button(ramp, picture, words=None, size=110):
    """The farm's big HUD buttons: a rounded jewel with a picture and, below it, its word."""
    s = size - 16
    lift = -8 if words else 0
    body = [setting(s, s, s * 0.26, ramp, 5), at(0, lift, picture)]
    if words:
        body.append(label(0, s / 2 - 9, words, 19, ramp.edge))
    return shadow(body, 3, 2.5)


job("assets/buttons/storeBtn.png", (110, 110))(lambda: square_button(SAFFRON, icon("store", 50, SAFFRON.edge), "Store"))
job("assets/buttons/marketBtn.png", (110, 110))(lambda: square_button(RUBY, icon("market", 50, RUBY.edge), "Market"))
job("assets/buttons/goalsBtn.png", (110, 110))(lambda: square_button(EMERALD, icon("goals", 48, EMERALD.edge), "Goals"))
job("assets/buttons/backBtn.png", (110, 110))(lambda: square_button(PEACOCK, icon("back", 62, PEACOCK.edge)))
job("assets/buttons/pauseBtn.png", (110, 110))(lambda: square_button(PEACOCK, icon("pause", 60, PEACOCK.edge)))


def pill(words, w, h, ramp, size=None, tips=True):
    """A worded jewel button, with lotus tips when there is room for them."""
    size = size or h * 0.5
    parts = [setting(w, h, h / 2, ramp, max(3, h * 0.09)), label(0, size * 0.36, words, size, ramp.edge)]
    if tips:
        parts.insert(0, mirrored(at(w / 2 - 6, 0, lotus(h * 0.46, GOLD), turn=90)))
    return shadow(parts, h * 0.05, h * 0.05)


job("assets/buttons/okBtn.png", (180, 70))(lambda: pill("OK", 130, 52, EMERALD, 28))
job("assets/buttons/cancelBtn.png", (180, 70))(lambda: pill("Cancel", 130, 52, RUBY, 26))
job("assets/buttons/yesBtn.png", (200, 90))(lambda: pill("Yes", 150, 66, EMERALD, 36))
job("assets/buttons/noBtn.png", (200, 90))(lambda: pill("No", 150, 66, RUBY, 36))
job("assets/buttons/waitBtn.png", (200, 90))(lambda: pill("Wait", 150, 66, SAFFRON, 36))
job("assets/buttons/buyBtn.png", (64, 44))(lambda: pill("Buy", 56, 34, EMERALD, 18, tips=False))
job("assets/level3/buyBtn.png", (80, 44))(lambda: pill("Buy", 70, 36, EMERALD, 20, tips=False))
job("ui/menu/settings/okBtn.png", (140, 60))(lambda: pill("OK", 100, 44, EMERALD, 26))
job("ui/menu/settings/okBtnHover.png", (140, 60))(lambda: at(0, 2, pill("OK", 100, 44, EMERALD._replace(glint=EMERALD.light, light=EMERALD.mid, mid=EMERALD.dark), 26)))

for name, words, ramp in (
    ("retryBtn", "Retry", SAFFRON),
    ("resumeBtn", "Resume", EMERALD),
    ("restartBtn", "Restart", SAFFRON),
    ("menuBtn", "Menu", RUBY),
    ("helpBtn", "Help", AMETHYST),
    ("sfxOnBtn", "Sound On", PEACOCK),
    ("sfxOffBtn", "Sound Off", SLATE),
    ("musicOnBtn", "Music On", PEACOCK),
    ("musicOffBtn", "Music Off", SLATE),
):
    job(f"assets/level3/{name}.png", (240, 80))(lambda w=words, r=ramp: pill(w, 184, 58, r, 27))


def dark_button(words, picture=None, w=66, h=58):
    """A dark tablet: the word in its top half and room for a white price below the centre."""
    body = [setting(w, h, 12, SLATE._replace(light="#4a4470", mid="#2c2850", dark="#161430"), 3, GOLD)]
    if picture is not None:
        body.append(at(-w / 2 + 13, -h / 2 + 15, picture))
        body.append(label(7, -h / 2 + 19, words, 11.5, SLATE.edge))
    else:
        body.append(label(0, -h / 2 + 21, words, 16, SLATE.edge))
    body.append(rect(-w / 2 + 9, 2, w - 18, 16, "#000", 6, opacity=0.35))
    return shadow(body, 2, 1.5)


job("assets/level3/sellBtn.png", (72, 64))(lambda: dark_button("Sell"))
job("assets/level4/upBtn.png", (72, 64))(lambda: dark_button("Upgrade", icon("up", 15, GOLD.edge, "#fff", GOLD.light)))


def blank_dark(w, h, r):
    face = SLATE._replace(light="#4a4470", mid="#2c2850", dark="#161430")
    return shadow(setting(w, h, r, face, 4, GOLD), 2, 2)


# The template screens write their labels 50 high on it, the widest ("PLAY AGAIN", "MUSIC OFF") 300
# across, stack these buttons 50 apart and set two of them 320 apart side by side, one 180 from the
# screen's edge: as wide and as tall as that allows, with ends only a little rounded, so that the
# longest labels lie on the flat of the face.
job("assets/common-button-bg.png", (320, 50))(lambda: at(0, 1.5, blank_dark(314, 44, 12)))  # under the letters' middle
job("assets/level.png", (80, 80))(lambda: blank_dark(70, 70, 16))


def score_panel():
    """The result panel. Its heading is written 70 above its centre, as high as the picture goes, so the
    frame runs close to the picture's edge and the ground inside stays plain dark, without a second rim."""
    w, h = 408, 184
    d = box(w, h, 20)
    return shadow(
        group(
            inner(path(d, linear("#242048", "#100e28")), 0, 2, 5, "#000", 0.7),
            wire(d, 3.2),
            four_corners(w - 8, h - 8, at(0, 0, rosette(6.5))),
        ),
        3,
        3,
    )


job("assets/clearscreen/score-bg.png", (420, 192))(score_panel)
job("assets/clearscreen/star.png", (120, 120))(lambda: shadow(star(104), 3, 3))
job("assets/hud/star.png", (96, 96))(lambda: shadow(star(84), 2, 2))


def padlock(size):
    return shadow(
        [metal(ICONS["lock"][0], BRONZE, 1.5, 1.4), metal(ICONS["lock"][1], GOLD, 1.5, 1.4)], 1.5, 1.2
    ) if size is None else at(0, 0, padlock(None), scale=size / 40)


job("assets/menu/lock.png", (52, 64))(lambda: at(0, 2, padlock(50)))
# Set 50 right of and 55 above a level tile's centre: the padlock is drawn low and left in its picture
# so that it hangs on the tile's top right corner instead of floating between the rows.
job("assets/lock.png", (64, 72))(lambda: at(-13, 15, padlock(30)))


def trough(w, h, ramp=TEAK):
    d = box(w, h, h / 2)
    return group(inner(path(d, TEAK.dark), 0, h * 0.14, h * 0.1, opacity=0.9), wire(d, max(2, h * 0.12)))


def fill_bar(w, h, ramp):
    return jewel(box(w, h, h / 2), w, h, ramp)


job("assets/loading-holder.png", (520, 28))(lambda: shadow(trough(508, 22), 1.5, 1.5))
job("assets/loading-bar.png", (500, 16))(lambda: fill_bar(500, 16, SAFFRON))


def points_frame():
    """The plate of the points and base-health meter; its trough runs 10 below the centre."""
    w, h = 500, 56
    plate = box(w, h, 20)
    return shadow(
        group(
            teak(plate),
            carved(at(-w / 2 + 40, -h / 2 + 9, vine(w - 80, 8, TEAK.glint)), TEAK),
            wire(plate, 3),
            at(0, 10, trough(452, 32)),
            mirrored(at(w / 2 - 14, -4, bead(4))),
        ),
        3,
        3,
    )


job("assets/hud/commonMeter1.png", (520, 80))(points_frame)
job("assets/hud/commonMeterGrowingBar1.png", (440, 28))(lambda: fill_bar(440, 28, EMERALD))


def growth_frame():
    w, h = 312, 40
    plate = box(w, h, h / 2)
    return shadow(group(teak(plate), wire(plate, 2.5), at(0, -4, trough(300, 26))), 2, 2)


job("assets/hud/commonMeter.png", (320, 48))(growth_frame)
job("assets/hud/commonMeterGrowingBar.png", (296, 24))(lambda: fill_bar(296, 24, EMERALD))


# Category tabs and the tiles behind item pictures share one colour per category.
CATEGORIES = {
    "Crops": (SAFFRON, "wheat"),
    "Fruits": (RUBY, "mango"),
    "Animals": (EMERALD, "cow"),
    "Others": (PEACOCK, "tools"),
    "Veggies": (AMETHYST, "carrot"),
}


# The word sits between the badge and the tab's rim: from x = -12 to 64, centred at 26.
TAB_ROOM, TAB_WORD = 76, 22


def tab_word(words, ramp):
    """A long word is first drawn a little narrower, then, if it still does not fit, a little smaller."""
    fit = min(1.0, TAB_ROOM / width(words, TAB_WORD, "Titania"))
    narrow = max(fit, 0.88)
    size = TAB_WORD * fit / narrow
    # Set from its start: librsvg centres a word by its width before the narrowing.
    start = -width(words, size, "Titania") / 2
    return at(26, 0, label(start, size * 0.36, words, size, ramp.edge, anchor="start", transform=f"scale({narrow:.3f} 1)"))


def category_tab(words):
    ramp, good = CATEGORIES[words]
    w, h = 160, 70
    badge = [circle(0, 0, 27, radial(PARCHMENT.glint, PARCHMENT.light, PARCHMENT.mid)), wire(box(54, 54, 27), 2.4)]
    return shadow(
        [
            setting(w, h, 22, ramp, 4),
            at(-w / 2 + 34, 0, badge, clip(circle(0, 0, 26, "#000"), at(0, 2, produce.GOODS[good](), scale=0.56))),
            tab_word(words, ramp),
        ],
        3,
        2.5,
    )


def item_tile(words):
    ramp, _ = CATEGORIES[words]
    light = ramp._replace(light=mix(ramp.light, "#ffffff", 0.55), mid=mix(ramp.mid, "#ffffff", 0.55), dark=mix(ramp.dark, "#ffffff", 0.35))
    d = box(74, 74, 16)
    return shadow(group(path(d, radial("#fffdf4", light.light, light.mid, r=0.7)), inner(path(d, "none"), 0, 0, 0), line(d, ramp.dark, 2.4), wire(box(70, 70, 14), 1.6)), 2, 2)


for words in CATEGORIES:
    job(f"assets/store1/tab{words}.png", (170, 84))(lambda w=words: category_tab(w))
    job(f"assets/store1/bg_{words.lower()}.png", (84, 84))(lambda w=words: item_tile(w))


def framed_panel(title, w=640, h=440, wells=True):
    """The popup panel: carved teak around palm leaf, the title on a ribbon in the top 120."""
    parts = [at(0, 20, panel(w, h - 24, rail=20))]
    if wells:
        tabs = box(196, 310, 12)
        items = box(340, 310, 12)
        parts += [
            at(-167.5, 45, inner(path(tabs, PARCHMENT.mid, opacity=0.45), 0, 2, 2, PARCHMENT.dark, 0.8), line(tabs, PARCHMENT.dark, 1.2, opacity=0.7)),
            at(125, 45, inner(path(items, "#fffaea", opacity=0.6), 0, 2, 2, PARCHMENT.dark, 0.8), line(items, PARCHMENT.dark, 1.2, opacity=0.7)),
        ]
    parts.append(at(0, -176, ribbon(title, 250)))
    return group(parts)


job("assets/market1/market-bg.png", (660, 480))(lambda: framed_panel("Market"))
job("assets/store1/store-bg.png", (660, 480))(lambda: framed_panel("Store"))
job("assets/popup/velmora.png", (660, 480))(lambda: framed_panel("Velmora", wells=False))


def confirmation():
    """Shown over the open market, whose own ribbon names the page: the panel carries none."""
    return group(
        at(0, 6, panel(540, 396, rail=18)),
        text(0, -52, "Do you want", 34, INK, "Titania"),
        text(0, -12, "to buy this?", 34, INK, "Titania"),
        at(0, 64, row(-120, 120, 0, 16, bead(2.4))),  # below the line the market writes under the question
    )


job("assets/popup/confirmation.png", (560, 420))(confirmation)


def sidebar():
    """The battle tower shop: a tall palm-leaf board in a teak frame, its heading at the top."""
    w, h = 300, 540
    d = box(w - 8, h - 4, 10)
    sheet = box(w - 36, h - 64, 6)
    return group(
        at(-2, 0, teak(d), wire(d, 3)),
        at(-2, 22, inner(parchment(sheet), 0, 3, 3), wire(sheet, 2)),
        at(-2, -h / 2 + 24, label(0, 9, "Towers", 26, TEAK.edge, linear("#fff", GOLD.glint, GOLD.light))),
        mirrored(at(-110, -h / 2 + 24, rosette(9))),
    )


job("assets/level3/sidebar.png", (300, 540))(sidebar)


def story_button():
    scroll_d = box(88, 56, 10)
    rollers = mirrored(at(48, 0, rect(-7, -34, 14, 68, linear(TEAK.glint, TEAK.mid, TEAK.dark, to=(1, 0)), 6, stroke=TEAK.edge, stroke_width=1.5), at(0, -36, bead(4.5)), at(0, 36, bead(4.5))))
    return shadow([at(0, 0, parchment(scroll_d), line(scroll_d, PARCHMENT.edge, 1.5)), rollers, text(0, 9, "Story", 26, RUBY.dark, "Titania")], 3, 2.5)


job("assets/menu/storyBtn.png", (120, 90))(story_button)


def hanging_sign():
    board = box(320, 64, 14)
    return shadow([
        line("M-120 -48L-100 -30M120 -48L100 -30", GOLD.dark, 3),
        at(0, 6, teak(board), wire(board, 3), label(0, 10, "Select Level", 30, TEAK.edge, linear("#fff", GOLD.glint, GOLD.light))),
        mirrored(at(140, 6, bead(5))),
    ], 3, 3)


job("assets/leveltitle.png", (360, 100))(hanging_sign)


@job("assets/fieldmask.png", (76, 40), opaque=True)
def field_mask():
    return group(rect(-38, -20, 76, 40, "#000"), path("M-34.5 0L0 -17.5L34.5 0L0 17.5Z", "#fff"))


@job("assets/bgTile.png", (128, 128), opaque=True)
def grass_tile():
    """Seamless grass: noise shaped in the frequency domain is periodic by construction."""
    import numpy as np
    from PIL import Image

    n = 256
    rng = np.random.default_rng(7)
    fy, fx = np.meshgrid(np.fft.fftfreq(n), np.fft.fftfreq(n), indexing="ij")
    radius = np.hypot(fx, fy) + 1e-6

    def noise(power, seed_scale):
        spectrum = np.fft.fft2(rng.standard_normal((n, n))) / radius**power
        field = np.real(np.fft.ifft2(spectrum))
        return (field - field.mean()) / field.std()

    broad, blades = noise(1.6, 1), noise(0.6, 2)
    tone = np.clip(0.5 + 0.16 * broad + 0.12 * blades, 0, 1)[..., None]
    dark, light = np.array([46, 112, 38]), np.array([132, 190, 72])
    return Image.fromarray((dark + (light - dark) * tone).astype(np.uint8), "RGB")


def flake(arm, r=14):
    colour = "#ffffff"
    return shadow(group(at(0, 0, arm, turn=a) for a in range(0, 360, 60)), 0, 1, 0.35, "#5a7aa8")


def arm_lines(*d, w=2.2):
    return group(line(x, "#ffffff", w) for x in d)


FLAKES = [
    arm_lines("M0 0V-14M0 -8L-4 -12M0 -8L4 -12"),
    arm_lines("M0 0V-14M0 -5L-5 -8M0 -5L5 -8M0 -10L-3 -13M0 -10L3 -13", w=1.8),
    group(arm_lines("M0 0V-13"), path("M0 -15L-3 -11L0 -8L3 -11Z", "#ffffff")),
    arm_lines("M0 -3V-14M-4 -6L0 -3L4 -6M-3 -11L0 -9L3 -11", w=2),
]
for i, arm in enumerate(FLAKES, 1):
    job(f"ui/snowparticle/SnowParticle{i}.png", (32, 32))(lambda a=arm: flake(a))


@job("assets/tree/appletree.png", (240, 300))
def apple_tree():
    from kit.landscape import foliage

    rng = __import__("random").Random(9)
    apples = [at(rng.uniform(-80, 80), rng.uniform(-190, -70), circle(0, 0, 7, radial(RUBY.glint, RUBY.light, RUBY.mid, RUBY.dark, centre=(0.35, 0.3))),
                 circle(-2, -2, 1.8, "#fff", opacity=0.6)) for _ in range(16)]
    apples = [at(x, y + 80, a) for x, y, a in ((0, 0, apple) for apple in apples)]
    trunk = path("M-14 136C-10 100 -8 70 -16 40L-4 30L0 50L6 28L18 40C10 70 10 100 16 136Z", linear(TEAK.light, TEAK.dark, to=(1, 0)), stroke=TEAK.edge, stroke_width=2)
    return group(
        ellipse(0, 136, 70, 10, "#000", opacity=0.25),
        trunk,
        foliage(0, -40, 216, 170, "#1f6a2a", "#8ad04a", 4, 13),
        apples,
    )


if __name__ == "__main__":
    main()
