#!/usr/bin/env python3
"""Measures the real game from outside, on a virtual display: start-up, memory, and CPU while minimised.

Usage: bench/desktop.py BUILD_FOLDER. Needs the Debian packages xvfb, openbox and xdotool.
"""

import contextlib
import mmap
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1280, 720
RUNS = 5
SPLASH_SECONDS = 6
PLAY_SECONDS = 20
MINIMISED_SECONDS = 10


@contextlib.contextmanager
def running(*command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


def main_thread_seconds(process):
    return int(Path(f"/proc/{process.pid}/schedstat").read_text().split()[0]) / 1e9


def all_threads_seconds(process):
    user, system = Path(f"/proc/{process.pid}/stat").read_text().rpartition(")")[2].split()[11:13]
    return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")


def resident_megabytes(process):
    return int(Path(f"/proc/{process.pid}/statm").read_text().split()[1]) * mmap.PAGESIZE / 1e6


class Screen:
    """The display's pixels, which Xvfb keeps in a file of the XWD format."""

    def __init__(self, file):
        with open(file, "rb") as stream:
            self.memory = mmap.mmap(stream.fileno(), 0, access=mmap.ACCESS_READ)
        header = struct.unpack_from(">20I", self.memory)
        first, pitch = header[0] + 12 * header[19], header[12]
        self.points = [first + y * pitch + x * 4 for y in range(90, HEIGHT - 90, 50) for x in range(120, WIDTH - 120, 80)]

    def sample(self):
        return [self.memory[point : point + 3] for point in self.points]

    def wait_for_change(self, before):
        """Returns once most of the picture differs from that sample."""
        deadline = time.monotonic() + 20
        while sum(a != b for a, b in zip(before, self.sample())) < 0.8 * len(before):
            if time.monotonic() > deadline:
                raise TimeoutError("the picture did not change")
            time.sleep(0.002)


@contextlib.contextmanager
def desktop(folder):
    options = ["-displayfd", "1", "-fbdir", folder, "-screen", "0", f"{WIDTH}x{HEIGHT}x24"]
    with running("Xvfb", *options, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        os.environ.update(DISPLAY=":" + server.stdout.readline().strip(), SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        with running("openbox", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
            yield Screen(folder / "Xvfb_screen0")


@contextlib.contextmanager
def launched(screen, figures, name, *command):
    """Starts the program and notes how long its first frame took."""
    time.sleep(1)
    blank, start = screen.sample(), time.monotonic()
    with running(*command) as process:
        screen.wait_for_change(blank)
        figures[f"{name}: first frame, s"] = time.monotonic() - start
        figures[f"{name}: first frame, s of its thread's CPU"] = main_thread_seconds(process)
        yield process


def tap_title(screen, game, figures):
    time.sleep(SPLASH_SECONDS)
    xdotool("mousemove", WIDTH // 2, HEIGHT // 2, "mousedown", 1, "sleep", 0.1)
    title, start, cpu = screen.sample(), time.monotonic(), main_thread_seconds(game)
    xdotool("mouseup", 1)
    screen.wait_for_change(title)
    figures["game: main scene after the tap, s"] = time.monotonic() - start
    figures["game: main scene after the tap, s of its thread's CPU"] = main_thread_seconds(game) - cpu


def minimised_percent(game):
    xdotool("getactivewindow", "windowminimize")
    time.sleep(2)
    before = all_threads_seconds(game)
    time.sleep(MINIMISED_SECONDS)
    return 100 * (all_threads_seconds(game) - before) / MINIMISED_SECONDS


def measure(build, screen, save, stay):
    figures = {}
    with launched(screen, figures, "empty window", build / "bench-empty-window") as window:
        time.sleep(1)
        empty = figures["empty window: memory, MB"] = resident_megabytes(window)

    drive = [build / "torqlet-drive", "--data-dir", save, "--now", time.strftime("%Y-%m-%d %H:%M:%S")]
    subprocess.run(drive, input=b"fullest\n", stdout=subprocess.DEVNULL, check=True)
    with launched(screen, figures, "game", build / "torqlet", "--data-dir", save) as game:
        tap_title(screen, game, figures)
        if stay:
            time.sleep(PLAY_SECONDS)
            figures["game: memory above the empty window, MB"] = resident_megabytes(game) - empty
            figures["game: minimised, % of a core"] = minimised_percent(game)
    return figures


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as folder, desktop(Path(folder)) as screen:
        runs = [measure(build, screen, Path(folder, f"save{run}"), stay=run == 0) for run in range(RUNS)]
    print(f"{'median':>8} {'worst':>8}")
    for name in runs[0]:
        values = [run[name] for run in runs if name in run]
        print(f"{statistics.median(values):8.3f} {max(values):8.3f}  {name}")


if __name__ == "__main__":
    main()
