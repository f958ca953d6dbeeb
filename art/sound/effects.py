#!/usr/bin/python3
"""The game's sound effects, synthesised with numpy and scipy.

Cries are a voiced source (band-limited harmonics with jitter and vibrato) through moving
formant resonators; whooshes and blasts are shaped noise; impacts are short noise bursts and
falling sines. Every effect is levelled to a loudness (BS.1770) for its kind, the ones heard
many times a second well below the rest, with its peak held under -1 dBFS.

    effects.py OUTDIR [NAME...]     writes OUTDIR/NAME.wav for the named effects (all without names)
"""
import os
import sys

import numpy as np
from scipy import signal
from scipy.io import wavfile

SR = 44100


def rng(seed):
    return np.random.default_rng(seed)


def times(duration):
    return np.arange(int(duration * SR)) / SR


def lowpass(x, hz, order=2):
    return signal.sosfilt(signal.butter(order, hz / (SR / 2), output="sos"), x)


def highpass(x, hz, order=2):
    return signal.sosfilt(signal.butter(order, hz / (SR / 2), "high", output="sos"), x)


def band(x, low, high, order=2):
    return signal.sosfilt(signal.butter(order, [low / (SR / 2), high / (SR / 2)], "band", output="sos"), x)


def unit(x):
    return x / (np.abs(x).max() + 1e-12)


def fade(x, fade_in=0.003, fade_out=0.03):
    a, b = int(fade_in * SR), int(fade_out * SR)
    if a:
        x[:a] *= np.sin(np.linspace(0, np.pi / 2, a)) ** 2
    if b:
        x[-b:] *= np.cos(np.linspace(0, np.pi / 2, b)) ** 2
    return x


def curve(t, duration, *points):
    """A contour through (fraction of the duration, value) points."""
    keys, values = zip(*points)
    return np.interp(t / duration, keys, values)


def sweep_noise(n, start_hz, end_hz, q, seed, block=256):
    """White noise through a band-pass whose centre glides from start_hz to end_hz."""
    noise, out, state = rng(seed).standard_normal(n), np.zeros(n), None
    for i in range(0, n, block):
        centre = start_hz * (end_hz / start_hz) ** (i / n)
        b, a = signal.iirpeak(centre, q, fs=SR)
        if state is None:
            state = np.zeros(max(len(a), len(b)) - 1)
        out[i : i + block], state = signal.lfilter(b, a, noise[i : i + block], zi=state)
    return out


def voice(duration, f0, formants, seed, breath=0.15, jitter=0.02, vibrato=(5.5, 0.012), tilt=1.0, rough=0.0):
    """A cry: harmonics of the f0 contour through formants [(frequency contour, bandwidth, gain contour)]."""
    t = times(duration)
    n = len(t)
    r = rng(seed)
    f = f0 * (1 + vibrato[1] * np.sin(2 * np.pi * vibrato[0] * t))
    wobble = lowpass(r.standard_normal(n), 30)
    f *= 1 + jitter * unit(wobble)
    phase = 2 * np.pi * np.cumsum(f) / SR
    source = np.zeros(n)
    for k in range(1, 120):
        if np.min(f) * k > 9000:
            break
        source += k**-tilt * (f * k < 9000) * np.sin(k * phase)
    if rough:  # a growl: a subharmonic and amplitude flutter
        source += rough * np.sin(phase / 2) * 0.8
        source *= 1 + rough * 0.6 * np.sin(2 * np.pi * 31 * t + 3 * unit(lowpass(r.standard_normal(n), 60)))
    source += breath * r.standard_normal(n) * (0.5 + 0.5 * np.cos(phase))
    out, block = np.zeros(n), 220
    states = [np.zeros(2) for _ in formants]
    for i in range(0, n, block):
        piece = source[i : i + block]
        for j, (centre, width, gain) in enumerate(formants):
            fc = centre[min(i, n - 1)] if np.ndim(centre) else centre
            g = gain[min(i, n - 1)] if np.ndim(gain) else gain
            radius = np.exp(-np.pi * width / SR)
            a = [1, -2 * radius * np.cos(2 * np.pi * fc / SR), radius * radius]
            norm = (1 - radius) * np.sqrt(1 - 2 * radius * np.cos(4 * np.pi * fc / SR) + radius * radius)
            y, states[j] = signal.lfilter([norm], a, piece, zi=states[j])
            out[i : i + block] += g * y
    return out


def envelope(t, duration, attack, release, shape=1.0):
    return np.clip(t / attack, 0, 1) ** 2 * np.clip((duration - t) / release, 0, 1) ** shape


# ---------------------------------------------------------------- the effects


def arrow():
    d = 0.25
    t = times(d)
    f0 = 112 * (1 - 0.08 * (1 - np.exp(-t / 0.03)))
    phase = 2 * np.pi * np.cumsum(f0) / SR
    twang = sum(a * np.sin(k * phase) * np.exp(-t / tau) for k, a, tau in ((1, 1, 0.05), (2, 0.5, 0.035), (3, 0.3, 0.025), (5, 0.12, 0.012)))
    twang *= 1 - np.exp(-t / 0.0015)
    whoosh = sweep_noise(len(t), 2800, 900, 2.2, 1) * np.clip(t / 0.05, 0, 1) ** 1.5 * np.exp(-np.clip(t - 0.05, 0, None) / 0.06)
    return lowpass(0.9 * unit(twang) + 0.5 * unit(whoosh), 6500, 4)


def cannon():
    d = 0.7
    t = times(d)
    r = rng(2)
    crack = highpass(r.standard_normal(len(t)), 900) * np.exp(-t / 0.004) * (1 - np.exp(-t / 0.0003))
    thump = np.sin(2 * np.pi * np.cumsum(40 + 60 * np.exp(-t / 0.06)) / SR) * np.exp(-t / 0.16) * (1 - np.exp(-t / 0.002))
    body, state, block = np.zeros(len(t)), np.zeros((2, 2)), 512
    noise = r.standard_normal(len(t))
    for i in range(0, len(t), block):
        sos = signal.butter(4, (300 + 8000 * np.exp(-(i / SR) / 0.06)) / (SR / 2), output="sos")
        body[i : i + block], state = signal.sosfilt(sos, noise[i : i + block], zi=state)
    body *= np.exp(-t / 0.12)
    rumble = lowpass(r.standard_normal(len(t)), 150, 4) * np.exp(-t / 0.25) * (1 - np.exp(-t / 0.02))
    x = 0.5 * unit(crack) + unit(thump) + 0.8 * unit(body) + 0.6 * unit(rumble)
    return highpass(np.tanh(1.5 * unit(x)), 30)


def harvest():
    d = 0.4
    t = times(d)
    swish = sweep_noise(len(t), 1500, 6000, 3, 3) * np.exp(-((t - 0.1) / 0.06) ** 2)
    r = rng(4)
    ticks = np.zeros(len(t))
    for start in r.uniform(0.08, 0.36, 22):
        i = int(start * SR)
        n = int(0.006 * SR)
        ticks[i : i + n] += r.standard_normal(n) * np.exp(-np.arange(n) / (0.0015 * SR)) * r.uniform(0.3, 1)
    rustle = band(ticks, 2500, 9000)
    return 0.9 * unit(swish) + 0.6 * unit(rustle)


def bleat():
    d = 1.0
    t = times(d)
    f0 = curve(t, d, (0, 280), (0.15, 330), (0.7, 300), (1, 250))
    gate = 0.55 + 0.45 * np.sin(2 * np.pi * 7 * t) ** 2  # the "baa-aa-aa" tremble
    f1 = curve(t, d, (0, 500), (0.2, 900), (1, 700))
    x = voice(d, f0, [(f1, 120, 1), (curve(t, d, (0, 1400), (0.3, 1500), (1, 1300)), 150, 0.6), (2600, 220, 0.25), (3500, 300, 0.1)], 5,
              breath=0.3, vibrato=(7, 0.03), tilt=0.9)
    return x * gate * envelope(t, d, 0.05, 0.3)


def moo():
    d = 1.4
    t = times(d)
    f0 = curve(t, d, (0, 105), (0.45, 150), (1, 95))
    x = voice(d, f0, [(curve(t, d, (0, 260), (0.2, 330), (0.5, 620), (0.8, 480), (1, 330)), 80, 1),
                      (curve(t, d, (0, 900), (0.5, 1050), (1, 700)), 110, curve(t, d, (0, 0.15), (0.5, 0.7), (1, 0.25))),
                      (2200, 160, 0.2), (3200, 220, 0.08)], 6, vibrato=(5.5, 0.012))
    return highpass(x * envelope(t, d, 0.12, 0.35, 1.5), 60)


def whinny():
    d = 1.3
    t = times(d)
    f0 = curve(t, d, (0, 700), (0.1, 1100), (0.5, 850), (0.85, 600), (1, 420))
    x = voice(d, f0, [(curve(t, d, (0, 900), (0.5, 800), (1, 600)), 200, 1), (curve(t, d, (0, 2300), (1, 1800)), 260, 0.5), (3400, 300, 0.2)], 7,
              breath=0.35, vibrato=(11, 0.06), tilt=0.8)
    snort = band(rng(8).standard_normal(len(t)), 300, 2000) * np.exp(-((t - 1.15) / 0.05) ** 2)
    return x * envelope(t, d, 0.03, 0.35) + 0.5 * unit(snort) * np.abs(x).max()


def growl(d, f_start, f_peak, f_end, seed):
    t = times(d)
    f0 = curve(t, d, (0, f_start), (0.3, f_peak), (1, f_end))
    x = voice(d, f0, [(curve(t, d, (0, 400), (0.4, 650), (1, 450)), 150, 1), (curve(t, d, (0, 900), (1, 800)), 200, 0.6),
                      (2300, 300, 0.2)], seed, breath=0.6, jitter=0.08, vibrato=(9, 0.04), tilt=1.1, rough=0.8)
    return highpass(x * envelope(t, d, 0.08, 0.35), 40)


def bear_entry():
    return growl(1.5, 80, 115, 70, 9)


def bear_dead():
    d = 1.2
    t = times(d)
    return growl(d, 110, 95, 45, 10) * curve(t, d, (0, 1), (0.6, 0.8), (1, 0.3))


def heave_whoosh(d, low, high, seed, grunt=True, whirl=0.0):
    t = times(d)
    n = len(t)
    whoosh = sweep_noise(n, low, high, 1.4, seed) * np.exp(-((t - d * 0.55) / (d * 0.22)) ** 2)
    if whirl:
        whoosh *= 0.45 + 0.55 * np.sin(2 * np.pi * whirl * t) ** 2
    x = unit(lowpass(whoosh, high * 1.6))
    if grunt:
        g = voice(0.22, np.full(int(0.22 * SR), 130.0), [(550, 120, 1), (1000, 160, 0.4), (2400, 240, 0.1)], seed, breath=0.5, rough=0.4)
        g *= envelope(times(0.22), 0.22, 0.02, 0.1)
        x[: len(g)] += 0.7 * unit(g)
    return x


def stone_throw():
    return heave_whoosh(0.6, 250, 700, 11)


def mace_whoosh():
    return heave_whoosh(0.5, 160, 450, 12, grunt=False)


def whirling_mace():
    return heave_whoosh(0.5, 300, 900, 13, grunt=False, whirl=11)


def tower_fall():
    d = 1.2
    t = times(d)
    r = rng(14)
    x = np.zeros(len(t))
    for start, size in ((0.0, 1.0), (0.18, 0.7), (0.33, 0.9), (0.52, 0.5), (0.7, 0.4)):
        i = int(start * SR)
        hit = lowpass(r.standard_normal(len(t) - i), 1200 + 2000 * size) * np.exp(-np.arange(len(t) - i) / (0.09 * SR * size))
        x[i:] += size * unit(hit)
    rumble = lowpass(r.standard_normal(len(t)), 120, 4) * np.exp(-t / 0.5)
    debris = band(r.standard_normal(len(t)) * (r.random(len(t)) > 0.997), 2000, 8000) * np.exp(-t / 0.6)
    return highpass(0.9 * unit(x) + 0.8 * unit(rumble) + 0.3 * unit(debris), 30)


def monkey_cry(d, high, low, seed, f1=900):
    t = times(d)
    f0 = curve(t, d, (0, high * 0.8), (0.2, high), (1, low))
    x = voice(d, f0, [(curve(t, d, (0, f1 * 0.6), (0.25, f1), (1, f1 * 0.5)), 160, 1), (curve(t, d, (0, 1300), (1, 900)), 200, 0.5),
                      (2600, 260, 0.2)], seed, breath=0.3, vibrato=(9, 0.05), tilt=0.9)
    return x * envelope(t, d, 0.02, d * 0.5)


def light_monkey():
    return monkey_cry(0.6, 720, 380, 15)


def heavy_monkey():
    d = 0.8
    t = times(d)
    return monkey_cry(d, 360, 170, 16, 700) + 0.3 * growl(d, 120, 140, 80, 17) * envelope(t, d, 0.02, 0.4)


def hey_ram():
    """Bali's last words: "he-e Raa-m", a man's voice falling and trembling."""
    d = 1.8
    t = times(d)
    f0 = curve(t, d, (0, 170), (0.25, 150), (0.35, 155), (0.7, 120), (1, 85))
    # vowels: e (0-0.28), the tongue tap of r (0.3), a (0.34-0.8), the closing m (0.8-1)
    f1 = curve(t, d, (0, 450), (0.28, 450), (0.31, 320), (0.36, 720), (0.78, 700), (0.86, 280), (1, 260))
    f2 = curve(t, d, (0, 1950), (0.28, 1900), (0.31, 1300), (0.36, 1150), (0.78, 1100), (0.86, 1000), (1, 900))
    f3 = curve(t, d, (0, 2600), (0.31, 1700), (0.36, 2500), (1, 2400))
    loud = curve(t, d, (0, 0), (0.03, 0.9), (0.27, 1), (0.3, 0.35), (0.34, 1), (0.78, 0.9), (0.85, 0.5), (1, 0))
    x = voice(d, f0, [(f1, 90, 1), (f2, 120, 0.6), (f3, 180, 0.3), (3500, 260, 0.1)], 18, breath=0.12, vibrato=(6, 0.03), jitter=0.03)
    nasal = lowpass(x, 450)
    mouth = np.clip((t / d - 0.82) / 0.06, 0, 1)
    breath = band(rng(19).standard_normal(len(t)), 800, 4000) * np.exp(-((t - 0.015) / 0.02) ** 2) * 0.3
    return (x * (1 - mouth) + 2.2 * nasal * mouth) * loud + breath * np.abs(x).max()


def squelch():
    d = 0.8
    t = times(d)
    r = rng(20)
    body = lowpass(r.standard_normal(len(t)), 700) * envelope(t, d, 0.01, 0.5)
    bubbles = np.zeros(len(t))
    for start in r.uniform(0, 0.65, 18):
        i, n = int(start * SR), int(r.uniform(0.02, 0.06) * SR)
        f = np.linspace(r.uniform(300, 700), r.uniform(800, 1600), n)
        bubbles[i : i + n] += np.sin(2 * np.pi * np.cumsum(f) / SR) * np.hanning(n)
    return 0.7 * unit(body) + 0.8 * unit(bubbles)


def monster_roar():
    d = 1.5
    t = times(d)
    f0 = curve(t, d, (0, 70), (0.25, 95), (1, 40))
    x = voice(d, f0, [(curve(t, d, (0, 600), (0.4, 750), (1, 350)), 180, 1), (curve(t, d, (0, 1100), (1, 700)), 240, 0.6), (2500, 300, 0.2)], 21,
              breath=0.9, jitter=0.1, vibrato=(7, 0.05), tilt=1.0, rough=1.0)
    return highpass(x * envelope(t, d, 0.1, 0.6), 30)


def screech(d, start, peak, end, seed, falling=False):
    t = times(d)
    f0 = curve(t, d, (0, start), (0.2, peak), (1, end))
    x = voice(d, f0, [(curve(t, d, (0, 1800), (1, 1400)), 400, 1), (curve(t, d, (0, 3200), (1, 2600)), 500, 0.6), (4500, 600, 0.3)], seed,
              breath=0.8, jitter=0.05, vibrato=(23, 0.03), tilt=0.7, rough=0.3)
    return highpass(x * envelope(t, d, 0.02, d * (0.6 if falling else 0.35)), 300)


def vulture_enter():
    return screech(0.9, 1400, 1900, 1500, 22)


def vulture_dead():
    return screech(0.9, 1900, 1700, 500, 23, falling=True)


def reptile_roar(d, seed, falling):
    t = times(d)
    f0 = curve(t, d, (0, 55), (0.3, 75), (1, 35 if falling else 60))
    x = voice(d, f0, [(curve(t, d, (0, 350), (0.4, 550), (1, 300)), 200, 1), (curve(t, d, (0, 850), (1, 650)), 260, 0.5), (1900, 300, 0.2)], seed,
              breath=1.2, jitter=0.12, vibrato=(6, 0.06), tilt=1.2, rough=1.0)
    rasp = band(rng(seed + 1).standard_normal(len(t)), 600, 3000) * 0.3
    return highpass((x + rasp * np.abs(x).max()) * envelope(t, d, 0.12, d * (0.6 if falling else 0.4)), 30)


def dino_enter():
    return reptile_roar(1.2, 24, False)


def dino_dead():
    return reptile_roar(1.1, 26, True)


def croc_enter():
    d = 1.0
    t = times(d)
    hiss = highpass(rng(28).standard_normal(len(t)), 3000) * curve(t, d, (0, 0), (0.5, 1), (0.68, 0.4), (0.7, 0), (1, 0))
    snap = np.zeros(len(t))
    i = int(0.72 * SR)
    n = len(t) - i
    k = np.arange(n)
    snap[i:] = highpass(rng(29).standard_normal(n), 1500) * np.exp(-k / (0.004 * SR)) + np.sin(2 * np.pi * 120 * k / SR) * np.exp(-k / (0.04 * SR))
    return 0.6 * unit(hiss) + unit(snap)


def croc_dead():
    d = 1.0
    t = times(d)
    x = np.zeros(len(t))
    for start, length, pitch in ((0.0, 0.35, 95), (0.45, 0.5, 75)):
        g = growl(length, pitch, pitch * 1.1, pitch * 0.6, 30 + int(pitch))
        i = int(start * SR)
        x[i : i + len(g)] += g
    return x * curve(t, d, (0, 1), (0.5, 0.8), (1, 0.4))


def brass(freq, duration, seed, bright=1.0):
    """A brassy note: harmonics whose brightness swells with the note."""
    t = times(duration)
    swell = np.clip(t / 0.05, 0, 1) * np.exp(-t / (duration * 1.5))
    vib = 1 + 0.006 * np.sin(2 * np.pi * 5.5 * t) * np.clip(t / 0.3, 0, 1)
    phase = 2 * np.pi * freq * np.cumsum(vib) / SR
    x = sum(np.sin(k * phase) * (swell ** (1 + 0.25 * k / bright)) / k**0.7 for k in range(1, 14) if freq * k < 12000)
    return fade(x, 0.004, min(0.15, duration / 3))


def fanfare():
    d = 2.5
    x = np.zeros(int(d * SR))
    sa = 293.66
    for start, ratio, length in ((0.0, 1, 0.18), (0.2, 5 / 4, 0.18), (0.4, 3 / 2, 0.18), (0.6, 2, 1.2), (0.6, 3 / 2, 1.2), (0.6, 5 / 4, 1.2)):
        note = brass(sa * ratio, length, 31)
        i = int(start * SR)
        x[i : i + len(note)] += note
    t = times(d)
    shimmer = band(rng(32).standard_normal(len(t)), 5000, 11000) * np.clip((t - 0.6) / 0.02, 0, 1) * np.exp(-np.clip(t - 0.6, 0, None) / 0.6)
    drum = np.sin(2 * np.pi * np.cumsum(60 + 50 * np.exp(-(t - 0.6).clip(0) / 0.05)) / SR) * (t > 0.6) * np.exp(-(t - 0.6).clip(0) / 0.25)
    return fade(unit(x) + 0.06 * unit(shimmer) + 0.5 * drum, 0.002, 0.4)


def sting():
    d = 2.0
    x = np.zeros(int(d * SR))
    base = 233.08
    for start, semis, length in ((0.0, 0, 0.35), (0.35, -1, 0.35), (0.7, -2, 0.35), (1.05, -3, 0.95)):
        note = brass(base * 2 ** (semis / 12), length, 33, bright=0.6)
        t = times(length)
        if semis == -3:  # the last note droops and wavers
            note *= 1 + 0.35 * np.sin(2 * np.pi * 4 * t)
        i = int(start * SR)
        x[i : i + len(note)] += note
    return fade(lowpass(unit(x), 3500), 0.002, 0.3)


def click():
    d = 0.15
    t = times(d)
    wood = sum(a * np.sin(2 * np.pi * f * t) * np.exp(-t / tau) for f, a, tau in ((1800, 1, 0.012), (2900, 0.5, 0.008), (900, 0.4, 0.02)))
    tick = highpass(rng(34).standard_normal(len(t)), 3000) * np.exp(-t / 0.0015)
    return unit(wood) + 0.4 * unit(tick)


# name: (maker, loudness in LUFS). Those heard many times a second sit well below the cries.
EFFECTS = {
    "arrow": (arrow, -27), "cannon-blast": (cannon, -24), "harvest": (harvest, -24), "Sfx_Button02": (click, -24),
    "levelUpgrade": (fanfare, -17), "level-lost": (sting, -18),
    "sheep": (bleat, -19), "cow": (moo, -19), "horse": (whinny, -19),
    "bear-entry": (bear_entry, -18), "bear-dead": (bear_dead, -19),
    "hanuman_stone_throw": (stone_throw, -21), "jamvant_throw": (mace_whoosh, -22), "sgreev_gada_throw": (whirling_mace, -22),
    "tower-fall": (tower_fall, -19), "mkillingsnd12": (light_monkey, -21), "mkillingsnd34": (heavy_monkey, -20),
    "heyram_bali": (hey_ram, -17), "octopus-dead": (squelch, -21), "octopus-dead2": (monster_roar, -18),
    "vulture-enter": (vulture_enter, -21), "vulture-dead": (vulture_dead, -21),
    "dinosaurus-enter": (dino_enter, -19), "dinosaurus-dead": (dino_dead, -20),
    "crocodile-enter": (croc_enter, -21), "crocodile-dead": (croc_dead, -21),
}


def loudness(x):
    """Integrated loudness after BS.1770-4 (K-weighting, 400 ms gated blocks), mono."""
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / SR)
    vh, vb = 10 ** (gain / 20), 10 ** (gain / 20) ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0], [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / SR)
    a0 = 1 + k / q + k * k
    rlb = ([1, -2, 1], [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    y = signal.lfilter(*rlb, signal.lfilter(*shelf, x))
    block, hop = int(0.4 * SR), int(0.1 * SR)
    powers = np.array([np.mean(y[i : i + block] ** 2) for i in range(0, max(1, len(y) - block + 1), hop)]) if len(y) >= block else np.array([np.mean(y**2)])
    levels = -0.691 + 10 * np.log10(powers + 1e-20)
    kept = powers[levels > -70]
    relative = -0.691 + 10 * np.log10(kept.mean()) - 10
    return -0.691 + 10 * np.log10(powers[(levels > -70) & (levels > relative)].mean())


def level(x, target):
    x = fade(np.asarray(x, dtype=np.float64), 0.002, 0.02)
    x = x * 10 ** ((target - loudness(x)) / 20)
    ceiling = 10 ** (-1.5 / 20)  # leaves room for the codec's overshoot under -1 dBFS
    peak = np.abs(x).max()
    if peak > ceiling:
        x *= ceiling / peak
    return x


if __name__ == "__main__":
    out, names = sys.argv[1], sys.argv[2:] or list(EFFECTS)
    for name in names:
        make, target = EFFECTS[name]
        x = level(make(), target)
        wavfile.write(os.path.join(out, name + ".wav"), SR, (x * 32767).round().astype(np.int16))
        print(f"{name}: {len(x) / SR:.3f} s, {loudness(x):.1f} LUFS, peak {20 * np.log10(np.abs(x).max()):.1f} dBFS")
