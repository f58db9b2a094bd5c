"""Reads the shipped files the way the game does, and puts the music tool on the import path."""

import json
import sys
from pathlib import Path
from typing import NamedTuple

import mido

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/music"))

# Stated here and not taken from the tool, so that a slip in the tool cannot hide itself.
LEFT_LANES = (101, 100, 99)
RIGHT_LANES = (98, 97, 96)
MINI_WINDOW = 93
SPECIAL_EFFECT = 102
LIGHTEST_HEAVY_VELOCITY = 103


class ChartNote(NamedTuple):
    start: float
    end: float
    key: int
    long: bool
    heavy: bool


def read_chart(path):
    """Every note of a chart, signals too, with its times in seconds."""
    midi = mido.MidiFile(path)
    notes = []
    held = {}
    tick = 0
    seconds = 0
    for in_ticks, message in zip(mido.merge_tracks(midi.tracks), midi):
        tick += in_ticks.time
        seconds += message.time
        if message.type == "note_on":
            assert message.note not in held, f"{path.name}: a key is struck while it is held"
            held[message.note] = (tick, seconds, message.velocity)
        elif message.type == "note_off":
            start_tick, start, velocity = held.pop(message.note)
            long = tick - start_tick >= midi.ticks_per_beat // 2
            heavy = velocity >= LIGHTEST_HEAVY_VELOCITY
            notes.append(ChartNote(start, seconds, message.note, long, heavy))
    return sorted(notes)


def in_lanes(notes, lanes=LEFT_LANES + RIGHT_LANES):
    return [note for note in notes if note.key in lanes]


def read_json(relative_path):
    return json.loads((ROOT / relative_path).read_text(encoding="utf-8"))


CATALOGUE = read_json("assets/Json/SongData_Config.json")
MAIN_SONGS = CATALOGUE["listSongs"]
PACKAGED_SONGS = MAIN_SONGS + CATALOGUE["tutorialSongs"] + CATALOGUE["testSongs"]
REMOTE_CONFIG = read_json("examples/server/remote-config.json")
SERVED_SONGS = REMOTE_CONFIG["song_control"]["newSongs"]
ALL_SONGS = PACKAGED_SONGS + SERVED_SONGS


def file_of(song, field):
    """The file that a song's "fileData", "fileAudio" or "filePreview" leads to."""
    is_chart = field == "fileData"
    if song["offlineData" if is_chart else "offlineAudio"]:
        return ROOT / ("assets/Midi" if is_chart else "assets/audio") / song[field]
    return ROOT / "examples/server" / song[field].removeprefix("http://127.0.0.1:8000/")


def chart_of(song):
    return read_chart(file_of(song, "fileData"))
