"""Reads the score notation of content/audio/README.md and plays it through FluidSynth."""

import os
import random
import re
import struct
import subprocess
import tempfile
import tomllib
from collections import namedtuple
from pathlib import Path

import numpy as np

RATE = 44100
SOUNDFONT = os.environ.get("SOUNDFONT", "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
TICKS_PER_EIGHTH = 240
DRUM_CHANNEL = 9
DRUMS = {"kick": 36, "snare": 38, "cymbal": 49, "tambourine": 54, "woodblock": 76, "triangle": 81, "shaker": 82}
DRUM_VELOCITY = {"x": 84, "o": 54}
CHORD_SHAPES = {"": (4, 7, 12), "m": (3, 7, 12), "7": (4, 7, 10)}
TUNE_VELOCITY, FIGURE_VELOCITY, DOWNBEAT_ACCENT = 90, 74, 8
LEGATO = 0.93

# Times and lengths are in eighths.
Note = namedtuple("Note", "start length key velocity")
Voice = namedtuple("Voice", "program volume pan", defaults=(100, 64))


def pitch_class(name):
    return "C.D.EF.G.A.B".index(name[0]) + name[1:].count("#") - name[1:].count("b")


def midi_key(name):
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def steps(text):
    """Yields (start, length, word) for each word of a line that is not a rest."""
    time = 0
    for token in text.replace("|", " ").split():
        word, _, length = token.partition(":")
        length = float(length or 1)
        if word != "r":
            yield time, length, word
        time += length


def check_bars(name, text, bar, count):
    lengths = [sum(float(word.partition(":")[2] or 1) for word in part.split()) for part in text.split("|")]
    if lengths != [bar] * count:
        raise ValueError(f"{name}: expected {count} bars of {bar} eighths, found {lengths}")


def tune(text):
    return [Note(start, length, midi_key(name), TUNE_VELOCITY)
            for start, length, word in steps(text) for name in word.split("+")]


def figure(text, chords, bar):
    """Plays one bar's figure on each chord, with the root in the octave above the figure's first word."""
    lowest, _, pattern = text.partition(" ")
    check_bars(text, pattern, bar, 1)
    floor = midi_key(lowest)
    notes = []
    for index, chord in enumerate(chords):
        root, shape = re.fullmatch(r"([A-G][#b]?)(m|7|)", chord).groups()
        third, fifth, top = CHORD_SHAPES[shape]
        degrees = {"1": 0, "3": third, "5": fifth, "8": top, "t": third + 12}
        base = floor + (pitch_class(root) - floor) % 12
        notes += [Note(index * bar + start, length, base + degrees[degree], FIGURE_VELOCITY)
                  for start, length, word in steps(pattern) for degree in word]
    return notes


def drum(name, grid, length):
    marks = grid if len(grid) == 1 else (grid * length)[:length]
    return [Note(time, 1, DRUMS[name], DRUM_VELOCITY[mark]) for time, mark in enumerate(marks) if mark != "."]


def variable_length(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.insert(0, value & 0x7F | 0x80)
    return bytes(groups)


def midi_file(tempo, parts, tail_seconds):
    """`parts` is a list of (voice, notes); the voice None is the drum kit."""
    events = [(0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big"))]
    channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    for voice, notes in parts:
        channel = next(channels) if voice else DRUM_CHANNEL
        voice = voice or Voice(0, 84)
        events.append((0, bytes([0xC0 | channel, voice.program])))
        events += [(0, bytes([0xB0 | channel, *control])) for control in ((7, voice.volume), (10, voice.pan), (91, 60))]
        for note in notes:
            end = note.start + note.length * LEGATO
            events.append((round(note.start * TICKS_PER_EIGHTH), bytes([0x90 | channel, note.key, note.velocity])))
            events.append((round(end * TICKS_PER_EIGHTH), bytes([0x80 | channel, note.key, 0])))
    events.sort(key=lambda event: event[0])
    end = events[-1][0] + round(tail_seconds * tempo / 30 * TICKS_PER_EIGHTH)
    events += [(end, b"\xb0\x7b\x00"), (end, b"\xff\x2f\x00")]
    times = [0] + [time for time, _ in events]
    track = b"".join(variable_length(time - before) + data for before, (time, data) in zip(times, events))
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 2 * TICKS_PER_EIGHTH, b"MTrk", len(track)) + track


def perform(tempo, parts, tail_seconds):
    """Returns the stereo samples of the parts."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        midi.write_bytes(midi_file(tempo, parts, tail_seconds))
        subprocess.run(["fluidsynth", "-niq", "-g", "0.4", "-r", str(RATE), "-C", "0", "-T", "raw", "-O", "float",
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.6",
                        "-F", raw, SOUNDFONT, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def arrange(score):
    """Returns the notes of each voice, and the length of the piece in eighths."""
    bar, lines = score["eighths_per_bar"], score["lines"]
    touch = random.Random(1)
    parts, time = {}, 0
    for section in (score["sections"][name] for name in score["form"]):
        chords = lines[section["chords"]].split()
        length = len(chords) * bar
        for line in section["tunes"].values():
            check_bars(line, lines[line], bar, len(chords))
        played = [(voice, tune(lines[line])) for voice, line in section["tunes"].items()]
        played += [(voice, figure(text, chords, bar)) for voice, text in section["figures"].items()]
        played += [(None, drum(name, grid, length)) for name, grid in section["drums"].items()]
        for voice, notes in played:
            for note in notes:
                velocity = note.velocity + touch.randint(-4, 4) + DOWNBEAT_ACCENT * (note.start % bar == 0)
                parts.setdefault(voice, []).append(note._replace(start=note.start + time, velocity=velocity))
        time += length
    return parts, time


def render_loop(path):
    """Renders a score, adding what rings past its end to its start so that it loops with no click."""
    score = tomllib.loads(path.read_text())
    parts, eighths = arrange(score)
    voiced = [(name and Voice(**score["voices"][name]), notes) for name, notes in parts.items()]
    samples = perform(score["tempo"], voiced, tail_seconds=5)
    length = round(eighths * 30 / score["tempo"] * RATE)
    loop, tail = samples[:length], samples[length:]
    loop[:len(tail)] += tail
    return loop
