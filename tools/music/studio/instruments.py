"""The names that scores use for instruments and drums."""

# Played by our own synthesiser, not by the soundfont.
VOICES = ("mew", "bird")

# General MIDI programs, counted from 0.
PROGRAMS = {
    "piano": 0,
    "bright_piano": 1,
    "electric_piano": 4,
    "harpsichord": 6,
    "clavinet": 7,
    "celesta": 8,
    "glockenspiel": 9,
    "music_box": 10,
    "vibraphone": 11,
    "marimba": 12,
    "xylophone": 13,
    "organ": 16,
    "accordion": 21,
    "nylon_guitar": 24,
    "steel_guitar": 25,
    "clean_guitar": 27,
    "overdriven_guitar": 29,
    "upright_bass": 32,
    "finger_bass": 33,
    "picked_bass": 34,
    "synth_bass": 38,
    "pizzicato": 45,
    "harp": 46,
    "strings": 48,
    "trumpet": 56,
    "tuba": 58,
    "muted_trumpet": 59,
    "horn": 60,
    "brass": 61,
    "bassoon": 70,
    "clarinet": 71,
    "flute": 73,
    "recorder": 74,
    "square_wave": 80,
    "warm_pad": 89,
    "banjo": 105,
    "steel_drum": 114,
}

KITS = {"kit": 0, "room_kit": 8, "machine_kit": 25, "jazz_kit": 32, "brush_kit": 40}

DRUMS = {
    "k": 36,  # kick
    "r": 37,  # rim
    "s": 38,  # snare
    "p": 39,  # clap
    "h": 42,  # closed hi-hat
    "f": 43,  # floor tom
    "o": 46,  # open hi-hat
    "m": 47,  # middle tom
    "c": 49,  # crash
    "t": 50,  # high tom
    "y": 51,  # ride
    "b": 54,  # tambourine
    "g": 63,  # high conga
    "d": 64,  # low conga
    "w": 76,  # wood block
    "i": 81,  # triangle
    "z": 82,  # shaker
    "j": 83,  # sleigh bells
}

KNOWN = {*VOICES, *PROGRAMS, *KITS}
