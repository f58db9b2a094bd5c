"""Decodes the shipped MP3s and measures them."""

import re
import unittest
from typing import NamedTuple

import numpy as np

import shipped
from studio import audio, library, measure, score
from studio.arrange import arrange

SYNC_SECONDS = 0.010


class Measured(NamedTuple):
    seconds: float
    peak: float
    loudness: float
    silence_in_play: float
    seconds_after_chart: float
    onset_errors: np.ndarray


def note_times(song):
    return np.unique([note.start for note in shipped.in_lanes(shipped.chart_of(song))])


def measure_song(song):
    sound = audio.read_mp3(shipped.file_of(song, "fileAudio"))
    chart_end = max(note.end for note in shipped.chart_of(song))
    return Measured(
        seconds=len(sound) / audio.RATE,
        peak=np.abs(sound).max(),
        loudness=measure.loudness(sound),
        silence_in_play=measure.longest_silence(sound[:audio.frames(chart_end)]),
        seconds_after_chart=len(sound) / audio.RATE - chart_end,
        onset_errors=measure.onset_errors(sound, note_times(song)),
    )


class Songs(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.songs = {song["id"]: measure_song(song) for song in shipped.ALL_SONGS}

    def test_every_note_sits_on_an_onset(self):
        for name, song in self.songs.items():
            with self.subTest(name):
                self.assertLessEqual(np.abs(song.onset_errors).max(), SYNC_SECONDS)
                for quarter in np.array_split(song.onset_errors, 4):
                    self.assertLess(abs(np.median(quarter)), SYNC_SECONDS / 2)

    def test_a_chart_that_is_off_would_be_noticed(self):
        # The last song has the busiest band, and so the most rises to mistake for a note.
        song = shipped.MAIN_SONGS[-1]
        sound = audio.read_mp3(shipped.file_of(song, "fileAudio"))
        for shift in (-0.015, 0.015, 0.03):
            errors = measure.onset_errors(sound, note_times(song) + shift)
            self.assertLess(np.mean(np.abs(errors) <= SYNC_SECONDS), 0.25, shift)

    def test_no_song_clips_or_falls_silent(self):
        for name, song in self.songs.items():
            with self.subTest(name):
                self.assertLess(song.peak, 1)
                self.assertLess(song.silence_in_play, 0.75)
                self.assertTrue(1.5 < song.seconds_after_chart < 4.5, song.seconds_after_chart)

    def test_all_songs_are_equally_loud(self):
        levels = {name: song.loudness for name, song in self.songs.items()}
        self.assertLess(max(levels.values()) - min(levels.values()), 2, levels)

    def test_main_songs_last_about_a_minute(self):
        for song in shipped.MAIN_SONGS:
            self.assertTrue(50 <= self.songs[song["id"]].seconds <= 90, song["id"])

    def test_previews_are_short_and_as_loud_as_their_songs(self):
        for song in shipped.ALL_SONGS:
            with self.subTest(song["id"]):
                preview = audio.read_mp3(shipped.file_of(song, "filePreview"))
                self.assertTrue(12 <= len(preview) / audio.RATE <= 15)
                self.assertLess(np.abs(preview).max(), 1)
                whole = self.songs[song["id"]].loudness
                self.assertAlmostEqual(measure.loudness(preview), whole, delta=3)


class Clips(unittest.TestCase):
    def test_the_documented_clips_are_shipped_and_sound(self):
        guide = (shipped.ROOT / "docs/music.md").read_text(encoding="utf-8")
        documented = set(re.findall(r"`((?:sfx|meows|ambience)/\w+\.mp3)`", guide))
        folders = (library.SFX, library.MEOWS, library.AMBIENCE)
        found = {f"{folder.name}/{path.name}" for folder in folders for path in folder.iterdir()}
        self.assertEqual(found, documented)
        for name in found:
            peak = np.abs(audio.read_mp3(library.AUDIO / name)).max()
            self.assertTrue(0.05 < peak < 1, (name, peak))

    def test_menu_music_comes_round_exactly_on_the_beat(self):
        for path in library.scores("menus"):
            written = score.load(path)
            loop = audio.read_mp3(library.AMBIENCE / f"{written.id}.mp3")
            seconds = written.seconds(arrange(written).end)
            self.assertEqual(len(loop), audio.frames(seconds), written.id)

    def test_loops_have_no_seam(self):
        for path in library.AMBIENCE.iterdir():
            with self.subTest(path.name):
                loop = audio.read_mp3(path)
                reach = audio.frames(0.02)
                before, after = loop[-reach:], loop[:reach]
                click = np.abs(after[0] - before[-1]).max()
                self.assertLess(click, np.percentile(np.abs(np.diff(loop, axis=0)), 99))
                step_decibels = 20 * np.log10(after.std() / before.std())
                self.assertLess(abs(step_decibels), 6)
