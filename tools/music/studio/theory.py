"""Pitches, keys and chords. A pitch is a MIDI key number, and C4 is 60."""

import re
from dataclasses import dataclass

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
MODES = {"major": (0, 2, 4, 5, 7, 9, 11), "minor": (0, 2, 3, 5, 7, 8, 10)}
CHORD_KINDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7b5": (0, 3, 6, 10),
    "dim": (0, 3, 6, 9),
    "aug": (0, 4, 8),
    "sus": (0, 5, 7),
}
MAJOR_SEVENTH = 11
NOTE_NAME = re.compile(r"([A-G][#b]?)(\d)")
CHORD_NAME = re.compile(r"([A-G][#b]?)([^/]*)(?:/([A-G][#b]?))?")


def _semitones_above_c(name):
    return LETTERS[name[0]] + ACCIDENTALS[name[1:]]


def pitch(name):
    match = NOTE_NAME.fullmatch(name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    return _semitones_above_c(match[1]) + 12 * (int(match[2]) + 1)


def frequency(key):
    return 440 * 2 ** ((key - 69) / 12)


def nearest(pitch_class, centre):
    """The pitch of that class which lies closest to `centre`."""
    return centre + (pitch_class - centre + 6) % 12 - 6


def scale(key_name):
    """The pitch classes of a key such as "Bb major"."""
    tonic, mode = key_name.split()
    return {(_semitones_above_c(tonic) + step) % 12 for step in MODES[mode]}


@dataclass(frozen=True)
class Chord:
    name: str
    root: int
    bass: int
    intervals: tuple

    @staticmethod
    def parse(name):
        match = CHORD_NAME.fullmatch(name)
        if not match or match[2] not in CHORD_KINDS:
            raise ValueError(f"'{name}' is not a chord")
        root = _semitones_above_c(match[1]) % 12
        bass = _semitones_above_c(match[3] or match[1]) % 12
        return Chord(name, root, bass, CHORD_KINDS[match[2]])

    @property
    def pitch_classes(self):
        return {(self.root + interval) % 12 for interval in self.intervals}

    def voicing(self, centre):
        """Every chord is folded around the same centre, so its voices move by small steps."""
        tones = self.pitch_classes
        if MAJOR_SEVENTH in self.intervals:
            # Folded this close it would grate against the root, which the bass has anyway.
            tones.remove(self.root)
        return sorted(nearest(tone, centre) for tone in tones)
