"""The game as `cmake --install` leaves it, in a folder that may be moved anywhere."""

import subprocess
import time

from programs import BUILD, PATIENCE_SECONDS, ProgramTest


class Install(ProgramTest):
    def test_an_installed_game_moved_elsewhere_starts_and_keeps_the_data_in_the_usual_place(self):
        installed = self.folder / "installed"
        result = self.run_program("cmake", "--install", BUILD, "--prefix", installed)
        self.assertEqual(result.returncode, 0, result.stderr)
        moved = self.folder / "elsewhere/games"
        moved.parent.mkdir()
        installed.rename(moved)
        game = moved / "bin/purrlo-cats"
        self.assertTrue((moved / "share/doc/purrlo-cats/notices/README.md").is_file())
        self.assertFalse(list(moved.glob("share/purrlo-cats/**/*.d")))

        result = self.run_program(game, "--help")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("--data", result.stdout)

        # With no --data it keeps the player's data in the home folder, and it reads every asset
        # that the home screen needs from its own share folder.
        home = self.folder / "home"
        self.environment.pop("XDG_DATA_HOME", None)
        self.environment.update(HOME=str(home), SDL_VIDEODRIVER="offscreen")
        process = self.enterContext(
            subprocess.Popen(
                [game, "--config", self.options[3]],
                cwd=self.folder,
                env=self.environment,
                stderr=subprocess.PIPE,
                text=True,
            )
        )
        analytics = home / ".local/share/purrlo-cats/analytics.jsonl"
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (analytics.is_file() and "fn_loading_end" in analytics.read_text()):
            if process.poll() is not None:
                self.fail(f"it ended with {process.returncode}: {process.stderr.read()}")
            self.assertLess(time.monotonic(), deadline, "the home screen never loaded")
            time.sleep(0.1)
        process.terminate()
        _, complaints = process.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual((process.returncode, complaints), (0, ""))
