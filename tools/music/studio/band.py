"""Records one part of an arrangement, dry and alone."""

import random
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from . import audio, instruments, voices
from .midi import Key, midi_file

SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
# FluidSynth sounds a note this long after its time in the file.
SYNTH_DELAY_SECONDS = 0.003
DRUM_CHANNEL = 9
# A player lifts off a key a little before the next, and never strikes twice alike.
LIFT_SECONDS = 0.03
VELOCITY_SPREAD = 4
# The soundfont's cymbals and shakers would otherwise drown the kick and the snare.
DRUM_TOUCH = {instruments.DRUMS[letter]: 0.8 for letter in "hocbizj"}


def _keys(score, part, notes):
    hand = random.Random(part.name)
    for note in notes:
        lift = min(score.ticks(LIFT_SECONDS), (note.end - note.start) // 4)
        touch = DRUM_TOUCH.get(note.pitch, 1) if part.is_drums else 1
        velocity = round(note.velocity * touch) + hand.randint(-VELOCITY_SPREAD, VELOCITY_SPREAD)
        yield Key(note.start, note.end - lift, note.pitch, max(1, min(127, velocity)))


def _run_fluidsynth(midi):
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder, "part.mid")
        recording = Path(folder, "part.raw")
        midi.save(source)
        dry = ["--reverb=0", "--chorus=0", "-o", "synth.dynamic-sample-loading=1"]
        output = ["-r", str(audio.RATE), "-T", "raw", "-O", "float", "-F", recording]
        subprocess.run(["fluidsynth", "-niq", *dry, *output, SOUNDFONT, source], check=True)
        return np.fromfile(recording, np.float32).reshape(-1, 2)


def _play(score, part, notes, seconds):
    keys = list(_keys(score, part, notes))
    channel = DRUM_CHANNEL if part.is_drums else 0
    program = (instruments.KITS if part.is_drums else instruments.PROGRAMS)[part.instrument]
    ring_ticks = score.ticks(seconds) - max(key.end for key in keys)
    recording = _run_fluidsynth(midi_file(score.tempo, keys, channel, program, ring_ticks))
    track = np.zeros((audio.frames(seconds), 2))
    audio.add(track, recording[audio.frames(SYNTH_DELAY_SECONDS):], 0)
    return track


def _sing(score, part, notes, seconds):
    singer = voices.SINGERS[part.instrument]
    track = np.zeros(audio.frames(seconds))
    for note in notes:
        sound = singer(note.pitch, score.seconds(note.end - note.start))
        audio.add(track, sound * (note.velocity / 127) ** 1.5, score.seconds(note.start))
    return track


def record(score, part, notes, seconds):
    perform = _sing if part.instrument in instruments.VOICES else _play
    return audio.pan(perform(score, part, notes, seconds), part.pan)
