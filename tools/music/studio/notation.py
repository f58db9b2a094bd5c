"""Reads one line of music, such as `L: E5 G5 (A5 G5) . | C5! ~ ~ .`.

The words of a bar share it equally, as do the words in brackets their one place, so a bar can
never come out too long or too short.
"""

import re
from dataclasses import dataclass
from fractions import Fraction

REST = "."
HOLD = "-"
LONG_HOLD = "~"

ACCENT = "!"
GHOST = "_"
SPARKLE = "*"
BOTH_CATS = "&"
COLOUR = "^"
MARKS = ACCENT + GHOST + SPARKLE + BOTH_CATS + COLOUR

PHRASE_OPENERS = {"L:": "L", "R:": "R", "LR:": "LR", "RL:": "RL"}
PLACE = re.compile(r"\([^()]*\)|\S+")


@dataclass(eq=False)
class Phrase:
    """Notes that belong together. `cats` holds the cats that eat them, taking turns."""

    cats: str


@dataclass
class Step:
    """One sounding word, placed in beats from the start of its line."""

    word: str
    marks: str
    start: Fraction
    length: Fraction
    quick: bool
    phrase: Phrase | None
    long: bool = False

    @property
    def is_written_out(self):
        """Names its pitches, where a pattern leaves them to the chord."""
        return self.word[0].isupper()


def bars_of(line):
    return [bar.strip() for bar in line.split("|") if bar.strip()]


def _places(bar, beats):
    """Yields (word, length, quick) for each word of a bar. Phrase openers take no time."""
    places = PLACE.findall(bar)
    length = Fraction(beats, sum(place not in PHRASE_OPENERS for place in places))
    for place in places:
        if place in PHRASE_OPENERS:
            yield place, 0, False
        elif place.startswith("("):
            words = place.strip("()").split()
            for word in words:
                yield word, length / len(words), True
        else:
            yield place, length, False


def read_steps(bars, beats_per_bar):
    steps = []
    now = Fraction(0)
    phrase = None
    for bar in bars:
        for word, length, quick in _places(bar, beats_per_bar):
            if word in PHRASE_OPENERS:
                phrase = Phrase(PHRASE_OPENERS[word])
            elif word in (HOLD, LONG_HOLD):
                if not steps or steps[-1].start + steps[-1].length != now:
                    raise ValueError(f"nothing to hold in '{bar}'")
                steps[-1].length += length
                steps[-1].long |= word == LONG_HOLD
            elif word != REST:
                name = word.rstrip(MARKS)
                steps.append(Step(name, word[len(name):], now, length, quick, phrase))
            now += length
    return steps
