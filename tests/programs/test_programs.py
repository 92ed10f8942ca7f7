#!/usr/bin/env python3
"""Runs the game and the driver as processes. Usage: test_programs.py BUILD_FOLDER"""

import json
import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
PATIENCE_SECONDS = 120
DESKTOP_VARIABLES = ("DISPLAY", "WAYLAND_", "XDG_", "SDL_", "LC_")


class ProgramTest(unittest.TestCase):
    """Each test has a home folder of its own, and no desktop."""

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {name: value for name, value in os.environ.items() if not name.startswith(DESKTOP_VARIABLES)}
        self.environment.update(HOME=str(self.home), LANG="en_GB.UTF-8")

    def write(self, name, text):
        file = self.home / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)
        return name

    def start(self, program, *arguments):
        process = self.enterContext(
            subprocess.Popen([BUILD / program, *arguments], cwd=self.home, env=self.environment, encoding="utf-8",
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE))
        self.addCleanup(process.kill)
        return process

    def drive(self, commands, *arguments):
        """The answers by command, of which the last counts where one is repeated."""
        process = self.start("torqlet-drive", *arguments)
        output, log = process.communicate("\n".join(commands) + "\n", PATIENCE_SECONDS)
        self.assertEqual(process.returncode, 0, log)
        return dict(zip(commands, map(json.loads, output.splitlines()), strict=True))

    def assert_refused(self, complaint, program, *arguments):
        process = self.start(program, *arguments)
        output, log = process.communicate("", PATIENCE_SECONDS)
        self.assertEqual((process.returncode, output), (1, ""), log)
        self.assertRegex(log, rf"\A{program}: .*{complaint}.*\n\Z")


class GameTest(ProgramTest):
    def test_what_keeps_it_from_starting_is_said_in_one_line(self):
        self.assert_refused("no display", "torqlet")
        self.assert_refused("cannot save to the folder", "torqlet", "--data-dir", self.write("file", "") + "/saves")
        self.assert_refused("cannot be read", "torqlet", "--settings", "absent.json")
        self.write(".config/torqlet/settings.json", '{\n"colour": "red"}')
        self.assert_refused('settings.json:2: "colour" is not a setting', "torqlet")

    def test_it_plays_without_a_sound_card_keeps_its_folder_to_itself_and_quits_on_a_signal(self):
        self.environment.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="no-such-driver")
        game = self.start("torqlet")
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (self.home / ".local/share/torqlet/server.db").exists():
            self.assertIsNone(game.poll())
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.05)

        self.assert_refused("already running", "torqlet")

        game.terminate()
        _, log = game.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual(game.returncode, 0, log)
        self.assertIn("without sound", log)


class DriverTest(ProgramTest):
    def test_it_answers_each_line_before_it_reads_the_next(self):
        driver = self.start("torqlet-drive")
        print("state", file=driver.stdin, flush=True)
        self.assertEqual(json.loads(driver.stdout.readline()),
                         {"ok": True, "scene": "Splash", "popups": [], "busy": False, "alert": None, "problems": []})

    def test_it_plays_on_after_mistaken_commands(self):
        mistakes = ["", "fly", "wait", "wait -1", "tap Nothing", "tap GameUI.nothing", "tap CarSlot#99", "type Ada"]
        moves = ["tap GameUI.onClickBuyCar", "wait 1", "drag CarSlot#1 CarSlot#0", "state",
                 "text GameUI.m_trackGoldPerSecLabel", "shot a frame.png", "tree"]
        answers = self.drive(["garage", *mistakes, *moves])

        self.assertEqual([command for command, answer in answers.items() if not answer["ok"]], mistakes)
        self.assertTrue(all(answers[command]["error"] for command in mistakes))
        self.assertEqual(answers["state"]["popups"], ["MergeAnimationPopup"])
        self.assertIn(json.dumps(answers["text GameUI.m_trackGoldPerSecLabel"]["value"]), json.dumps(answers["tree"]))
        self.assertEqual(struct.unpack_from(">II", (self.home / "a frame.png").read_bytes(), 16), (1136, 640))

    def test_the_end_of_input_saves_the_game_for_the_next_run(self):
        self.environment["LANG"] = "it_IT.UTF-8"
        self.drive(["garage", "wait 120"], "--data-dir", "saves", "--now", "2031-03-04 05:06:00",
                   "--prefs", self.write("prefs.json", '{"whole": 7, "real": 0.5, "text": "seven"}'))

        keys = ["whole", "real", "text", "absent", "LangType", "SAVE_QUIT_TIME_KEY"]
        answers = self.drive([f"pref {key}" for key in keys], "--data-dir", "saves")
        *values, quit_time = (answer["value"] for answer in answers.values())
        self.assertEqual(values, [7, 0.5, "seven", None, 6])
        self.assertRegex(quit_time, r"2031-03-04 05:08:\d\d")

    def test_the_seed_decides_the_game(self):
        def play(seed):
            return self.drive(["midgame", "wait 20", "tree"], "--seed", seed)["tree"]

        first = play("5")
        self.assertTrue(first == play("5"))
        self.assertFalse(first == play("6"))

    def test_assets_replace_the_built_in_ones(self):
        self.write("mine/scenes/Splash.xml", '<label text="Replaced"/>')
        self.assertEqual(self.drive(["text Label"], "--assets", "mine")["text Label"]["value"], "Replaced")

    def test_a_mistaken_option_is_said_in_one_line(self):
        self.assert_refused("--now: expected", "torqlet-drive", "--now", "noon")
        self.assert_refused("expected a JSON object", "torqlet-drive", "--prefs", self.write("list.json", "[]"))
        self.assert_refused('"development" must be true or false', "torqlet-drive",
                            "--settings", self.write("settings.json", '{"development": 1}'))


if __name__ == "__main__":
    unittest.main()
