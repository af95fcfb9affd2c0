#!/usr/bin/env python3
"""A first start in a real window, played by X input alone: from an empty data folder to the first item in the
inventory, a drag of that item out of the bar, the window's close button, and a second start whose Continue
brings the item back.

It needs an X server (CTest runs it under xvfb-run) and xdotool. The game knows nothing of the test: the test
reads the window's pixels to tell which screen is up, and presses where a player would. Each screen that it
met is kept as a picture in --folder, so that a failure shows where it stuck.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import time

import xdisplay

WINDOW_WIDTH, WINDOW_HEIGHT = 683, 384  # Half the wide layout's 1366 x 768 units: a pixel is two units.
LAYOUT_LEFT = -171  # The wide layout's left edge, in field units.
TITLE = "Quillmark"
POLL_SECONDS = 0.25
PRESS_AGAIN_SECONDS = 1.5  # A press that lands during a fade is lost; one this much later is not.
START_PATIENCE_SECONDS = 20
RUN_PATIENCE_SECONDS = 60
EXIT_PATIENCE_SECONDS = 15
CHANNEL_TOLERANCE = 20  # Of 255, for colours that only anti-aliasing and glows change.


def window_point(field):
    return round((field[0] - LAYOUT_LEFT) / 2), round(field[1] / 2)


class Mark:
    """A square of the screen, by its centre and half-size in field units, that shows about this colour."""

    def __init__(self, centre, half, colour, tolerance=CHANNEL_TOLERANCE):
        x, y = window_point(centre)
        h = max(1, round(half / 2))
        self.box = (x - h, y - h, x + h, y + h)
        self.colour = tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))
        self.tolerance = tolerance

    def seen(self, picture):
        return all(abs(a - b) <= self.tolerance for a, b in zip(picture.mean(self.box), self.colour))


class Screen:
    """What the test recognises by all of its marks, and where it then presses."""

    def __init__(self, name, marks, press):
        self.name, self.marks, self.press = name, marks, press

    def seen(self, picture):
        return all(mark.seen(picture) for mark in self.marks)


# The places that tell the screens apart, in field units.
MAP_BUTTON = (-85, 672)
HINT_LANTERN = (1125, 700)
SKIP_LABEL = (1118, 730)
MIDDLE = (512, 300)
NAME_FIELD = (320, 250)
MENU_TITLE = (300, 100)
MENU_BOARD = (850, 290)
MODE_TITLE = (512, 150)
MODE_ADVANCED_BOX = (225, 352)
PLANE_DOOR = (560, 300)
PLANE_TOOLBOX = (714, 505)
CRATER_POND = (600, 540)
JOURNEY_PICTURE = (512, 320)
CONTINUE_BUTTON = (440, 514)

# The HUD's map button, lit: the HUD is up, and no window dims the room.
HUD_LIT = Mark(MAP_BUTTON, 14, "cfbb99", 24)

LOGO = Screen("logo", [Mark(MAP_BUTTON, 14, "0d1430", 6), Mark(SKIP_LABEL, 20, "0d1430", 6)], (512, 384))
CONSENT = Screen("consent", [Mark(MIDDLE, 60, "d7c59c"), Mark(MAP_BUTTON, 14, "112024", 16)], (512, 644))
# The title film, the chapter's opening and the cut-scene of the cry for help.
FILM = Screen("film", [Mark(SKIP_LABEL, 20, "3e3b32", 12), Mark(HINT_LANTERN, 14, "0e172b", 16)], (1118, 730))
PROFILE = Screen("profile name", [Mark(NAME_FIELD, 10, "f4e7c5"), Mark(MIDDLE, 60, "726d60", 24)], (512, 646))
MENU = Screen("main menu", [Mark(MENU_TITLE, 20, "aa8e52", 24), Mark(MENU_BOARD, 10, "52767f")], (850, 350))
# Casual, the mode ticked at first, is the one whose tips the crater's steps below expect.
GAME_MODE = Screen("game mode", [Mark(MODE_TITLE, 20, "403e3e", 16),
                                 Mark(MODE_ADVANCED_BOX, 10, "0b1024", 12)], (512, 661))
JOURNEY = Screen("continue or start over",
                 [Mark(JOURNEY_PICTURE, 20, "6377a1"), Mark(CONTINUE_BUTTON, 8, "1d3c57")], (515, 514))
# The new task, and then the offer of tips, whose "No tips" lies within the task's window too.
ROOM_DIALOG = Screen("window over the room", [Mark(MIDDLE, 60, "dccaa0", 24)], (658, 402))
# Nib, the heroine's pet, sits in the close-up of the plane.
PLANE = Screen("plane close-up", [HUD_LIT, Mark(PLANE_DOOR, 10, "cfc0a6"),
                                   Mark(PLANE_TOOLBOX, 16, "9e652f", 30)], (276, 416))
# Before the cry for help the whole room answers a press with it; after it, the plane's spot opens the
# close-up.
CRATER = Screen("crater", [HUD_LIT, Mark(CRATER_POND, 16, "4c8ea3")], (200, 482))

FIRST_START = [LOGO, CONSENT, FILM, PROFILE, MENU, GAME_MODE, ROOM_DIALOG, PLANE, CRATER]
SECOND_START = [LOGO, CONSENT, FILM, MENU, JOURNEY]

# The inventory's first two slots, 102 units apart.
SLOT_1, SLOT_2 = (308, 716), (410, 716)
SLOT_HALF = 36
EMPTY_SLOT = Mark(SLOT_2, SLOT_HALF, "263559", 12)
ITEM_DIFFERENCE = 25  # Mean difference per channel between a slot with an item and an empty one.
DRAG_PATH = [(300, 600), (360, 450), (420, 320)]  # From the first slot up into the room.


class Failure(Exception):
    pass


def slot_difference(picture, one, other):
    """How far the two slots' pictures differ, as the mean difference of a channel."""
    (x1, y1), (x2, y2) = window_point(one), window_point(other)
    h = round(SLOT_HALF / 2)
    total = 0
    for dy in range(-h, h):
        for dx in range(-h, h):
            a, b = picture.pixel(x1 + dx, y1 + dy), picture.pixel(x2 + dx, y2 + dy)
            total += sum(abs(p - q) for p, q in zip(a, b))
    return total / (3 * (2 * h) ** 2)


def item_in_first_slot(picture):
    if not (HUD_LIT.seen(picture) and EMPTY_SLOT.seen(picture)):
        return False
    return slot_difference(picture, SLOT_1, SLOT_2) > ITEM_DIFFERENCE


def first_slot_empty(picture):
    return EMPTY_SLOT.seen(picture) and slot_difference(picture, SLOT_1, SLOT_2) < ITEM_DIFFERENCE / 2


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True, timeout=10)


class Game:
    """One run of the game, in a window of a fixed size."""

    def __init__(self, program, data_dir, folder, tag):
        self.folder, self.tag, self.shots = folder, tag, 0
        config = os.path.join(folder, "empty.conf")  # The developer's own configuration stays out.
        open(config, "w").close()
        env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", SDL_RENDER_DRIVER="software")
        self.log = open(os.path.join(folder, f"{tag}.log"), "w")
        self.process = subprocess.Popen([program, "--data-dir", data_dir, "--config", config], env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.window = xdisplay.find_window(self.process.pid, TITLE, START_PATIENCE_SECONDS)
        if self.window is None:
            raise Failure(f"{tag}: no window within {START_PATIENCE_SECONDS} s")
        xdotool("windowsize", "--sync", self.window, WINDOW_WIDTH, WINDOW_HEIGHT)
        self.display = xdisplay.Display()
        self.last = None

    def capture(self):
        picture = self.display.capture(self.window, WINDOW_WIDTH, WINDOW_HEIGHT)
        if picture is None:
            raise Failure(f"{self.tag}: the window cannot be read")
        self.last = picture
        return picture

    def keep(self, picture, name):
        self.shots += 1
        file = f"{self.tag}-{self.shots:02}-{name.replace(' ', '-')}.png"
        picture.save_png(os.path.join(self.folder, file))

    def pointer_to(self, field):
        xdotool("mousemove", "--window", self.window, *window_point(field), "sleep", 0.05)

    def press(self, field):
        self.pointer_to(field)
        xdotool("click", 1)

    def play_until(self, goal, screens, what):
        """Presses on each screen that it knows until `goal` holds for the screen."""
        deadline = time.monotonic() + RUN_PATIENCE_SECONDS
        met, pressed_at = None, 0.0
        while time.monotonic() < deadline:
            picture = self.capture()
            if goal(picture):
                self.keep(picture, what)
                return picture
            screen = next((screen for screen in screens if screen.seen(picture)), None)
            again = time.monotonic() - pressed_at > PRESS_AGAIN_SECONDS
            if screen is not None and (screen is not met or again):
                if screen is not met:
                    self.keep(picture, screen.name)
                met, pressed_at = screen, time.monotonic()
                self.press(screen.press)
            time.sleep(POLL_SECONDS)
        self.keep(self.last, "stuck")
        raise Failure(f"{self.tag}: no {what} within {RUN_PATIENCE_SECONDS} s; the last screen was "
                      f"{met.name if met else 'none known'}")

    def wait_for(self, condition, what, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition(self.capture()):
                return
            time.sleep(POLL_SECONDS)
        self.keep(self.last, "stuck")
        raise Failure(f"{self.tag}: {what} did not happen within {seconds} s")

    def close_window(self):
        """As a window manager's close button does; the game must then store and end by itself."""
        self.display.request_close(self.window)
        try:
            status = self.process.wait(EXIT_PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f"{self.tag}: still running {EXIT_PATIENCE_SECONDS} s after its window was closed")
        if status != 0:
            raise Failure(f"{self.tag}: ended with status {status} on the close button")

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.display.close()
        self.log.close()


def profile_file(data_dir):
    """The active profile's record."""
    with open(os.path.join(data_dir, "profiles.json")) as file:
        profiles = json.load(file)
    number = next(p["number"] for p in profiles["profiles"] if p["name"] == profiles["active"])
    return os.path.join(data_dir, f"profile-{number}.json")


def stored_events(data_dir):
    """The done events of the active profile's story, as stored on disk."""
    with open(profile_file(data_dir)) as file:
        progress = json.load(file)["progress"]["std"]
    return {event for event, entry in progress.items() if isinstance(entry, dict) and entry.get("done") == 1}


def first_start(program, data_dir, folder):
    game = Game(program, data_dir, folder, "first")
    try:
        game.play_until(item_in_first_slot, FIRST_START, "item in the first slot")

        # A drag out of the bar: the slot is empty while the item is on the pointer, and the item flies back
        # to it, since nothing in the room takes it.
        game.pointer_to(SLOT_1)
        xdotool("mousedown", 1)
        for point in DRAG_PATH:
            game.pointer_to(point)
            time.sleep(0.1)
        game.wait_for(first_slot_empty, "the item leaving its slot on the pointer", 5)
        game.keep(game.last, "dragging")
        xdotool("mouseup", 1)
        game.wait_for(item_in_first_slot, "the item's flight back into its slot", 5)

        # The game stores by writing a new file in place of the old one, so a store shows as a new inode. A
        # time taken here would not do: a file's time comes from the kernel's coarse clock, which may lag.
        before_close = os.stat(profile_file(data_dir)).st_ino
        game.close_window()
    finally:
        game.end()
    if os.stat(profile_file(data_dir)).st_ino == before_close:
        raise Failure("the record was not stored when the window was closed")
    if "get_elf" not in stored_events(data_dir):
        raise Failure("the stored record lacks the item taken")


def second_start(program, data_dir, folder):
    game = Game(program, data_dir, folder, "second")
    try:
        game.play_until(item_in_first_slot, SECOND_START, "item in the first slot after Continue")
        game.close_window()
    finally:
        game.end()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the quillmark program")
    parser.add_argument("--folder", required=True, help="for the data folder, logs and pictures")
    arguments = parser.parse_args()

    shutil.rmtree(arguments.folder, ignore_errors=True)
    os.makedirs(arguments.folder)
    data_dir = os.path.join(arguments.folder, "data")
    started = time.monotonic()
    try:
        first_start(arguments.game, data_dir, arguments.folder)
        second_start(arguments.game, data_dir, arguments.folder)
    except Failure as failure:
        print(f"FAILED: {failure}; pictures and logs are in {arguments.folder}", file=sys.stderr)
        return 1
    print(f"Played a first start, a close and a continue in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
