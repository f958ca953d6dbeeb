"""Elements, gradients, curves through points, and rendering."""
import hashlib
import io
import math
import re
import subprocess
import sys
from html import escape

from PIL import Image

from .palette import FONTS

_defs = {}


def el(tag, *children, **attrs):
    """One element. Children may be nested lists; stroke_width means stroke-width."""
    pairs = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in attrs.items() if v is not None)
    return f"<{tag}{pairs}>{_join(children)}</{tag}>"


def _join(parts):
    return parts if isinstance(parts, str) else "".join(_join(p) for p in parts if p)


def define(tag, *children, **attrs):
    """Register a gradient, filter, clip or mask and return the url() that refers to it."""
    name = "d" + hashlib.sha1(el(tag, *children, **attrs).encode()).hexdigest()[:10]
    _defs[name] = el(tag, *children, id=name, **attrs)
    return f"url(#{name})"


def group(*children, **attrs):
    return el("g", *children, **attrs)


def at(x, y, *children, scale=1, turn=0, flip=False, **attrs):
    """Place art that was drawn around its own origin."""
    move = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({-scale if flip else scale} {scale})"
    return group(*children, transform=move, **attrs)


def mirrored(*children):
    """The art and its reflection across x = 0."""
    return group(children, at(0, 0, children, flip=True))


def clip(shape, *children):
    return group(*children, clip_path=define("clipPath", shape))


def path(d, fill, **attrs):
    return el("path", d=d, fill=fill, **attrs)


def line(d, colour, width, **attrs):
    return path(d, "none", stroke=colour, stroke_width=width, **attrs)


def circle(x, y, r, fill, **attrs):
    return el("circle", cx=x, cy=y, r=r, fill=fill, **attrs)


def ellipse(x, y, rx, ry, fill, **attrs):
    return el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attrs)


def rect(x, y, w, h, fill, r=0, **attrs):
    return el("rect", x=x, y=y, width=w, height=h, rx=r, fill=fill, **attrs)


def box(w, h, r=0):
    """Path of a rounded box centred on the origin; box(d, d, d / 2) is a disc."""
    x, y, arc = w / 2, h / 2, f"A{r} {r} 0 0 1"
    return (
        f"M{r - x} {-y}H{x - r}{arc} {x} {r - y}V{y - r}{arc} {x - r} {y}"
        f"H{r - x}{arc} {-x} {y - r}V{r - y}{arc} {r - x} {-y}Z"
    )


def text(x, y, words, size, fill, font="Titania", anchor="middle", **attrs):
    family, weight = FONTS[font]
    return el(
        "text",
        escape(words),
        x=x,
        y=y,
        font_size=size,
        fill=fill,
        font_family=family,
        font_weight=weight,
        text_anchor=anchor,
        **attrs,
    )


def _stops(stops):
    """A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity)."""
    full = [(i / (len(stops) - 1), s, 1) if isinstance(s, str) else (*s, 1)[:3] for i, s in enumerate(stops)]
    return [el("stop", offset=o, stop_color=c, stop_opacity=a) for o, c, a in full]


def linear(*stops, to=(0, 1)):
    return define("linearGradient", _stops(stops), x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*stops, centre=(0.5, 0.5), r=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=r)


def polygon(points):
    return "M" + "L".join(f"{p[0]:.2f} {p[1]:.2f}" for p in points) + "Z"


def spline(points, steps=10):
    """Samples of a smooth curve through points of any dimension. Repeat a point for a corner."""
    p = [points[0], *points, points[-1]]
    return [
        tuple(
            b if b == c else b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
            for a, b, c, d in zip(*p[i : i + 4])
        )
        for i in range(len(points) - 1)
        for t in (k / steps for k in range(steps))
    ] + [points[-1]]


def blob(*points):
    """Path of a smooth outline through points, with a corner at the first."""
    return polygon(spline([*points, points[0]]))


def taper(*points):
    """Path of a brush stroke through (x, y, width) points: limbs, trunks, scrolls, scarves."""
    s, left, right = spline(points), [], []
    for i, (x, y, w) in enumerate(s):
        before, after = s[max(i - 1, 0)], s[min(i + 1, len(s) - 1)]
        a = math.atan2(after[1] - before[1], after[0] - before[0])
        dx, dy = math.sin(a) * w / 2, -math.cos(a) * w / 2
        left.append((x + dx, y + dy))
        right.append((x - dx, y - dy))
    return polygon(left + right[::-1])


def render(art, filename, size=(960, 540), centred=False, zoom=None):
    """Write a PNG at 2x. Filters work pixel by pixel, so it is drawn at 4x and reduced (--draft skips that)."""
    w, h = size
    zoom = zoom or (2 if "--draft" in sys.argv else 4)
    body = group(art, stroke_linejoin="round", stroke_linecap="round")
    used, waiting = {}, [body]
    while waiting:
        for name in re.findall(r"url\(#(\w+)\)", waiting.pop()):
            if name not in used:
                used[name] = _defs[name]
                waiting.append(used[name])
    view = f"{-w / 2} {-h / 2} {w} {h}" if centred else f"0 0 {w} {h}"
    document = el(
        "svg",
        el("defs", used.values()),
        body,
        xmlns="http://www.w3.org/2000/svg",
        width=w * zoom,
        height=h * zoom,
        viewBox=view,
    )
    png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    picture = Image.open(io.BytesIO(png))
    if picture.size != (w * 2, h * 2):
        picture = picture.resize((w * 2, h * 2), Image.LANCZOS)
    picture.save(filename)
