"""The real game in a real window, on an X server of its own."""

import subprocess
import time

from PIL import ImageChops, ImageGrab

from programs import BUILD, PATIENCE_SECONDS, WindowTest

INK = (0x43, 0x28, 0x3C)


class Window(WindowTest):
    def screen(self):
        return ImageGrab.grab(xdisplay=self.environment["DISPLAY"]).convert("RGB")

    def wait_until_screen(self, shows, what):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not shows(self.screen()):
            self.assertLess(time.monotonic(), deadline, f"the screen never showed {what}")
            time.sleep(0.05)

    def test_it_fits_asks_before_leaving_plays_by_the_keyboard_and_quits_when_asked(self):
        game = self.start(BUILD / "purrlo-cats", *self.options, stderr=subprocess.PIPE)
        self.wait_until_screen(lambda screen: count(screen, INK) > 1000, "the loading screen")
        window = self.xdotool("search", "--onlyvisible", "--name", "Purrlo Cats")
        self.assertIn("414x736", self.xdotool("getwindowgeometry", window))

        self.xdotool("windowmove", window, 0, 0, "windowsize", window, 900, 640)
        self.wait_until_screen(
            lambda screen: screen.getbbox() == (270, 0, 630, 640), "the game between bars"
        )

        # The room replaces the loading screen in a moment, with the cats in the same places.
        self.wait_until_screen(lambda screen: count(screen, TITLE_PINK) < 100, "the room")

        # On the home screen the back key asks whether to leave, and its cancel button stays.
        time.sleep(1.5)
        self.xdotool("windowfocus", window, "key", "Escape")
        self.wait_until_screen(
            lambda screen: count(screen.crop(around(CONFIRM)), TEAL) > 100,
            "the question's confirm button",
        )
        self.xdotool("mousemove", *CANCEL, "click", 1)
        self.wait_until_screen(
            lambda screen: count(screen.crop(around(CONFIRM)), TEAL) < 100, "the question closed"
        )

        # Space holds both halves down, as two thumbs would: the song starts, and its food falls
        # past the window.
        sky = self.screen().crop(SKY)
        self.xdotool("windowfocus", window, "keydown", "space")
        self.wait_until_screen(
            lambda screen: ImageChops.difference(screen.crop(SKY), sky).getbbox() is not None,
            "food falling",
        )
        self.xdotool("keyup", "space")

        # Asked to stop, it leaves as a player's own quit would.
        game.terminate()
        _, complaints = game.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual((game.returncode, complaints), (0, ""))


# Where the buttons of the question stand in the zoomed and shifted picture.
CONFIRM = (512, 357)
CANCEL = (388, 357)
TEAL = (0x35, 0xB8, 0xA6)
TITLE_PINK = (0xFF, 0x7F, 0xA5)


def around(point, reach=20):
    return (point[0] - reach, point[1] - reach, point[0] + reach, point[1] + reach)


def count(screen, color):
    return list(screen.getdata()).count(color)


# The window of the room, where only food moves, in the zoomed and shifted picture.
SKY = (340, 60, 560, 200)
