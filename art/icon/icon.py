"""The desktop icon: Rama's battle portrait on a rounded tile of the splash's sunset sky."""
import sys
from pathlib import Path

from PIL import Image, ImageDraw

SIZES = (32, 48, 64, 128)
# The portrait is drawn 112 pixels square: at 128 it sits at its own size, smaller icons scale it down.
TILE = 128
PORTRAIT = 112


def tile(resources: Path) -> Image.Image:
    splash = Image.open(resources / "assets/gamesplash.png").convert("RGBA")
    # One column of the sky, from the blue at the top to the glow above the hill, where nothing stands in it.
    sky = splash.crop((1470, 40, 1471, 680)).resize((TILE, TILE), Image.BILINEAR)
    portrait = Image.open(resources / "assets/level3/ram-icon.png").convert("RGBA")
    picture = sky.copy()
    offset = ((TILE - PORTRAIT) // 2, TILE - PORTRAIT)
    picture.alpha_composite(portrait.resize((PORTRAIT, PORTRAIT), Image.LANCZOS), offset)
    # Round the corners, drawn at four times the size so that their edge is smooth.
    mask = Image.new("L", (TILE * 4, TILE * 4), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, TILE * 4 - 1, TILE * 4 - 1), radius=TILE * 4 // 6, fill=255)
    picture.putalpha(mask.resize((TILE, TILE), Image.LANCZOS))
    return picture


def main(resources: str, out: str) -> None:
    picture = tile(Path(resources))
    for size in SIZES:
        folder = Path(out) / str(size)
        folder.mkdir(parents=True, exist_ok=True)
        picture.resize((size, size), Image.LANCZOS).save(folder / "velmora.png", optimize=True)
        print(f"dist/icons/{size}/velmora.png")


if __name__ == "__main__":
    main(*sys.argv[1:3])
