"""Writes standard MIDI files of one track and one tempo."""

from typing import NamedTuple

import mido

from .score import TICKS_PER_BEAT


class Key(NamedTuple):
    """A key held down from one tick to another."""

    start: int
    end: int
    number: int
    velocity: int


def midi_file(tempo, keys, channel=0, program=0, ring_ticks=0):
    # At the same tick a release sorts first, so that it cannot cut off the note that follows.
    events = [(key.end, "note_off", key.number, 0) for key in keys]
    events += [(key.start, "note_on", key.number, key.velocity) for key in keys]
    track = mido.MidiTrack()
    track.append(mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(tempo)))
    track.append(mido.Message("program_change", channel=channel, program=program))
    now = 0
    for tick, kind, number, velocity in sorted(events):
        track.append(
            mido.Message(kind, channel=channel, note=number, velocity=velocity, time=tick - now))
        now = tick
    track.append(mido.MetaMessage("end_of_track", time=ring_ticks))
    return mido.MidiFile(type=0, ticks_per_beat=TICKS_PER_BEAT, tracks=[track])
