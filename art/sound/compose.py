#!/usr/bin/python3
"""The game's music, composed as MIDI and rendered with FluidSynth.

Each piece is a raga over a drone: a tanpura-like pluck cycle and a held Sa and Pa, a sitar
(GM 104) and a flute (GM 73) whose phrases answer each other, and tabla bols played on GM
congas and bongos with small cymbals on the triangle. Every piece is a whole number of bars;
it is rendered with one bar to spare, the ringing tail is folded back onto its start, and the
loop is cut at a zero crossing just before the first downbeat, so it repeats without a seam.

    compose.py OUTDIR [NAME...]     writes OUTDIR/NAME.wav for the named pieces (all without names)
"""
import os
import random
import subprocess
import sys
import tempfile
import warnings

import mido
import numpy as np
from scipy.io import wavfile

from effects import loudness

SF2 = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LOUDNESS = -20  # LUFS of the mono mix; every piece sits at the same level
SR = 44100
TPB = 480
S16 = TPB // 4
BAR = 16 * S16
SITAR, FLUTE, TANPURA, PAD1, PAD2, STRINGS, DRUMS = 0, 1, 2, 3, 4, 5, 9

RAGAS = {  # semitones above Sa for each swara; a trailing ' is the upper octave, a , the lower
    "yaman": dict(S=0, R=2, G=4, M=6, P=7, D=9, N=11),
    "bhupali": dict(S=0, R=2, G=4, P=7, D=9),
    "bhairav": dict(S=0, r=1, G=4, M=5, P=7, d=8, N=11),
    "khamaj": dict(S=0, R=2, G=4, M=5, P=7, D=9, n=10, N=11),
}
BOLS = {  # GM percussion stand-ins: low conga = bayan, high bongo = dayan, muted conga, low bongo
    "Dha": [(64, 96), (60, 100)], "Dhin": [(64, 90), (62, 90)], "Ge": [(64, 86)], "Na": [(60, 90)],
    "Tin": [(62, 82)], "Ke": [(61, 64)], "Ta": [(60, 80)], "Ti": [(62, 72)], "Ra": [(61, 58)],
    "Dhum": [(64, 100), (47, 90)], "Boom": [(41, 110), (64, 90)], "Tom": [(45, 96)], "-": [],
}
KEHERWA = ["Dha", "Ge", "Na", "Tin", "Na", "Ke", "Dhin", "Na"]
DADRA = ["Dha", "Dhin", "Na", "Dha", "Tin", "Na"]


class Piece:
    def __init__(self, name, bpm, bars, raga, sa=62, seed=1):
        self.name, self.bpm, self.bars, self.sa = name, bpm, bars, sa
        self.scale = RAGAS[raga]
        self.events = []
        self.rng = random.Random(seed)

    def pitch(self, swara, base):
        octave = 12 * swara.count("'") - 12 * swara.count(",")
        return base + self.scale[swara.strip("',")] + octave

    def note(self, channel, tick, pitch, length, velocity):
        velocity = max(1, min(127, velocity + self.rng.randint(-4, 4)))
        self.events.append((tick, 1, mido.Message("note_on", channel=channel, note=pitch, velocity=velocity)))
        self.events.append((tick + length, 0, mido.Message("note_off", channel=channel, note=pitch, velocity=0)))

    def phrase(self, channel, bar, start16, line, velocity, octave=0, legato=0.92):
        """line: swaras with lengths in sixteenths, e.g. "S'4 N2 D2 - P4" (a dash is a rest)."""
        tick, base = bar * BAR + start16 * S16, self.sa + 12 * octave
        for word in line.split():
            swara, count = word.rstrip("0123456789"), int(word[len(word.rstrip("0123456789")):] or 2)
            if swara != "-":
                accent = 10 if tick % (4 * S16) == 0 else 0
                self.note(channel, tick, self.pitch(swara, base), max(30, int(count * S16 * legato)), velocity + accent)
            tick += count * S16

    def bols(self, bar, start16, pattern, step=2, scale=1.0):
        tick = bar * BAR + start16 * S16
        for bol in pattern:
            for key, velocity in BOLS[bol]:
                self.note(DRUMS, tick, key, S16, int(velocity * scale))
            tick += step * S16

    def drones(self, pluck=62, pad=58, pad_bars=4):
        low = self.sa - 12
        for bar in range(self.bars):
            for quarter, p in enumerate((low - 5, low, low, low - 12)):
                self.note(TANPURA, bar * BAR + quarter * TPB, p, 3 * TPB, pluck + (4 if quarter == 0 else 0))
        for segment in range(0, self.bars, pad_bars):
            channel = PAD1 if segment // pad_bars % 2 == 0 else PAD2
            for p in (low, low + 7):
                self.note(channel, segment * BAR, p, pad_bars * BAR + TPB, pad)

    def manjira(self, bars, loud=62):
        for bar in bars:
            self.note(DRUMS, bar * BAR, 81, BAR // 2, loud + (10 if bar == 0 else 0))
            self.note(DRUMS, bar * BAR + 8 * S16, 80, BAR // 4, loud - 20)

    def midi(self, path, voices):
        song = mido.MidiFile(ticks_per_beat=TPB)
        track = mido.MidiTrack()
        song.tracks.append(track)
        track.append(mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(self.bpm), time=0))
        for channel, program, volume, pan, reverb in voices:
            if channel != DRUMS:
                track.append(mido.Message("program_change", channel=channel, program=program, time=0))
            for control, value in ((7, volume), (10, pan), (91, reverb), (93, 0)):
                track.append(mido.Message("control_change", channel=channel, control=control, value=value, time=0))
        now = 0
        for tick, _, message in sorted(self.events, key=lambda e: (e[0], e[1])):
            track.append(message.copy(time=tick - now))
            now = tick
        track.append(mido.MetaMessage("end_of_track", time=max(0, (self.bars + 1) * BAR - now)))
        song.save(path)

    def render(self, voices, out):
        """Render, fold the tail onto the start, cut at a zero crossing, level the loudness."""
        with tempfile.TemporaryDirectory() as work:
            mid, raw = os.path.join(work, "piece.mid"), os.path.join(work, "raw.wav")
            self.midi(mid, voices)
            subprocess.run(["fluidsynth", "-ni", "-q", "-r", str(SR), "-g", "0.6", "-O", "float", "-T", "wav", "-F", raw, SF2, mid], check=True)
            with warnings.catch_warnings():
                warnings.simplefilter("ignore")
                _, sound = wavfile.read(raw)
        sound = sound.astype(np.float64)
        length = round(self.bars * 4 * 60 / self.bpm * SR)
        loop = sound[:length].copy()
        tail = sound[length:]
        for i in range(0, len(tail), length):
            loop[: len(tail[i : i + length])] += tail[i : i + length]
        first = int(np.nonzero(np.abs(sound).max(axis=1) > 1e-6)[0][0])
        crossings = [(np.abs(loop[i]).max(), i) for i in range(-2205, first)
                     if loop[i - 1, 0] * loop[i, 0] <= 0 or loop[i - 1, 1] * loop[i, 1] <= 0]
        loop = np.roll(loop, -min(crossings)[1], axis=0)
        loop *= 10 ** ((LOUDNESS - loudness(loop.mean(axis=1))) / 20)
        loop *= min(1, 10 ** (-1.5 / 20) / np.abs(loop).max())  # room for the codec's overshoot under -1 dBFS
        wavfile.write(out, SR, (np.clip(loop, -1, 1) * 32767).round().astype(np.int16))
        return len(loop)


def theme():
    """The menu theme, also the win and loss jingle: Yaman, opening on a full downbeat. 16 s."""
    p = Piece("spashWinLose", 120, 8, "yaman", seed=3)
    p.phrase(SITAR, 0, 0, "S'4 N2 D2 P4 M2 G2", 112)
    p.phrase(FLUTE, 0, 0, "S'4 N2 D2 P4 M2 G2", 96)
    p.phrase(STRINGS, 0, 0, "S8 P8", 90, -1)
    p.bols(0, 0, ["Boom", "-", "Dhum", "-", "Dha", "Dha", "Dhin", "Na"])
    p.phrase(SITAR, 1, 0, "G2 M2 D2 N2 D4 P4", 96)
    p.phrase(FLUTE, 2, 0, "M2 D2 N4 D2 P2 M4", 88, 1)
    p.phrase(FLUTE, 3, 0, "G4 R2 G2 R2 S6", 86, 1)
    p.phrase(SITAR, 4, 0, "N,2 R2 G2 M2 P4 D2 N2", 98)
    p.phrase(SITAR, 5, 0, "S'6 R'2 S'2 N2 D4", 100)
    p.phrase(FLUTE, 6, 0, "N2 D2 P4 M2 G2 M2 D2", 88, 1)
    p.phrase(FLUTE, 7, 0, "M2 G2 R2 S2", 84, 1)
    tihai = "D1 N1 S'2 D1 N1 S'2 D1 N1"
    p.phrase(SITAR, 7, 8, tihai, 104)
    for bar in range(1, 7):
        p.bols(bar, 0, KEHERWA)
    p.bols(7, 0, ["Dha", "Ge", "Na", "Tin"])
    p.bols(7, 8, ["Ti", "Ta", "Dha", "-", "Ti", "Ta", "Dha", "-"], step=1)
    p.manjira(range(8))
    p.drones()
    voices = [(SITAR, 104, 104, 54, 40), (FLUTE, 73, 92, 76, 60), (TANPURA, 104, 62, 64, 70), (PAD1, 89, 58, 60, 60),
              (PAD2, 89, 58, 68, 60), (STRINGS, 48, 70, 64, 70), (DRUMS, 0, 104, 64, 30)]
    return p, voices


def village():
    """Calm music of the farm: Bhupali, the flute leading and the sitar answering. 48 s."""
    p = Piece("gameplaymusic2", 90, 18, "bhupali", sa=60, seed=5)
    calls = ["G4 R2 S2 D,4 S4", "S2 R2 G4 P4 G4", "P4 D2 P2 G4 R4", "G2 P2 D4 S'8", "D4 P2 G2 R4 S4", "R2 G2 P2 D2 P4 G4"]
    answers = ["S4 R2 G2 R8", "G2 R2 S4 D,8", "R4 G2 R2 S8", "S'4 D2 P2 G8", "G4 R4 S8", "P4 G2 R2 S8"]
    for i in range(6):
        bar = i * 3
        p.phrase(FLUTE, bar, 0, calls[i], 84, 1, legato=0.98)
        p.phrase(FLUTE, bar + 1, 0, calls[(i + 2) % 6], 78, 1, legato=0.98)
        p.phrase(SITAR, bar + 2, 0, answers[i], 80)
    for bar in range(18):
        pattern = ["Dha", "-", "Tin", "Na", "Dha", "-", "Tin", "Na"] if bar % 3 else ["Dha", "-", "Dhin", "Na", "Ge", "Na", "Dhin", "Na"]
        p.bols(bar, 0, pattern, scale=0.7)
    p.manjira(range(0, 18, 3), 46)
    p.drones(54, 52, 6)
    voices = [(SITAR, 104, 84, 44, 50), (FLUTE, 73, 96, 80, 70), (TANPURA, 104, 62, 64, 70), (PAD1, 89, 56, 60, 70),
              (PAD2, 89, 56, 68, 70), (DRUMS, 0, 80, 64, 40)]
    return p, voices


def battle():
    """Driving music of the battles: Bhairav over pounding drums, sitar riffs answered by the flute. 48 s."""
    p = Piece("Level4To6GameMusic", 120, 24, "bhairav", sa=62, seed=7)
    riff = ["S2 r2 G2 M2 P4 M2 G2", "r2 S2 N,2 S2 r4 S4", "P2 d2 N2 S'2 d4 P4", "M2 G2 r2 G2 M4 r2 S2"]
    answer = ["d4 P2 M2 G8", "G2 M2 P4 r8", "N2 S'2 r'4 S'8", "P4 M2 G2 r2 S6"]
    for i in range(6):
        bar = i * 4
        p.phrase(SITAR, bar, 0, riff[i % 4], 102)
        p.phrase(SITAR, bar + 1, 0, riff[(i + 1) % 4], 98)
        p.phrase(FLUTE, bar + 2, 0, answer[i % 4], 92, 1)
        p.phrase(FLUTE, bar + 3, 0, answer[(i + 2) % 4], 88, 1)
        p.phrase(STRINGS, bar, 0, "S16" if i % 2 == 0 else "d,16", 76, -1)
        p.phrase(STRINGS, bar + 2, 0, "P,16" if i % 2 == 0 else "M,16", 72, -1)
    for bar in range(24):
        p.bols(bar, 0, ["Boom", "Ti", "Ra", "Ke", "Dha", "Ti", "Tom", "Ke", "Boom", "Ti", "Dhum", "Ke", "Dha", "Ti", "Tom", "Tom"], step=1)
        if bar % 4 == 3:
            p.bols(bar, 8, ["Tom", "Tom", "Dha", "Dha", "Boom", "Tom", "Dhum", "Dha"], step=1)
    p.manjira(range(0, 24, 2), 56)
    p.drones(60, 56)
    voices = [(SITAR, 104, 104, 50, 30), (FLUTE, 73, 90, 80, 50), (TANPURA, 104, 60, 64, 60), (PAD1, 89, 54, 60, 60),
              (PAD2, 89, 54, 68, 60), (STRINGS, 48, 78, 64, 60), (DRUMS, 0, 112, 64, 25)]
    return p, voices


def clear():
    """A cheerful small loop for the level-clear screen: Khamaj, quick call and answer. 16 s."""
    p = Piece("menuMusic", 120, 8, "khamaj", sa=64, seed=9)
    calls = ["G2 M2 P2 D2 n2 D2 P4", "S'2 n2 D2 P2 M2 G2 R4", "G2 M2 D2 N2 S'4 D4", "P2 D2 n2 D2 P2 M2 G2 M2"]
    answers = ["P2 D2 M2 G2 R2 G2 S4", "G2 M2 G2 R2 S8", "n2 D2 P2 M2 G4 S4", "G2 M2 P2 G2 R4 S4"]
    for i in range(4):
        p.phrase(SITAR, i * 2, 0, calls[i], 100)
        p.phrase(FLUTE, i * 2 + 1, 0, answers[i], 92, 1)
    for bar in range(8):
        p.bols(bar, 0, DADRA + ["Na", "Na"], scale=0.9)
    p.manjira(range(8), 58)
    p.drones(56, 52, 4)
    voices = [(SITAR, 104, 100, 48, 40), (FLUTE, 73, 94, 80, 60), (TANPURA, 104, 58, 64, 60), (PAD1, 89, 52, 60, 60),
              (PAD2, 89, 52, 68, 60), (DRUMS, 0, 96, 64, 30)]
    return p, voices


PIECES = {"spashWinLose": theme, "gameplaymusic2": village, "Level4To6GameMusic": battle, "menuMusic": clear}

if __name__ == "__main__":
    out, names = sys.argv[1], sys.argv[2:] or list(PIECES)
    for name in names:
        piece, voices = PIECES[name]()
        samples = piece.render(voices, os.path.join(out, name + ".wav"))
        print(f"{name}: {samples} samples, {samples / SR:.3f} s")
