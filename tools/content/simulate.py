#!/usr/bin/env python3
"""Balance report over the shipped tables: plays whole games of runs, prestiges and gear upgrades.

Run: python3 tools/content/simulate.py [--config DIR] [--runs N]

It reads the .tsv files of content/config/ (so it checks what ships), plays a model player
(model.py: 6 taps a second, spends every coin on the best damage per coin, gives a boss up to six
retries) and prints, per run, how deep it got, how long it took and what the gear was worth.
A run ends when a chunk takes longer than the player's patience once the prestige requirement is
met; then the backpack is banked and spent on gear, cheapest upgrade first.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MATERIAL_INDEX = {"Grass": 0, "Dirt": 1, "Wood": 2, "Stone": 3, "Metal": 4, "Gold": 5, "Relics": 6}
CONVERT = ["ConvertGrass", "ConvertDirt", "ConvertWood", "ConvertStone", "ConvertMetal", "ConvertGold",
           "ConvertJelly"]


def num(text):
    return float(text)


def read(config, key):
    with open(os.path.join(config, key + ".tsv"), encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip("\n") != ""]


def bonus(cell):
    kind, amount = cell.split("X")[:2]
    return kind, float(amount)


def load(config):
    t = model.Tables()
    for r in read(config, "biomes")[1:]:
        t.biomes.append({"Chunk": int(r[1]), "BlockHP": num(r[2]), "BlockReward": num(r[3]),
                         "MiniBossHP": num(r[4]), "MiniBossReward": num(r[5]), "BossHP": num(r[6]),
                         "BossReward": num(r[7])})

    def gen(key):
        rows = []
        for r in read(config, key)[1:]:
            v = [num(x) for x in r]
            rows.append({"Chunk": int(v[0]), "MaxBlocks": int(v[1]), "FourBlockMin": int(v[2]),
                         "FourBlockMax": int(v[3]), "TwoBlockMin": int(v[4]), "TwoBlockMax": int(v[5]),
                         "Materials": v[6:11], "GoldBlockAverage": int(v[11]), "DiamondMin": int(v[12]),
                         "DiamondMax": int(v[13]), "DiamondChance": v[14], "TNTMin": int(v[15]),
                         "TNTMax": int(v[16]), "TNTChance": v[17]})
        return rows
    t.chunk_gen = gen("chunk_generating")
    t.boss_gen = gen("boss_chunk_generating")
    for r in read(config, "heros")[1:]:
        t.heroes.append({"Category": r[1], "UnlockAtChunk": int(r[2]), "InitialCost": num(r[3]),
                         "CostMultiplier": num(r[4]), "DamageMultiplier": num(r[6]), "InitialDamage": num(r[7])})
    perks = read(config, "perk_milestones")
    t.perk_levels = [int(x) for x in perks[0][1:]]
    t.perks = [[bonus(c) for c in r[1:]] for r in perks[1:]]
    t.hero_minis = [bonus(r[0])[1] for r in read(config, "hero_mini_milestones")[1:]]
    t.comp_minis = [bonus(r[0])[1] for r in read(config, "companion_mini_milestones")[1:]]
    for r in read(config, "gears")[1:]:
        k1, a1 = bonus(r[8])
        k2, a2 = bonus(r[11])
        t.gears.append({"A": num(r[4]), "B": num(r[5]), "C": num(r[6]), "MaxLevel": int(r[7]),
                        "Boost1": (k1, a1, num(r[10])), "Boost2": (k2, a2, num(r[13]))})
    for r in read(config, "gear_set")[1:]:
        t.gear_sets.append({"ChunkUnlockLevel": int(r[1]), "Bonus": bonus(r[2])})
    for r in read(config, "crafting")[1:]:
        t.crafting.append({"Relics": int(r[1]), "Materials": [int(x) for x in r[2:8]]})
    for r in read(config, "crafting_materials")[1:]:
        mats = []
        for cell in r[2:5]:
            if cell:
                name, start = cell.split("_")
                mats.append((MATERIAL_INDEX[name], int(start)))
        t.crafting_materials.append({"Jelly": int(r[1]), "Materials": mats})
    return t


def play_run(t, perm, patience, max_retries):
    kinds = perm.gear_mult()
    run = model.Run(t, kinds)
    chunk = 0
    stuck_below_requirement = None
    slowest = 0.0
    while chunk < len(t.biomes):
        run.unlock(chunk)
        secs = run.clear_chunk(chunk)
        run.spend()
        if chunk >= model.PRESTIGE_REQUIREMENT and secs > patience:
            break
        if chunk < model.PRESTIGE_REQUIREMENT:
            slowest = max(slowest, secs)
        if chunk % 5 == 4:
            run.clear_chunk(chunk, True)
            run.spend()
            tries = 0
            while run.boss_seconds(chunk) > run.boss_limit():
                tries += 1
                run.time += run.boss_limit() + 3.0
                if tries > max_retries and chunk >= model.PRESTIGE_REQUIREMENT:
                    break
                if tries > 10 * max_retries:
                    stuck_below_requirement = chunk
                    break
                run.clear_chunk(chunk)
                run.spend()
                run.clear_chunk(chunk, True)
                run.spend()
            if run.boss_seconds(chunk) > run.boss_limit():
                break
            run.time += run.boss_seconds(chunk)
            run.win_boss(chunk)
            run.spend()
        chunk += 1
    return chunk, run, stuck_below_requirement, slowest


def bank(perm, run, kinds):
    for i in range(7):
        factor = run.bonus(CONVERT[i])
        perm.banked[i] += run.backpack[i] * factor


def spend_gear(t, perm):
    bought = 0
    while True:
        best = None
        for g in range(len(t.gears)):
            s = g // 3
            if t.gear_sets[s]["ChunkUnlockLevel"] > perm.lifetime_chunk:
                continue
            level = perm.gear_levels[g]
            if level >= t.gears[g]["MaxLevel"]:
                continue
            req = perm.upgrade_cost(g, level)
            if any(req[i] > perm.banked[i] for i in range(7) if req[i] > 0):
                continue
            share = max([req[i] / perm.banked[i] for i in range(7) if req[i] > 0] or [0.0])
            # Crafting a gear that completes or starts a set counts as cheaper: a sensible player
            # values the set bonus.
            if level == 0:
                share *= 0.5
            if best is None or share < best[0]:
                best = (share, g, req)
        if best is None:
            return bought
        _, g, req = best
        for i in range(7):
            if req[i] > 0:
                perm.banked[i] -= req[i]
        perm.gear_levels[g] += 1
        bought += 1


def power(t, perm):
    """Damage of a fixed reference team with the gear's bonuses, relative to no gear."""
    plain = model.Run(t, {})
    geared = model.Run(t, perm.gear_mult())
    for r in (plain, geared):
        r.unlock(200)
        for h in range(len(r.levels)):
            if r.levels[h] > 0:
                r.set_level(h, 100)
    return geared.chunk_dps() / plain.chunk_dps()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--config", default=os.path.join(ROOT, "content", "config"))
    parser.add_argument("--runs", type=int, default=60)
    parser.add_argument("--patience", type=float, default=90.0, help="seconds per chunk that end a run")
    parser.add_argument("--retries", type=int, default=6)
    parser.add_argument("--first", action="store_true", help="print the first run chunk by chunk")
    args = parser.parse_args()
    t = load(args.config)
    perm = model.Permanent(t)
    total = 0.0
    print("run  reached  minutes  total_h  gears  gear_levels  power")
    for n in range(args.runs):
        if args.first and n == 0:
            run = model.Run(t, {})
            for c in range(0, 130):
                run.unlock(c)
                s = run.clear_chunk(c)
                line = "chunk %4d  %6.1f s" % (c, s)
                run.spend()
                if c % 5 == 4:
                    run.clear_chunk(c, True)
                    run.spend()
                    line += "   boss needs %5.1f s of %d" % (run.boss_seconds(c), run.boss_limit())
                    run.win_boss(c)
                    run.spend()
                print(line + "   at %.1f min" % (run.time / 60))
        reached, run, stuck, slowest = play_run(t, perm, args.patience, args.retries)
        total += run.time
        perm.lifetime_chunk = max(perm.lifetime_chunk, reached)
        bank(perm, run, perm.gear_mult())
        spend_gear(t, perm)
        crafted = sum(1 for x in perm.gear_levels if x > 0)
        flag = "" if stuck is None else "  STUCK at %d below the prestige requirement" % stuck
        print("%3d  %7d  %7.1f  %7.1f  %5d  %11d  %7.3g%s" % (n + 1, reached, run.time / 60, total / 3600,
                                                          crafted, sum(perm.gear_levels), power(t, perm), flag))
        if reached >= len(t.biomes) - 1:
            break


if __name__ == "__main__":
    main()
