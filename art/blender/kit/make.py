"""Renders the game's world pictures into resources/.

    blender -b -t 4 -P kit/make.py -- [--slice i/n] [NAME...]

NAME is a path under resources/ or a shell pattern; without names, everything.
"""
import subprocess
import sys
import time
from fnmatch import fnmatch
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import numpy as np
from PIL import Image

import catalogue
import stage as staging
from job import best_zoom, centred_fit
from stage import Stage

HERE = Path(__file__).resolve().parent.parent
RESOURCES = HERE.parent.parent / 'resources'
OUT = HERE / 'out'


def bleed(image, alpha_cut=8):
    """Fill transparent pixels with the colour of the nearest opaque one, so edges never fringe dark."""
    from scipy import ndimage
    rgba = np.array(image.convert('RGBA'))
    solid = rgba[..., 3] > alpha_cut
    if not solid.any():
        return image
    _, (row, column) = ndimage.distance_transform_edt(~solid, return_indices=True)
    rgb = rgba[..., :3].astype('f')
    a = rgba[..., 3:].astype('f') / 255
    # unpremultiply partial edge pixels toward their nearest solid colour
    near = rgb[row, column]
    rgb = np.where(solid[..., None], rgb, near)
    rgba[..., :3] = rgb.astype('uint8')
    return Image.fromarray(rgba, 'RGBA')


def diamond(image):
    """Cut a ground tile to its block's diamond, a little generous so that neighbours overlap instead of leaving a hair of gap."""
    rgba = np.array(image.convert('RGBA')).astype('f')
    h, w = rgba.shape[:2]
    y, x = np.indices((h, w)) + .5
    reach = np.abs(x - w / 2) * (h / w) + np.abs(y - h / 2)
    cover = np.clip(h / 2 + 1.0 - reach, 0, 1)
    rgba[..., 3] = np.minimum(rgba[..., 3], cover * 255)
    return Image.fromarray(rgba.astype('uint8'), 'RGBA')


def render_job(stage, job):
    fw, fh = job.frame
    size = (int(fw * 2 + 1e-6), int(fh * 2 + 1e-6))
    origin = (job.ground[0] * 2, job.ground[1] * 2)
    shapes = [make() if make else None for make in job.shapes]
    if job.centred:
        zoom, origin = centred_fit(shapes, size, job.most, job.margin * 2)
    else:
        zoom = job.zoom or best_zoom(shapes, size, origin, job.most, job.margin * 2)
    frames = []
    for shape in shapes:
        if shape is None:
            frames.append(Image.new('RGBA', size))
            continue
        pool = job.pool and tuple(n * 2 for n in job.pool)
        sprite = stage.render(shape, size, origin, zoom=zoom, ink=job.ink, shadow=job.shadow, pool=pool)
        image = sprite.image
        if job.finish:
            image = job.finish(image)
        frames.append(image)
    count = len(frames)
    rows = -(-count // job.columns)
    sheet_size = job.sheet or (fw * job.columns, fh * rows)
    pixels = (round(sheet_size[0] * 2), round(sheet_size[1] * 2))
    sheet = Image.new('RGBA', pixels)
    for i, image in enumerate(frames):
        x, y = round((i % job.columns) * fw * 2), round((i // job.columns) * fh * 2)
        sheet.alpha_composite(image, (x, y)) if x < pixels[0] and y < pixels[1] else None
    return sheet, zoom


def save(job, image):
    full = (OUT if job.path.startswith('parts/') else OUT / 'full') / job.path
    full.parent.mkdir(parents=True, exist_ok=True)
    if job.tile:
        image = bleed(diamond(image))
    image.save(full)
    if job.path.startswith('parts/'):
        return
    note = OUT / 'layout' / (job.path + '.txt')
    note.parent.mkdir(parents=True, exist_ok=True)
    note.write_text(f'{job.frame[0]} {job.frame[1]} {len(job.shapes)}\n')
    target = RESOURCES / job.path
    target.parent.mkdir(parents=True, exist_ok=True)
    if job.tile:        # quantising would turn the bled colour of the clear pixels back to black
        image.save(target, optimize=True)
        return
    target.unlink(missing_ok=True)
    subprocess.run(['pngquant', '--force', '--strip', '--speed', '1', '--quality', '60-95', '--output', str(target), str(full)],
                   check=False)
    if not target.exists():
        image.save(target, optimize=True)


def wanted(job, names):
    return not names or any(job.path == n or fnmatch(job.path, n) for n in names)


def main(arguments):
    part, parts = 0, 1
    if arguments[:1] == ['--slice']:
        part, parts = (int(n) for n in arguments[1].split('/'))
        arguments = arguments[2:]
    if arguments[:1] == ['--threads']:
        staging.THREADS = int(arguments[1])
        arguments = arguments[2:]
    jobs = [job for job in catalogue.jobs() if wanted(job, arguments)]
    jobs = jobs[part::parts]
    if not jobs:
        return
    stage = Stage()
    for job in jobs:
        start = time.time()
        try:
            image, zoom = render_job(stage, job)
            save(job, image)
            print(f'> {job.path:58} {len(job.shapes):3} frames  zoom {zoom:.2f}  {time.time() - start:5.1f} s', flush=True)
        except Exception as error:          # one broken picture must not stop the rest
            import traceback
            traceback.print_exc()
            print(f'! {job.path}: {error}', flush=True)


if __name__ == '__main__':
    main(sys.argv[sys.argv.index('--') + 1:] if '--' in sys.argv else [])
