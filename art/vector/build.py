"""Shared runner of the picture kits: a registry of files, each drawn by a function, and the
command line `python3 <kit>.py [NAME...]` that remakes all of a kit's files or only the named ones.

Names are paths under resources/, as the game loads them; names that belong to no job of the kit
are skipped without a word, so that art/make-all can hand every kit the same list.
"""
import os
import shutil
import subprocess
import sys
from multiprocessing import Pool
from pathlib import Path

from kit import svg

ROOT = Path(__file__).resolve().parents[2]
RESOURCES = Path(os.environ.get("ART_RESOURCES", ROOT / "resources"))  # elsewhere for trial runs
JOBS = {}


def job(path, size, centred=True, zoom=None, colours=256, opaque=False):
    """Register a drawing function for one file. size is in logical units; the file is twice that."""

    def register(draw):
        JOBS[path] = dict(draw=draw, size=size, centred=centred, zoom=zoom, colours=colours, opaque=opaque)
        return draw

    return register


def _make(path):
    entry = JOBS[path]
    out = Path(sys.argv[0]).resolve().parent / "out" / path
    out.parent.mkdir(parents=True, exist_ok=True)
    art = entry["draw"]()
    if hasattr(art, "save"):  # drawn directly as pixels
        art.save(out)
    else:
        svg.render(art, str(out), entry["size"], entry["centred"], entry["zoom"])
    if entry["opaque"]:
        from PIL import Image

        Image.open(out).convert("RGB").save(out)
    final = RESOURCES / path
    final.parent.mkdir(parents=True, exist_ok=True)
    quantised = subprocess.run(
        ["pngquant", str(entry["colours"]), "--speed", "1", "--strip", "--force", "--output", str(final), str(out)]
    )
    if quantised.returncode != 0:  # pngquant refuses when the result would look too far off
        shutil.copy(out, final)
    return path, final.stat().st_size


def main():
    names = [a for a in sys.argv[1:] if not a.startswith("--")]
    wanted = [p for p in JOBS if not names or p in names]
    jobs = int(os.environ.get("ART_JOBS", "4"))
    with Pool(jobs) as pool:
        for path, size in pool.imap_unordered(_make, wanted):
            print(f"{size / 1024:8.0f} KB  {path}", flush=True)
