"""The score reader, the arranger and the proofreader."""

import unittest

import shipped
from studio import chart, library, proofread, score
from studio.arrange import arrange

ONE_BAR = """
title: One Bar
level: Hard
key: C major
tempo: 120
form: bar

[band]
lead: mew      -   0  0
pad:  strings  E4  0  0

[bar]
chords: C G
pad: x
lead: {lead}
"""


def perform(lead):
    written = score.parse("one_bar", ONE_BAR.format(lead=lead))
    return written, arrange(written)


class Scores(unittest.TestCase):
    def test_no_score_has_a_doubtful_note(self):
        for path in library.scores("*"):
            with self.subTest(path.stem):
                written = score.load(path)
                self.assertEqual(proofread.doubts(written, arrange(written)), [])

    def test_the_proofreader_tells_wrong_notes_from_passing_ones(self):
        cases = {
            "E5 F5 D5 C5": [],
            "E5 F#5^ G5 .": [],
            "E5 F#5 G5 .": ["[bar] bar 1: F#5 is in neither the key nor C"],
            "E5 . C5 .": ["[bar] bar 1: C5 clashes with G"],
        }
        for lead, doubts in cases.items():
            self.assertEqual(proofread.doubts(*perform(lead)), doubts)

    def test_a_held_chord_follows_the_harmony(self):
        pad = perform("C5")[1].notes["pad"]
        self.assertEqual([note.pitch for note in pad if note.end > 960], [59, 62, 67])

    def test_higher_notes_fall_further_right(self):
        keys = chart.chart_keys(*perform("L: C5 E5 G5 R: G5 E5 C5"))
        lanes = shipped.LEFT_LANES + shipped.RIGHT_LANES[::-1]
        self.assertEqual(tuple(key.number for key in keys), lanes)

    def test_what_cannot_be_played_is_refused(self):
        cases = {
            "L: C5 | C5": "1 bars of chords, 2 of lead",
            "L: . - C5 .": "nothing to hold",
            "L: C5+E5": "two notes",
            "L: (C5 ~ . .) . . .": "too short",
            "L: C5* ~": "sparkling",
        }
        for lead, complaint in cases.items():
            with self.subTest(lead), self.assertRaisesRegex(ValueError, complaint):
                chart.chart_keys(*perform(lead))
