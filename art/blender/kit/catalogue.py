"""Every world picture of the game: which file, which frames in which order, and where the ground lies.

A walker's picture is centred on its position and glides `lift` units above the block centre, so its
ground lies `lift` below the frame's centre.
"""
from functools import lru_cache

import numpy as np

import creatures
import crops
import people
import structures as st
from figure import Pose, figure, walk
from job import Job, grey
from palette import (CLAY, CREAM, GOLD, INK, LEAF, MARIGOLD, RED, SAFFRON, STEEL, STONE, STRAW, TEAL, WATER, WOOD, along, colour,
                     rising)
from plants import boulder
from quadruped import quadruped
from shapes import TAU, Shape, blob, curve, group, lathe, limb, polar, ring, rounded_box, scatter, vec

# Sequence names say which way a walker goes on screen; these turns make a figure face that way.
# 45 faces the player; the diagonal views cheat a little toward the camera so that faces show.
FACING = {'rld': 12, 'lrd': 78, 'lru': 180, 'rlu': 270,
          'front': 45, 'back': 225, 'fleft': 345, 'bleft': 290, 'fright': 105, 'bright': 150,
          'left': 315, 'right': 135}
BEAST_FACING = {'rld': 0, 'lrd': 90, 'lru': 180, 'rlu': 270, 'left': 315, 'right': 135}

COSTUMES = {}


def who(name):
    """A costume, made once on first use, so that a run that needs only some pictures makes only their people."""
    if name not in COSTUMES:
        COSTUMES[name] = people.soldier(int(name[-1])) if name.startswith('soldier') else getattr(people, name)()
    return COSTUMES[name]


def ground_at(frame, lift, bottom=3):
    return (frame[0] / 2, min(frame[1] / 2 + lift, frame[1] - bottom))


def walking(name, facing, count, stoop=0.0):
    def make(i):
        def build():
            pose = walk(i / count)
            if stoop:
                pose = Pose(pose.feet, pose.hands, pose.bob, pose.lean + stoop, pose.twist, pose.sway)
            return figure(who(name), pose).turn(z=facing)
        return build
    return [make(i) for i in range(count)]


def standing(name, facing, count, breathe=.01):
    def make(i):
        def build():
            a = i / max(count, 1) * TAU
            return figure(who(name), Pose(bob=breathe * np.sin(a), sway=.25 * np.sin(a))).turn(z=facing)
        return build
    return [make(i) for i in range(count)]


def walker(path, frame, columns, order, name, lift, counts, stand=0, most=1.0, stoop=0.0, sheet=None, blanks=0, ground=None):
    shapes = []
    for sequence, count in zip(order, counts):
        shapes += walking(name, FACING[sequence], count, stoop)
    shapes += standing(name, FACING['rld'], stand) if stand else []
    shapes += [None] * blanks
    return Job(path, frame, shapes, ground or ground_at(frame, lift), columns, sheet=sheet, most=most, group='people')


def beast_walk(path, frame, columns, order, counts, make, lift, blanks=0, sheet=None, shadow=True, most=1.0, ground=None, centred=False):
    """Sheets of animals and monsters: `make(phase)` builds the beast facing -Y."""
    shapes = []
    for sequence, count in zip(order, counts):
        turn = BEAST_FACING[sequence]
        shapes += [lambda i=i, count=count, turn=turn: make(i / count).turn(z=turn) for i in range(count)]
    shapes += [None] * blanks
    return Job(path, frame, shapes, ground or ground_at(frame, lift), columns, sheet=sheet, shadow=shadow, most=most, group='beasts',
               centred=centred)


def still(path, frame, make, ground, most=1.0, ink=1.0, shadow=True, finish=None, zoom=None, margin=2.0):
    return Job(path, frame, [make], ground, 1, most=most, ink=ink, shadow=shadow, finish=finish, zoom=zoom, margin=margin)


def jobs():
    for group_ in (farm_ground, parts, trees, fields, fruit, buildings, animals, farm_people, icons, battle_people, enemies, towers, shots):
        yield from group_()


# ---------------------------------------------------------------- farm

def farm_ground():
    import ground
    yield Job('assets/land_block.png', (138, 69), [lambda: ground.tile('', 0)], (69, 34.5), zoom=1, ink=0, shadow=False, tile=True)
    yield Job('assets/path.png', (138, 69), [dirt_tile], (69, 34.5),
              zoom=1, ink=0, shadow=False, tile=True)
    yield Job('assets/level3/pathTile.png', (138, 69), [lambda: dirt_tile([colour('9a6a3a'), colour('c09058'), colour('dcb47a')], seed=5)],
              (69, 34.5), zoom=1, ink=0, shadow=False, tile=True)
    yield Job('assets/level5/maptiles/path.png', (138, 69), [paved], (69, 34.5), zoom=1, ink=0, shadow=False, tile=True)
    yield Job('assets/level6/maptiles/tile.png', (138, 69), [flag_stones], (69, 34.5), zoom=1, ink=0, shadow=False, tile=True)
    yield Job('assets/field.png', (138, 69), [lambda: crops.field_soil(3).scale(1.07, 1.07, 1)], (69, 34.5), zoom=1, ink=0, shadow=False, tile=True)


def dirt_tile(family=None, stones=True, seed=4):
    """A whole block of trodden earth, the same near every edge so that it joins itself."""
    import ground
    from palette import SAND, mix, pick
    from shapes import sheet
    steps = np.linspace(-1.3, 1.3, 161)
    family = family or SAND

    def paint(shape):
        p = shape.points
        return pick(family, .25 + .45 * ground.pattern(p, 6, seed, 0) + .25 * ground.pattern(p, 17, seed + 1, 0))
    tile = sheet(np.stack([*np.meshgrid(steps, steps), np.zeros((161, 161))], -1), paint)
    if stones:
        places, dice = ground.strew(30, 0, seed + 2)
        tile += scatter(blob((0, 0, 0), (.06, .045, .022), mix(STONE[2], family[1], .4)), places, polar(1, dice[:, 1] * 360), sizes=.3 + dice[:, 2] ** 2)
    return tile


def flag_stones(seed=7):
    """Dark flagstones, one whole stone per block, joints along the block's edges."""
    import ground
    from palette import pick
    from shapes import sheet
    steps = np.linspace(-1.3, 1.3, 161)
    family = [colour('2a2838'), colour('4a4658'), colour('6a6478')]

    def paint(shape):
        p = shape.points
        local = (p[:, :2] + 1) % 1.0
        joint = np.minimum(np.min(np.minimum(local, 1 - local), 1) * 14, 1)
        tone = .35 + .35 * ground.pattern(p, 5, seed, 0) + .2 * ground.pattern(p, 19, seed + 1, 0)
        return pick(family, tone * (.35 + .65 * joint))
    return sheet(np.stack([*np.meshgrid(steps, steps), np.zeros((161, 161))], -1), paint)


def paved(seed=9):
    import ground
    from palette import pick
    from shapes import sheet
    steps = np.linspace(-1.3, 1.3, 161)
    family = [colour('8a6a50'), colour('b8946a'), colour('dcc090')]

    # Each of a block's sixteen stones has a shade of its own, and the cloudy tone over them is faint: a
    # darker patch that every block repeated would show the road as one picture laid again and again.
    shades = np.random.default_rng(seed).uniform(-.12, .12, (4, 4))

    def paint(shape):
        p = shape.points
        local = (p[:, :2] + 1) % .5
        joint = np.minimum(np.min(np.minimum(local, .5 - local), 1) * 30, 1)
        stone = np.floor((p[:, :2] + 1) / .5).astype(int) % 4
        tone = .42 + shades[stone[:, 0], stone[:, 1]] + .12 * ground.pattern(p, 5, seed, 0) + .25 * ground.pattern(p, 13, seed + 1, 0)
        return pick(family, tone * (.45 + .55 * joint))
    return sheet(np.stack([*np.meshgrid(steps, steps), np.zeros((161, 161))], -1), paint)


# The sun throws a tree's shadow up and to the right, past a frame that the crown already fills; it is kept to a
# pool on the ground round the trunk, a little toward the shadow's side, that ends clear of the frame's edges.
TREE_POOL = (72, 134, 44, 22)


def trees():
    for kind in (1, 2, 3):
        tree = still(f'assets/others/Tree{kind}.png', (120, 160), lambda kind=kind: st.tree(kind), (60, 144), ink=.6)
        tree.pool = TREE_POOL
        yield tree
    shapes = [lambda step=step: st.felling(step) for step in range(12)]
    for step in range(12):
        yield Job(f'assets/others/tree1/{step + 1}.png', (300, 300), [shapes[step]], (150, 150), zoom=.72, ink=.6,
                  group='felling')



def fields():
    names = {'corn': ('Corn', 'Corn', 13), 'wheat': ('Wheat', 'Wheat', 14), 'cane': ('SugarCane', 'Cane', 15),
             'millet': ('Millet', 'Millet', 13), 'carrot': ('Carrot', 'Carrot', 1), 'pumpkin': ('Pumpkin', 'Pumpkin', 14),
             'potato': ('Potato', 'Potato', 14)}
    for crop, (folder, prefix, steps) in names.items():
        for stage in range(6):
            yield still(f'assets/{folder}/{prefix}_{stage}.png', (138, 138), lambda crop=crop, stage=stage: crops.plot(crop, stage),
                        (69, 103.5), zoom=1, ink=.5)
        for step in range(steps):
            make = (lambda crop=crop, step=step, steps=steps: crops.harvest(crop, step, steps)) if steps > 1 else (lambda crop=crop: crops.bundle(crop).scale(1.3).move(0, 0, .55))
            yield still(f'assets/{folder}/{prefix}Harvest_{step}.png', (138, 138), make, (69, 103.5), zoom=1, ink=.6, shadow=False)


def fruit():
    kinds = [('Promegranates', 'Pomegranate', crops.pomegranate, 4, (120, 140), 95, 'pomegranate'),
             ('Banana', 'Banana', crops.banana, 6, (120, 140), 95, 'banana'),
             ('Cherry', 'Cherry', crops.cherry, 4, (120, 140), 95, 'cherry'),
             ('Blackberry', 'Berry', crops.blackberry, 4, (110, 100), 75, 'blackberry'),
             ('Strawberry', 'Strawberry', crops.strawberry, 6, (110, 100), 75, 'strawberry'),
             ('Mango', 'Mango', crops.mango, 6, (130, 160), 153, 'mango')]
    for folder, prefix, make, stages, frame, foot, piece in kinds:
        # every stage of one plant at one zoom, so that it grows instead of jumping
        for stage in range(stages):
            yield Job(f'assets/fruits/{folder}/{prefix}_{stage}.png', frame, [lambda make=make, stage=stage: make(stage)],
                      (frame[0] / 2, foot), zoom=FRUIT_ZOOM.get(prefix, .75), ink=.6)
        if prefix != 'Strawberry':
            yield still(f'assets/fruits/{folder}/{prefix}Harvest_0.png', (100, 100), lambda piece=piece: crops.basket(crops.FRUIT_PIECES[piece]()),
                        (50, 80), most=1.4, ink=.8)
    for step in range(11):
        yield still(f'assets/fruits/Strawberry/StrawberryHarvest_{step}.png', (100, 100), lambda step=step: crops.strawberry_lift(step),
                    (50, 62), zoom=.75, ink=.7, shadow=False)
    yield Job('assets/fruits/Blackberry/bb-grey.png', (110, 100), [lambda: crops.blackberry(3)], (55, 80), zoom=FRUIT_ZOOM['Berry'], ink=.6,
              finish=grey)


FRUIT_ZOOM = {'Pomegranate': .82, 'Banana': .8, 'Cherry': .82, 'Berry': 1.0, 'Strawberry': 1.0, 'Mango': .75}


def buildings():
    yield still('assets/others/HUTtrue.png', (320, 260), lambda: st.hut(True), (160, 160), ink=.8)
    yield still('assets/others/HUTfalse.png', (320, 260), lambda: st.hut(False), (160, 160), ink=.8, finish=grey)
    for animal in ('COW', 'HORSE', 'SHEEP'):
        yield still(f'assets/others/{animal}FARMtrue.png', (380, 240), lambda a=animal.lower(): st.pen(a), (190, 150), ink=.7)
    for kind, name in (('plain', 'ARROWPLANT'), ('water', 'WATERARROWPLANT'), ('serpent', 'SERPENTARROWPLANT'), ('fire', 'FIREARROWPLANT')):
        yield still(f'assets/others/{name}true.png', (280, 220), lambda k=kind: st.workshop(k), (140, 140), ink=.8)
        yield still(f'assets/others/{name}false.png', (280, 220), lambda k=kind: st.workshop(k, locked=True), (140, 140), ink=.8, finish=grey)
    yield still('assets/others/CARTPLANTtrue.png', (280, 220), lambda: st.workshop('cart'), (150, 170), ink=.8)
    yield still('assets/others/CARTPLANTfalse.png', (280, 220), lambda: st.workshop('cart', locked=True), (150, 170), ink=.8, finish=grey)
    # The game draws the chariot mirrored, which would light it from the right and cast its shadow the wrong way:
    # so it is modelled as it is to be seen, lit as everything else, and the picture is stored mirrored.
    yield still('assets/others/CHARIOTtrue.png', (260, 240), lambda: seen_mirrored(st.chariot().turn(z=20)), (130, 210), ink=.8,
                finish=lambda image: image.transpose(0))
    yield still('assets/others/POTTERYPLANTfalse.png', (280, 200), lambda: st.pottery(False), (140, 135), ink=.8, finish=grey)
    yield still('assets/others/POTTERYBASE.png', (280, 200), lambda: st.pottery(True), (140, 135), ink=.8)
    yield still('assets/others/CAVE.png', (200, 170), lambda: st.cave().turn(z=0), (100, 153), ink=.8)
    yield still('assets/others/BUCKET.png', (36, 40), lambda: st.bucket(), (18, 34), most=2, ink=.9)


def seen_mirrored(shape):
    """The shape as a mirror standing upright across the view would show it: left and right on the screen trade places."""
    return Shape(shape.points[:, [1, 0, 2]] * (-1, -1, 1), shape.faces[:, ::-1], shape.colours, shape.run)


def animals():
    cow = lambda: creatures.cow()
    yield Job('assets/others/COW.png', (400 / 3, 400 / 3), [lambda i=i: quadruped(cow(), None, look=-12 + 6 * np.sin(i / 6 * TAU), chew=np.sin(i / 6 * TAU * 2)).turn(z=60)
                                                             for i in range(6)]
              + [lambda i=i: quadruped(cow(), None, look=-25, nod=.25 + .15 * np.sin(i / 3 * TAU)).turn(z=60) for i in range(3)],
              (200 / 3, 110), 3, sheet=(400, 400), most=1.3, group='beasts')
    yield Job('assets/others/HORSE.png', (150, 122), [lambda i=i: quadruped(creatures.horse(), None, look=-15 + 10 * np.sin(i / 10 * TAU),
                                                                           swish=np.sin(i / 10 * TAU), nod=.1 + .1 * np.sin(i / 10 * TAU * 2)).turn(z=70)
                                                      for i in range(10)], (75, 108), 3, sheet=(450, 488), most=1.2, group='beasts')
    sheep = [lambda a=a: creatures.sheep(a).turn(z=60) for a in (0, .35, .7, 1)]
    sheep += [lambda i=i: creatures.sheep(1, nod=.55 + .3 * np.sin(i / 12 * TAU), chew=np.sin(i / 12 * TAU * 3), look=10 * np.sin(i / 12 * TAU)).turn(z=60)
              for i in range(12)]
    yield Job('assets/others/SHEEP.png', (100, 85), sheep, (50, 72), 4, group='beasts')
    yield beast_walk('assets/others/BEAR.png', (120, 120), 5, ('lrd', 'rld', 'rlu', 'lru'), (5, 5, 5, 5),
                     lambda phase: quadruped(creatures.bear(), phase, look=0), 35)
    yield Job('assets/others/bird1.png', (80, 110), [lambda i=i: creatures.bird(i / 7).turn(z=315) for i in range(7)], (40, 55), 2,
              sheet=(160, 440), shadow=False, most=2.5, group='beasts')
    yield Job('assets/others/butterfly1.png', (30, 18), [lambda i=i: creatures.butterfly(i / 4).turn(z=315) for i in range(4)], (15, 10), 4,
              shadow=False, most=3, ink=.8, margin=1, group='beasts', centred=True)


def farm_people():
    yield walker('assets/others/rama.png', (87, 107.5), 4, ('rld', 'lru'), 'rama', 30, (7, 7), stand=2)
    yield walker('assets/others/lakshman.png', (87, 107.5), 4, ('rld', 'lru'), 'lakshman', 30, (7, 7), stand=2)
    yield walker('assets/others/hanuman.png', (97, 120), 4, ('rld', 'lru'), 'hanuman', 30, (7, 7), stand=2)
    yield walker('assets/others/jambavant.png', (94, 120), 4, ('lru', 'rld'), 'jambavant', 30, (7, 7), stand=2)
    yield walker('assets/others/sugreev.png', (83, 120), 4, ('lru', 'rld'), 'sugreev', 30, (7, 7), stand=2)
    yield walker('assets/others/SHABARIANIMATION.png', (58, 90), 5, ('rlu', 'lru', 'lrd', 'rld'), 'shabari', 30, (5, 5, 5, 5), stoop=10)
    yield walker('assets/others/TRIBALMALE.png', (64, 100), 4, ('lrd', 'rlu'), 'village_man', 30, (7, 7), stand=2)
    yield walker('assets/others/TRIBALFEMALE.png', (68, 100), 4, ('rlu', 'lrd'), 'village_woman', 30, (7, 7), stand=2)
    yield Job('assets/others/TRIBALGUARD.png', (70, 100), standing('guard', FACING['rld'], 12), ground_at((70, 100), 40), 4, group='people')
    yield Job('assets/others/POTTERYANIM1.png', (127, 126), [lambda i=i: potter_at_wheel(i / 9) for i in range(9)], (63.5, 105), 3, group='people')
    yield Job('assets/others/tribalPlant.png', (95, 85.5), [lambda i=i: hammering(i / 7) for i in range(7)], (47.5, 76), 4, group='people')


def potter_at_wheel(phase):
    """The wheel turns (its marks go round) while the potter's hands draw the clay up and press it down again."""
    a = phase * TAU
    rise = (1 - np.cos(a)) / 2
    reach = ((-.04, -.3, .02 + .16 * rise), (.04, -.3, .02 + .16 * rise))
    potter = figure(who('potter'), Pose(feet=((.12, -.05, 0), (-.12, .05, 0)), hands=reach, lean=24 - 6 * rise, bob=-.12))
    wheel = st.potters_wheel(phase * 360, rise).scale(1.2)
    return potter.turn(z=40) + wheel.move(*polar(.6, 40))


def hammering(phase):
    """Frame 0 is the rest pose, hammer high; the blow falls on the anvil in front and bounces back up."""
    a = phase * TAU
    up = (np.cos(a) + 1) / 2
    smith = people.holding(who('smith'), right=people.hammer().turn(x=10 + 95 * (1 - up)), swing=1)
    hand = (.02, -.05 - .3 * (1 - up), .42 * up - .2 * (1 - up))
    body = figure(smith, Pose(feet=((.06, -.1, 0), (-.06, .1, 0)), hands=((0, -.15, .05), hand), lean=6 + 14 * (1 - up), twist=-12))
    anvil = rounded_box((0, 0, .22), (.35, .22, .18), rising(*[colour('3a3a48'), colour('6a6a80')]), .03) + lathe([(.12, 0), (.08, .14)], WOOD[1])
    work = st.arrow('plain', .6).turn(y=90).move(0, 0, .33)
    # He brings his own patch of trodden earth: at the cart workshop he works out beyond its yard.
    import buildings as b
    ground = b.yard(.6, 5).move(-.06, .41, 0)
    return (body + (anvil + work).move(-.25, -.62, 0)).turn(z=FACING['right']) + ground


# ---------------------------------------------------------------- item icons

def icon(path, make, most=3.0, ink=1.0):
    return Job(path, (56, 56), [make], (28, 46), most=most, ink=ink, shadow=False, margin=2, group='icons', centred=True)


def sack(seed_colour, crop):
    rng = np.random.default_rng(2)
    body = lathe([(0, 0), (.3, .02), (.36, .25), (.3, .5), (.16, .6), (.2, .7)], rising(colour('b08a5a'), colour('e8d0a0')), folds=9, depth=.05)
    body += ring((0, 0, .6), .16, .03, RED)
    grains = scatter(blob((0, 0, 0), (.03, .025, .02), seed_colour), rng.uniform(-.14, .14, (18, 3)) * (1, 1, .2) + (0, 0, .7))
    tie = {'corn': MARIGOLD, 'millet': colour('8a6a3a'), 'potato': colour('a0703a'), 'wheat': STRAW[1]}.get(crop, RED)
    body += ring((0, 0, .62), .17, .035, tie) + ring((0, 0, .2), .35, .03, tie)
    return body + grains + crops.piece(crop, rng).scale(2.6).turn(x=-20).move(.34, -.34, .08)


def seedling(fruit_piece, leaf_family=LEAF):
    pot_ = lathe([(0, 0), (.18, .01), (.22, .25), (.25, .3)], rising(*CLAY))
    plant = crops.young_tree(.55, 4, leaf_family).move(0, 0, .28)
    return pot_ + plant + fruit_piece.scale(2.6).move(.36, -.36, .04)


def bundle_of(kind):
    arrows = group(st.arrow(kind, .9).turn(y=(i - 2) * 6).move((i - 2) * .05, 0, 0) for i in range(5))
    return (arrows + ring((0, 0, -.1), .09, .03, RED)).turn(y=-40)


def icons():
    P = crops.FRUIT_PIECES
    for name, crop in (('CORN', 'corn'), ('MILLET', 'millet'), ('POTATO', 'potato'), ('WHEAT', 'wheat')):
        yield icon(f'assets/icons/{name}-icon.png', lambda crop=crop: crops.bundle(crop))
        colours = {'corn': colour('f0c040'), 'millet': colour('c0b080'), 'potato': colour('b08a5a'), 'wheat': STRAW[2]}
        yield icon(f'assets/icons/{name} SEEDS-icon.png', lambda crop=crop, c=colours[crop]: sack(c, crop))
    for name, crop in (('CARROT', 'carrot'), ('PUMPKIN', 'pumpkin'), ('SUGARCANE', 'cane')):
        yield icon(f'assets/icons/{name}-icon.png', lambda crop=crop: crops.bundle(crop) if crop == 'cane' else group(
            crops.piece(crop, np.random.default_rng(i)).turn(z=i * 50, x=20 if crop == 'carrot' else 0).move(*polar(.12 if i else 0, i * 120, 0)) for i in range(3)))
        yield icon(f'assets/icons/{name} PLANT-icon.png', lambda crop=crop: crops.CROPS[crop](3).scale(.9).move(0, 0, -.1)
                   + lathe([(0, 0), (.5, .01), (.55, .1)], rising(*crops.SOIL)).move(0, 0, -.1) if False else seedling(crops.piece(crop, np.random.default_rng(1)).scale(.7)))
    for name, piece in (('BANANA', 'banana'), ('BLACKBERRY', 'blackberry'), ('CHERRY', 'cherry'), ('MANGO', 'mango'), ('POMEGRANATE', 'pomegranate'),
                        ('STRAWBERRY', 'strawberry')):
        yield icon(f'assets/icons/{name}-icon.png', lambda piece=piece: P[piece]().scale(2.2))
        yield icon(f'assets/icons/{name} PLANT-icon.png', lambda piece=piece: seedling(P[piece]()))
    for kind, name in (('plain', 'ARROWS'), ('fire', 'FIREARROWS'), ('water', 'WATERARROWS'), ('serpent', 'SERPENTARROWS')):
        yield icon(f'assets/icons/{name}-icon.png', lambda kind=kind: bundle_of(kind))
    for kind, name in (('plain', 'ARROWPLANT'), ('water', 'WATERARROWPLANT'), ('serpent', 'SERPENTARROWPLANT'), ('fire', 'FIREARROWPLANT'), ('cart', 'CARTPLANT')):
        yield icon(f'assets/icons/{name}-icon.png', lambda kind=kind: workshop_icon(kind))
    yield icon('assets/icons/AXE-icon.png', axe)
    yield icon('assets/icons/BLANKET-icon.png', blanket)
    yield icon('assets/icons/BUCKET-icon.png', st.bucket)
    yield icon('assets/icons/COW-icon.png', lambda: quadruped(creatures.cow(), None, look=-20).turn(z=60))
    yield icon('assets/icons/HORSE-icon.png', lambda: quadruped(creatures.horse(), None, look=-20).turn(z=60))
    yield icon('assets/icons/PONY-icon.png', lambda: quadruped(pony(), None, look=-20).turn(z=60))
    yield icon('assets/icons/SHEEP-icon.png', lambda: creatures.sheep(1).turn(z=60))
    for animal in ('COW', 'HORSE', 'SHEEP'):
        yield icon(f'assets/icons/{animal}FARM-icon.png', lambda a=animal.lower(): farm_icon(a))
    yield icon('assets/icons/CROPCART-icon.png', lambda: st.cart().turn(z=30))
    yield icon('assets/icons/FIELD-icon.png', lambda: crops.plot('wheat', 2))
    yield icon('assets/icons/HAY-icon.png', hay_bale)
    yield icon('assets/icons/MILKBOTTLE-icon.png', milk_bottle)
    yield icon('assets/icons/POTTERYPLANT-icon.png', pottery_icon)
    yield icon('assets/icons/TRIBALGUARD-icon.png', lambda: figure(who('guard')).turn(z=25))
    yield icon('assets/icons/UTENSIL-icon.png', utensils)
    yield icon('assets/icons/WOOD-icon.png', logs)
    yield Job('assets/sickie.png', (140, 140), [sickle], (70, 110), most=3, margin=3.5, shadow=False, finish=rimmed, group='icons', centred=True)


def workshop_icon(kind):
    """The workshop's hut with what it makes held up large in front, so that each reads apart."""
    import buildings as b
    hall = b.long_hut().scale(.8).move(-.3, .6, 0)
    if kind == 'cart':
        thing = st.wheel(.7).turn(z=45).move(.45, -.55, .72)
    else:
        thing = bundle_of(kind).scale(1.9).turn(z=0).move(.5, -.6, .9)
    return hall + thing


def farm_icon(animal):
    import buildings as b
    shed = {'cow': st.cow_shed, 'horse': st.stable, 'sheep': st.shelter}[animal]().scale(.8).move(-.5, .7, 0)
    fence = b.fence((-1.3, -1.3), (-1.3, 1.3), 4) + b.fence((-1.3, 1.3), (1.3, 1.3), 4)
    return fence + shed + mascot(animal).scale(1.1).move(.3, -.4, 0)


def mascot(animal):
    if animal == 'cow':
        return quadruped(creatures.cow(), None, look=-20).turn(z=60)
    if animal == 'horse':
        return quadruped(creatures.horse(), None, look=-20).turn(z=60)
    return creatures.sheep(1).turn(z=60)


def pottery_icon():
    import buildings as b
    from gear import pot
    return b.kiln().scale(.8).move(-.3, .5, 0) + st.potters_wheel().scale(1.3).move(.5, -.5, 0) + pot(CLAY).move(-.6, -.6, 0)


def pony():
    from quadruped import Beast
    return Beast(colour('e8c898'), colour('fff0e0'), colour('4a3028'), girth=.24, length=.26, leg=.4, leg_radius=.06, neck=(.22, .42), head=.95,
                 snout=(.26, .14), ear=(.2, .06, 56), tail=(.5, .05, .1), hair=colour('7a4a2a'), mane=True, blanket=(RED, MARIGOLD), size=.85)


def axe():
    handle = limb([(0, 0, -.5), (.02, 0, .1), (0, 0, .5)], .035, along(*WOOD[1:]), rows=5)
    head = lathe([(0, 0), (.12, .02), (.05, .25), (0, .28)], STEEL).scale(1, .4, 1).turn(y=90).move(.0, 0, .38)
    blade = blob((.26, 0, .38), (.12, .04, .2), STEEL)
    return (handle + head + blade).turn(y=-35, z=20)


def blanket():
    parts = Shape()
    for i, c in enumerate((colour('c82a3a'), colour('2a8a9a'), colour('e8a020'))):
        layer = rounded_box((0, 0, .1 + i * .16), (1.0, .7, .14), c, .06)
        stripe = rounded_box((0, 0, .1 + i * .16), (1.02, .12, .15), CREAM, .05)
        parts += layer + stripe.move(0, -.18, 0) + stripe.move(0, .18, 0)
    return parts.turn(z=30)


def hay_bale():
    bale = rounded_box((0, 0, .3), (1.0, .6, .6), rising(*STRAW), .1)
    bale += group(ring((x, 0, .3), .36, .02, RED, (1, 0, 0)).scale(1, .9, .9) for x in (-.25, .25))
    rng = np.random.default_rng(3)
    bale += scatter(limb([(0, 0, 0), (0, .15, .03)], .008, STRAW[2], rows=2), rng.uniform(-.45, .45, (30, 3)) * (1, .3, 0) + (0, -.3, .3 + .0),
                    polar(1, rng.uniform(0, 360, 30)))
    return bale.turn(z=30)


def milk_bottle():
    glass = lathe([(0, 0), (.2, .01), (.22, .4), (.12, .6), (.1, .72), (.12, .75)], rising(colour('f4f8ff', .6), colour('ffffff', .6)), rows=30)
    return glass + ring((0, 0, .74), .12, .03, RED) + ring((0, 0, .3), .22, .02, TEAL)


def utensils():
    from gear import pot
    return pot(CLAY).move(-.2, .1, 0) + pot(CLAY).scale(.7).move(.25, -.15, 0) + lathe([(0, 0), (.18, .02), (.28, .14)], rising(*CLAY)).move(-.05, -.35, 0)


def logs():
    from buildings import pole
    return group(pole((0, -.45, .16 + .26 * (i // 3)), (0, .45, .16 + .26 * (i // 3)), .13).move(-.28 + .28 * (i % 3) + .14 * (i // 3), 0, 0)
                 for i in range(5)).turn(z=30)


# The sickle is dragged over trees and crops, so its blade is a bright polished steel and the whole tool
# carries a dark rim that holds it apart from green and brown alike.
BRIGHT_STEEL = along(colour('c8d6ea', .8), colour('f4f8ff', .8), colour('ffffff', .8))
SICKLE_RIM, SICKLE_RIM_PIXELS = (34, 26, 30), 3.5


def rimmed(image):
    """A dark line round the silhouette, drawn inside the frame's margin."""
    from PIL import Image
    from scipy import ndimage
    rgba = np.asarray(image.convert('RGBA')).astype('f') / 255
    alpha = rgba[..., 3]
    distance = ndimage.distance_transform_edt(alpha < .5)
    rim = np.clip(SICKLE_RIM_PIXELS + .5 - distance, 0, 1) * (1 - alpha)
    colour_ = np.array(SICKLE_RIM, 'f') / 255
    rgb = rgba[..., :3] * alpha[..., None] + colour_ * rim[..., None]
    total = alpha + rim
    rgb = rgb / np.maximum(total, 1e-4)[..., None]
    return Image.fromarray((np.clip(np.dstack([rgb, total]), 0, 1) * 255 + .5).astype('uint8'), 'RGBA')


def sickle():
    blade = limb(curve([(0, 0, .3), (.25, 0, .55), (.1, 0, .85), (-.25, 0, .8)], 16), [.06, .045, .012], BRIGHT_STEEL, flat=.25, face=(0, 1, 0), rows=16)
    handle = limb([(0, 0, -.3), (0, 0, .32)], .05, along(*WOOD[1:]), rows=3) + ring((0, 0, .3), .055, .02, GOLD)
    return (blade + handle).turn(y=-20).turn(z=45)


# ---------------------------------------------------------------- battle

def battle_people():
    heroes = {'SUGREEV': ('sugreev', (82.4, 105), people.gear.mace().turn(y=-20, x=8), False),
              'JAMVANT': ('jambavant', (78.6, 100), people.dark_mace().turn(y=-20, x=8), False),
              'HANUMAN': ('hanuman', (60.2, 112.5), people.boulder_held().scale(1.3), True)}
    for key, (name, frame, thrown, two) in heroes.items():
        shapes = []
        for sequence in ('rlu', 'lru', 'rld', 'lrd'):
            shapes += throw(name, FACING[sequence], thrown, two)
        yield Job(f'assets/level3/{key}.png', frame, shapes, ground_at(frame, 37.5), 5, group='heroes')
    for key, name, frame, ends in (('LAKSHMAN', 'lakshman', (74.8, 787 / 7), ('back', 'front')), ('RAM', 'rama', (100.6, 125), ('front', 'back'))):
        shapes = []
        for sequence in ('rlu', 'lru', 'rld', 'lrd'):
            shapes += bow_shots(name, FACING[sequence])
        for sequence in ('bleft', 'bright', 'fleft', 'fright') + ends:
            shapes += bow_shots(name, FACING[sequence])[3:5]
        shapes += [None] * 3
        sheet = (375, 786) if key == 'LAKSHMAN' else (503, 875)
        yield Job(f'assets/level3/{key}.png', frame, shapes, ground_at(frame, 37.5), 5, sheet=sheet, group='heroes')
    yield Job('assets/level5/towers/catapult.png', (131, 111),
              [lambda turn=turn, r=r: st.catapult(r).turn(z=turn) for turn in (0, 90, 180, 270) for r in (0, 1)], (65.5, 76), 4,
              group='heroes')


def throw(name, facing, thrown, two_hands):
    def make(step):
        def build():
            person = who(name)
            body = people.holding(person, right=thrown if step < 3 else Shape())
            return figure(body, people.throw_pose(person, step, two_hands)).turn(z=facing)
        return build
    return [make(step) for step in range(5)]


def bow_shots(name, facing):
    def make(step):
        def build():
            person = who(name)
            if step == 0:
                return figure(person).turn(z=facing)
            if step == 4:
                return people.shoot(person, .05, arrow=False).turn(z=facing)
            return people.shoot(person, (0, .25, .65, 1)[step]).turn(z=facing)
        return build
    return [make(step) for step in range(5)]


def enemies():
    humanoid = [('assets/level3/soldier1.png', (66.2, 100), 5, ('rlu', 'lru', 'lrd', 'rld'), 'soldier1', 30, (5, 5, 5, 5), 0),
                ('assets/level3/soldier2.png', (88.2, 90), 5, ('rlu', 'lru', 'lrd', 'rld'), 'soldier2', 30, (5, 5, 5, 5), 0),
                ('assets/level3/soldier3.png', (78.6, 100), 5, ('rlu', 'lru', 'lrd', 'rld'), 'soldier3', 30, (5, 5, 5, 5), 0),
                ('assets/level3/soldier4.png', (110, 125), 5, ('rlu', 'lru', 'lrd', 'rld'), 'soldier4', 30, (5, 5, 5, 5), 0),
                ('assets/level3/BALI.png', (126, 160), 4, ('rlu', 'lru', 'lrd', 'rld'), 'bali', 43, (4, 4, 4, 4), 0),
                ('assets/level5/enemies/ladyDemon.png', (105, 144.25), 4, ('lru', 'rlu', 'rld', 'lrd'), 'lady_demon', 40, (4, 4, 4, 4), 0),
                ('assets/level5/enemies/bossLadyDemon.png', (150, 150), 6, ('rlu', 'lru', 'rld', 'lrd'), 'boss_lady_demon', 50, (8, 8, 8, 8), 4),
                ('assets/level6/enemies/ladyDemonSenior.png', (130, 155), 7, ('rlu', 'lru', 'rld', 'lrd'), 'senior_lady_demon', 50, (7, 7, 7, 7), 0),
                ('assets/level6/enemies/Akshyakumar.png', (170, 169), 6, ('rlu', 'lru', 'rld', 'lrd'), 'warrior', 50, (7, 7, 8, 8), 0),
                ('assets/level6/enemies/Meghanath.png', (144, 124.75), 7, ('lru', 'rlu', 'rld', 'lrd'), 'meghanath', 50, (7, 7, 7, 7), 0)]
    sheets = {'assets/level5/enemies/ladyDemon.png': (420, 577), 'assets/level6/enemies/Meghanath.png': (1008, 499),
              'assets/level6/enemies/Akshyakumar.png': (1020, 845)}
    most = {'assets/level3/soldier1.png': 1.0, 'assets/level3/soldier2.png': 1.05, 'assets/level3/soldier3.png': 1.1, 'assets/level3/soldier4.png': 1.3,
            'assets/level3/BALI.png': 1.5}
    for path, frame, columns, order, name, lift, counts, blanks in humanoid:
        stoop = 12 if name == 'senior_lady_demon' else 0
        # the feet stand a little above the block centre when the lift would put them at the frame's very bottom
        lift = lift if frame[1] / 2 + lift < frame[1] * .86 else lift * .75
        yield walker(path, frame, columns, order, name, lift, counts, blanks=blanks, sheet=sheets.get(path), most=most.get(path, 1.3), stoop=stoop)
    crawl = lambda phase, **k: creatures.octopus(phase, **k)
    yield beast_walk('assets/level4/enemies/Octopus1.png', (172, 100), 4, ('rlu', 'lru', 'lrd', 'rld'), (6,) * 4,
                     lambda p: creatures.octopus(p, colour('e05a8a', .3), height=.35, spread=1.35, spots=colour('ffd0e0')), 0, most=1.3)
    yield beast_walk('assets/level4/enemies/Octopus2.png', (150, 146), 5, ('lru', 'rlu', 'rld', 'lrd'), (10,) * 4,
                     lambda p: creatures.octopus(p, colour('8a5ad0', .3), height=1.6, spread=.9, arms=6, spots=colour('c0f0a0')), 10, most=1.3)
    yield beast_walk('assets/level4/enemies/GiantOctopus.png', (144, 118), 4, ('rlu', 'lru', 'lrd', 'rld'), (6, 6, 6, 4),
                     lambda p: creatures.octopus(p, colour('c8281c', .4), height=1.0, spread=1.2, crown=True, spots=colour('ffc42e', 1), size=1.3), 30,
                     blanks=2, most=1.3)
    yield beast_walk('assets/level4/enemies/Vulture.png', (146, 58), 4, ('lru', 'rlu', 'rld', 'lrd'), (6, 6, 12, 12),
                     lambda p: creatures.vulture(p), 30, shadow=False, most=1.2, centred=True)
    dino, plates = creatures.dinosaur()
    yield beast_walk('assets/level4/enemies/Dinasaur.png', (874 / 6, 59), 6, ('rlu', 'lru', 'lrd', 'rld'), (6, 6, 6, 5),
                     lambda p: quadruped(dino, p) + plates, 30, blanks=1, sheet=(874, 236), most=1.0, centred=True)
    croc = creatures.crocodile()
    teeth = group(limb([(x, -1.2, .37), (x, -1.2, .31)], [.02, .003], CREAM, rows=2) for x in (-.1, -.05, .05, .1))
    yield beast_walk('assets/level4/enemies/Crocodile.png', (108, 126), 7, ('rlu', 'lru', 'rld', 'lrd'), (8,) * 4,
                     lambda p: quadruped(croc, p) + creatures.scutes(1.2, .5, 7, colour('2a5a3a'), -.4), 30, blanks=3, most=1.2)
    yield beast_walk('assets/level5/enemies/giantCrab.png', (105, 105), 6, ('rlu', 'lru', 'rld', 'lrd'), (9, 8, 6, 7),
                     lambda p: creatures.crab(p), 30, most=1.2)
    for level, names in ((3, ('soldier1', 'soldier2', 'soldier3', 'soldier4', 'bali')),):
        pass
    yield from wave_badges()


def badge(image):
    """A round badge for the dark wave strip: a light ring and a warm face behind the enemy."""
    from PIL import Image, ImageDraw
    size = image.size
    big = [n * 4 for n in size]

    def disc(inset, fill, mode='RGBA'):
        layer = Image.new(mode, big)
        ImageDraw.Draw(layer).ellipse((inset * 4, inset * 4, big[0] - 1 - inset * 4, big[1] - 1 - inset * 4), fill=fill)
        return layer.resize(size, Image.LANCZOS)
    out = disc(1, (255, 214, 120, 255))
    out.alpha_composite(disc(4.5, (250, 236, 200, 255)))
    inner = Image.new('RGBA', size)
    inner.paste(image, (0, 0), disc(4.5, 255, 'L'))
    out.alpha_composite(inner)
    return out


def wave_badges():
    soldiers = {'soldier1': 'soldier1', 'soldier2': 'soldier2', 'soldier3': 'soldier3', 'soldier4': 'soldier4', 'bali': 'bali'}
    def person(name):
        return lambda: figure(who(name)).turn(z=25)
    def beast(kind):
        dino, plates = creatures.dinosaur()
        return {
            'octo1': lambda: creatures.octopus(.2, colour('e05a8a', .3), height=.35, spread=1.35, spots=colour('ffd0e0')).turn(z=20),
            'octo2': lambda: creatures.octopus(.2, colour('8a5ad0', .3), height=1.6, spread=.9, arms=6, spots=colour('c0f0a0')).turn(z=20),
            'giant': lambda: creatures.octopus(.2, colour('c8281c', .4), height=1.0, spread=1.2, crown=True, spots=colour('ffc42e', 1)).turn(z=20),
            'bear': lambda: quadruped(creatures.bear(), None, look=-20).turn(z=40),
            'vulture': lambda: within(creatures.vulture(.25).move(0, 0, -.9), lambda p: np.abs(p[:, 0]) < .7).turn(z=20),
            'dino': lambda: (quadruped(dino, None, look=-25) + plates).turn(z=110),
            'croc': lambda: (quadruped(creatures.crocodile(), None, look=-20) + creatures.scutes(1.2, .5, 7, colour('2a5a3a'), -.4)).turn(z=115),
            'crab': lambda: creatures.crab(.1).turn(z=20),
        }[kind]
    table = {3: [person('soldier1'), person('soldier2'), person('soldier3'), person('soldier4')],
             4: [beast('octo1'), beast('octo2'), beast('bear'), beast('vulture'), beast('dino'), beast('croc'), beast('giant')],
             5: [beast('bear'), beast('vulture'), beast('dino'), person('lady_demon'), beast('crab'), beast('croc'), person('boss_lady_demon')],
             6: [beast('bear'), beast('vulture'), beast('dino'), person('lady_demon'), beast('crab'), beast('croc'), person('boss_lady_demon'),
                 person('senior_lady_demon'), person('warrior'), person('meghanath')]}
    for level, makes in table.items():
        for i, make in enumerate(makes):
            yield Job(f'assets/level{level}/waveicons/{i + 1}.png', (38, 38), [make], (19, 33), most=3, shadow=False, finish=badge, margin=4, group='badges', centred=True)
    yield Job('assets/level3/waveicons/bali.png', (38, 38), [person('bali')], (19, 33), most=3, shadow=False, finish=badge, margin=4, group='badges',
              centred=True)


def within(shape, keep):
    """Only the part of a shape whose points pass `keep`: a bust, a close-up."""
    inside = keep(shape.points)
    faces = shape.faces[np.all(inside[shape.faces], 1)]
    index = np.full(len(shape.points), -1)
    index[inside] = np.arange(inside.sum())
    return Shape(shape.points[inside], index[faces], shape.colours[inside])


def portrait(name):
    """Head and shoulders."""
    def make():
        body = figure(who(name)).turn(z=30)
        keep = body.points[:, 2] > .85 * who(name).size
        from shapes import Shape as S
        faces = body.faces[np.all(keep[body.faces], 1)]
        index = np.full(len(body.points), -1)
        index[keep] = np.arange(keep.sum())
        return S(body.points[keep], index[faces], body.colours[keep]).move(0, 0, -.85 * who(name).size)
    return make


def towers():
    for kind, name in (('plain', 'ARROWTOWER'), ('fire', 'FIREARROWTOWER'), ('serpent', 'SERPENTARROWTOWER'), ('water', 'WATERARROWTOWER')):
        yield still(f'assets/level3/{name}.png', (110, 200), lambda k=kind: st.arrow_tower(k), (55, 175), ink=.8)
    # As tall as the arrow towers, so that its deck stands just under the health bar they share.
    yield still('assets/level3/cannonTower.png', (110, 200), st.cannon_tower, (55, 175), ink=.8)
    yield still('assets/level3/IronManTower.png', (110, 200), st.iron_tower, (55, 175), ink=.8)
    yield still('assets/level6/towers/big-tower.png', (240, 290), st.fortress, (120, 255), ink=.8)
    yield still('assets/level4/towers/brokenTower.png', (120, 120), st.rubble, (60, 95), ink=.8)
    yield icon('assets/icons/cannonTower-icon.png', st.cannon_tower)
    yield icon('assets/icons/catapult-icon.png', lambda: st.catapult(0).turn(z=30))
    yield icon('assets/icons/IronManTower-icon.png', st.iron_tower)
    for name, key in (('hanuman', 'hanuman'), ('jamvant', 'jambavant'), ('sugreev', 'sugreev'), ('lakshman', 'lakshman'), ('ram', 'rama')):
        yield Job(f'assets/level3/{name}-icon.png', (56, 56), [portrait(key)], (28, 50), most=4, shadow=False, margin=2, group='icons', centred=True)


def shots():
    def down(shape):
        return shape.turn(x=180)
    flat = dict(shadow=False, margin=1, centred=True)
    yield Job('assets/level3/arrow.png', (14, 52), [lambda: pale_arrow('plain')], (7, 26), most=3, **flat)
    yield Job('assets/level3/fire-arrow.png', (18, 52), [lambda: pale_arrow('fire')], (9, 26), most=3, **flat)
    yield Job('assets/level3/water-arrow.png', (18, 52), [lambda: pale_arrow('water')], (9, 26), most=3, **flat)
    yield Job('assets/level3/snake-arrow.png', (18, 52), [lambda: pale_arrow('serpent')], (9, 26), most=3, **flat)
    yield Job('assets/level3/cannonBall.png', (24, 24), [lambda: blob((0, 0, 0), .3, rising(colour('9a9aa8', .6), colour('f0f0f8', .8)))], (12, 12), most=3, **flat)
    yield Job('assets/level3/electric_arrow.png', (24, 56), [bolt], (12, 28), most=3, ink=0, **flat)
    yield Job('assets/level3/SUGREEVgada.png', (26, 52), [lambda: face_on(people.gear.mace().turn(x=180))], (13, 26), most=3, **flat)
    yield Job('assets/level3/JAMVANTgada.png', (26, 52), [lambda: face_on(people.dark_mace().turn(x=180))], (13, 26), most=3, **flat)
    yield Job('assets/level3/HANUMANstone.png', (38, 38), [lambda: people.boulder_held().move(0, 0, -.12)], (19, 19), most=3, **flat)
    yield Job('assets/level4/waterSprite.png', (92, 30), [lambda i=i: splash(i) for i in range(4)], (46, 22), 4, most=1.5, ink=.5, **flat)
    yield Job('assets/level5/whrilwind.png', (125, 154), [lambda i=i: whirlwind(i / 9) for i in range(9)], (62.5, 140), 3, most=1.5, ink=.4, **flat)


def face_on(shape):
    """Turn a thing drawn along Z so that it lies flat in the picture: the camera sees it from the side."""
    return shape.turn(z=45)


def pale_arrow(kind):
    arrow = st.arrow(kind, 1.0).turn(x=180).turn(z=45)
    return arrow.paint(lambda s: s.colours * (.3, .3, .3, 1) + (.7, .7, .7, 0))


def bolt():
    rng = np.random.default_rng(4)
    points = [(0, 0, .5)] + [(rng.uniform(-.08, .08), 0, .5 - .18 * k) for k in range(1, 6)] + [(0, 0, -.55)]
    core = limb(points, [.05, .04, .02], colour('e0f8ff', -1), rows=16)
    glow = limb(points, [.1, .08, .04], colour('40a0ff', -1), rows=16)
    return (core + glow.scale(1, .5, 1)).turn(z=45)


def splash(step):
    rng = np.random.default_rng(2)
    t = (step + 1) / 4
    drops = polar(.3 + .9 * t, np.arange(0, 360, 24), .35 * np.sin(t * np.pi) + .02)
    ringshape = ring((0, 0, .02), .3 + .95 * t, .05 * (1.2 - t), colour('c0f0ff', -.5))
    return ringshape + scatter(blob((0, 0, 0), .06 * (1.3 - t), WATER[2]), drops)


def whirlwind(phase):
    parts = Shape()
    for k in range(14):
        z = k * .17
        radius = .18 + z * .35
        a = phase * 360 * 2 + k * 47
        arc = curve([polar(radius, a + d, z + d / 900) for d in (0, 60, 120, 170)], 12)
        parts += limb(arc, [.02, .05, .02], colour('d8e4e8', -.3) if k % 2 else colour('b0c4cc', -.2), rows=12)
    parts += scatter(leaf(), polar(.6, np.arange(0, 360, 72) + phase * 720, np.linspace(.4, 2, 5)), sizes=.2)
    return parts


from shapes import leaf  # noqa: E402  (used by whirlwind)


# ---------------------------------------------------------------- pieces for the backdrops (kept under out/, never shipped)

def lanka_house():
    import buildings as b
    walls = rounded_box((0, 0, .45), (1.2, 1.0, .9), rising(colour('c8a070'), colour('f0d8a8')), .05)
    walls += b.archway(.34, .6, GOLD).move(0, -.51, 0) + b.archway(.3, .45, GOLD).move(0, -.51, 0).turn(z=90)
    roof = lathe([(.85, 0), (.55, .3), (0, .75)], rising(colour('b02020'), colour('f0a020')), folds=4, depth=.0).turn(z=45).move(0, 0, .88)
    return walls + roof + blob((0, 0, 1.68), .07, GOLD)


def brazier():
    bowl = lathe([(0, 0), (.06, .0), (.06, .5), (.3, .6), (.35, .75)], rising(colour('3a3040', .8), colour('6a6080', .8)))
    flames = group(limb([polar(.12, a, .7), polar(.06, a + 30, 1.0), polar(0, 0, 1.2 + .1 * (a % 3))], [.1, .06, .005], along(colour('ffe878', -1), colour('ffa018', -1), colour('f04810', -1)))
                   for a in range(0, 360, 72))
    return bowl + flames


def spikes():
    rng = np.random.default_rng(5)
    out = Shape()
    for i in range(7):
        p = (rng.uniform(-.55, .55), rng.uniform(-.55, .55), 0)
        out += limb([p, (p[0] + rng.normal(0, .08), p[1] + rng.normal(0, .08), .6 + rng.uniform(0, .3))], [.07, .005],
                    along(colour('3a2a28'), colour('8a8090', .6)), rows=3)
    return out + group(boulder(rng.uniform(.2, .35), i).move(rng.uniform(-.6, .6), rng.uniform(-.6, .6), 0) for i in range(3))


def ruin():
    rng = np.random.default_rng(8)
    stones = [colour('4a4658'), colour('6a6478'), colour('9a94a8')]
    wall = group(rounded_box((x, 0, .15 + .3 * k), (.38, .3, .28), rising(*stones), .04).turn(z=rng.uniform(-4, 4))
                 for k in range(3) for x in np.linspace(-.6, .6, 4 - k))
    return wall.turn(z=30) + group(boulder(.25, i).move(rng.uniform(-.7, .7), rng.uniform(-.7, .7), 0) for i in range(3))


def pond():
    from buildings import yard
    from palette import pick, noise
    water = yard(.85, 3).move(0, 0, .02).paint(lambda s: pick(WATER, .95 - s.run ** .6 + .2 * noise(s.points, .25)))
    bank = group(boulder(.22, i).move(*polar(.88, a)) for i, a in enumerate(range(0, 360, 40)))
    return water + bank


def parts():
    from plants import bush, rocks
    tile = dict(zoom=1, ink=0, shadow=False, tile=True)
    sand = [colour('c89a5a'), colour('e4c48a'), colour('f4dca8')]
    darkearth = [colour('2a1e22'), colour('3e2c2c'), colour('5a4038')]
    rough = [colour('6a5a4a'), colour('8a7a62'), colour('a89878')]
    forest = [colour('1e3a20'), colour('2e5028'), colour('4a6a30')]
    yield Job('parts/sand.png', (138, 69), [lambda: dirt_tile(sand, seed=11)], (69, 34.5), **tile)
    yield Job('parts/dark.png', (138, 69), [lambda: dirt_tile(darkearth, seed=12)], (69, 34.5), **tile)
    yield Job('parts/rough.png', (138, 69), [lambda: dirt_tile(rough, seed=13)], (69, 34.5), **tile)
    yield Job('parts/forest.png', (138, 69), [lambda: dirt_tile(forest, seed=14)], (69, 34.5), **tile)
    yield Job('parts/causeway.png', (138, 69), [paved_causeway], (69, 34.5), **tile)
    still_part = dict(ink=.7, most=1.0)
    yield Job('parts/rocks.png', (138, 138), [lambda: rocks(2)], (69, 103.5), **still_part)
    yield Job('parts/rocks2.png', (138, 138), [lambda: rocks(5).turn(z=90)], (69, 103.5), **still_part)
    yield Job('parts/house.png', (138, 160), [lanka_house], (69, 125), **still_part)
    yield Job('parts/pond.png', (138, 100), [pond], (69, 50), ink=.5, most=1.0)
    yield Job('parts/bush.png', (100, 100), [lambda: bush(7).scale(1.4)], (50, 80), **still_part)
    yield Job('parts/brazier.png', (100, 140), [brazier], (50, 120), **still_part)
    yield Job('parts/spikes.png', (138, 120), [spikes], (69, 86), **still_part)
    yield Job('parts/ruin.png', (138, 120), [ruin], (69, 86), **still_part)
    # The same trees as the farm's, with the same pool of shadow, for the backdrops that paint them in.
    for kind in (1, 2, 3):
        yield Job(f'parts/tree{kind}.png', (120, 160), [lambda kind=kind: st.tree(kind)], (60, 144), ink=.6, pool=TREE_POOL)


def paved_causeway():
    return paved(21)
