"""The cats' voice, singing and meowing, and a bird."""

from typing import NamedTuple

import numpy as np

from . import audio, theory

# The mouth's three resonances in Hz, as it opens and closes on "m-ee-ah-oo".
VOWELS = np.array([
    (520, 2500, 3700),
    (750, 2750, 3900),
    (1200, 2000, 3500),
    (700, 1250, 3200),
])
RESONANCE_WIDTHS_HZ = (260, 330, 450)
RESONANCE_GAINS = (1.0, 1.1, 0.4)
# Lets the fundamental through whatever the vowel, which keeps the pitch plain to the ear.
FUNDAMENTAL_FLOOR = 0.55
HIGHEST_HARMONIC_HZ = 7500

SCOOP_SEMITONES = 0.9
SCOOP_SECONDS = 0.022
VIBRATO_HZ = 5.7
VIBRATO_SEMITONES = 0.2
BREATH_SECONDS = 0.025


def _phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / audio.RATE


def _throat(hertz, vowel):
    """A tone of even power. `vowel` gives each frame's place along `VOWELS`."""
    resonances = [np.interp(vowel, range(len(VOWELS)), column) for column in VOWELS.T]
    phase = _phase(hertz)
    tone = np.zeros(len(hertz))
    power = np.zeros(len(hertz))
    for harmonic in range(1, int(HIGHEST_HARMONIC_HZ / hertz.max()) + 1):
        level = FUNDAMENTAL_FLOOR if harmonic == 1 else 0.02
        for centre, width, gain in zip(resonances, RESONANCE_WIDTHS_HZ, RESONANCE_GAINS):
            level = level + gain / (1 + ((harmonic * hertz - centre) / width) ** 2)
        level /= harmonic**0.7
        tone += level * np.sin(harmonic * phase)
        power += level**2
    return tone / np.sqrt(power)


def mew(pitch, seconds):
    """One sung note. It stops a breath early, so that the next one has a clear start."""
    seconds = max(seconds - BREATH_SECONDS, 0.06)
    time = audio.timeline(seconds)
    scoop = -SCOOP_SEMITONES * np.exp(-time / SCOOP_SECONDS)
    vibrato = VIBRATO_SEMITONES * np.sin(2 * np.pi * VIBRATO_HZ * time)
    vibrato *= np.clip((time - 0.16) / 0.25, 0, 1)
    opened = min(0.16, 0.5 * seconds)
    vowel = np.interp(time, (0, 0.25 * opened, opened, 0.6 * seconds, seconds), (0.3, 1, 2, 2.2, 3))
    envelope = 0.62 + 0.38 * np.exp(-time / 0.13) - 0.15 * time / seconds
    tone = _throat(theory.frequency(pitch + scoop + vibrato), vowel)
    return audio.fade(tone * envelope, 0.005, min(0.09, 0.3 * seconds))


def bird(pitch, seconds):
    """A chirp that flicks up to the pitch."""
    time = audio.timeline(min(seconds, 0.11))
    bend = -7 * np.exp(-time / 0.02) + 0.5 * np.sin(2 * np.pi * 45 * time)
    return audio.fade(np.sin(_phase(theory.frequency(pitch + bend))), 0.015, 0.05)


SINGERS = {"mew": mew, "bird": bird}


class Call(NamedTuple):
    """One spoken meow. Its pitches and vowels are spread evenly over its length."""

    seconds: float
    hertz: tuple
    vowels: tuple = (0, 1.3, 2, 2.3, 3)
    trill: float = 0
    rasp: float = 0


def _glide(points, count):
    """Passes through the points without a corner."""
    place = np.linspace(0, len(points) - 1, count)
    whole, part = np.divmod(place, 1)
    return np.interp(whole + np.sin(part * np.pi / 2) ** 2, range(len(points)), points)


def meow(call):
    time = audio.timeline(call.seconds)
    # No throat holds a pitch perfectly, and one that does sounds like a siren.
    wobble = _glide(np.random.default_rng(1).normal(size=int(call.seconds * 45)), len(time))
    hertz = _glide(call.hertz, len(time)) * (1 + 0.007 * wobble)
    vowel = _glide(call.vowels, len(time))
    tone = _throat(hertz, vowel) * np.interp(vowel, range(len(VOWELS)), (0.4, 0.8, 1, 0.55))
    tone *= 1 + call.rasp * np.sin(_phase(hertz) / 2)
    rolled = call.trill * np.clip(2 - 3 * time / call.seconds, 0, 1)
    tone *= 1 - rolled * np.sin(np.pi * 27 * time) ** 2
    return audio.fade(tone, 0.025, 0.3 * call.seconds)
