#!/usr/bin/python3
"""Renders the scores and clip recipes of content/audio/src to the Ogg files beside that folder."""

import subprocess
import sys
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True
AUDIO = Path(__file__).resolve().parents[2] / "content" / "audio"
sys.path.append(str(AUDIO / "src"))

import clips
from score import RATE, render_loop

MUSIC_LEVEL = -23
# Leaves room for the encoder's overshoot.
PEAK_LIMIT = -3
SILENCE = -46
LOUDNESS_WINDOW = RATE // 10
FADE_OUT = RATE // 50


def amplitude(decibels):
    return 10 ** (decibels / 20)


def levelled(samples, measured, level):
    return samples * min(amplitude(level) / measured, amplitude(PEAK_LIMIT) / np.abs(samples).max())


def finish_clip(samples, level):
    """Cuts the silent tail, which would hold a pooled source busy, and sets the loudness."""
    audible = np.flatnonzero(np.abs(samples) > np.abs(samples).max() * amplitude(SILENCE))
    samples = samples[:audible[-1] + 1].copy()
    samples[-FADE_OUT:] *= np.linspace(1, 0, FADE_OUT)
    energy = np.cumsum(np.pad(samples, LOUDNESS_WINDOW) ** 2)
    loudest = np.sqrt((energy[LOUDNESS_WINDOW:] - energy[:-LOUDNESS_WINDOW]).max() / LOUDNESS_WINDOW)
    return levelled(samples, loudest, level)


def write_ogg(name, samples):
    # A fixed stream serial keeps an unchanged sound's file unchanged.
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-rate", str(RATE), "--raw-chan", str(samples.ndim),
                    "--quality", "3", "--serial", "1", "--output", AUDIO / f"{name}.ogg", "-"],
                   input=np.round(samples * 32767).astype("<i2").tobytes(), check=True)
    print(f"{name}: {len(samples) / RATE:.2f} s")


def main():
    for path in sorted(AUDIO.glob("src/*.toml")):
        loop = render_loop(path)
        write_ogg(path.stem, levelled(loop, np.sqrt(np.mean(loop ** 2)), MUSIC_LEVEL))
    for name, level, samples in clips.recipes():
        write_ogg(name, finish_clip(samples, level))


if __name__ == "__main__":
    main()
