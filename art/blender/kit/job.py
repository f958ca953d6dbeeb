"""One picture file of the game: its frames, their size, where the ground lies, and how it is finished."""
from dataclasses import dataclass, field
from typing import Callable, Optional

import numpy as np
from PIL import Image, ImageEnhance

from stage import PIXELS_PER_UNIT, RIGHT, UP, TO_SUN


@dataclass
class Job:
    path: str                          # under resources/
    frame: tuple                       # one frame's size in logical units
    shapes: list                       # one function per frame, each returning a Shape (None: leave the frame empty)
    ground: tuple                      # where the ground origin lies in a frame, logical units from its top left
    columns: int = 1
    sheet: Optional[tuple] = None      # the whole file's logical size, when it is not columns x rows of frames
    zoom: Optional[float] = None       # None: the largest that fits every frame, at most `most`
    most: float = 1.0
    margin: float = 2.0                # logical units kept free at the frame's edges
    ink: float = 1.0
    shadow: bool = True
    pool: Optional[tuple] = None       # (x, y, half width, half height), logical units: the shadow fades out within this ground ellipse
    finish: Callable = None            # applied to each finished frame image
    tile: bool = False                 # cut to the block diamond, with its colour bled outward
    group: str = ''
    centred: bool = False              # place the ground so that the frames' bounds sit in the middle


def centred_fit(shapes, size, most, margin):
    """(zoom, origin) that fit the shapes' joint bounds into the middle of the frame."""
    low, high = np.full(2, np.inf), np.full(2, -np.inf)
    for shape in shapes:
        if shape is None or not len(shape.points):
            continue
        pixels = project(shape.points, 1.0)
        low, high = np.minimum(low, pixels.min(0)), np.maximum(high, pixels.max(0))
    span = np.maximum(high - low, 1e-6)
    zoom = min(most, *((np.array(size) - 2 * margin) / span))
    middle = (low + high) / 2 * zoom
    return zoom, (size[0] / 2 - middle[0], size[1] / 2 - middle[1])


def project(points, zoom):
    return np.c_[points @ RIGHT, -points @ UP] * PIXELS_PER_UNIT * zoom


def best_zoom(shapes, size, origin, most, margin):
    """The largest zoom at which every shape stays inside a frame of `size` pixels with the ground at `origin`."""
    low = np.full(2, np.inf)
    high = np.full(2, -np.inf)
    for shape in shapes:
        if shape is None or not len(shape.points):
            continue
        pixels = project(shape.points, 1.0)
        low, high = np.minimum(low, pixels.min(0)), np.maximum(high, pixels.max(0))
    limits = [most]
    for axis in (0, 1):
        room_low, room_high = origin[axis] - margin, size[axis] - origin[axis] - margin
        if low[axis] < 0:
            limits.append(room_low / -low[axis])
        if high[axis] > 0:
            limits.append(room_high / high[axis])
    return max(min(limits), .05)


def grey(image, amount=.85, lift=.18):
    """Locked: washed out to a cool grey."""
    rgba = np.array(image.convert('RGBA')).astype('f')
    rgb, alpha = rgba[..., :3], rgba[..., 3:]
    lum = rgb @ np.array([.3, .59, .11])
    g = lum[..., None] * np.array([.92, .96, 1.06])
    rgb = rgb * (1 - amount) + g * amount
    rgb = rgb * (1 - lift) + 200 * lift
    return Image.fromarray(np.clip(np.dstack([rgb, alpha]), 0, 255).astype('uint8'), 'RGBA')
