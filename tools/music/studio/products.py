"""Everything the tool can make, by id."""

from functools import partial

import numpy as np

from . import audio, effects, library, mix, proofread, voices
from .arrange import arrange
from .chart import chart_file
from .score import load

SONG_LUFS = -15
MENU_LUFS = -20
JINGLE_LUFS = -17
MEOW_LUFS = -19
SHOP_LUFS = -28

MUSIC_KILOBITS = 112
PREVIEW_KILOBITS = 80
EFFECT_KILOBITS = 96

PREVIEW_SECONDS = 14
JINGLE_RING_SECONDS = 0.8
# Loudness is measured over 0.4 s, which is longer than many an effect.
SHORTEST_MEASURABLE_SECONDS = 0.4


def read(path):
    """A score and its arrangement, unless the proofreader doubts a note of it."""
    score = load(path)
    arrangement = arrange(score)
    if doubts := proofread.doubts(score, arrangement):
        raise ValueError("\n  ".join(["mend these notes, or mark them with ^", *doubts]))
    return score, arrangement


def _make_song(files):
    score, arrangement = read(files.score)
    chart = chart_file(score, arrangement)
    sound = audio.fade(mix.master(mix.mix(score, arrangement), SONG_LUFS), 0.001, 1)
    first_tick = next(tick for name, tick in arrangement.section_starts if name == score.preview)
    preview = sound[audio.frames(score.seconds(first_tick)):][:audio.frames(PREVIEW_SECONDS)]
    audio.write_mp3(files.audio, sound, MUSIC_KILOBITS)
    audio.write_mp3(files.preview, audio.fade(preview, 0.01, 1.5), PREVIEW_KILOBITS)
    files.chart.parent.mkdir(parents=True, exist_ok=True)
    chart.save(files.chart)


def _write_loop(name, loop, lufs):
    """MP3 blurs a file's first and last moments, so the seam goes just before the first beat."""
    shifted = np.roll(mix.master(loop, lufs), audio.frames(0.03), axis=0)
    audio.write_mp3(library.AMBIENCE / f"{name}.mp3", shifted, MUSIC_KILOBITS)


def _make_menu_music(path):
    score, arrangement = read(path)
    loop = audio.wrap(mix.mix(score, arrangement), score.seconds(arrangement.end))
    _write_loop(score.id, loop, MENU_LUFS)


def _make_shop_ambience():
    _write_loop("shop_ambient", effects.shop_ambience(), SHOP_LUFS)


def _make_jingle(path):
    score, arrangement = read(path)
    seconds = score.seconds(arrangement.end) + JINGLE_RING_SECONDS
    sound = mix.master(mix.mix(score, arrangement), JINGLE_LUFS)[:audio.frames(seconds)]
    faded = audio.fade(sound, 0.001, JINGLE_RING_SECONDS)
    audio.write_mp3(library.SFX / f"{score.id}.mp3", faded, MUSIC_KILOBITS)


def _make_effect(path, lufs, synthesise):
    sound = synthesise()
    padded = np.pad(sound, (0, audio.frames(SHORTEST_MEASURABLE_SECONDS)))
    audio.write_mp3(path, mix.master(padded, lufs)[:len(sound)], EFFECT_KILOBITS)


def recipes():
    """Maps each id to the call that writes its files."""
    table = {name: partial(_make_song, files) for name, files in library.songs().items()}
    table |= {path.stem: partial(_make_menu_music, path) for path in library.scores("menus")}
    table |= {path.stem: partial(_make_jingle, path) for path in library.scores("jingles")}
    table["shop_ambient"] = _make_shop_ambience
    for name, (lufs, synthesise) in effects.EFFECTS.items():
        table[name] = partial(_make_effect, library.SFX / f"{name}.mp3", lufs, synthesise)
    for name, call in effects.MEOWS.items():
        path = library.MEOWS / f"{name}.mp3"
        table[name] = partial(_make_effect, path, MEOW_LUFS, partial(voices.meow, call))
    return table
