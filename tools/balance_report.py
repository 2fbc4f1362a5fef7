#!/usr/bin/env python3
"""Plays every night with the stand-in players, then rewrites the figures of docs/balance.md and its plot.

Exits non-zero when a target is missed.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FIGURES_MARK = "<!-- Everything below is written by tools/balance_report.py. -->"
NIGHTS = {"main": 20, "challenge": 20, "story": 10, "story-hard": 10}
TITLES = {"main": "Main nights", "challenge": "Challenge", "story": "Story", "story-hard": "Hard story"}
SKILLED, UNAIDED, CASUAL, IDLE = ("skilled", "earned"), ("skilled", "fresh"), ("casual", "fresh"), ("idle", "fresh")
COLOURS = {SKILLED: "#1b7f4b", UNAIDED: "#2b6cb0", CASUAL: "#d9822b", IDLE: "#8a8497"}


def play(options, mode, who):
    """The results of one player in one mode, by night."""
    command = [options.playtest, "--seed", options.seed, "nights", "--mode", mode, "--nights", f"1-{NIGHTS[mode]}",
               "--seeds", options.seeds, "--player", who[0], "--account", who[1], "--jobs", options.jobs]
    output = subprocess.run(list(map(str, command)), check=True, stdout=subprocess.PIPE, text=True).stdout
    nights = defaultdict(list)
    for result in map(json.loads, output.splitlines()):
        nights[result["night"]].append(result)
    return dict(sorted(nights.items()))


def percent(results, key="won"):
    return 100 * sum(result[key] for result in results) / len(results)


def median_seconds(results):
    return statistics.median(result["game_seconds"] for result in results)


def clock(seconds):
    return "{}:{:02}".format(*divmod(round(seconds), 60))


def check_targets(runs):
    """Rows of: who, the target, what was measured, whether it holds."""
    def wins(mode, who, nights):
        return [percent(runs[mode, who][night]) for night in nights]

    def row(who, target, rates, holds):
        return ", ".join(who), target, ", ".join(f"{rate:.0f}%" for rate in rates), all(map(holds, rates))

    worst = [min(wins(mode, SKILLED, range(1, last + 1))) for mode, last in NIGHTS.items()]
    finals = [wins(mode, SKILLED, [last])[0] for mode, last in NIGHTS.items()]
    length = median_seconds([result for mode in NIGHTS for night in runs[mode, SKILLED].values() for result in night])
    return [
        row(CASUAL, "wins main night 1 in 95% or more", wins("main", CASUAL, [1]), lambda rate: rate >= 95),
        row(CASUAL, "wins nights 2 and 3 in 80% or more", wins("main", CASUAL, [2, 3]), lambda rate: rate >= 80),
        row(IDLE, "wins no main night from 3 on in more than 10% (the best)",
            [max(wins("main", IDLE, range(3, NIGHTS["main"] + 1)))], lambda rate: rate <= 10),
        row(SKILLED, "wins every night in 50% or more (the worst of each mode)", worst, lambda rate: rate >= 50),
        row(SKILLED, "wins the last night of each mode in no more than 80%", finals, lambda rate: rate <= 80),
        row(UNAIDED, "wins main night 20 in under 20%", wins("main", UNAIDED, [20]), lambda rate: rate < 20),
        (", ".join(SKILLED), "the median night lasts 3 to 8 minutes", clock(length), 180 <= length <= 480),
    ]


def table(header, rows):
    return "\n".join("| " + " | ".join(map(str, cells)) + " |" for cells in [header, ["---"] * len(header), *rows])


def night_table(nights):
    def cells(night, results):
        def mean(key):
            return statistics.mean(result[key] for result in results)
        return (night, f"{percent(results):.0f}%", f"{percent(results, 'killed_all'):.0f}%", clock(median_seconds(results)),
                f"{mean('lowest_door'):.0%}", f"{mean('owners_left'):.1f}", f"{mean('bed_level'):.1f}",
                f"{mean('monster_level'):.1f}")

    header = ["night", "won", "by kills", "median length", "door at its lowest", "computer owners left", "bed level",
              "monster level"]
    return table(header, [cells(*entry) for entry in nights.items()])


def draw_panel(runs, mode, left, top, width=380, height=170):
    def x(night):
        return round(left + width * (night - 1) / (NIGHTS[mode] - 1), 1)

    def y(rate):
        return round(top + height * (1 - rate / 100), 1)

    yield f'<text x="{left}" y="{top - 14}" font-size="15" font-weight="bold">{TITLES[mode]}</text>'
    for rate in range(0, 101, 25):
        yield f'<path d="M{left} {y(rate)}h{width}" stroke="#e2dfe8"/>'
        yield f'<text x="{left - 8}" y="{y(rate) + 4}" text-anchor="end">{rate}%</text>'
    for night in range(1, NIGHTS[mode] + 1):
        yield f'<text x="{x(night)}" y="{top + height + 18}" text-anchor="middle">{night}</text>'
    for who, colour in reversed(COLOURS.items()):
        points = [(x(night), y(percent(results))) for night, results in runs.get((mode, who), {}).items()]
        if points:
            line = " ".join(f"{px},{py}" for px, py in points)
            yield f'<polyline points="{line}" fill="none" stroke="{colour}" stroke-width="2"/>'
            yield "".join(f'<circle cx="{px}" cy="{py}" r="3" fill="{colour}"/>' for px, py in points)


def draw_plot(runs):
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 920 540" font-family="Lato, sans-serif" font-size="11"'
             ' fill="#2a2438">', '<rect width="920" height="540" fill="#fff"/>',
             '<text x="55" y="30" font-size="18" font-weight="bold">Win rate by night</text>']
    for index, (who, colour) in enumerate(COLOURS.items()):
        left = 385 + 130 * index
        parts.append(f'<circle cx="{left}" cy="25" r="5" fill="{colour}"/>'
                     f'<text x="{left + 11}" y="29" font-size="13">{", ".join(who)}</text>')
    for index, mode in enumerate(NIGHTS):
        parts += draw_panel(runs, mode, 55 + 455 * (index % 2), 85 + 245 * (index // 2))
    return "\n".join([*parts, "</svg>\n"])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", default=ROOT / "build/release/bin/playtest")
    parser.add_argument("--seed", type=int, default=1001, help="the first; tune on lower ones")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    wanted = [(mode, SKILLED) for mode in NIGHTS] + [("main", who) for who in (UNAIDED, CASUAL, IDLE)]
    runs = {(mode, who): play(options, mode, who) for mode, who in wanted}
    targets = check_targets(runs)
    summary = table(["player, account", "target", "measured", "met"],
                    [(*cells, "yes" if holds else "**no**") for *cells, holds in targets])
    sections = [FIGURES_MARK, "## Figures",
                f"Seeds {options.seed} to {options.seed + options.seeds - 1} of every night. Four figures in a row are "
                f"those of: {', '.join(NIGHTS)}.", summary, "![Win rate by night](balance.svg)"]
    for mode in NIGHTS:
        sections += [f"### {TITLES[mode]}: skilled, earned", night_table(runs[mode, SKILLED])]

    page = ROOT / "docs/balance.md"
    page.write_text(page.read_text().partition(FIGURES_MARK)[0] + "\n\n".join(sections) + "\n")
    (ROOT / "docs/balance.svg").write_text(draw_plot(runs))
    print(summary)
    return 0 if all(holds for *_, holds in targets) else 1


if __name__ == "__main__":
    sys.exit(main())
