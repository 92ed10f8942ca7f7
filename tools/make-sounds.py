#!/usr/bin/env python3
"""Renders one source of assets/sounds, ABC tunes or sox recipes, into clips. assets/sounds/README.md has the formats.

The same source always gives the same bytes.
"""

import argparse
import math
import re
import subprocess
import sys
import tempfile
from pathlib import Path

RATE = 44100
TICKS_PER_WHOLE_NOTE = 1920
CEILING_DB = -1.5
MUSIC_DB = -23
EFFECT_DB = -19
HEADROOM_DB = -15
RELEASE_SECONDS = 0.02
FLOAT = ("-e", "float", "-b", 32)


class SourceError(Exception):
    pass


def run(*command):
    """Everything that the command prints."""
    done = subprocess.run([str(word) for word in command], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        raise SourceError(done.stdout.strip())
    return done.stdout


def sox(*arguments):
    printed = run("sox", "-R", *arguments)
    if "clipped" in printed:
        raise SourceError(printed.strip())
    return printed


def statistic(file, name, *effects):
    return float(re.search(rf"^{name} dB +(\S+)", sox(file, "-n", *effects, "stats"), re.MULTILINE)[1])


def field(text, letter, default=None):
    """The value of the first line "LETTER:value"."""
    found = re.search(rf"^{letter}:(.*)", text, re.MULTILINE)
    if not found and default is None:
        raise SourceError(f"the line {letter}: is missing")
    return found[1].strip() if found else default


def play_tune(text, soundfont, work):
    """The tune as a sound file, and the seconds that its bars take."""
    (work / "tune.abc").write_text(text, encoding="utf-8")
    printed = run("abc2midi", work / "tune.abc", "-o", work / "tune.mid")
    # abc2midi only warns of a bar or a voice of the wrong length. A jingle without bar lines may end raggedly.
    if complaints := re.findall(r"^(?:Error|Warning).*" if "|" in text else r"^Error.*", printed, re.MULTILINE):
        raise SourceError("\n".join(complaints))
    run("fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
        "-C", 0, "-r", RATE, "-O", "float", "-F", work / "tune.wav", soundfont, work / "tune.mid")

    notes = re.findall(r"^\d+ (\d+) ", run("midi2abc", work / "tune.mid", "-midigram"), re.MULTILINE)
    beats, unit = map(int, field(text, "M").split("/"))
    bars = math.ceil(max(map(int, notes)) / (TICKS_PER_WHOLE_NOTE * beats / unit) - 0.1)
    quarters_per_minute = int(field(text, "Q").removeprefix("1/4="))
    return work / "tune.wav", bars * beats * 4 / unit * 60 / quarters_per_minute


def envelope(shape, length, attack):
    releases = {"hold": [RELEASE_SECONDS], "fall": [length - attack], "ring": [length - attack] * 3}
    if shape not in releases:
        raise SourceError(f'"{shape}" is not hold, fall or ring')
    return ["fade", "t", attack] + [word for release in releases[shape] for word in ("fade", "t", 0, length, release)]


def mix_recipe(text, work):
    inputs = []
    for number, line in enumerate(re.findall(r"^[\d.].*", text, re.MULTILINE)):
        starts, decibels, length, attack, shape, *recipe = line.split()
        layer = work / f"layer{number}.wav"
        wave_words = 1 if recipe[0].endswith("noise") else 2
        wave, effects = recipe[:wave_words], recipe[wave_words:]
        sox("-r", RATE, "-n", *FLOAT, layer, "synth", length, *wave, "gain", HEADROOM_DB, *effects,
            *envelope(shape, float(length), float(attack)), "norm", float(decibels) + HEADROOM_DB)
        for start in starts.split(","):
            inputs += ["-v", 1, f"|sox -R '{layer}' -p pad {start}"]
    sox(*["-m"] * (inputs.count("-v") > 1), *inputs, *FLOAT, work / "mix.wav")
    return work / "mix.wav"


def fold(file, seconds, work):
    """Cuts the sound to `seconds` and lays what rang on past that over its start, so that it loops without a seam."""
    samples = f"{round(seconds * RATE)}s"
    sox(file, work / "tail.wav", "pad", 0, seconds, "trim", samples, samples)
    sox("-m", "-v", 1, file, "-v", 1, work / "tail.wav", work / "loop.wav", "trim", 0, samples)
    return work / "loop.wav"


def gain(file, loudness, wanted):
    """The decibels that bring a sound to the wanted loudness, or as near to it as its peaks allow."""
    return min(wanted - loudness, CEILING_DB - statistic(file, "Pk lev"))


def finish_music(file, seconds, output, work):
    loop = fold(file, seconds, work)
    sox(loop, "-C", 3, output, "gain", gain(loop, statistic(loop, "RMS lev"), MUSIC_DB))


def finish_effect(file, options, output, work):
    effects = ["channels", 1, "norm", HEADROOM_DB, "pad", 0, 1, "highpass", 30]
    if "room" in options:
        effects += ["reverb", options["room"], 60, 50, 0, 0, -6, "channels", 1]
    clip = work / "clip.wav"
    if "loop" in options:
        sox(file, clip, *effects)
        clip = fold(clip, options["loop"], work)
    else:
        sox(file, clip, *effects, "norm", -6, "reverse", "silence", 1, 0, "-46d", "fade", 0.01, "reverse")
    # The loudest moment, without the bass that small speakers leave out.
    loudness = statistic(clip, "RMS Pk", "pad", 0.5, 0.5, "highpass", 100)
    sox(clip, "-D", "-b", 16, "-e", "signed", output, "gain", gain(clip, loudness, options.get("level", EFFECT_DB)))


def make_clip(text, arguments, work):
    name = field(text, "T")
    options = {key: float(value) for key, value in (option.split("=") for option in field(text, "N", "").split())}
    if arguments.source.suffix == ".sox":
        file, seconds = mix_recipe(text, work), options.get("loop")
    else:
        file, seconds = play_tune(text, arguments.soundfont, work)
    if arguments.type == "bgm":
        finish_music(file, seconds, arguments.folder / f"{name}.ogg", work)
    else:
        finish_effect(file, options, arguments.folder / f"{name}.wav", work)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--soundfont", type=Path, required=True)
    parser.add_argument("type", choices=("bgm", "effect"))
    parser.add_argument("source", type=Path)
    parser.add_argument("folder", type=Path)
    arguments = parser.parse_args()

    arguments.folder.mkdir(parents=True, exist_ok=True)
    paragraphs = arguments.source.read_text(encoding="utf-8").split("\n\n")
    for text in filter(lambda paragraph: field(paragraph, "T", ""), paragraphs):
        try:
            with tempfile.TemporaryDirectory() as work:
                make_clip(text + "\n", arguments, Path(work))
        except (SourceError, ValueError) as error:
            sys.exit(f"{arguments.source}: {field(text, 'T')}: {error}")


if __name__ == "__main__":
    main()
