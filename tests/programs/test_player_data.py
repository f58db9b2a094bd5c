"""The player's data, from one real process to the next."""

import json
import resource
import signal
import subprocess
import time

from programs import BUILD, PATIENCE_SECONDS, ProgramTest


class PlayerData(ProgramTest):
    def start(self, program, *arguments):
        pipes = dict.fromkeys(("stdin", "stdout", "stderr"), subprocess.PIPE)
        command = [BUILD / program, *arguments]
        process = self.enterContext(
            subprocess.Popen(command, env=self.environment, text=True, **pipes)
        )
        self.addCleanup(process.kill)
        return process

    def start_driver(self, *arguments):
        return self.start("purrlo-drive", *self.options, *arguments)

    def assert_quits_on_sigterm(self, process):
        process.send_signal(signal.SIGTERM)
        if process.wait(PATIENCE_SECONDS) != 0:
            self.fail(f"it ended with {process.returncode}: {process.stderr.read()}")

    def test_a_player_is_seeded_before_the_game_starts_and_outlives_sigkill(self):
        values = {"coins": "-7", '"Survey passed"': "1", "speed": "1.55", "scale": "2.0"}
        values["name"] = '"Miso the 2nd"'
        driver = self.start_driver()
        for key, value in [*values.items(), ("flag", "true"), ("gone", "1"), ("gone", "null")]:
            self.assertEqual(ask(driver, f"set {key} {value}"), {"ok": True})
        for bad in ("", "Miso", "[1]", "2147483648", "1e39"):
            self.assertFalse(ask(driver, f"set coins {bad}")["ok"], bad)
        self.assertEqual(ask(driver, "stats")["frames"], 1)
        driver.kill()
        driver.wait()

        driver = self.start_driver("cats://play?song=waltz")
        for key, value in {**values, "flag": "1", "gone": "null"}.items():
            self.assertEqual(json.dumps(ask(driver, f"pref {key}")["value"]), value)
        self.assertEqual(ask(driver, "startlink")["link"], "cats://play?song=waltz")

    def test_sigterm_saves_what_a_full_disk_had_held_back(self):
        driver = self.start_driver()
        ask(driver, "set coins 1")
        roomy = resource.prlimit(driver.pid, resource.RLIMIT_FSIZE)
        resource.prlimit(driver.pid, resource.RLIMIT_FSIZE, (0, roomy[1]))
        self.assertFalse(ask(driver, "set coins 2")["ok"])
        resource.prlimit(driver.pid, resource.RLIMIT_FSIZE, roomy)

        self.assert_quits_on_sigterm(driver)

        self.assertIn("cannot save the player's progress", driver.stderr.read())
        self.assertEqual(ask(self.start_driver(), "pref coins")["value"], 2)

    def test_a_second_copy_says_so_and_leaves_the_first_alone(self):
        first = self.start_driver()
        ask(first, "set coins 1")
        for program in ("purrlo-cats", "purrlo-drive"):
            second = self.run_program(BUILD / program, *self.options, commands="set coins 9")
            self.assertEqual(second.returncode, 1)
            self.assertRegex(second.stderr, r"\A.*another copy of the game is already .*\n\Z")
        self.assertTrue(ask(first, "set stars 3")["ok"])
        first.communicate()

        third = self.start_driver()
        self.assertEqual([ask(third, f"pref {key}")["value"] for key in ("coins", "stars")], [1, 3])

    def test_the_game_keeps_its_data_in_the_xdg_folder_and_quits_on_sigterm(self):
        self.environment.update(HOME=str(self.folder), XDG_DATA_HOME=str(self.folder / "xdg"))
        self.environment["SDL_VIDEODRIVER"] = "offscreen"
        config = self.options[self.options.index("--config") + 1]
        game = self.start("purrlo-cats", "--size=180x320", "--config", config, "cats://play")
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (self.folder / "xdg/purrlo-cats/preferences.db").exists():
            self.assertIsNone(game.poll())
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.02)

        self.assert_quits_on_sigterm(game)


def ask(driver, command):
    print(command, file=driver.stdin, flush=True)
    return json.loads(driver.stdout.readline())
