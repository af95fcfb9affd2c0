#!/usr/bin/env python3
"""Renders one source of assets/sounds (an ABC piece or a file of sox recipes) to Ogg; see docs/sound.md."""

import argparse
import array
import dataclasses
import pathlib
import re
import subprocess
import tempfile

EFFECT_RATE_HZ = 32000
MUSIC_RATE_HZ = 22050
EFFECT_LEVEL_DB = -20  # RMS of the loudest moment.
AMBIENCE_LEVEL_DB = -35  # RMS of the whole.
MUSIC_LEVEL_DB = -27  # RMS of the whole.
PEAK_CEILING_DB = -5  # Leaves room for the encoder's overshoot and for mixing.
MIX_HEADROOM_DB = -18
SHARED_RECIPES = "materials.sox"
# What a rendered file must be.
CLIPPED_DB = -1  # Its peak stays below this, as room for the mixer.
SILENT_DB = -60  # Its RMS is above this.
JOINT_SAMPLES = 64
CLICK_RATIO = 3  # A loop's step from its last sample to its first is at most this many times the largest beside it.


@dataclasses.dataclass
class Layer:
    starts: list  # Seconds.
    peak_db: float
    chain: list  # Sox effects, after "synth" or the name of another recipe.


@dataclasses.dataclass
class Recipe:
    loop: float = 0  # Seconds; 0 for a sound that plays once.
    level: float = 0  # Decibels above the usual level.
    layers: list = dataclasses.field(default_factory=list)


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"{' '.join(result.args)}\n{result.stdout}{result.stderr}")
    return result.stdout + result.stderr


def sox(*arguments):
    return run("sox", "-R", *arguments)  # -R: the same noise in every build.


def measure(sound):
    """The figures of sox's `stats`, by their labels."""
    # `stats` overlooks the first quarter second when it seeks the loudest moment.
    report = sox(sound, "-n", "pad", 0.3, 0.1, "stats")
    return {label: float(value) for label, value in re.findall(r"^(\w+ \w+ dB) +(\S+)", report, re.M)}


def fold(sound, seconds):
    """Lays whatever rings on after `seconds` over the beginning, so that the loop has no seam."""
    tail, folded = sound.with_suffix(".tail.wav"), sound.with_suffix(".loop.wav")
    sox(sound, tail, "pad", 0, seconds, "trim", seconds)
    sox("-m", sound, tail, folded, "pad", 0, seconds, "trim", 0, seconds)
    return folded


def encode(sound, target, figure, level_db, loop):
    stats = measure(sound)
    gain_db = min(level_db - stats[figure], PEAK_CEILING_DB - stats["Pk lev dB"])
    sox(sound, "-C", 3, target, "gain", gain_db)
    check(target, loop)


def samples(sound, *trim):
    """The 16-bit samples of each channel."""
    channels = int(run("soxi", "-c", sound))
    raw = subprocess.run(["sox", sound, "-t", "raw", "-e", "signed", "-b", "16", "-", "trim", *map(str, trim)],
                         capture_output=True, check=True).stdout
    interleaved = array.array("h", raw)
    return [interleaved[channel::channels] for channel in range(channels)]


def check(target, loop):
    """Refuses a rendering that is clipped, silent, or that clicks where it loops."""
    report = sox(target, "-n", "stats")
    stats = {label: float(value) for label, value in re.findall(r"^(\w+ \w+ dB) +(\S+)", report, re.M)}
    if stats["Pk lev dB"] > CLIPPED_DB or stats["RMS lev dB"] < SILENT_DB:
        refuse(target, f"peak {stats['Pk lev dB']} dB, RMS {stats['RMS lev dB']} dB")
    if not loop:
        return
    ends = zip(samples(target, f"-{JOINT_SAMPLES}s"), samples(target, 0, f"{JOINT_SAMPLES}s"))
    for channel, (end, start) in enumerate(ends):
        steps = [abs(b - a) for part in (end, start) for a, b in zip(part, part[1:])]
        joint = abs(start[0] - end[-1])
        if joint > CLICK_RATIO * max(max(steps), 1):
            refuse(target, f"a step of {joint} where channel {channel} loops, and at most {max(steps)} beside it")


def refuse(target, reason):
    target.unlink()  # So that the next build tries again.
    raise SystemExit(f"{target}: {reason}")


def read_recipes(source):
    recipes = {}
    for line in source.read_text().splitlines():
        words = line.partition("#")[0].split()
        if not words:
            continue
        if words[0].startswith("["):
            options = {key: float(value) for key, value in (word.split("=") for word in words[1:])}
            recipe = recipes[words[0].strip("[]")] = Recipe(**options)
        else:
            recipe.layers.append(Layer(words[0].split(","), float(words[1]), words[2:]))
    return recipes


def mix(name, recipes, scratch):
    mixed = scratch / f"{name}.wav"
    if mixed.exists():
        return mixed
    inputs = []
    for number, layer in enumerate(recipes[name].layers):
        if layer.chain[0] == "synth":
            origin, chain = ["-r", EFFECT_RATE_HZ, "-n"], layer.chain
        else:
            origin, chain = [mix(layer.chain[0], recipes, scratch)], layer.chain[1:]
        # Each start is a delayed copy in a channel of its own; then the channels are added up.
        copies = ["remix", *[1] * len(layer.starts), "delay", *layer.starts, "remix", "-"]
        rendered = scratch / f"{name}.{number}.wav"
        sox(*origin, "-b", 32, rendered, *chain, *copies, "norm", layer.peak_db + MIX_HEADROOM_DB)
        inputs += ["-v", 1, rendered]
    combine = ["-m"] if len(recipes[name].layers) > 1 else []
    sox(*combine, *inputs, mixed, "highpass", 35)
    return mixed


def render_recipes(source, out_dir, scratch):
    own = read_recipes(source)
    known = read_recipes(source.with_name(SHARED_RECIPES)) | own
    for name, recipe in own.items():
        sound, target = mix(name, known, scratch), out_dir / f"{name}.ogg"
        if recipe.loop:
            encode(fold(sound, recipe.loop), target, "RMS lev dB", AMBIENCE_LEVEL_DB + recipe.level, loop=True)
        else:
            encode(sound, target, "RMS Pk dB", EFFECT_LEVEL_DB + recipe.level, loop=False)


def render_piece(source, out_dir, scratch, soundfont):
    midi, sound = scratch / "piece.mid", scratch / "piece.wav"
    report = run("abc2midi", source, "-o", midi)
    if "Error" in report or "Warning" in report:
        raise SystemExit(f"{source}\n{report}")
    run("fluidsynth", "-niq", "-C0", "-O", "s32", "-r", MUSIC_RATE_HZ, "-o", "synth.reverb.room-size=0.7",
        "-F", sound, soundfont, midi)
    if loop := re.search(r"^% loop=(\S+)", source.read_text(), re.M):
        sound = fold(sound, loop[1])
    encode(sound, out_dir / f"{source.stem}.ogg", "RMS lev dB", MUSIC_LEVEL_DB, loop=bool(loop))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=pathlib.Path)
    parser.add_argument("out_dir", type=pathlib.Path)
    parser.add_argument("--soundfont", required=True)
    arguments = parser.parse_args()
    arguments.out_dir.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        if arguments.source.suffix == ".abc":
            render_piece(arguments.source, arguments.out_dir, pathlib.Path(scratch), arguments.soundfont)
        else:
            render_recipes(arguments.source, arguments.out_dir, pathlib.Path(scratch))


if __name__ == "__main__":
    main()
