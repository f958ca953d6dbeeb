"""Which of the given names this kit makes. Needs no Blender.

    names.py NAME...          prints the names that are ours, one a line
    names.py --flat NAME      exits 0 when NAME is drawn flat (no rendering), 1 otherwise
"""
import sys
from fnmatch import fnmatch
from pathlib import Path

HERE = Path(__file__).resolve().parent

FLAT = ('assets/level3/highlight.png', 'assets/level3/enemyHealthPlaceHolder.png', 'assets/level3/enemyHealth.png',
        'assets/level4/water-fill.png', 'assets/level4/maptiles/water.png',
        'assets/backbg.png', 'assets/level4/waterBg.png', 'assets/level4/normalBg.png', 'assets/level5/bg.png', 'assets/level6/bg.png')


def all_names():
    listing = HERE / 'names.txt'
    return [line.strip() for line in listing.read_text().splitlines() if line.strip()]


def main(args):
    if args[:1] == ['--flat']:
        sys.exit(0 if args[1] in FLAT else 1)
    names = all_names()
    for arg in args:
        for name in names:
            if name == arg or fnmatch(name, arg):
                print(name)


if __name__ == '__main__':
    main(sys.argv[1:])
