"""What cannot start says why in one line, and does not crash."""

from programs import BUILD, ProgramTest


class Failures(ProgramTest):
    def assert_fails_naming(self, cause, *command):
        result = self.run_program(*command)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn(cause, result.stderr)

    def test_no_display(self):
        self.assert_fails_naming("no display", BUILD / "purrlo-cats", *self.options)

    def test_bad_options(self):
        for size in ("540", "0x960", "540x960x2", "-540x960", "99999999999x1"):
            self.assert_fails_naming("--size", BUILD / "purrlo-cats", f"--size={size}")
        self.assert_fails_naming("--fast", BUILD / "purrlo-cats", "--fast")

    def test_assets_that_are_missing_or_malformed(self):
        self.environment["SDL_VIDEODRIVER"] = "offscreen"
        names = [
            "config.json",
            "art/ui.json",
            "art/ui.half.png",
            "rigs/plump.json",
            "fonts/Quicksand-Bold.ttf",
        ]
        for name in names:
            game = self.install_game()
            command = [game / "purrlo-cats", "--size", "540x960", *self.options]
            asset = game / "assets" / name
            beginning = asset.read_bytes()[:20]
            asset.unlink()
            with self.subTest(missing=name):
                self.assert_fails_naming(name, *command)
            asset.write_bytes(beginning)
            with self.subTest(cut_off=name):
                self.assert_fails_naming(name, *command)
