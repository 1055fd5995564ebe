#!/usr/bin/env python3
"""Writes the game's default configuration tables into content/config/.

Run from anywhere: python3 tools/content/generate.py [--out DIR]

The small tables are written as they stand below. The large ones (biomes, heroes, crafting) follow
from a few growth rules, and the hit points of chunks and bosses are sized by running a reference
player through the corridor (model.py): a player who spends every coin on the best damage per coin
and has no lasting bonus yet. A chunk's hit points are that player's damage per second on arrival
times the clearing time the design wants at that depth, so a first run slows down gradually and
every later run, stronger by its gear, gets further. content/README.md explains the intent.
"""

import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

LAST_CHUNK = 1599           # the corridor has a row per chunk up to here; later chunks keep its values
CHAPTER = 40                # chunks per chapter of the world map (4 nodes of 10)
NUM_BIOMES = 5              # biome looks, cycled one per chapter

# Clearing time wanted for the reference player: T0 seconds at the start, growing with depth as
# exp(A * chunk^B). The reference player reaches 60 s a chunk around chunk 100: the end of a first run.
T0 = 6.0
DIFF_A = 0.08
DIFF_B = 0.744
# Bosses: the fight gets impossible for a player whose chunks take this long (seconds).
BIG_BOSS_WALL = 60.0
MINI_BOSS_WALL = 90.0
BOSS_EASE = 16.0


def fmt(x):
    """A number as the tables write it: integers plainly, big numbers as mantissa E+exponent."""
    if x == 0:
        return "0"
    if abs(x) < 1e6:
        r = round(x, 3)
        if r == int(r):
            return str(int(r))
        return ("%.3f" % r).rstrip("0").rstrip(".")
    e = int(math.floor(math.log10(abs(x))))
    m = x / 10 ** e
    if round(m, 4) >= 10:
        m /= 10
        e += 1
    return ("%.4f" % m).rstrip("0").rstrip(".") + "E+" + str(e)


def round_sig(x, digits=3):
    if x == 0:
        return 0.0
    e = math.floor(math.log10(abs(x)))
    f = 10 ** (e - digits + 1)
    return round(x / f) * f


def write(out, key, rows):
    path = os.path.join(out, key + ".tsv")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for row in rows:
            f.write("\t".join(str(c) for c in row) + "\n")


# ----------------------------------------------------------------------------------------------
# Chunk layouts

CHUNK_GEN = [
    # chunk, max, 4min, 4max, 2min, 2max, grass, dirt, wood, stone, metal, gold, dmin, dmax, dchance, tmin, tmax, tchance
    (0, 30, 0, 0, 0, 1, 70, 30, 0, 0, 0, 4, 1, 1, 0.05, 0, 0, 0.0),
    (5, 36, 0, 0, 1, 2, 60, 40, 0, 0, 0, 5, 1, 1, 0.08, 0, 0, 0.0),
    (10, 42, 0, 0, 1, 3, 50, 35, 15, 0, 0, 6, 1, 1, 0.1, 1, 1, 0.05),
    (20, 50, 0, 0, 2, 4, 40, 35, 20, 5, 0, 7, 1, 2, 0.1, 1, 1, 0.1),
    (30, 60, 0, 0, 3, 4, 35, 35, 20, 10, 0, 8, 1, 2, 0.12, 1, 1, 0.1),
    (40, 90, 0, 1, 3, 4, 30, 30, 25, 12, 3, 10, 1, 2, 0.12, 1, 2, 0.12),
    (60, 100, 0, 1, 3, 5, 25, 30, 25, 15, 5, 11, 1, 2, 0.14, 1, 2, 0.12),
    (80, 110, 1, 1, 3, 5, 22, 28, 25, 17, 8, 12, 1, 2, 0.15, 1, 2, 0.15),
    (100, 120, 1, 1, 4, 5, 20, 25, 25, 20, 10, 13, 1, 3, 0.15, 1, 2, 0.15),
    (150, 170, 1, 2, 3, 4, 18, 22, 25, 22, 13, 15, 1, 3, 0.16, 1, 2, 0.18),
    (250, 190, 1, 2, 4, 5, 15, 20, 25, 25, 15, 16, 2, 3, 0.18, 1, 2, 0.2),
    (400, 210, 2, 2, 4, 6, 12, 17, 25, 28, 18, 18, 2, 3, 0.2, 1, 2, 0.2),
    (600, 230, 2, 2, 5, 7, 10, 13, 22, 32, 23, 20, 2, 4, 0.2, 1, 2, 0.22),
    (800, 240, 2, 2, 6, 8, 10, 10, 20, 35, 25, 22, 2, 4, 0.22, 1, 2, 0.25),
]

BOSS_GEN = [
    (0, 84, 1, 1, 0, 1, 60, 40, 0, 0, 0, 3, 0, 0, 0.0, 0, 0, 0.0),
    (20, 90, 1, 1, 1, 2, 40, 35, 20, 5, 0, 4, 1, 1, 0.1, 0, 0, 0.0),
    (50, 100, 1, 1, 1, 3, 25, 30, 25, 15, 5, 5, 1, 1, 0.15, 1, 1, 0.1),
    (100, 110, 1, 1, 2, 3, 20, 25, 25, 20, 10, 6, 1, 2, 0.15, 1, 1, 0.1),
    (300, 120, 1, 1, 2, 4, 15, 20, 25, 25, 15, 7, 1, 2, 0.2, 1, 1, 0.15),
    (600, 130, 1, 1, 3, 5, 10, 13, 22, 32, 23, 8, 1, 2, 0.2, 1, 1, 0.15),
]

GEN_HEADER = ["Chunk", "MaxBlocks", "FourBlockMin", "FourBlockMax", "TwoBlockMin", "TwoBlockMax",
              "Grass", "Dirt", "Wood", "Stone", "Metal", "GoldBlockAverage", "DiamondMin", "DiamondMax",
              "DiamondChance", "TNTMin", "TNTMax", "TNTChance"]


def gen_row(t):
    return {"Chunk": t[0], "MaxBlocks": t[1], "FourBlockMin": t[2], "FourBlockMax": t[3],
            "TwoBlockMin": t[4], "TwoBlockMax": t[5], "Materials": list(t[6:11]),
            "GoldBlockAverage": t[11], "DiamondMin": t[12], "DiamondMax": t[13], "DiamondChance": t[14],
            "TNTMin": t[15], "TNTMax": t[16], "TNTChance": t[17]}


def chunk_map(index):
    """One 10 x 16 spot map. Cells: 0 no block starts here, 1 single blocks, 2 up to size 2, 4 up to size 4.

    A size-4 block on a spot covers the columns x-2..x+1 and rows z-2..z+1 around it, so size-4 spots
    keep two cells from the left, back and front edges and one from the right edge.
    """
    grid = []
    for r in range(16):
        row = []
        for c in range(10):
            if 2 <= c <= 8 and 1 <= r <= 13:
                v = 4
            elif 1 <= c <= 9 and 0 <= r <= 14:
                v = 2
            else:
                v = 1
            row.append(v)
        grid.append(row)

    def hole(c0, c1, r0, r1):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = 0

    def limit(c0, c1, r0, r1, v):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                grid[r][c] = min(grid[r][c], v)

    if index == 0:
        pass                                  # the open field; also the boss arena
    elif index == 1:
        hole(4, 5, 6, 9)                      # a pit in the middle
        limit(3, 6, 4, 11, 2)
    elif index == 2:
        for r in range(16):                   # a diagonal gully
            c = r * 9 // 15
            grid[r][c] = 0
            if c + 1 < 10:
                grid[r][c + 1] = min(grid[r][c + 1], 1)
    elif index == 3:
        hole(4, 5, 0, 15)                     # two banks with a channel between
        limit(2, 6, 0, 15, 2)
        limit(7, 8, 0, 15, 4)
        for r in range(16):
            for c in (3, 6):
                grid[r][c] = min(grid[r][c], 1)
    elif index == 4:
        for r in (3, 4, 11, 12):              # pillars
            for c in (2, 3, 7, 8):
                grid[r][c] = 0
        limit(0, 9, 5, 10, 2)
        grid[8][5] = 4
        grid[8][4] = 4
    return grid


# ----------------------------------------------------------------------------------------------
# Coins along the corridor

def reward_growth(chunk):
    """Growth of the block reward from one chunk to the next."""
    if chunk < 60:
        return 1.14
    if chunk < 300:
        return 1.14 - 0.04 * (chunk - 60) / 240.0
    if chunk < 800:
        return 1.10 - 0.01 * (chunk - 300) / 500.0
    return 1.09


def block_rewards():
    br = [1.0]
    for c in range(1, LAST_CHUNK + 1):
        br.append(br[-1] * reward_growth(c))
    return br


def difficulty(chunk):
    return T0 * math.exp(DIFF_A * chunk ** DIFF_B)


# ----------------------------------------------------------------------------------------------
# Heroes

# A map node (ten chunks) that unlocks a companion or a gear set, or ends the run, is no place for
# the villain. The first run's villain looks at nodes 4 to 6 (chunks 40 to 69), then 7 to 9, so no
# companion arrives at 41 to 50: node 4 stays free and the villain fights at chunk 49.
COMPANION_UNLOCKS = [5, 10, 15, 20, 25, 30, 40, 55, 60, 70, 80, 90, 100, 115, 130, 145, 160, 180, 200,
                     225, 250, 280, 310, 345, 380, 420, 460, 500, 550, 600, 660, 720, 790, 860, 930]
PERK_LEVELS = [10, 25, 50, 75, 100, 150, 200, 250, 300, 400, 500, 600, 800, 1000, 1200, 1500]

MAIN_PERKS = [("TapDamage", 2), ("CriticalTapChance", 1.5), ("TapDamage", 2), ("CriticalTapDamage", 1.5),
              ("TapDamage", 3), ("MaterialDrop", 1.5), ("TapDamage", 3), ("BossTime", 3),
              ("TapDamage", 4), ("HeroUpgradeCost", 0.9), ("TapDamage", 5), ("SkillAutoMineDuration", 10),
              ("TapDamage", 5), ("AllDamage", 1.5), ("TapDamage", 10), ("TapDamage", 10)]

# Companion perks by perk index; "cat" stands for the companion's own category damage.
COMPANION_PERKS = [("CompanionDamage", 2), ("AllDamage", 1.1), ("CompanionDamage", 3), ("cat", 1.25),
                   ("CompanionDamage", 4), ("MaterialDrop", 1.25), ("CompanionDamage", 4), ("AllDamage", 1.15),
                   ("CompanionDamage", 5), ("AllCompanionDamage", 1.2), ("CompanionDamage", 5), ("extra", 0),
                   ("CompanionDamage", 10), ("AllDamage", 1.25), ("CompanionDamage", 10), ("CompanionDamage", 20)]
EXTRA_PERKS = [("BossCoinDrop", 1.5), ("BossTime", 2), ("SkillTeamBoostDuration", 5),
               ("SkillTapBoostDuration", 5), ("SkillGoldfingerDuration", 5), ("SkillTNTDamage", 1.5),
               ("CriticalTapDamage", 1.2), ("None", 0)]

HERO_MINIS = [1.5, 1.5, 1.5, 1.5, 2.0]
COMPANION_MINIS = [1.5, 1.5, 1.5, 1.5, 2.0]

MAIN_HERO = {"Category": "GroundMelee", "UnlockAtChunk": 0, "InitialCost": 5.0, "CostMultiplier": 1.09,
             "DamageMultiplier": 1.035, "InitialDamage": 1.0}
COMPANION_COST_MULT = 1.085
COMPANION_DAMAGE_MULT = 1.03
NEW_COMPANION_SHARE = 0.25      # a new companion's first level adds this share of the team's damage
FIRST_COMPANION_SHARE = 0.75    # the first one joins a team of the main hero alone: a larger share,
                                # or the main hero's levels buy several times its damage per coin
NEW_COMPANION_COST = 0.15 # its first level-up costs this many chunks of coins


def companion_perks(k, category):
    rows = []
    for i, (kind, amount) in enumerate(COMPANION_PERKS):
        if kind == "cat":
            kind = category + "CompanionDamage"
        elif kind == "extra":
            kind, amount = EXTRA_PERKS[k % len(EXTRA_PERKS)]
        rows.append((kind, amount))
    return rows


# ----------------------------------------------------------------------------------------------
# The reference player

def build_world(br):
    t = model.Tables()
    t.chunk_gen = [gen_row(r) for r in CHUNK_GEN]
    t.boss_gen = [gen_row(r) for r in BOSS_GEN]
    t.perk_levels = list(PERK_LEVELS)
    t.hero_minis = list(HERO_MINIS)
    t.comp_minis = list(COMPANION_MINIS)
    t.heroes = [dict(MAIN_HERO)]
    t.perks = [list(MAIN_PERKS)]
    for c in range(LAST_CHUNK + 1):
        gen = t.gen(c)
        boss = t.gen(c, True)
        t.biomes.append({"Chunk": c, "BlockHP": 1.0, "BlockReward": br[c],
                         "MiniBossHP": 1.0, "MiniBossReward": 2.0 * gen["MaxBlocks"] * br[c],
                         "BossHP": 1.0, "BossReward": 5.0 * gen["MaxBlocks"] * br[c]})
        del boss
    return t


def reference_pass(t):
    """Walks the reference player through every chunk; returns its damage per second per chunk."""
    run = model.Run(t)
    chunk_dps = []
    boss_dps = []
    pending = list(COMPANION_UNLOCKS)
    for c in range(LAST_CHUNK + 1):
        while pending and pending[0] <= c:
            u = pending.pop(0)
            k = len(t.heroes)
            category = model.CATEGORIES[(k - 1) % 4]
            # The new companion's stats follow the team it joins: with its category bonus and all
            # current bonuses its first level adds NEW_COMPANION_SHARE of the team's damage.
            t.heroes.append({"Category": category, "UnlockAtChunk": u, "InitialCost": 1.0,
                             "CostMultiplier": COMPANION_COST_MULT, "DamageMultiplier": COMPANION_DAMAGE_MULT,
                             "InitialDamage": 1.0})
            t.perks.append(companion_perks(k, category))
            run.levels.append(0)
            run.comp_perk.append(1.0)
            unit = run.hero_damage(k, 1)
            share = FIRST_COMPANION_SHARE if k == 1 else NEW_COMPANION_SHARE
            dmg = round_sig(share * run.chunk_dps() / unit)
            cost = round_sig(NEW_COMPANION_COST * t.gen(u)["MaxBlocks"] * t.biomes[u]["BlockReward"])
            t.heroes[k]["InitialDamage"] = dmg
            t.heroes[k]["InitialCost"] = cost
        run.unlock(c)
        chunk_dps.append(run.chunk_dps())
        biome = t.biomes[c]
        gen = t.gen(c)
        run.coins += gen["MaxBlocks"] * biome["BlockReward"] * run.coin_mult()
        run.spend()
        if c % 5 == 4:
            boss = t.gen(c, True)
            run.coins += (boss["MaxBlocks"] - 64) * biome["BlockReward"] * run.coin_mult()
            run.spend()
            boss_dps.append(run.boss_dps())
            reward = biome["BossReward"] if c % 10 == 9 else biome["MiniBossReward"]
            run.coins += reward * run.bonus("BossCoinDrop")
            run.spend()
        else:
            boss_dps.append(run.boss_dps())
    return chunk_dps, boss_dps


def smooth(values, window):
    """Geometric mean over the chunk and the ones before it: hit points follow the reference
    player's damage but never anticipate a jump (a new companion is felt before the corridor
    catches up)."""
    logs = [math.log(v) for v in values]
    out = []
    for i in range(len(values)):
        lo = max(0, i - window + 1)
        out.append(math.exp(sum(logs[lo:i + 1]) / (i + 1 - lo)))
    return out


def size_hit_points(t, chunk_dps, boss_dps):
    cd = smooth(chunk_dps, 5)
    bd = smooth(boss_dps, 5)
    for c, biome in enumerate(t.biomes):
        hp_units, _, _ = model.chunk_expectation(t.gen(c))
        want = difficulty(c)
        biome["BlockHP"] = round_sig(cd[c] * want / hp_units, 4)
        boss_units, _, _ = model.chunk_expectation(t.gen(c, True), True)
        # A boss is worth a fight of 30 s for a player whose chunks take its wall time.
        mini = model.BOSS_SECONDS * (want + BOSS_EASE) / (MINI_BOSS_WALL + BOSS_EASE)
        big = model.BOSS_SECONDS * (want + BOSS_EASE) / (BIG_BOSS_WALL + BOSS_EASE)
        biome["MiniBossHP"] = round_sig(bd[c] * mini, 4)
        biome["BossHP"] = round_sig(bd[c] * big, 4)
        biome["BlockReward"] = round_sig(biome["BlockReward"], 4)
        biome["MiniBossReward"] = round_sig(biome["MiniBossReward"], 4)
        biome["BossReward"] = round_sig(biome["BossReward"], 4)


# ----------------------------------------------------------------------------------------------
# Gear

# Sets of three gears: (unlock chunk, set bonus, [(category, boost1, boost2) x 3], first material row,
# materials). A boost is (kind, amount at level 1, growth per level).
GEAR_SETS = [
    (0, ("AllDamage", 1.3), [
        ("Hero", ("TapDamage", 1.15, 0.05), ("CriticalTapChance", 1.06, 0.025)),
        ("Hero", ("AllDamage", 1.12, 0.04), ("MaterialDrop", 1.06, 0.025)),
        ("Basecamp", ("AllCompanionDamage", 1.15, 0.05), ("BossTime", 2, 0.5))], ["Grass", "Dirt"]),
    (15, ("MaterialDrop", 1.3), [
        ("Hero", ("GroundMeleeCompanionDamage", 1.18, 0.06), ("ConvertGrass", 1.06, 0.025)),
        ("Hero", ("GroundRangedCompanionDamage", 1.18, 0.06), ("ConvertDirt", 1.06, 0.025)),
        ("Basecamp", ("BossCoinDrop", 1.15, 0.05), ("SkillAutoMineDuration", 5, 1))], ["Grass", "Wood"]),
    (35, ("AllCompanionDamage", 1.5), [
        ("Hero", ("AirMeleeCompanionDamage", 1.18, 0.06), ("ConvertWood", 1.06, 0.025)),
        ("Hero", ("AirRangedCompanionDamage", 1.18, 0.06), ("CriticalTapDamage", 1.06, 0.025)),
        ("Basecamp", ("TapDamage", 1.15, 0.05), ("SkillTeamBoostDuration", 5, 1))], ["Dirt", "Wood", "Stone"]),
    (60, ("AllDamage", 1.4), [
        ("Hero", ("AllDamage", 1.15, 0.05), ("ConvertStone", 1.06, 0.025)),
        ("Hero", ("AllCompanionDamage", 1.15, 0.05), ("BossTime", 2, 0.5)),
        ("Basecamp", ("HeroUpgradeCost", 0.97, -0.01), ("SkillTapBoostDuration", 5, 1))], ["Wood", "Stone"]),
    (90, ("TapDamage", 1.5), [
        ("Hero", ("TapDamage", 1.18, 0.06), ("CriticalTapChance", 1.06, 0.025)),
        ("Hero", ("GroundMeleeCompanionDamage", 1.18, 0.06), ("ConvertMetal", 1.06, 0.025)),
        ("Basecamp", ("MaterialDrop", 1.12, 0.04), ("SkillGoldfingerDuration", 5, 1))], ["Dirt", "Stone", "Metal"]),
    (130, ("AllDamage", 1.5), [
        ("Hero", ("GroundRangedCompanionDamage", 1.18, 0.06), ("ConvertJelly", 1.06, 0.025)),
        ("Hero", ("AirMeleeCompanionDamage", 1.18, 0.06), ("CriticalTapDamage", 1.06, 0.025)),
        ("Basecamp", ("AllDamage", 1.15, 0.05), ("SkillTNTDamage", 1.12, 0.05))], ["Wood", "Stone", "Metal"]),
    (180, ("BossTime", 5), [
        ("Hero", ("AirRangedCompanionDamage", 1.18, 0.06), ("ConvertGrass", 1.06, 0.025)),
        ("Hero", ("AllCompanionDamage", 1.18, 0.06), ("ConvertDirt", 1.06, 0.025)),
        ("Basecamp", ("BossCoinDrop", 1.18, 0.06), ("BossTime", 2, 0.5))], ["Grass", "Stone", "Metal"]),
    (210, ("AllCompanionDamage", 1.75), [
        ("Hero", ("TapDamage", 1.18, 0.06), ("ConvertWood", 1.06, 0.025)),
        ("Hero", ("AllDamage", 1.18, 0.06), ("ConvertStone", 1.06, 0.025)),
        ("Basecamp", ("MaterialDrop", 1.15, 0.05), ("SkillAutoMineDuration", 5, 1))], ["Dirt", "Wood", "Metal"]),
    (250, ("AllDamage", 1.75), [
        ("Hero", ("GroundMeleeCompanionDamage", 1.21, 0.075), ("ConvertMetal", 1.06, 0.025)),
        ("Hero", ("GroundRangedCompanionDamage", 1.21, 0.075), ("CriticalTapChance", 1.06, 0.025)),
        ("Basecamp", ("AllCompanionDamage", 1.18, 0.06), ("SkillTeamBoostDuration", 5, 1))], ["Wood", "Stone", "Metal"]),
    (300, ("MaterialDrop", 1.5), [
        ("Hero", ("AirMeleeCompanionDamage", 1.21, 0.075), ("ConvertJelly", 1.06, 0.025)),
        ("Hero", ("AirRangedCompanionDamage", 1.21, 0.075), ("CriticalTapDamage", 1.06, 0.025)),
        ("Basecamp", ("TapDamage", 1.18, 0.06), ("SkillTapBoostDuration", 5, 1))], ["Grass", "Stone", "Metal"]),
    (360, ("AllDamage", 2), [
        ("Hero", ("AllDamage", 1.21, 0.075), ("ConvertStone", 1.06, 0.025)),
        ("Hero", ("AllCompanionDamage", 1.21, 0.075), ("BossTime", 2, 0.5)),
        ("Basecamp", ("MaterialDrop", 1.18, 0.06), ("SkillGoldfingerDuration", 5, 1))], ["Dirt", "Stone", "Metal"]),
    (430, ("AllCompanionDamage", 2), [
        ("Hero", ("TapDamage", 1.21, 0.075), ("ConvertMetal", 1.06, 0.025)),
        ("Hero", ("AllDamage", 1.21, 0.075), ("CriticalTapChance", 1.06, 0.025)),
        ("Basecamp", ("BossCoinDrop", 1.21, 0.075), ("SkillTNTDamage", 1.12, 0.05))], ["Wood", "Stone", "Metal"]),
]
GEAR_MAX_LEVEL = 40
MATERIAL_INDEX = {"Grass": 0, "Dirt": 1, "Wood": 2, "Stone": 3, "Metal": 4, "Gold": 5}
# Crafting costs: amount of material m in crafting row r is BASE[m] * GROWTH^r.
CRAFT_BASE = [60, 45, 36, 30, 15, 0]
CRAFT_GROWTH = 1.10
CRAFT_RELIC_BASE = 3
CRAFT_RELIC_GROWTH = 1.15
SET_ROW_STEP = 4            # each later set starts its material rows this much further down


def gear_tables():
    gears = []
    materials = []
    sets = []
    for s, (unlock, bonus, members, mats) in enumerate(GEAR_SETS):
        sets.append({"ChunkUnlockLevel": unlock, "Bonus": bonus})
        for j, (category, b1, b2) in enumerate(members):
            g = 3 * s + j
            # Relic cost of a level: A * B^level; later gears start dearer.
            a = round(1.0 + 0.5 * s, 2)
            gears.append({"Category": category, "A": a, "B": 1.2, "C": 0.0, "MaxLevel": GEAR_MAX_LEVEL,
                          "Boost1": b1, "Boost2": b2})
            start = SET_ROW_STEP * s + j
            used = [(MATERIAL_INDEX[m], start + 2 * i) for i, m in enumerate(mats)]
            jelly = -1 if s == 0 else 2 * s + j
            materials.append({"Jelly": jelly, "Materials": used})
    rows = max(m[1] for cm in materials for m in cm["Materials"]) + GEAR_MAX_LEVEL + 1
    crafting = []
    for r in range(rows):
        crafting.append({"Relics": int(round(CRAFT_RELIC_BASE * CRAFT_RELIC_GROWTH ** r)),
                         "Materials": [int(round(b * CRAFT_GROWTH ** r)) for b in CRAFT_BASE]})
    return gears, materials, sets, crafting


GEAR_NAMES = [
    "Pickaxe", "Miner's Lamp", "Campfire", "Boots", "Gloves", "Tool Shed", "Goggles", "Belt", "Workbench",
    "Hammer", "Helmet", "Forge", "Drill Bit", "Harness", "Lantern Post", "Chisel", "Rope", "Cart Rails",
    "Shovel", "Backpack", "Cook Pot", "Sledge", "Cloak", "Map Table", "Spike Boots", "Gauntlets",
    "Crane", "Crystal Pick", "Crown Lamp", "Foundry", "Storm Hammer", "Deep Helm", "Anvil", "Star Pick",
    "Titan Gloves", "Great Bore",
]


# ----------------------------------------------------------------------------------------------
# The tables

def bonus_cell(kind, amount):
    return "%sX%s" % (kind, fmt(amount))


def write_world(out, t):
    write(out, "biomes", [["BiomeIndex", "Chunk", "BlockHP", "BlockReward", "MiniBossHP", "MiniBossReward",
                           "BossHP", "BossReward"]] +
          [[(b["Chunk"] // CHAPTER) % NUM_BIOMES, b["Chunk"], fmt(b["BlockHP"]), fmt(b["BlockReward"]),
            fmt(b["MiniBossHP"]), fmt(b["MiniBossReward"]), fmt(b["BossHP"]), fmt(b["BossReward"])]
           for b in t.biomes])
    write(out, "chunk_generating", [GEN_HEADER] + [list(r) for r in CHUNK_GEN])
    write(out, "boss_chunk_generating", [GEN_HEADER] + [list(r) for r in BOSS_GEN])
    for i in range(5):
        write(out, "ChunkMaps/chunk_map_%d" % i, chunk_map(i))


def write_heroes(out, t):
    rows = [["HeroIndex", "Category", "UnlockAtChunk", "InitialCost", "CostMultiplier", "MilestoneMultiplier",
             "DamageMultiplier", "InitialDamage"]]
    for i, h in enumerate(t.heroes):
        rows.append([i, h["Category"], h["UnlockAtChunk"], fmt(h["InitialCost"]), fmt(h["CostMultiplier"]), 1,
                     fmt(h["DamageMultiplier"]), fmt(h["InitialDamage"])])
    write(out, "heros", rows)
    perk_rows = [["Levels"] + PERK_LEVELS]
    for i, perks in enumerate(t.perks):
        perk_rows.append([i] + [bonus_cell(k, a) for k, a in perks])
    write(out, "perk_milestones", perk_rows)
    write(out, "hero_mini_milestones", [["Bonus"]] + [[bonus_cell("TapDamage", a)] for a in HERO_MINIS])
    write(out, "companion_mini_milestones", [["Bonus"]] + [[bonus_cell("CompanionDamage", a)] for a in COMPANION_MINIS])
    write(out, "skills", [["Name", "DurationSeconds", "CoolDownSeconds", "LevelReq"],
                          ["AutoMine", 30, 600, 10], ["TeamBoost", 30, 900, 30], ["TapBoost", 30, 900, 60],
                          ["Goldfinger", 20, 1200, 100], ["TNT", 1, 1800, 150]])
    tiers = [(1, 1, 1), (2, 3, 2), (3, 5, 3), (4, 8, 5), (5, 12, 8), (6, 18, 12), (7, 25, 17), (8, 35, 23),
             (9, 50, 30), (10, 75, 40)]
    write(out, "tiers", [["Tier", "BerryReq", "DamageMult"]] + [list(x) for x in tiers])
    ranks = ["Normal", "Normal", "Bronze", "Bronze", "Silver", "Silver", "Gold", "Gold", "Platinum"]
    write(out, "ranks", [["Tier", "Rank"]] + [[i, r] for i, r in enumerate(ranks)])
    write(out, "boosters", [["BoosterID", "InitialGemCost", "GemCostIncrease", "RewardAmount"],
                            ["DamageMultiplier", 50, 10, "DamageMultiplierX0.1"],
                            ["GoldMultiplier", 100, 50, "GoldMultiplierX0.1"],
                            ["ShardMultiplier", 100, 50, "ShardMultiplierX0.1"],
                            ["DailyDoubleBoost", 150, 75, "DailyDoubleBoostX0.25"],
                            ["KeyDropChance", 100, 50, "KeyDropChanceX0.1"],
                            ["HammerDuration", 100, 50, "HammerDurationX30"],
                            ["BerryDropChance", 100, 50, "BerryDropChanceX0.1"]])


def write_gear(out, gears, materials, sets, crafting):
    rows = [["GearIndex", "Name", "Category", "Icon", "UpgradeCostA", "UpgradeCostB", "UpgradeCostC", "MaxLevel",
             "Boost1", "Boost1Operator", "Boost1LevelUp", "Boost2", "Boost2Operator", "Boost2LevelUp"]]
    for i, g in enumerate(gears):
        (k1, a1, s1), (k2, a2, s2) = g["Boost1"], g["Boost2"]
        rows.append([i, GEAR_NAMES[i], g["Category"], "Gear_%02d" % i, fmt(g["A"]), fmt(g["B"]), fmt(g["C"]),
                     g["MaxLevel"], bonus_cell(k1, a1), "Add", fmt(s1), bonus_cell(k2, a2), "Add", fmt(s2)])
    write(out, "gears", rows)
    names = ["Grass", "Dirt", "Wood", "Stone", "Metal", "Gold"]
    mrows = [["GearIndex", "JellyStartingpoint", "Material1", "Material2", "Material3"]]
    for i, m in enumerate(materials):
        cells = ["%s_%d" % (names[t], s) for t, s in m["Materials"]]
        cells += [""] * (3 - len(cells))
        mrows.append([i, m["Jelly"]] + cells)
    write(out, "crafting_materials", mrows)
    write(out, "gear_set", [["SetIndex", "ChunkUnlockLevel", "Bonus"]] +
          [[i, s["ChunkUnlockLevel"], bonus_cell(*s["Bonus"])] for i, s in enumerate(sets)])
    write(out, "crafting", [["Step", "Relics", "Grass", "Dirt", "Wood", "Stone", "Metal", "Gold"]] +
          [[i, r["Relics"]] + r["Materials"] for i, r in enumerate(crafting)])


def write_rewards(out):
    write(out, "chests", [
        ["Reward", "Rarity", "KeyChest", "BronzeChest", "SilverChest", "GoldChest"],
        ["MultiplyCoinsX1", "Common", 30, 30, 20, 10],
        ["MultiplyCoinsX3", "Rare", 10, 10, 15, 15],
        ["MultiplyCoinsX10", "Epic", 2, 2, 5, 10],
        ["AddToGemsX5", "Common", 15, 15, 10, 5],
        ["AddToGemsX20", "Rare", 5, 5, 8, 10],
        ["AddToGemsX100", "Epic", 0, 0.5, 2, 5],
        ["AddToRelicsX1", "Common", 10, 10, 10, 10],
        ["AddToRelicsX5", "Rare", 3, 3, 5, 8],
        ["AddToBerriesX1", "Common", 10, 10, 10, 10],
        ["AddToBerriesX3", "Rare", 3, 4, 6, 10],
        ["AddToBerriesX10", "Epic", 0, 0.5, 2, 4],
        ["AddToSkillRandomUnlockedX1", "Common", 10, 10, 10, 10],
        ["AddToSkillRandomUnlockedX3", "Rare", 2, 3, 5, 8],
        ["AddToKeysX5", "Common", 8, 8, 5, 0],
        ["AddChestBronzeX1", "Rare", 0, 2, 3, 3],
        ["AddChestSilverX1", "Epic", 0, 0, 1, 2],
    ])
    write(out, "drills", [["Level", "Reward"],
                          [1, "AddToCoinsX1"], [1, "AddToResourcesX1"], [2, "AddToGemsX5"], [3, "AddToKeysX5"],
                          [4, "AddChestBronzeX1"], [5, "AddToGemsX15"], [6, "AddChestSilverX1"],
                          [7, "AddChestGoldX1"]])
    write(out, "gifts", [["Reward", "Weight"],
                         ["MultiplyCoinsX1", 30], ["AddToKeysX3", 20], ["AddToSkillRandomUnlockedX1", 15],
                         ["AddToGemsX5", 10], ["AddToBerriesX1", 10], ["AddToRelicsX1", 10], ["AddToGemsX20", 2]])
    # The gamble scene keeps no coin wallet of its own, so its rewards hold no coin kinds: a bronze
    # chest takes the place coins would have.
    kinds = ["AddChestBronze", "AddToGems", "AddToKeys", "AddToBerries", "AddToSkillRandomUnlocked", "AddToRelics"]
    rows = [["Level", "FailChance"] + kinds]
    for level in range(21):
        jackpot = level > 0 and level % 5 == 0
        fail = 0 if jackpot else round(0.10 + 0.35 * level / 19.0, 2)
        big = 3 if jackpot else 1
        rows.append([level, fail,
                     "%dX%d" % (big * (1 + level // 10), 20),
                     "%dX%d" % (big * (5 + 5 * level), 25),
                     "%dX%d" % (big * (2 + level // 2), 20),
                     "%dX%d" % (big * (1 + level // 5), 10),
                     "%dX%d" % (big * (1 + level // 7), 15),
                     "%dX%d" % (big * (1 + level // 3), 10)])
    write(out, "gambling", rows)
    write(out, "tournaments", [["Rank", "AddToGems", "AddToMedals", "AddToBerries"],
                               [1, 500, 100, 10], [2, 300, 75, 8], [3, 200, 60, 6], [5, 150, 45, 5],
                               [10, 100, 30, 4], [25, 60, 20, 3], [50, 40, 12, 2], [100, 25, 8, 1],
                               [1000000, 10, 3, 1]])
    write(out, "tournamentTiers", [["Tier", "Bonus", "Requirement"],
                                   ["Bronze", "AllDamageX1.5", 100], ["Silver", "TapDamageX2", 300],
                                   ["Gold", "AllCompanionDamageX2", 800]])


def write_goals(out):
    header = ["ID", "AppleID", "GoogleID", "Task", "Parameter", "HeroLevelReq", "Star1", "Star2", "Star3",
              "Star4", "Star5"]
    tutorial = [
        ("Tutorial.Welcome", "Triggered", "", 1),
        ("Tutorial.TapBlocks", "TapBlocks", "", 15),
        ("Tutorial.UpgradeHero", "HeroLevel", 0, 3),
        ("Tutorial.ReachChunk", "Chunk", "", 3),
        ("Tutorial.DefeatBoss", "Chunk", "", 5),
        ("Tutorial.FirstCompanion", "NumCreatures", "", 1),
        ("Tutorial.UpgradeCompanion", "HeroLevel", 1, 5),
        ("Tutorial.HeroLevel10", "HeroLevel", 0, 10),
        ("Tutorial.UseSkill", "AmountSkillUsed", "AutoMine", 1),
        ("Tutorial.ReachChunk10", "Chunk", "", 10),
        ("Tutorial.UnlockSocial", "Chunk", "", 15),
        ("Tutorial.ReachChunk20", "Chunk", "", 20),
        ("Tutorial.Prestige", "NumPrestiges", "", 1),
        ("Tutorial.Done", "Never", "", 1),
    ]
    rows = [header]
    for gid, task, param, star in tutorial:
        rows.append([gid, "", "", task, param, 0, star, -1, -1, -1, -1])
    write(out, "tutorial_goals", rows)
    goals = [
        ("CollectCoins", "AmountCoins", "", 0, ["1000", "1E+6", "1E+12", "1E+25", "1E+45"]),
        ("BreakBlocks", "AmountBlocks", "", 0, [500, 5000, 50000, 250000, 1000000]),
        ("TapBlocks", "TapBlocks", "", 0, [1000, 10000, 100000, 500000, 2000000]),
        ("MainHeroLevel", "HeroLevel", 0, 0, [25, 100, 250, 500, 1000]),
        ("FirstCompanionLevel", "HeroLevel", 1, 0, [25, 50, 100, 200, 400]),
        ("FindCompanions", "NumCreatures", "", 0, [3, 8, 15, 25, 35]),
        ("ReachChunk", "Chunk", "", 0, [50, 100, 250, 500, 1000]),
        ("Prestige", "NumPrestiges", "", 0, [1, 5, 15, 30, 60]),
        ("UseAutoMine", "AmountSkillUsed", "AutoMine", 10, [1, 10, 50, 200, 1000]),
        ("UseTeamBoost", "AmountSkillUsed", "TeamBoost", 30, [1, 10, 50, 200, 1000]),
        ("UseTapBoost", "AmountSkillUsed", "TapBoost", 60, [1, 10, 50, 200, 1000]),
        ("UseGoldfinger", "AmountSkillUsed", "Goldfinger", 100, [1, 10, 50, 200, 1000]),
        ("UseTNT", "AmountSkillUsed", "TNT", 150, [1, 10, 50, 200, 1000]),
        ("CraftGears", "NumGears", "", 0, [1, 6, 12, 24, 36]),
        ("CollectRelics", "AmountRelics", "", 0, [10, 100, 1000, 10000, 100000]),
        ("EvolveCompanion", "HeroTier", 1, 0, [2, 3, 5, 7, 10]),
        ("OpenChests", "OpenChests", "", 0, [1, 10, 50, 200, 1000]),
        ("StartAdventure", "StartAdventure", "", 0, [1, 3, 10, 25, 50]),
    ]
    rows = [header]
    for gid, task, param, req, stars in goals:
        rows.append([gid, "", "", task, param, req] + stars)
    write(out, "player_goals", rows)
    write(out, "goal_rewards", [["Stars", "GemReward"], [1, 5], [2, 10], [3, 20], [4, 35], [5, 50]])


def write_shop(out):
    rows = [["AppleID", "GoogleID", "Type", "ProductEnum", "Reward", "ExtraReward1", "ExtraReward2", "SaleEnum"]]
    packs = [100, 550, 1200, 2500, 6500, 14000]
    for i, gems in enumerate(packs):
        pid = "delve.gems.%d" % gems
        rows.append([pid, pid, "Consumable", "iap%d" % (i + 1), "AddToGemsX%d" % gems, "", "", "iap%d" % (i + 1)])
    bundles = [
        ("BundleConsumable", "AddToGemsX300", "AddChestSilverX1", "AddToSkillRandomUnlockedX3", "iap3"),
        ("BundleConsumable", "AddToGearLevelX3", "AddToGemsX200", "AddToKeysX20", "iap3"),
        ("BundleConsumable", "AddToCoinsLargeX1", "AddBoosterDamageMultiplierX0.5", "AddChestBronzeX2", "iap2"),
        ("BundleConsumable", "AddToGearLevelX5", "AddToGemsX500", "AddChestGoldX1", "iap4"),
        ("BundleConsumable", "AddToGemsX1000", "AddBoosterGoldMultiplierX0.5", "AddChestSilverX2", "iap4"),
        ("BundleConsumable", "AddToGearLevelX10", "AddToGemsX1500", "AddChestGoldX2", "iap5"),
        ("BundleDurable", "AddToGemsX2500", "AddBoosterDamageMultiplierX2", "AddBoosterHammerDurationX300", "iap5"),
        ("BundleConsumable", "MultiplyCoinsX2", "AddToGemsX2000", "AddChestGoldX3", "iap5"),
    ]
    for i, (kind, main, e1, e2, sale) in enumerate(bundles):
        pid = "delve.bundle.%d" % (i + 1)
        rows.append([pid, pid, kind, "bundle%d" % (i + 1), main, e1, e2, sale])
    write(out, "iaps", rows)
    write(out, "bundle_tiers", [["ProductEnum", "BundleTier"], ["bundle1", 1], ["bundle2", 1], ["bundle3", 1],
                                ["bundle4", 2], ["bundle5", 2], ["bundle6", 3], ["bundle7", 3], ["bundle8", 3]])


def write_services(out):
    write(out, "Ads/frequencies", [["Placement", "DailyCap", "Cooldown"],
                                   ["None", 100, 0], ["DailyDouble", 3, 240], ["HammerTime", 6, 60],
                                   ["KeyChest", 3, 30], ["Drill", 7, 5], ["LevelSkip", 3, 60],
                                   ["AutoMine", 5, 30], ["TeamBoost", 5, 30], ["TapBoost", 5, 30],
                                   ["Goldfinger", 5, 30], ["TNT", 5, 30]])
    write(out, "Ads/network_floors", [["Zone", "AdMob", "Facebook", "Corvane", "AdColony"],
                                      ["rewarded_high", 60, 50, 45, 40],
                                      ["rewarded_mid", 30, 25, 20, 20],
                                      ["rewarded_low", 10, 8, 5, 5],
                                      ["rewarded_fill", 1, "", 1, 1]])
    for net, prefix in (("admob", "dev-admob-rewarded"), ("facebook", "dev-fan-rewarded"),
                        ("corvane", "dev-corvane-rewarded")):
        rows = [["Zone", "Id"]]
        for zone in ("rewarded_high", "rewarded_mid", "rewarded_low", "rewarded_fill"):
            if net == "facebook" and zone == "rewarded_fill":
                continue
            rows.append([zone, "%s-%s" % (prefix, zone.split("_")[1])])
        write(out, "Ads/%s_zones_android" % net, rows)
    write(out, "gpuperf", [["Gpu", "Perf"],
                           ["Adreno (TM) 305", "Low"], ["Adreno (TM) 306", "Low"], ["Adreno (TM) 308", "Low"],
                           ["Mali-400 MP", "Low"], ["Mali-450 MP", "Low"], ["Mali-T720", "Low"],
                           ["PowerVR SGX 544MP", "Low"], ["PowerVR Rogue GE8100", "Low"],
                           ["llvmpipe", "Low"],
                           ["Adreno (TM) 530", "High"], ["Adreno (TM) 540", "High"], ["Adreno (TM) 630", "High"],
                           ["Adreno (TM) 640", "High"], ["Adreno (TM) 650", "High"], ["Mali-G72", "High"],
                           ["Mali-G76", "High"], ["Mali-G77", "High"], ["Mali-G78", "High"]])
    write(out, "xpromo", [["ID", "AppName", "iOSAppId", "PackageId", "LaunchUrl", "WebUrl", "AppsFlyerUrl"],
                          ["QM", "Delve", "100000001", "org.delve.game", "", "https://delve.example/",
                           "https://delve.example/install?app=QM&pid="],
                          ["DA", "Skyline Keeper", "100000002", "org.delve.skyline", "skyline://open",
                           "https://skyline.example/", "https://delve.example/install?app=DA&pid="],
                          ["DB", "Tidal Rush", "100000003", "org.delve.tidal", "", "",
                           "https://delve.example/install?app=DB&pid="],
                          ["DC", "Hex Garden", "100000004", "org.delve.hexgarden", "hexgarden://open",
                           "https://hexgarden.example/", "https://delve.example/install?app=DC&pid="]])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "content", "config"))
    args = parser.parse_args()
    br = block_rewards()
    t = build_world(br)
    chunk_dps, boss_dps = reference_pass(t)
    size_hit_points(t, chunk_dps, boss_dps)
    gears, materials, sets, crafting = gear_tables()
    write_world(args.out, t)
    write_heroes(args.out, t)
    write_gear(args.out, gears, materials, sets, crafting)
    write_rewards(args.out)
    write_goals(args.out)
    write_shop(args.out)
    write_services(args.out)
    print("wrote the tables into", args.out)


if __name__ == "__main__":
    main()
