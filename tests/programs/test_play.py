"""Whole songs played through the driver by touch alone, as its player plays them."""

import json
import os
from concurrent.futures import ThreadPoolExecutor

from programs import SOURCE, ProgramTest

CATALOGUE = json.loads((SOURCE / "assets/Json/SongData_Config.json").read_text())
SONGS = [song["id"] for song in CATALOGUE["listSongs"]]
FOODS = json.loads((SOURCE / "assets/Json/FoodItemData.json").read_text())["listItems"]
SHAPES = ["540x960", "540x1200", "768x1024"]
# Simulated seconds that the longest song may take, with its start delay and its end.
SONG_SECONDS = 400
# Under the sanitizers the game runs several times slower, and they look for faults of memory, not
# of timing: every song is played once there, and one song at each frame rate and shape.
SANITIZED = os.environ.get("PURRLO_SANITIZED") == "1"
# The processors that this run may use, which on a shared machine may be fewer than it has.
WORKERS = len(os.sched_getaffinity(0))
# The bites and the food's place must keep to the song at least this well.
WORST_BITE_MS = 30
WORST_DRIFT_P99_MS = 2


def past_the_tutorial(song, food=None):
    commands = ["set TutorialPassed 1", "set Tutorial_Skins 1", f'set current_song "{song}"']
    if food:
        commands.append(f'set currentFood "{food}"')
    return commands


class Play(ProgramTest):
    def play_through(self, song, *options, food=None):
        """The state and the stats at the song's end, for a player of its own."""
        commands = past_the_tutorial(song, food)
        commands += ["until ActionPhase 60", "auto on", "stats", f"until Complete {SONG_SECONDS}"]
        commands += ["state", "stats"]
        player = "-".join([song, food or "", *options]).replace(" ", "")
        answers = self.drive(commands, *options, data=self.folder / player)
        self.assertTrue(answers[-3]["ok"], f"{song} {options}: {answers[-3]}")
        return answers[-2], answers[-1]

    def assert_played_well(self, song, state, stats, timing=True):
        case = f"{song}: {state} {stats}"
        self.assertEqual(state["state"], "Complete", case)
        self.assertEqual(stats["missed"], 0, case)
        self.assertEqual(state["stars"], 3, case)
        self.assertGreater(stats["eaten"], 0, case)
        if timing:
            self.assertLessEqual(stats["biteMs"]["max"], WORST_BITE_MS, case)
            self.assertLessEqual(stats["driftMs"]["p99"], WORST_DRIFT_P99_MS, case)

    def test_every_song_is_played_through_at_each_frame_rate_and_shape(self):
        cases = [(song, fps, shape) for song in SONGS for fps in ("30", "60", "120") for shape in SHAPES]
        if SANITIZED:
            cases = [case for case in cases if case[0] == SONGS[0] or case[1:] == ("60", SHAPES[0])]

        def play(case):
            song, fps, shape = case
            return case, self.play_through(song, "--fps", fps, "--size", shape)

        with ThreadPoolExecutor(max_workers=WORKERS) as pool:
            for (song, fps, shape), (state, stats) in pool.map(play, cases):
                with self.subTest(song=song, fps=fps, shape=shape):
                    self.assert_played_well(song, state, stats, timing=fps == "60")

    def test_one_song_with_each_food(self):
        def play(food):
            return food, self.play_through("ode_to_joy", food=food)

        with ThreadPoolExecutor(max_workers=WORKERS) as pool:
            for food, (state, stats) in pool.map(play, [food["id"] for food in FOODS]):
                with self.subTest(food=food):
                    self.assert_played_well("ode_to_joy", state, stats)

    def test_the_food_keeps_to_a_device_that_runs_fast(self):
        state, stats = self.play_through("zoomies", "--audio-drift", "2.5")
        self.assert_played_well("zoomies", state, stats)

    def test_the_same_seed_and_touches_give_the_same_score(self):
        def score(run):
            commands = past_the_tutorial("sardine_samba")
            commands += ["until ActionPhase 60", "auto on", f"until Complete {SONG_SECONDS}", "state"]
            return self.drive(commands, "--seed", "3", data=self.folder / f"seeded{run}")[-1]["score"]

        first = score(1)
        self.assertGreater(first, 0)
        self.assertEqual(score(2), first)
