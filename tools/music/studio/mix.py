"""Balances the parts, puts them in a room, and brings the whole to one loudness."""

import numpy as np
from scipy import ndimage, signal

from . import audio, band, measure

RING_SECONDS = 2.0
PART_LUFS = -20
# MP3 coding overshoots, so the peaks keep this far from full scale.
CEILING_DB = -2.5
LIMITER_SECONDS = 0.012
ROOM_SECONDS = 1.3
ROOM_DELAY_SECONDS = 0.018
ROOM_DB = -13
DRUM_ROOM_SHARE = 0.4


def filtered(sound, kind, hertz):
    sections = signal.butter(2, hertz, kind, fs=audio.RATE, output="sos")
    return signal.sosfilt(sections, sound, axis=0)


def room(sound):
    """The echoes of a stereo sound. They hold no bass, which would only muddy the mix."""
    time = audio.timeline(ROOM_SECONDS)[:, None]
    noise = np.random.default_rng(0).normal(size=(len(time), 2))
    response = filtered(noise, "bandpass", (300, 5000)) * audio.gain(-60 * time / ROOM_SECONDS)
    response[:audio.frames(ROOM_DELAY_SECONDS)] = 0
    # At unit power the band-limited response would lift its band fivefold.
    response *= audio.gain(ROOM_DB) / np.sqrt(5 * np.sum(response**2, axis=0))
    return signal.oaconvolve(sound, response, axes=0)[:len(sound)]


def at_loudness(sound, lufs):
    return sound * audio.gain(lufs - measure.loudness(sound))


def _limit(sound):
    """Ducks smoothly around each peak. It wraps at the ends, so that a loop stays seamless."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    ceiling = audio.gain(CEILING_DB)
    size = audio.frames(LIMITER_SECONDS)
    allowed = ndimage.minimum_filter1d(ceiling / np.maximum(peaks, ceiling), 2 * size, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(allowed, size, mode="wrap")).T


def master(sound, lufs):
    # Limiting takes a little loudness away, and the second pass gives it back.
    return _limit(at_loudness(_limit(at_loudness(sound, lufs)), lufs))


def mix(score, arrangement):
    """Each part is measured before it is set to its level, so any instrument can take any seat."""
    seconds = score.seconds(arrangement.end) + RING_SECONDS
    dry = np.zeros((audio.frames(seconds), 2))
    sent = np.zeros_like(dry)
    for part in score.parts.values():
        if notes := arrangement.notes[part.name]:
            track = at_loudness(band.record(score, part, notes, seconds), PART_LUFS + part.level)
            dry += track
            sent += track * (DRUM_ROOM_SHARE if part.is_drums else 1)
    return filtered(dry + room(sent), "highpass", 30)
