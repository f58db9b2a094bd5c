"""The real game in a real window, on an X server of its own."""

import subprocess
import time

from PIL import ImageGrab

from programs import BUILD, PATIENCE_SECONDS, ProgramTest

INK = (0x43, 0x28, 0x3C)


class Window(ProgramTest):
    def start(self, *command, **options):
        process = self.enterContext(
            subprocess.Popen(command, env=self.environment, text=True, **options)
        )
        self.addCleanup(process.terminate)
        return process

    def setUp(self):
        super().setUp()
        server = ["Xvfb", "-displayfd", "1", "-screen", "0", "1000x800x24", "-nolisten", "tcp"]
        xvfb = self.start(*server, "-noreset", stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + xvfb.stdout.readline().strip()

    def xdotool(self, *arguments):
        result = self.run_program("xdotool", *map(str, arguments))
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.strip()

    def screen(self):
        return ImageGrab.grab(xdisplay=self.environment["DISPLAY"]).convert("RGB")

    def wait_until_screen(self, shows, what):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not shows(self.screen()):
            self.assertLess(time.monotonic(), deadline, f"the screen never showed {what}")
            time.sleep(0.05)

    def test_it_fits_draws_letterboxes_takes_a_click_and_quits_on_the_back_key(self):
        game = self.start(BUILD / "purrlo-cats", *self.options, stderr=subprocess.PIPE)
        self.wait_until_screen(lambda screen: count(screen, INK) > 1000, "the loading screen")
        window = self.xdotool("search", "--onlyvisible", "--name", "Purrlo Cats")
        self.assertIn("414x736", self.xdotool("getwindowgeometry", window))

        self.xdotool("windowmove", window, 0, 0, "windowsize", window, 900, 640)
        self.wait_until_screen(
            lambda screen: screen.getbbox() == (270, 0, 630, 640), "the game between bars"
        )

        # The left cat, where it is in the zoomed and shifted picture.
        self.assertEqual(hearts(self.screen()), 0)
        self.xdotool("windowfocus", window, "mousemove", 360, 390, "click", 1)
        self.wait_until_screen(hearts, "the heart of a petted cat")

        # The back key asks, and the question's confirm button quits.
        self.xdotool("key", "Escape")
        time.sleep(0.5)
        self.xdotool("mousemove", *CONFIRM, "click", 1)
        _, complaints = game.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual((game.returncode, complaints), (0, ""))


# Where the confirm button of the question stands in the zoomed and shifted picture.
CONFIRM = (512, 357)


def count(screen, color):
    return list(screen.getdata()).count(color)


def hearts(screen):
    red = (0xF2, 0x54, 0x5B)
    return count(screen.crop((270, 0, 450, 330)), red)
