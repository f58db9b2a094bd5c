"""The shipped charts are what their scores say, and two thumbs can play them."""

import io
import unittest
from itertools import pairwise

import shipped
from studio import library, score
from studio.arrange import arrange
from studio.chart import chart_file

LANE_CHANGE_SECONDS = 0.15
NOTES_PER_SECOND = {"Easy": 1.5, "Medium": 2.5, "Hard": 4}


class Charts(unittest.TestCase):
    def test_each_chart_matches_its_score(self):
        for name, files in library.songs().items():
            with self.subTest(name):
                written = score.load(files.score)
                fresh = io.BytesIO()
                chart_file(written, arrange(written)).save(file=fresh)
                is_current = fresh.getvalue() == files.chart.read_bytes()
                self.assertTrue(is_current, f"run tools/music/make {name}")

    def test_a_cat_has_one_note_at_a_time_and_time_to_change_lane(self):
        for song in shipped.ALL_SONGS:
            notes = shipped.chart_of(song)
            for lanes in (shipped.LEFT_LANES, shipped.RIGHT_LANES):
                for before, after in pairwise(shipped.in_lanes(notes, lanes)):
                    needed = 0 if before.key == after.key else LANE_CHANGE_SECONDS
                    self.assertGreater(after.start - before.end, needed, (song["id"], after))

    def test_each_main_song_uses_every_lane_and_kind_of_note(self):
        every_key = {*shipped.LEFT_LANES, *shipped.RIGHT_LANES,
                     shipped.MINI_WINDOW, shipped.SPECIAL_EFFECT}
        for song in shipped.MAIN_SONGS:
            with self.subTest(song["id"]):
                notes = shipped.chart_of(song)
                self.assertEqual({note.key for note in notes}, every_key)
                food = shipped.in_lanes(notes)
                self.assertTrue(any(note.long for note in food))
                self.assertTrue(any(note.heavy and not note.long for note in food))
                for signal in shipped.in_lanes(notes, [shipped.SPECIAL_EFFECT]):
                    marked = {note.long for note in food if note.start == signal.start}
                    self.assertEqual(marked, {False})
                for window in shipped.in_lanes(notes, [shipped.MINI_WINDOW]):
                    inside = [note for note in food if window.start <= note.start <= window.end]
                    self.assertEqual({note.long or note.heavy for note in inside}, {False})

    def test_songs_are_as_busy_as_their_level_and_share_the_work(self):
        for song in shipped.MAIN_SONGS + shipped.SERVED_SONGS:
            with self.subTest(song["id"]):
                food = shipped.in_lanes(shipped.chart_of(song))
                rate = len(food) / (food[-1].end - food[0].start)
                self.assertAlmostEqual(rate / NOTES_PER_SECOND[song["level"]], 1, delta=0.15)
                left_share = len(shipped.in_lanes(food, shipped.LEFT_LANES)) / len(food)
                self.assertAlmostEqual(left_share, 0.5, delta=0.12)

    def test_the_tutorial_passes_the_last_checkpoint(self):
        last_note = shipped.chart_of(shipped.CATALOGUE["tutorialSongs"][0])[-1]
        self.assertTrue(45 < last_note.start < 50, last_note)
