"""Painted paragraphs: lines broken to a width measured with the very font that will draw them."""
import functools
import subprocess

from PIL import ImageFont

from .palette import FONTS, INK
from .svg import group, text


@functools.lru_cache(None)
def _face(font, size):
    family, weight = FONTS[font]
    style = {"bold": "bold", "normal": "regular", "900": "black"}[weight]
    found = subprocess.run(["fc-match", "-f", "%{file}", f"{family}:{style}"], capture_output=True, text=True).stdout
    return ImageFont.truetype(found, max(1, round(size * 4)))


def width(words, size, font):
    return _face(font, size).getlength(words) / 4


def wrap(words, size, room, font):
    lines = []
    for paragraph in words.split("\n"):
        line = ""
        for word in paragraph.split():
            trial = f"{line} {word}".strip()
            if line and width(trial, size, font) > room:
                lines.append(line)
                line = word
            else:
                line = trial
        lines.append(line)
    return lines


def paragraph(x, y, words, size, room, font="Cartoonist", fill=INK, leading=1.28, anchor="middle"):
    """Lines of words, the first baseline at y; returns (art, the y below the last line)."""
    lines = wrap(words, size, room, font)
    art = []
    for i, line in enumerate(lines):
        at_y = y + i * size * leading
        art.append(text(x, at_y, line, size, fill, font, anchor))
    return group(art), y + len(lines) * size * leading

