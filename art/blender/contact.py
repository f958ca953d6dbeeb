"""Contact sheets for checking: every frame of the named pictures on a checked ground, with frame numbers.

    /usr/bin/python3 art/blender/contact.py OUT.png [--scale S] PATH...
"""
import sys
from pathlib import Path

from PIL import Image, ImageDraw

RESOURCES = Path(__file__).resolve().parent.parent.parent / 'resources'
sys.path.insert(0, str(Path(__file__).resolve().parent / 'kit'))


def layout_of(path):
    note = Path(__file__).resolve().parent / 'out' / 'layout' / (path + '.txt')
    if not note.exists():
        return None
    fw, fh, count = note.read_text().split()
    return float(fw), float(fh), int(count)


def main(args):
    out = args[0]
    scale = 1.0
    if args[1:2] == ['--scale']:
        scale = float(args[2])
        args = args[2:]
    paths = args[1:]
    tiles = []
    for path in paths:
        image = Image.open(RESOURCES / path).convert('RGBA')
        lay = layout_of(path)
        if lay:
            fw, fh, count = lay
            cols = max(1, int(image.width / (fw * 2) + 1e-6))
            frames = [image.crop((round((i % cols) * fw * 2), round((i // cols) * fh * 2),
                                  round((i % cols) * fw * 2 + fw * 2), round((i // cols) * fh * 2 + fh * 2))) for i in range(count)]
        else:
            frames = [image]
        tiles.append((path, frames))
    width = 1800
    cells = []
    for path, frames in tiles:
        short = path.split('/')[-1][:-4]
        for i, frame in enumerate(frames):
            label = f'{short} {i + 1}' if len(frames) > 1 else short
            cells.append((label[:28], frame.resize((max(1, int(frame.width * scale)), max(1, int(frame.height * scale))))))
    rows, row, used = [], [], 0
    for cell in cells:
        if row and used + cell[1].width + 6 > width:
            rows.append(row)
            row, used = [], 0
        row.append(cell)
        used += cell[1].width + 6
    if row:
        rows.append(row)
    height = sum(max(c[1].height for c in r) + 16 for r in rows) + 10
    sheet = Image.new('RGB', (width, height), '#b8c890')
    draw = ImageDraw.Draw(sheet)
    y = 5
    for k, r in enumerate(rows):
        x = 4
        tall = max(c[1].height for c in r)
        for i, (label, frame) in enumerate(r):
            box = Image.new('RGBA', frame.size, (200, 214, 160, 255) if (i + k) % 2 else (170, 186, 130, 255))
            box.alpha_composite(frame)
            sheet.paste(box.convert('RGB'), (x, y + 12))
            draw.text((x + 1, y), label, fill='#602020')
            x += frame.width + 6
        y += tall + 16
    sheet.save(out)


if __name__ == '__main__':
    main(sys.argv[1:])
