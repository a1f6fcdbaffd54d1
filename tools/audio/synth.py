"""The instruments that clip recipes are made of. Each returns mono samples with a peak of 1.

A pitch is a note name, a frequency in hertz, or a tuple of them to glide through.
"""

import numpy as np

import score
from score import RATE

# Programs of the soundfont, for `band`.
CELESTA, GLOCKENSPIEL, MARIMBA, HARP, TIMPANI, STRINGS, CHOIR = 8, 9, 12, 46, 47, 48, 52
TRUMPET, TROMBONE, TUBA, HORN, CLARINET = 56, 57, 58, 60, 71

# The resonances of the mouth, in hertz, for `voice`.
VOWELS = {"a": (800, 1200), "e": (500, 1900), "i": (320, 2400), "o": (480, 850), "u": (330, 700)}


def _unit(samples):
    return samples / np.abs(samples).max()


def _times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def _white(count, seed):
    return np.random.default_rng(seed).standard_normal(count)


def _glide(pitch, count):
    points = pitch if isinstance(pitch, tuple) else (pitch,)
    hertz = [440 * 2 ** ((score.midi_key(p) - 69) / 12) if isinstance(p, str) else p for p in points]
    return np.exp(np.interp(np.linspace(0, len(hertz) - 1, count), range(len(hertz)), np.log(hertz)))


def _shape(samples, attack, decay):
    """Rises for `attack` seconds, then falls to nothing; a larger `decay` falls sooner."""
    index = np.arange(len(samples))
    rise = max(1, round(attack * RATE))
    fall = np.clip((index - rise) / (len(samples) - rise), 0, 1)
    return _unit(samples * np.minimum(index / rise, 1) * np.exp(-decay * fall) * (1 - fall ** 4))


def _band_pass(samples, centre, sharpness):
    """A state-variable filter, whose centre may move from sample to sample."""
    out, low, band = [], 0.0, 0.0
    for sample, gain in zip(samples.tolist(), np.tan(np.pi * centre / RATE).tolist()):
        value = (band + gain * (sample - low)) / (1 + gain * (gain + 1 / sharpness))
        low += 2 * gain * value
        band = 2 * value - band
        out.append(value)
    return np.array(out)


def mix(*layers):
    """Sums layers; a layer is samples, or (start in seconds, samples)."""
    placed = [(round(layer[0] * RATE), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    out = np.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        out[start:start + len(samples)] += samples
    return out


def tone(pitch, seconds, harmonics=(1,), attack=0.003, decay=4, vibrato=0, vibrato_rate=7):
    time = _times(seconds)
    hertz = _glide(pitch, len(time)) * (1 + vibrato * np.sin(2 * np.pi * vibrato_rate * time))
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return _shape(sum(level * np.sin(phase * n) for n, level in enumerate(harmonics, 1)), attack, decay)


def noise(pitch, seconds, sharpness=1, attack=0.002, decay=4):
    count = len(_times(seconds))
    centre = _glide(pitch, count)
    once = _band_pass(_white(count, count), centre, sharpness)
    return _shape(_band_pass(once, centre, 0.7), attack, decay)


def _struck(pitch, seconds, partials):
    hertz = _glide(pitch, 1)[0]
    return _unit(mix(*(level * tone(hertz * ratio, seconds / ratio ** 0.6, attack=0.001, decay=5)
                       for ratio, level in partials if hertz * ratio < RATE / 3)))


def bell(pitch, seconds=0.5):
    return _struck(pitch, seconds, ((1, 1), (2, 0.3), (3.01, 0.15), (4.2, 0.08)))


def metal(pitch, seconds=0.4):
    return _struck(pitch, seconds, ((1, 1), (1.51, 0.6), (2.76, 0.5), (4.07, 0.3), (5.4, 0.2)))


def wood(pitch, seconds=0.12):
    return _struck(pitch, seconds, ((1, 1), (3.9, 0.3), (9.2, 0.06)))


def bubble(hertz, seconds=0.08):
    return tone((hertz, hertz * 2.2), seconds, decay=3)


def thump(hertz, seconds=0.2):
    return tone((hertz * 2.4, hertz, hertz * 0.7, hertz * 0.6), seconds, harmonics=(1, 0.35, 0.12))


def whoosh(pitch, seconds):
    return noise(pitch, seconds, sharpness=2.5, attack=seconds * 0.45, decay=2)


def blast(hertz, seconds):
    body = mix(thump(hertz, seconds * 0.6), noise((hertz * 18, hertz * 4, hertz * 2), seconds, 0.7),
               0.3 * noise(2600, 0.06))
    return _unit(np.tanh(1.6 * body))


def voice(pitch, vowels, seconds, growl=0):
    """A cartoon throat gliding through vowels; `growl`, from 0 to 1, roughens it."""
    time = _times(seconds)
    throat = tone(pitch, seconds, [1 / n for n in range(1, 21)], attack=0.025, decay=0.7, vibrato=0.025)
    throat *= 1 + growl * (np.sin(2 * np.pi * 31 * time) + 0.5 * _white(len(time), 3))
    mouth = zip(*(VOWELS[vowel] for vowel in vowels))
    return _unit(0.5 * throat + sum(_band_pass(throat, _glide(path, len(time)), 5) for path in mouth))


def run(instrument, notes, gap, seconds):
    """Plays the notes one after another, `gap` seconds apart."""
    return _unit(mix(*((index * gap, instrument(note, seconds)) for index, note in enumerate(notes.split()))))


def scatter(instrument, low, high, count, seconds, ring=0.08):
    """Strews short sounds between two frequencies, fading as they go: sparks, rubble, droplets."""
    chance = np.random.default_rng(low + high + count)
    return _unit(mix(*((seconds * (index + chance.random()) / count,
                        instrument(chance.uniform(low, high), ring) * (1 - 0.8 * index / count))
                       for index in range(count))))


def hall(samples, seconds=0.6, wet=0.25):
    """Adds reverberation."""
    response = noise(1800, seconds, 0.4, attack=0.015, decay=6)
    size = len(samples) + len(response)
    echo = np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(response, size), size)
    return _unit(mix(samples, wet * echo / np.sqrt(np.sum(response ** 2))))


def band(tempo, lines):
    """Plays a phrase on the soundfont; `lines` maps a program to a tune in score notation."""
    parts = [(score.Voice(program), score.tune(text)) for program, text in lines.items()]
    return _unit(score.perform(tempo, parts, tail_seconds=1.5).mean(axis=1))
