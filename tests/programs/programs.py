"""What the tests of the real executables share."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD = Path(os.environ["PURRLO_BUILD"])
SOURCE = Path(__file__).resolve().parents[2]
PATIENCE_SECONDS = 60


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        config = self.folder / "offline.json"
        config.write_text(json.dumps({"remoteConfigUrl": "", "timeServer": ""}))
        self.options = ["--data", self.folder / "data", "--config", config]

        unwanted = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")
        self.environment = {k: v for k, v in os.environ.items() if k not in unwanted}
        self.environment["SDL_AUDIODRIVER"] = "dummy"

    def run_program(self, *command, commands=""):
        return subprocess.run(
            command,
            input=commands,
            env=self.environment,
            capture_output=True,
            text=True,
            timeout=PATIENCE_SECONDS,
            check=False,
        )

    def drive(self, commands, *options, data=None):
        """The answers; `data` names a player's folder of its own, for drives side by side."""
        own = self.options if data is None else ["--data", data, *self.options[2:]]
        result = self.run_program(
            BUILD / "purrlo-drive", *own, *options, commands="\n".join(commands)
        )
        self.assertEqual(result.returncode, 0, result.stderr)
        return [json.loads(line) for line in result.stdout.splitlines()]

    def install_game(self):
        """A copy of the game whose assets may be spoiled. Returns its folder."""
        game = Path(tempfile.mkdtemp(dir=self.folder))
        shutil.copy(BUILD / "purrlo-cats", game)
        shutil.copytree(BUILD / "assets", game / "assets", copy_function=os.symlink)
        return game


class WindowTest(ProgramTest):
    """A test whose programs open windows on an X server of its own, driven by xdotool."""

    def setUp(self):
        super().setUp()
        server = ["Xvfb", "-displayfd", "1", "-screen", "0", "1000x800x24", "-nolisten", "tcp"]
        xvfb = self.start(*server, "-noreset", stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + xvfb.stdout.readline().strip()

    def start(self, *command, **options):
        process = self.enterContext(
            subprocess.Popen(command, env=self.environment, text=True, **options)
        )
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *arguments):
        result = self.run_program("xdotool", *map(str, arguments))
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.strip()
