"""Makes a song's chart, the MIDI file of what falls, from the lead of its arrangement."""

from collections import Counter
from dataclasses import dataclass
from itertools import groupby, pairwise

from . import lanes, notation
from .arrange import LEAD
from .midi import Key, midi_file
from .score import TICKS_PER_BEAT

# Each cat's lanes, from left to right on the screen.
LANE_KEYS = {"L": (101, 100, 99), "R": (98, 97, 96)}
MINI_WINDOW_KEY = 93
SPECIAL_EFFECT_KEY = 102
NORMAL_VELOCITY = 80
HEAVY_VELOCITY = 120

SHORT_TICKS = TICKS_PER_BEAT // 16
SHORTEST_LONG_TICKS = TICKS_PER_BEAT // 2
# A long note lets go this long before its sound ends, which frees the cat for its next note.
LET_GO_SECONDS = 0.25


@dataclass(frozen=True)
class Bite:
    """A note of the lead as one cat gets it."""

    start: int
    end: int
    pitch: int
    phrase: notation.Phrase
    marks: str
    mini: bool


def _bite(score, note):
    step = note.step
    end = note.start + SHORT_TICKS
    if step.long:
        end = note.end - score.ticks(LET_GO_SECONDS)
        if end - note.start < SHORTEST_LONG_TICKS:
            raise ValueError(f"[{note.section}] {step.word} is too short for a long note")
        if notation.SPARKLE in step.marks:
            raise ValueError(f"[{note.section}] the game drops the tail of a sparkling long note")
    mini = step.quick and not step.long and notation.ACCENT not in step.marks
    return Bite(note.start, end, note.pitch, step.phrase, step.marks, mini)


def _deal(score, lead):
    """Deals the lead's notes out to the two cats."""
    bites = {cat: [] for cat in LANE_KEYS}
    turns = Counter()
    for note in lead:
        phrase = note.step.phrase
        if phrase is None or notation.GHOST in note.step.marks:
            continue
        cats = phrase.cats[turns[phrase] % len(phrase.cats)]
        turns[phrase] += 1
        if notation.BOTH_CATS in note.step.marks:
            cats = "LR"
        for cat in cats:
            bites[cat].append(_bite(score, note))
    return bites


def _lane_keys(score, cat, bites):
    for before, after in pairwise(bites):
        if after.start <= before.end:
            raise ValueError(f"one cat has two notes at {score.seconds(after.start):.2f} s")
    for bite, lane in zip(bites, lanes.choose(score, bites)):
        velocity = HEAVY_VELOCITY if notation.ACCENT in bite.marks else NORMAL_VELOCITY
        yield Key(bite.start, bite.end, LANE_KEYS[cat][lane], velocity)


def _signal_keys(bites):
    for start in {bite.start for bite in bites if notation.SPARKLE in bite.marks}:
        yield Key(start, start + SHORT_TICKS, SPECIAL_EFFECT_KEY, NORMAL_VELOCITY)
    for mini, group in groupby(sorted(bites, key=lambda bite: bite.start), lambda bite: bite.mini):
        run = list(group)
        if mini:
            yield Key(run[0].start, run[-1].end, MINI_WINDOW_KEY, NORMAL_VELOCITY)


def chart_keys(score, arrangement):
    bites = _deal(score, arrangement.notes[LEAD])
    keys = [key for cat in bites for key in _lane_keys(score, cat, bites[cat])]
    return sorted(keys + list(_signal_keys(bites["L"] + bites["R"])))


def chart_file(score, arrangement):
    return midi_file(score.tempo, chart_keys(score, arrangement))
