"""Measures sound: how loud it is, where it is silent, and when its notes begin."""

from itertools import groupby

import numpy as np

from .audio import RATE, frames

BLOCK_SECONDS = 0.1
SILENCE_LUFS = -50

# The ear's weighting of ITU-R BS.1770 at 48 kHz: two filters, as (numerator, denominator).
K_WEIGHTING = (
    ((1.53512485958697, -2.69169618940638, 1.19839281085285),
     (1.0, -1.69065929318241, 0.73248077421585)),
    ((1.0, -2.0, 1.0), (1.0, -1.99004745483398, 0.99007225036621)),
)

ONSET_SEARCH_SECONDS = 0.04
ONSET_WINDOW_FRAMES = 512
ONSET_HOP_FRAMES = 48
ONSET_LAG_HOPS = 4
ONSET_BAND_HZ = (300, 6000)
# The sharpest rise is not always the note's start: a harpsichord swells again just after the
# pluck, and a full band has rises of its own.
ONSET_SHARE_OF_SHARPEST = 0.75


def _block_powers(sound):
    size = frames(BLOCK_SECONDS)
    channels = sound.reshape(len(sound), -1).T
    blocks = np.pad(channels, ((0, 0), (0, -len(sound) % size))).reshape(len(channels), -1, size)
    z = np.exp(2j * np.pi * np.fft.rfftfreq(size))
    response = np.prod([np.polyval(b, z) / np.polyval(a, z) for b, a in K_WEIGHTING], axis=0)
    power = 2 * np.sum(np.abs(np.fft.rfft(blocks) * response) ** 2, axis=(0, 2)) / size**2
    # Mono comes out of both speakers.
    return power * 2 / len(channels)


def _lufs(power):
    return -0.691 + 10 * np.log10(power + 1e-20)


def loudness(sound):
    """Loudness in LUFS. Quiet stretches do not count, so a part's rests do not lower it."""
    powers = np.convolve(_block_powers(sound), np.ones(4) / 4, "valid")
    audible = powers[powers > powers.max() / 1e4]
    return _lufs(audible[audible > audible.mean() / 10].mean())


def longest_silence(sound):
    """In seconds, at the start and the end too."""
    silent = _lufs(_block_powers(sound)) < SILENCE_LUFS
    runs = (len(list(run)) for is_silent, run in groupby(silent) if is_silent)
    return BLOCK_SECONDS * max(runs, default=0)


def _spectral_rise(mono, centres):
    """How much the spectrum grows from each of these frames to the one `ONSET_LAG_HOPS` on."""
    window = np.arange(ONSET_WINDOW_FRAMES) - ONSET_WINDOW_FRAMES // 2
    low, high = (hertz * ONSET_WINDOW_FRAMES // RATE for hertz in ONSET_BAND_HZ)
    pieces = mono[centres[:, None] + window] * np.hanning(len(window))
    spectra = np.sqrt(np.abs(np.fft.rfft(pieces)[:, low:high]))
    return np.maximum(spectra[ONSET_LAG_HOPS:] - spectra[:-ONSET_LAG_HOPS], 0).sum(axis=1)


def _is_onset(rise):
    padded = np.pad(rise, 1)
    is_peak = (rise >= padded[:-2]) & (rise >= padded[2:])
    return is_peak & (rise >= ONSET_SHARE_OF_SHARPEST * rise.max())


def onset_errors(sound, times):
    """For each time, the seconds from it to the nearest sharp rise of the spectrum."""
    mono = sound.mean(axis=1)
    reach = frames(ONSET_SEARCH_SECONDS)
    offsets = np.arange(-reach, reach + 1, ONSET_HOP_FRAMES)
    delays = (offsets[ONSET_LAG_HOPS:] + offsets[:-ONSET_LAG_HOPS]) / 2 / RATE
    rises = (_spectral_rise(mono, frames(time) + offsets) for time in times)
    return np.array([min(delays[_is_onset(rise)], key=abs) for rise in rises])
