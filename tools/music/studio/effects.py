"""The short sounds of the interface, the meows, and the shop's ambience.

Whatever has a pitch keeps to C major, so that it agrees with the music of the home screen.
"""

import numpy as np

from . import audio, mix, theory, voices
from .voices import Call

# Struck things, as partials of (frequency ratio, level, decay in seconds).
BELL = ((1, 1, 0.16), (2, 0.3, 0.1), (3, 0.12, 0.06), (5.4, 0.06, 0.03))
COIN = ((1, 1, 0.07), (2, 0.2, 0.05), (3, 0.3, 0.04))
CHIME = ((1, 1, 0.7), (2.76, 0.25, 0.25), (5.4, 0.06, 0.1))
BAR = ((1, 1, 0.07), (4, 0.3, 0.02), (9.2, 0.06, 0.008))
WOOD = ((1, 1, 0.014), (1.58, 0.7, 0.01), (2.7, 0.5, 0.007), (4.3, 0.3, 0.004))
DECAYS_TO_SILENCE = 6

SHOP_LOOP_SECONDS = 24


def strike(thing, note):
    time = audio.timeline(DECAYS_TO_SILENCE * thing[0][2])
    phase = 2 * np.pi * theory.frequency(theory.pitch(note)) * time
    sound = sum(level * np.sin(ratio * phase) * np.exp(-time / decay)
                for ratio, level, decay in thing)
    return audio.fade(sound, 0.001, 0.01)


def layer(*timed_sounds):
    """Mixes pairs of (start in seconds, sound)."""
    track = np.zeros(max(audio.frames(start) + len(sound) for start, sound in timed_sounds))
    for start, sound in timed_sounds:
        audio.add(track, sound, start)
    return track


def run(thing, notes, gap):
    return layer(*((gap * index, strike(thing, note)) for index, note in enumerate(notes.split())))


def bubble(from_hertz, to_hertz, seconds):
    time = audio.timeline(seconds)
    phase = 2 * np.pi * np.cumsum(np.geomspace(from_hertz, to_hertz, len(time))) / audio.RATE
    tone = np.sin(phase) + 0.2 * np.sin(2 * phase)
    return audio.fade(tone * np.exp(-3 * time / seconds), 0.002, seconds / 3)


def noise(low_hertz, high_hertz, seconds):
    white = np.random.default_rng(low_hertz).normal(size=audio.frames(seconds))
    return mix.filtered(white, "bandpass", (low_hertz, high_hertz))


def whoosh(seconds, rising):
    low = audio.fade(noise(400, 1200, seconds), 0.25 * seconds, 0.75 * seconds)
    high = audio.fade(noise(1500, 4500, seconds), 0.7 * seconds, 0.3 * seconds)
    sound = low + 0.4 * high
    return sound if rising else sound[::-1]


def door(thing, notes, opening):
    """A screen opens on a rising figure, and closes on the same one falling."""
    figure = notes if opening else " ".join(reversed(notes.split()))
    return layer((0, whoosh(0.22, opening)), (0.04, run(thing, figure, 0.075)))


def splat():
    spray = audio.fade(noise(500, 2600, 0.14), 0.002, 0.13)
    return layer((0, bubble(260, 70, 0.2)), (0, spray), (0.06, 0.5 * bubble(620, 240, 0.22)))


def count_up():
    """Climbs for the 2.5 s of the longest count. The result screen cuts it off when done."""
    ladder = "C5 D5 E5 F5 G5 A5 B5 C6 D6 E6 F6 G6 A6 B6".split()
    return run(COIN, " ".join(note for note in ladder for _ in range(3)), 0.06)


# Each effect's loudness in LUFS, and how it is made. What is heard often is kept quiet.
EFFECTS = {
    "click": (-27, lambda: layer((0, bubble(520, 1050, 0.07)), (0, 0.3 * strike(WOOD, "C6")))),
    "toggle": (-26, lambda: run(BAR, "G5 C6", 0.05)),
    "error": (-21, lambda: run(BAR, "E4 C4", 0.13) + run(BAR, "F4 C#4", 0.13)),
    "purchased": (-19, lambda: layer((0, run(COIN, "G6 E6 A6", 0.04)),
                                     (0.13, run(BELL, "G6 C7", 0.05)))),
    "equip": (-21, lambda: layer((0, bubble(300, 900, 0.1)), (0.07, run(BAR, "E5 G5 C6", 0.04)))),
    "meow": (-19, lambda: voices.meow(Call(0.5, (587, 784, 770, 680, 523)))),
    "increasing": (-22, lambda: run(BAR, "C5 D5 E5 G5 A5 C6 D6 E6", 0.05)),
    "get_bonus": (-19, lambda: run(BELL, "C6 E6 G6 C7 G6 C7", 0.065)),
    "pickup": (-24, lambda: run(COIN, "G6 C7", 0.055)),
    "impact": (-18, splat),
    "count_up": (-24, count_up),
    "star": (-19, lambda: layer((0, bubble(400, 1500, 0.08)), (0.02, run(BELL, "G6 C7 E7", 0.03)))),
    "swipe": (-28, lambda: whoosh(0.2, rising=True)),
    "hammer": (-25, lambda: layer((0, strike(WOOD, "D5")), (0, 0.7 * bubble(240, 130, 0.07)))),
    "build": (-19, lambda: layer((0, whoosh(0.16, rising=False)), (0, bubble(200, 700, 0.12)),
                                 (0.1, run(BELL, "C5 G5 C6 E6", 0.07)))),
    "slot_unlock": (-20, lambda: layer((0, run(WOOD, "A5 E6", 0.07)),
                                       (0.16, run(BELL, "E6 G6 C7", 0.08)))),
    "shop_open": (-22, lambda: door(BELL, "E6 G6 C7", opening=True)),
    "shop_close": (-24, lambda: door(BELL, "C6 E6 G6", opening=False)),
    "theme_open": (-22, lambda: door(BELL, "G5 A5 C6 D6 G6", opening=True)),
    "theme_close": (-24, lambda: door(BELL, "C5 D5 G5 A5", opening=False)),
    "building_open": (-22, lambda: door(BAR, "C4 G4 C5 E5", opening=True)),
    "building_close": (-24, lambda: door(BAR, "C4 G4 C5", opening=False)),
}

MEOWS = {
    "meow_plain": Call(0.62, (520, 690, 720, 620, 450)),
    "meow_kitten": Call(0.34, (950, 1220, 1180, 940), vowels=(0.5, 1, 1.6, 2.8)),
    "meow_question": Call(0.5, (540, 520, 600, 900), vowels=(0, 2, 2.4, 1.5)),
    "meow_trill": Call(0.52, (400, 450, 600, 780), vowels=(0, 0.3, 1.5, 2.6), trill=0.85),
    "meow_deep": Call(0.75, (290, 380, 390, 340, 260), rasp=0.15),
    "meow_sleepy": Call(1.0, (620, 680, 560, 470, 400, 350), vowels=(0, 2, 2, 2.5, 3, 3)),
    "meow_chirp": Call(0.2, (640, 980, 900), vowels=(1, 2, 2.5), trill=0.3),
    "meow_grumpy": Call(0.68, (360, 420, 370, 410, 300), vowels=(3, 2, 2, 2.6, 3), rasp=0.45),
    "meow_double": Call(0.64, (700, 880, 720, 680, 960, 900, 640), vowels=(0, 2, 3, 3, 2, 2, 3)),
    "meow_proud": Call(0.85, (523, 784, 800, 784, 790, 600), vowels=(0, 1, 2, 2, 2.3, 3)),
}


def shop_ambience():
    """Wind chimes, coins and rustling paper. It has no beat, as the home music plays under it."""
    chance = np.random.default_rng(7)
    track = np.zeros((audio.frames(SHOP_LOOP_SECONDS + 8), 2))

    def scatter(count, level, make):
        for turn in range(count):
            start = (turn + chance.uniform(0, 0.7)) * SHOP_LOOP_SECONDS / count
            audio.add(track, audio.pan(level * make(), chance.uniform(-0.7, 0.7)), start)

    def jingle(thing, notes, gap):
        return run(thing, " ".join(chance.choice(notes.split(), 3, replace=False)), gap)

    scatter(9, 0.5, lambda: jingle(CHIME, "C6 D6 G6 A6 C7", chance.uniform(0.15, 0.4)))
    scatter(4, 0.25, lambda: jingle(COIN, "A6 C7 D7 G7", 0.05))
    scatter(7, 0.1, lambda: whoosh(chance.uniform(0.3, 0.6), rising=False))
    scatter(12, 0.25, lambda: audio.fade(noise(chance.integers(150, 250), 600, 5), 2.5, 2.5))
    return audio.wrap(track + 2 * mix.room(track), SHOP_LOOP_SECONDS)
