#!/usr/bin/env python3
"""Measures the clips that the build made. Usage: test_sounds.py FOLDER"""

import array
import math
import subprocess
import sys
import unittest
from pathlib import Path

RATE = 44100
FOLDER = Path(sys.argv.pop(1))
MUSIC = {"bgm_main", "bgm_ingame", "bgm_speed", "bgm_title", "bgm_vs", "intro", "bgm_timeattack"}
EVERY_LAP = {"line_finish", "line_start", "line_start_2"}
LOOPING_EFFECTS = {"drone", "click_plus"}


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def rms(samples):
    return math.hypot(*samples) / math.sqrt(len(samples))


class Clip:
    """The left channel of a file."""

    def __init__(self, file):
        decoded = subprocess.run(["sox", file, "-t", "f32", "-r", str(RATE), "-", "remix", "1"], check=True,
                                 stdout=subprocess.PIPE)
        self.samples = array.array("f", decoded.stdout)
        self.seconds = len(self.samples) / RATE
        self.peak = decibels(max(max(self.samples), -min(self.samples)))

    def levels(self, seconds):
        """The RMS of each stretch of that length."""
        step = int(seconds * RATE)
        return [rms(self.samples[start:start + step]) for start in range(0, len(self.samples), step)]

    def seam(self):
        """The step from the last sample to the first, over the largest step nearby."""
        before, after = self.samples[-400:], self.samples[:400]
        nearby = max(abs(b - a) for part in (before, after) for a, b in zip(part, part[1:]))
        return abs(after[0] - before[-1]) / nearby


class SoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.music = {name: Clip(FOLDER / "bgm" / f"{name}.ogg") for name in MUSIC}
        cls.effects = {file.stem: Clip(file) for file in FOLDER.glob("effect/*.wav")}

    def test_music_is_long_evenly_loud_and_loops_without_a_gap_or_a_click(self):
        for name, clip in self.music.items():
            with self.subTest(name):
                levels = clip.levels(1)
                self.assertGreaterEqual(clip.seconds, 30)
                self.assertLess(clip.peak, -1)
                self.assertAlmostEqual(decibels(rms(levels)), -23, delta=2)
                self.assertGreater(decibels(min(levels)), -36)
                self.assertGreater(decibels(rms(clip.samples[:100])), -50, "the end rings on into the start")
                self.assertLess(clip.seam(), 1.5)

    def test_effects_are_audible_and_neither_clip_nor_click(self):
        for name, clip in self.effects.items():
            with self.subTest(name):
                self.assertTrue(0.02 < clip.seconds < 4, clip.seconds)
                self.assertLess(clip.peak, -1)
                self.assertTrue(-34 < decibels(max(clip.levels(0.05))) < -13)
                self.assertLess(abs(sum(clip.samples)) / len(clip.samples), 0.005, "a constant offset")
                if name not in LOOPING_EFFECTS:
                    self.assertLess(max(abs(clip.samples[0]), abs(clip.samples[-1])), 0.01)

    def test_looping_effects_close(self):
        for name in LOOPING_EFFECTS:
            self.assertLess(self.effects[name].seam(), 1.5, name)

    def test_lap_sounds_are_short_and_quieter_than_the_music(self):
        for name in EVERY_LAP:
            self.assertLess(self.effects[name].seconds, 0.35, name)
            self.assertLess(decibels(max(self.effects[name].levels(0.05))), -26, name)


if __name__ == "__main__":
    unittest.main()
