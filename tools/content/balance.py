#!/usr/bin/env python3
"""Balance section of content/README.md from measured headless runs.

One command plays the runs and rewrites the section:

    python3 tools/content/balance.py run --readme

It plays seeds 1 to 5 for 480 simulated minutes each with `delve --headless --report`, each in a
data folder of its own, several at once; beside them a 60-minute run of each seed, whose data
folder is copied three times and played on for one minute after 60, 480 and 1440 minutes away
(`--away`). Then it prints the markdown of the section (and with --readme puts it in place of the
measured part of "## Balance report", keeping "### What the model predicts" below it). With the
default six runs at once it takes two to three minutes. Everything goes to build/balance/ (data
folders, reports, logs), which each call starts afresh.

The markdown alone, from reports already written (the file names `run` gives them):

    python3 tools/content/balance.py markdown DIR

Stdlib only. The reports' fields are described in content/README.md.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import textwrap

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
README = os.path.join(ROOT, "content", "README.md")
SECTION = "## Balance report"
MODEL = "### What the model predicts"

SEEDS = [1, 2, 3, 4, 5]
RUN_MINUTES = 480
HOUR_MINUTES = 60
HOURS = [1, 2, 4, 8]
AWAY_MINUTES = [60, 480, 1440]


# ---- Reading reports -------------------------------------------------------------------------

def big(text):
    """A big number of the save's text ("1500", "1.5E+45") as a float (inf past its range)."""
    if text is None:
        return None
    mantissa, _, exponent = text.partition("E")
    value = float(mantissa)
    if exponent:
        try:
            value *= 10.0 ** int(exponent)
        except OverflowError:
            value = float("inf") if value > 0 else float("-inf")
    return value


def show(value):
    """A coin amount the way a designer reads it: 12,300 or 4.56e+21."""
    if value is None:
        return "-"
    if value < 1e6:
        return f"{value:,.0f}"
    return f"{value:.3g}"


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def row_at(report, minute):
    """The row of a minute, or None when the run did not get there."""
    rows = report["minutes"]
    if minute < 1 or minute > len(rows):
        return None
    row = rows[minute - 1]
    return row if row["minute"] == minute else None


def names(seed):
    return {
        "run": f"seed{seed}.json",
        "hour": f"seed{seed}-hour.json",
        "away": {m: f"seed{seed}-away{m}.json" for m in AWAY_MINUTES},
    }


# ---- The markdown ----------------------------------------------------------------------------

def model_points():
    """(total hours, deepest chunk) of the model's table in the README, in run order."""
    try:
        with open(README, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return []
    at = text.find(MODEL)
    if at < 0:
        return []
    points = []
    for line in text[at:].splitlines()[1:]:
        if line.startswith("## "):
            break
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) >= 4 and cells[0].isdigit():
            try:
                points.append((float(cells[3]), int(cells[1].replace(",", ""))))
            except ValueError:
                pass
    return points


def model_chunk(points, hours):
    """The model's deepest chunk after `hours` of play, read off its table in a straight line."""
    if not points:
        return None
    previous = (0.0, 0)
    for point in points:
        if hours <= point[0]:
            span = point[0] - previous[0]
            share = (hours - previous[0]) / span if span > 0 else 1.0
            return round(previous[1] + share * (point[1] - previous[1]))
        previous = point
    return None


def paragraph(lines, text):
    """Adds prose wrapped as the README wraps it, and the blank line after it."""
    lines.extend(textwrap.wrap(text, width=100, break_long_words=False, break_on_hyphens=False))
    lines.append("")


def markdown(folder):
    lines = []
    runs = {}
    hours = {}
    aways = {}
    for seed in SEEDS:
        n = names(seed)
        path = os.path.join(folder, n["run"])
        if os.path.exists(path):
            runs[seed] = load(path)
        path = os.path.join(folder, n["hour"])
        if os.path.exists(path):
            hours[seed] = load(path)
        for m, name in n["away"].items():
            path = os.path.join(folder, name)
            if os.path.exists(path):
                aways[(seed, m)] = load(path)
    if not runs:
        raise SystemExit(f"balance.py: no reports in {folder}")

    lines.append(SECTION)
    lines.append("")
    paragraph(lines,
              "Measured: `python3 tools/content/balance.py run --readme` plays seeds 1 to 5 "
              "headless with the scripted player for eight simulated hours each (`delve --headless "
              "--seed S --minutes 480 --report FILE`) and writes this section from the reports "
              "(the reports' fields are described above).")
    paragraph(lines,
              "Chunk reached against time: the chunk on the playfield, the deepest chunk of the "
              "game in brackets, and the prestiges taken.")
    header = "| seed | " + " | ".join(f"{h} h" for h in HOURS) + " |"
    lines.append(header)
    lines.append("|---|" + "---|" * len(HOURS))
    columns = {h: [] for h in HOURS}
    for seed, report in sorted(runs.items()):
        cells = []
        for h in HOURS:
            row = row_at(report, h * 60)
            if row is None:
                cells.append("-")
                continue
            columns[h].append(row)
            cells.append(f"{row['mainChunk']} ({row['lifetimeChunk']}) · {row['prestiges']}")
        lines.append(f"| {seed} | " + " | ".join(cells) + " |")
    median_cells = []
    for h in HOURS:
        rows = columns[h]
        if not rows:
            median_cells.append("-")
            continue
        median_cells.append(
            f"{statistics.median(r['mainChunk'] for r in rows):g} "
            f"({statistics.median(r['lifetimeChunk'] for r in rows):g}) · "
            f"{statistics.median(r['prestiges'] for r in rows):g}")
    lines.append("| median | " + " | ".join(median_cells) + " |")
    lines.append("")

    # What each run ended with.
    paragraph(lines,
              "After eight hours (or where the run ended): the deepest chunk and the minute it was "
              "first reached, the heroes unlocked and the main hero's level, the gear levels bought "
              "and the relics banked, the seconds the last chunk took, the bosses won and lost, and "
              "the machine's seconds for the run.")
    lines.append("| seed | minutes | deepest (minute) | heroes | main hero level | gear levels | relics "
                 "| last chunk s | bosses won / lost | wall s |")
    lines.append("|---|---|---|---|---|---|---|---|---|---|")
    for seed, report in sorted(runs.items()):
        rows = report["minutes"]
        last = rows[-1] if rows else None
        state = report.get("state") or {}
        heroes = state.get("heroes") or []
        level = heroes[0]["level"] if heroes else "-"
        gear = sum(g["level"] for g in state.get("gear") or [])
        deepest = "-"
        if last:
            first = next(r["minute"] for r in rows if r["lifetimeChunk"] == last["lifetimeChunk"])
            deepest = f"{last['lifetimeChunk']} ({first})"
        seconds = last.get("lastChunkSeconds") if last else None
        lines.append(
            f"| {seed} | {report['run']['simulatedMinutes']:g} | {deepest} | {len(heroes)} | "
            f"{level} | {gear} | {last['relics'] if last else '-'} | "
            f"{'-' if seconds is None else f'{seconds:.1f}'} | "
            f"{last['bossesWon'] if last else '-'} / {last['bossesLost'] if last else '-'} | "
            f"{report['run']['wallSeconds']:.0f} |")
    lines.append("")

    paragraph(lines,
              "Coming back after a break at the end of the first hour: the copy of a 60-minute "
              "run's data folder played one more minute after 1, 8 and 24 hours away (`--away "
              "60|480|1440 --minutes 1`). The coins the absence earned (the welcome-back offer), "
              "beside the report's own per-hour figure of the 60-minute run; what the player was "
              "paid is the same, or twice that where it watched the doubling ad.")
    lines.append("| seed | per hour (report) | "
                 + " | ".join(f"{m // 60} h away" for m in AWAY_MINUTES) + " |")
    lines.append("|---|---|" + "---|" * len(AWAY_MINUTES))
    per_hour_all = []
    away_all = {m: [] for m in AWAY_MINUTES}
    differing = []
    for seed in sorted(hours):
        state = hours[seed].get("state") or {}
        per_hour = big((state.get("welcomeBack") or {}).get("coinsPerHour"))
        if per_hour is not None:
            per_hour_all.append(per_hour)
        cells = [show(per_hour)]
        for m in AWAY_MINUTES:
            report = aways.get((seed, m))
            if report is None:
                cells.append("-")
                continue
            earned = big(report["run"]["welcomeBackEarned"])
            paid = big(report["run"]["welcomeBackPaid"])
            away_all[m].append(earned)
            if m == 60 and per_hour and earned is not None and abs(earned - per_hour) > 0.01 * per_hour:
                differing.append(seed)
            cell = show(earned)
            if paid and earned and abs(paid - earned) > 1e-9 * earned:
                cell += f" (paid {show(paid)})"
            cells.append(cell)
        lines.append(f"| {seed} | " + " | ".join(cells) + " |")
    lines.append(
        "| median | "
        + " | ".join([show(statistics.median(per_hour_all)) if per_hour_all else "-"]
                     + [show(statistics.median(away_all[m])) if away_all[m] else "-"
                        for m in AWAY_MINUTES])
        + " |")
    lines.append("")
    if differing:
        paragraph(lines,
                  "The per-hour figure is read at the end of the run, with the skills that are "
                  "active then (the team boost multiplies the team's damage); the absence is "
                  "counted on the return, with the skills as they stand then, so the two differ "
                  "where a skill ran out in between: by more than 1% for seed "
                  + ", ".join(str(s) for s in differing) + ".")

    points = model_points()
    if points:
        paragraph(lines,
                  "Against the model below (its deepest chunk after as many hours of play, read "
                  "off its table in a straight line):")
        lines.append("| hours | model: deepest chunk | measured: median deepest chunk |")
        lines.append("|---|---|---|")
        for h in HOURS:
            rows = columns[h]
            measured = f"{statistics.median(r['lifetimeChunk'] for r in rows):g}" if rows else "-"
            predicted = model_chunk(points, h)
            lines.append(f"| {h} | {'-' if predicted is None else predicted} | {measured} |")
        lines.append("")
    paragraph(lines, reading(runs, columns, points))
    return "\n".join(lines)


def reading(runs, columns, points):
    """A few sentences on what the runs show, worked out from them."""
    finals = [r["minutes"][-1] for r in runs.values() if r["minutes"]]
    if not finals:
        return "The runs wrote no minutes."
    deepest = {f["lifetimeChunk"] for f in finals}
    sentences = []
    if len(deepest) == 1:
        chunk = deepest.pop()
        first = max(next(r["minute"] for r in rep["minutes"] if r["lifetimeChunk"] == chunk)
                    for rep in runs.values() if rep["minutes"])
        sentences.append(
            f"Every seed ends at the same deepest chunk, {chunk}, reached by minute {first} at the "
            f"latest; the prestiges that follow (a median of "
            f"{statistics.median(f['prestiges'] for f in finals):g} by the end) take none of them "
            "further.")
    else:
        sentences.append(
            f"The deepest chunk at the end ranges from {min(deepest)} to {max(deepest)}.")
    gear = sum(sum(g["level"] for g in (r.get("state") or {}).get("gear") or [])
               for r in runs.values())
    relics = sum(f["relics"] for f in finals)
    sentences.append(f"The runs bought {gear} gear levels in all, with {relics} relics banked at "
                     "the end.")
    last = HOURS[-1]
    if points and columns[last]:
        predicted = model_chunk(points, last)
        measured = statistics.median(r["lifetimeChunk"] for r in columns[last])
        if predicted:
            sentences.append(
                f"After {last} hours the model's player is at chunk {predicted}, the measured "
                f"median at {measured:g}: {measured / predicted:.0%} of the model's depth.")
    return " ".join(sentences)


def put_in_readme(section):
    """Replaces the measured part of the balance section, keeping the model's part below it."""
    with open(README, encoding="utf-8") as f:
        text = f.read()
    start = text.find(SECTION)
    if start < 0:
        raise SystemExit(f"balance.py: {README} has no \"{SECTION}\"")
    model = text.find(MODEL, start)
    following = re.search(r"^## ", text[start + len(SECTION):], re.MULTILINE)
    end_of_section = start + len(SECTION) + following.start() if following else len(text)
    end = model if 0 <= model < end_of_section else end_of_section
    new = text[:start] + section.rstrip("\n") + "\n\n" + text[end:]
    tmp = README + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(new)
    os.replace(tmp, README)


# ---- Playing the runs ------------------------------------------------------------------------

def play(delve, data, report, args, log):
    os.makedirs(data, exist_ok=True)
    command = [delve, "--headless", "--data", data, "--report", report] + args
    with open(log, "w", encoding="utf-8") as out:
        done = subprocess.run(command, stdout=out, stderr=subprocess.STDOUT, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} ended with {done.returncode}; see {log}")
    return report


def run_all(delve, folder, jobs, minutes):
    os.makedirs(folder, exist_ok=True)

    def path(name):
        return os.path.join(folder, name)

    def fresh(name):
        # A data folder left by an earlier call would be played on from its save.
        shutil.rmtree(path(name), ignore_errors=True)
        return path(name)

    def long_run(seed):
        n = names(seed)
        return play(delve, fresh(f"data-seed{seed}"), path(n["run"]),
                    ["--seed", str(seed), "--minutes", str(minutes)], path(f"seed{seed}.log"))

    def hour_then_away(seed):
        n = names(seed)
        hour_data = fresh(f"data-seed{seed}-hour")
        play(delve, hour_data, path(n["hour"]), ["--seed", str(seed), "--minutes", str(HOUR_MINUTES)],
             path(f"seed{seed}-hour.log"))
        for m, name in n["away"].items():
            away_data = path(f"data-seed{seed}-away{m}")
            shutil.rmtree(away_data, ignore_errors=True)
            shutil.copytree(hour_data, away_data)
            play(delve, away_data, path(name),
                 ["--seed", str(seed), "--away", str(m), "--minutes", "1"],
                 path(f"seed{seed}-away{m}.log"))

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        # The long runs first: they set the time the whole takes.
        futures = [pool.submit(long_run, s) for s in SEEDS]
        futures += [pool.submit(hour_then_away, s) for s in SEEDS]
        for future in concurrent.futures.as_completed(futures):
            future.result()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = parser.add_subparsers(dest="command", required=True)
    run = sub.add_parser("run", help="play the runs, then print the section")
    run.add_argument("--delve", default=os.path.join(ROOT, "build", "delve"),
                     help="the delve executable (default: build/delve)")
    run.add_argument("--out", default=os.path.join(ROOT, "build", "balance"),
                     help="the folder of data folders, reports and logs (default: build/balance)")
    run.add_argument("--jobs", type=int, default=6, help="runs at once (default 6)")
    run.add_argument("--minutes", type=int, default=RUN_MINUTES,
                     help=f"simulated minutes of the long runs (default {RUN_MINUTES})")
    run.add_argument("--readme", action="store_true", help="put the section in content/README.md")
    md = sub.add_parser("markdown", help="print the section from reports already written")
    md.add_argument("folder")
    md.add_argument("--readme", action="store_true", help="put the section in content/README.md")
    options = parser.parse_args()

    if options.command == "run":
        if not os.access(options.delve, os.X_OK):
            raise SystemExit(f"balance.py: no delve executable at {options.delve}")
        run_all(options.delve, options.out, max(1, options.jobs), options.minutes)
        folder = options.out
    else:
        folder = options.folder
    section = markdown(folder)
    print(section)
    if options.readme:
        put_in_readme(section)


if __name__ == "__main__":
    sys.exit(main())
