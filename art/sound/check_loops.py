#!/usr/bin/python3
"""Checks the music loops as a player decodes them: each MP3 is decoded with mpg123, which honours
LAME's gapless tag, and must come back exactly as long as its loop, with no jump where its end
meets its start that stands out among the ordinary steps between samples.

    check_loops.py [MP3...]     (without names: every loop under resources/audio)
Exits non-zero when a loop fails.
"""
import subprocess
import sys
import tempfile
import warnings
from pathlib import Path

import numpy as np
from scipy.io import wavfile

SR = 44100
AUDIO = Path(__file__).resolve().parents[2] / "resources" / "audio"
LOOPS = {"spashWinLose": 16, "gameplaymusic2": 48, "Level4To6GameMusic": 48, "menuMusic": 16}  # seconds


def decode(mp3):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        subprocess.run(["mpg123", "-q", "-w", wav.name, str(mp3)], check=True)
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            rate, x = wavfile.read(wav.name)
    assert rate == SR, f"{mp3}: {rate} Hz"
    return x.astype(np.float64).reshape(len(x), -1) / 32768


def seam(x):
    """The step across the seam, as a percentile among all the steps of the loop."""
    steps = np.abs(np.diff(x, axis=0)).max(axis=1)
    across = np.abs(x[0] - x[-1]).max()
    return across, 100 * np.mean(steps < across)


def main(files):
    failed = 0
    for mp3 in files:
        name = Path(mp3).stem
        x = decode(mp3)
        want = LOOPS[name] * SR
        across, rank = seam(x)
        ok = len(x) == want and rank < 99
        failed += not ok
        print(f"{'ok  ' if ok else 'FAIL'} {name}: {len(x)} samples (want {want}), seam step {across:.4f}, "
              f"larger than {rank:.1f}% of the steps in the loop")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:] or [AUDIO / f"{n}.mp3" for n in LOOPS]))
