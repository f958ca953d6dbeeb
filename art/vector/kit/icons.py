"""Button icons: chunky paths in a 40 x 40 box around the origin. Inner outlines are holes."""
import math
import re

from .palette import GOLD, IVORY
from .svg import at, line, linear, path, taper


def _dot(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z"


def _turned(parts, degrees, dx=0, dy=0):
    """Paths of absolute M, L, C, Q and Z commands, turned about the origin and then moved."""
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

    def turn(d):
        numbers = iter(float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", d))
        points = [f"{x * c - y * s + dx:.2f} {x * s + y * c + dy:.2f}" for x, y in zip(numbers, numbers)]
        words = re.split(r"-?\d+(?:\.\d+)?(?:[ ,]+-?\d+(?:\.\d+)?)", d)
        return "".join(w + p for w, p in zip(words, points + [""]))

    return [turn(d) for d in parts]


# A list is several overlapping paths that fuse into one silhouette.
ICONS = {
    "back": ["M-18 -3L-3 -17V-9C12 -9 19 1 16 17C13 7 7 3 -3 3V11Z"],
    "pause": ["M-12 -14h8v28h-8ZM4 -14h8v28h-8Z"],
    "close": ["M-14 -9L-9 -14L0 -5L9 -14L14 -9L5 0L14 9L9 14L0 5L-9 14L-14 9L-5 0Z"],
    "plus": ["M-4 -14h8v10h10v8h-10v10h-8v-10h-10v-8h10Z"],
    "sound": [
        "M-17 -6H-10L0 -15V15L-10 6H-17Z",
        taper((6, -6, 2), (8.5, 0, 3), (6, 6, 2)),
        taper((11, -12, 2), (16.5, 0, 3.2), (11, 12, 2)),
    ],
    "music": ["M-8 -12L14 -17V8H11V-8L-5 -4.5V12H-8Z", _dot(-10.5, 12, 5.5), _dot(8.5, 8, 5.5)],
    "share": [
        _dot(-11, 0, 6),
        _dot(9, -11.5, 6),
        _dot(9, 11.5, 6),
        taper((-11, 0, 3), (9, -11.5, 3)),
        taper((-11, 0, 3), (9, 11.5, 3)),
    ],
    "market": [
        "M-13 -16H13L18 -6a4.5 4.5 0 0 1 -9 0a4.5 4.5 0 0 1 -9 0a4.5 4.5 0 0 1 -9 0a4.5 4.5 0 0 1 -9 0Z",
        "M-14 2h2.5v6h23v-6H14v14H-14Z",
    ],
    "store": ["M0 -18Q7 -8 18 -3H-18Q-7 -8 0 -18Z", "M-13 1H13V16H5V10a5 5 0 0 0 -10 0V16H-13Z"],
    "goals": [
        "M-15 -17H15v3.5H-15ZM-15 13.5H15v3.5H-15Z",
        "M-12 -10H12V10H-12ZM-9 0L-2 7.5L9.5 -4L5.5 -8L-2 0L-5 -3.5Z",
    ],
    "lock": [
        "M-10 -2V-8a10 10 0 0 1 20 0V-2H5.5V-8a5.5 5.5 0 0 0 -11 0V-2Z",
        "M-14 -2H14V12Q14 17 9 17H-9Q-14 17 -14 12ZM-2 7.5L-3 13.5H3L2 7.5A3.6 3.6 0 1 0 -2 7.5Z",
    ],
    "star": ["M0 -18L5.8 -7.5L17.5 -5.5L9.3 3.3L11 15L0 10L-11 15L-9.3 3.3L-17.5 -5.5L-5.8 -7.5Z"],
}


def icon(name, size, edge=GOLD.edge, top=IVORY, foot=GOLD.light):
    """Give the icon the darkest tone of the surface under it as its edge."""
    outline = [line(d, edge, 5) for d in ICONS[name]]
    fill = linear(top, foot)
    return at(
        0,
        0,
        at(0, 1.8, outline),
        outline,
        [path(d, fill, fill_rule="evenodd", stroke=fill, stroke_width=1.1) for d in ICONS[name]],
        scale=size / 40,
    )

# Icons for the game's own buttons.
ICONS.update(
    {
        "minus": ["M-14 -4h28v8h-28Z"],
        "up": ["M0 -17L15 -2H6V15H-6V-2H-15Z"],
        # A felling axe in the swing: a long curved haft and a flared blade, its edge down and out.
        "axe": _turned(
            [
                taper((1, -13, 5.6), (0.5, 2, 5.2), (-1, 16, 5.8), (0.5, 21, 7.5)),
                "M7.5 -18L7.5 -8L-3 -8C-8 -7 -12 -4 -15.5 0Q-23.5 -12 -16 -25C-12 -21 -8 -18 -3 -18Z",
            ],
            -38,
            5.5,
            0,
        ),
        "friends": [
            "M-9 -15a6.5 6.5 0 1 0 0.01 0Z",
            "M-21 12C-21 -1 3 -1 3 12V15H-21Z",
            "M9 -12a5.5 5.5 0 1 0 0.01 0Z",
            "M-1 13C-1 3 19 3 19 13V15H-1Z",
        ],
        "bubble": ["M-17 -14H17Q20 -14 20 -11V7Q20 10 17 10H-2L-12 18L-9 10H-17Q-20 10 -20 7V-11Q-20 -14 -17 -14Z"],
        "question": [
            "M-10 -8C-10 -16 -4 -18 0 -18C6 -18 11 -14 11 -8C11 -2 5 0 4 4V7H-4V2C-4 -4 3 -5 3 -8C3 -10 2 -11 0 -11C-2 -11 -3 -10 -3 -7Z",
            "M0 10a4.5 4.5 0 1 0 0.01 0Z",
        ],
    }
)
