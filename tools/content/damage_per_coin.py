#!/usr/bin/env python3
"""Damage per coin of the main hero against the companions over the first run's early chunks.

Run: python3 tools/content/damage_per_coin.py [--config DIR] [--last CHUNK] [--limit RATIO]

Plays the model player of simulate.py through the first run up to --last and, after each chunk's
purchases, compares the damage a coin buys with the main hero's next ten levels against the best
companion's (the levels' own damage, without the perks they unlock). Prints one line a chunk; the exit status is 1 when the main hero's ratio
to the best companion goes above --limit anywhere.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model  # noqa: E402
import simulate  # noqa: E402


def per_coin(run, hero):
    """Damage a second per coin of the hero's next ten levels, their damage alone. Ten levels hold
    one dearer milestone level and one milestone factor, so the figure does not jump with where
    the hero stands in its tens; a perk that a level unlocks is a one-off step and is left out."""
    level = run.levels[hero]
    target = level + model.STEP
    gain = run.hero_damage(hero, target) - run.hero_damage(hero)
    if hero == 0:
        gain *= model.TAPS_PER_SECOND * run.crit_factor()
    cost = sum(run.level_cost(hero, l) for l in range(level, target))
    return gain / cost if cost > 0 else 0.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--config", default=os.path.join(simulate.ROOT, "content", "config"))
    parser.add_argument("--last", type=int, default=60)
    parser.add_argument("--limit", type=float, default=3.0)
    args = parser.parse_args()
    t = simulate.load(args.config)
    run = model.Run(t, model.Permanent(t).gear_mult())
    worst = 0.0
    print("chunk  main/coin  best companion/coin  ratio")
    for chunk in range(args.last + 1):
        run.unlock(chunk)
        run.clear_chunk(chunk)
        run.spend()
        if chunk % 5 == 4:
            run.clear_chunk(chunk, True)
            run.spend()
            run.win_boss(chunk)
            run.spend()
        companions = [h for h in range(1, len(run.levels)) if run.levels[h] > 0]
        if not companions:
            continue
        main_rate = per_coin(run, 0)
        best = max(per_coin(run, h) for h in companions)
        ratio = main_rate / best if best > 0 else float("inf")
        worst = max(worst, ratio)
        print("%5d  %9.3g  %19.3g  %5.2f" % (chunk, main_rate, best, ratio))
    print("highest ratio: %.2f" % worst)
    return 1 if worst > args.limit else 0


if __name__ == "__main__":
    sys.exit(main())
