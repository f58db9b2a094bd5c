"""Sound in memory, and its way to and from MP3.

A sound is an array of floats at `RATE`: flat when mono, one row a frame when stereo.
"""

import subprocess
import tempfile
import wave

import numpy as np

RATE = 48000


def frames(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(frames(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def pan(sound, position):
    """Places a sound between left (-1) and right (1), as stereo."""
    angle = (position + 1) * np.pi / 4
    return sound.reshape(len(sound), -1) * np.sqrt(2) * np.array([np.cos(angle), np.sin(angle)])


def add(track, sound, seconds):
    """Mixes `sound` into `track` at a time. What does not fit is dropped."""
    room = track[frames(seconds):][:len(sound)]
    room += sound[:len(room)]


def fade(sound, in_seconds, out_seconds):
    time = np.arange(len(sound)) / RATE
    ramp = np.clip(np.minimum(time / in_seconds, time[::-1] / out_seconds), 0, 1)
    return (sound.T * np.sin(ramp * np.pi / 2) ** 2).T


def wrap(sound, seconds):
    """Makes a loop of that length: what rings on past its end is heard at its start."""
    loop = sound[:frames(seconds)].copy()
    add(loop, sound[frames(seconds):], 0)
    return loop


def _write_wav(name, sound):
    with wave.open(name, "wb") as writer:
        writer.setnchannels(sound.ndim)
        writer.setsampwidth(2)
        writer.setframerate(RATE)
        writer.writeframes(np.round(np.clip(sound, -1, 1) * 32767).astype("<i2").tobytes())


def write_mp3(path, sound, kilobits):
    """LAME's tag, which it can only write to a real file, is what makes the sound gapless."""
    path.parent.mkdir(parents=True, exist_ok=True)
    options = ["--quiet", "-b", str(kilobits), "-q", "2", "--resample", "48", "--noreplaygain"]
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        _write_wav(source.name, sound)
        subprocess.run(["lame", *options, source.name, path], check=True)


def read_mp3(path):
    """Decodes to stereo floats, which show a peak above full scale where integers would hide it."""
    command = ["mpg123", "--quiet", "--stdout", "--stereo", "--encoding", "f32", str(path)]
    decoded = subprocess.run(command, capture_output=True, check=True).stdout
    return np.frombuffer(decoded, np.float32).reshape(-1, 2)
