"""A new player's first song, played by the keyboard in the real game's window to its result."""

import os
import queue
import re
import subprocess
import threading
import time
import unittest

from programs import BUILD, PATIENCE_SECONDS, SOURCE, WindowTest

TUTORIAL = "milk_and_cookies_tutorial"
# The chart's keys of the six lanes from left to right, with the cat that eats there and the key
# that holds it in that lane; no key holds a cat in its middle lane.
LANES = {
    101: ("left", "a"),
    100: ("left", None),
    99: ("left", "d"),
    98: ("right", "Left"),
    97: ("right", None),
    96: ("right", "Right"),
}
# A cat leaves the lane of its last food this long after the food is eaten, or halfway to its next
# food when that comes sooner: far from both, so that the keys need not keep to the frame.
LEAVING_SECONDS = 0.25
# The song with its start delay, and the game's start and end around it, with room for a slow
# machine.
SONG_SECONDS = 90
# Long enough for the result to count the score up into the coins.
COUNT_UP_SECONDS = 6


# The log's line for each piece of food as it appears, a fixed time before its time in the song.
APPEARS = re.compile(r"Generate note .*Time Midi = ([0-9.]+) ms")
# The food seen appearing over at least this long tells the pace of the song's sound.
PACE_SPAN_SECONDS = 3


class Log:
    """The game's log as it comes, each line with the moment that it was read."""

    def __init__(self, stream):
        self.lines = []
        # (moment, second of the song) for each piece of food as it appeared.
        self.food = []
        self._coming = queue.Queue()
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for line in stream:
            moment = time.monotonic()
            if appears := APPEARS.search(line):
                self.food.append((moment, float(appears[1]) / 1000))
            self._coming.put((moment, line))
        self._coming.put((time.monotonic(), None))

    def wait_for(self, texts, seconds=PATIENCE_SECONDS):
        """The moment that the next line holding one of `texts` was read, which is then the last of
        `lines`; None if none came in time."""
        texts = (texts,) if isinstance(texts, str) else texts
        deadline = time.monotonic() + seconds
        while (left := deadline - time.monotonic()) > 0:
            try:
                moment, line = self._coming.get(timeout=left)
            except queue.Empty:
                break
            if line is None:
                break
            self.lines.append(line)
            if any(text in line for text in texts):
                return moment
        return None


class SongClock:
    """When a second of the song is heard. A sound device with no sound card keeps its own pace, a
    few per cent off the machine's clock, so the pace is measured from the food that appears."""

    def __init__(self, log, began):
        self.log = log
        self.began = began

    def moment_of(self, second):
        # Food that appears at once when the song begins would bend the measure.
        food = [seen for seen in self.log.food if seen[0] > self.began + PACE_SPAN_SECONDS]
        pace = 1.0
        if food and food[-1][0] - food[0][0] >= PACE_SPAN_SECONDS:
            pace = (food[-1][1] - food[0][1]) / (food[-1][0] - food[0][0])
        return self.began + second / pace


def key_changes(notes):
    """(second of the song, cat, key or None) for each change of a cat's lane, in time order."""
    changes = []
    for cat in ("left", "right"):
        own = [note for note in notes if LANES.get(note[0], (None,))[0] == cat]
        free_from = 0.0
        for lane, _, start_ms, duration_ms in own:
            start = start_ms / 1000
            changes.append((min(free_from, (free_from + start) / 2), cat, LANES[lane][1]))
            free_from = start + duration_ms / 1000 + LEAVING_SECONDS
    return sorted(changes, key=lambda change: change[0])


# Under the sanitizers a frame takes several times as long, and a keyboard played by the clock
# would miss food for that alone; they look for faults of memory, which the window's test meets.
SANITIZED = os.environ.get("PURRLO_SANITIZED") == "1"


@unittest.skipIf(SANITIZED, "played in real time, so only in the plain build")
class FirstSong(WindowTest):
    def test_a_new_player_plays_the_tutorial_song_by_the_keyboard_without_a_miss(self):
        chart = SOURCE / "assets/Midi" / f"{TUTORIAL}.mid"
        notes = self.drive([f"midi {chart}"])[0]["notes"]
        # At the developers' level the log tells when the song's sound begins and when each piece of
        # food appears.
        self.drive(["set LogLevel 4"])

        game = self.start(
            BUILD / "purrlo-cats", *self.options, "--verbose", stderr=subprocess.PIPE
        )
        log = Log(game.stderr)
        self.assertIsNotNone(log.wait_for("to ActionPhase"), "the game never got ready")
        # The cats listen for both thumbs a moment after the home screen is ready.
        time.sleep(1)
        window = self.xdotool("search", "--onlyvisible", "--name", "Purrlo Cats")
        self.xdotool("windowfocus", window, "keydown", "space")
        began = log.wait_for("Song playing started")
        self.assertIsNotNone(began, "the song never began")

        clock = SongClock(log, began)
        held = {"left": None, "right": None}
        for second, cat, key in key_changes(notes):
            while (ahead := clock.moment_of(second) - time.monotonic()) > 0:
                time.sleep(min(ahead, 0.1))
            if held[cat] == key:
                continue
            if held[cat]:
                self.xdotool("keyup", held[cat])
            if key:
                self.xdotool("keydown", key)
            held[cat] = key
        ended = log.wait_for(("to Complete", "to Missed"), SONG_SECONDS)
        self.assertIsNotNone(ended, "the song never ended")
        self.assertIn("to Complete", log.lines[-1], "food was let fall")
        self.xdotool("keyup", "space", *[key for key in held.values() if key])

        # The house's interstitial comes first, and the back key closes it; then the result counts
        # the score up into the coins.
        self.assertIsNotNone(log.wait_for("InterstitialAdOpenedEvent"), "no interstitial")
        self.xdotool("key", "Escape")
        self.assertIsNotNone(log.wait_for("InterstitialAdClosedEvent"), "the interstitial stayed")
        time.sleep(COUNT_UP_SECONDS)
        game.terminate()
        game.wait(PATIENCE_SECONDS)
        self.assertEqual(game.returncode, 0)

        score, coins, stars = [
            answer["value"]
            for answer in self.drive(
                [f"pref song_highscore_{TUTORIAL}", "pref currency.Coin", "pref total_star"]
            )
        ]
        self.assertGreater(score, 0)
        self.assertEqual(coins, score)
        self.assertEqual(stars, 3)
