"""Balance model of the game: the rules that turn the tables into clearing times, coins and damage.

The content generator (generate.py) runs it once with a reference player to size the hit points of
every chunk and boss; the balance report (simulate.py) runs it over the shipped tables for whole
games of many runs with prestiges and gear. The formulas follow the game's rules closely enough for
balance work; they are not the game itself (no layout randomness, no skills, no ads).
"""

import math

# Game settings the model reads (the game's own defaults).
STEP = 10                     # MiniMilestoneStep
MILESTONE_COST = 6.0          # CompanionMilestoneCostMultiplier
CRIT_CHANCE = 0.005           # CriticalTapChanceBase
CRIT_MULT = 50.0              # CriticalTapMultBase
BOSS_SWIPE = 0.2              # BossSwipeDamageMult
BOSS_SECONDS = 30             # BossDurationSeconds
RELIC_START = 10              # RelicsFromBossStartChunk (the shipped settings)
RELIC_STEP = 10               # RelicsFromBossChunkStep
PRESTIGE_REQUIREMENT = 70     # PrestigeRequirement_0..4

# Hit-point factor of each block type (BlockHpSoftest .. BlockHpHardest).
HP_FACTOR = {"Grass": 1.0, "Dirt": 3.0, "Wood": 5.0, "Stone": 5.0, "Metal": 15.0,
             "Gold": 1.0, "Diamond": 15.0, "TNT": 15.0}
MATERIALS = ["Grass", "Dirt", "Wood", "Stone", "Metal"]

# The player the model stands for: taps that reach a block per second while the finger is busy, and
# the seconds the camera and the chunk change take between two chunks.
TAPS_PER_SECOND = 6.0
SECONDS_BETWEEN_CHUNKS = 1.5

TIME_KINDS = {"BossTime", "SkillAutoMineDuration", "SkillTeamBoostDuration", "SkillTapBoostDuration",
              "SkillGoldfingerDuration"}
CATEGORIES = ["GroundMelee", "GroundRanged", "AirMelee", "AirRanged"]


def origin(kind):
    return 0.0 if kind in TIME_KINDS else 1.0


def relics_from_boss(chunk):
    if chunk < RELIC_START:
        return 0
    a = (chunk - RELIC_START) // RELIC_STEP
    return (a + 1) * (a + 2) // 2


def chunk_expectation(row, boss=False):
    """Expected make-up of one generated chunk of a chunk-generating row.

    Returns (hp_units, breaks, material_breaks) where hp_units is the chunk's total hit points in
    units of the biome's BlockHP, breaks the number of blocks broken to clear it and material_breaks
    the expected backpack units per material.
    """
    weights = row["Materials"]
    total_w = sum(weights)
    share = [w / total_w for w in weights]
    f_avg = sum(s * HP_FACTOR[m] for s, m in zip(share, MATERIALS))
    budget = row["MaxBlocks"]
    e4 = (row["FourBlockMin"] + row["FourBlockMax"]) / 2.0
    if boss:
        e4 = 0.0                  # the one 4-block of an arena is the boss itself
        budget -= 64
    else:
        budget -= 64 * e4
    e2 = (row["TwoBlockMin"] + row["TwoBlockMax"]) / 2.0
    etnt = row["TNTChance"] * (row["TNTMin"] + row["TNTMax"]) / 2.0
    gold = row["GoldBlockAverage"]
    gold2 = 0.0
    if budget > 0:
        gold2 = min(e2, round(8.0 * e2 / budget * gold / 9.0))
    budget2 = max(0.0, budget - 8.0 * (e2 + etnt))
    gold1 = max(0.0, gold - 9.0 * gold2)
    ediam = row["DiamondChance"] * (row["DiamondMin"] + row["DiamondMax"]) / 2.0
    ones = max(0.0, budget2 - gold1 - ediam)
    hp = (73.0 * e4 * f_avg + 9.0 * (e2 - gold2) * f_avg + 9.0 * gold2 + etnt * HP_FACTOR["TNT"]
          + gold1 + ediam * HP_FACTOR["Diamond"] + ones * f_avg)
    mat_breaks = 73.0 * e4 + 9.0 * (e2 - gold2) + ones
    breaks = 73.0 * e4 + 9.0 * e2 + etnt + gold1 + ediam + ones
    return hp, breaks, [mat_breaks * s for s in share]


def last_row(rows, key, value):
    found = None
    for r in rows:
        if r[key] <= value:
            found = r
    return found


class Tables:
    """The tables the model reads, as plain Python values."""

    def __init__(self):
        self.heroes = []            # dicts: Category, UnlockAtChunk, InitialCost, CostMultiplier, DamageMultiplier, InitialDamage
        self.perk_levels = []
        self.perks = []             # per hero: list of (kind, amount)
        self.hero_minis = []
        self.comp_minis = []
        self.biomes = []            # dicts per row: Chunk, BlockHP, BlockReward, MiniBossHP, MiniBossReward, BossHP, BossReward
        self.chunk_gen = []
        self.boss_gen = []
        self.gears = []             # dicts: MaxLevel, A, B, C, Boost1 (kind, amount, step), Boost2
        self.gear_sets = []         # dicts: ChunkUnlockLevel, Bonus (kind, amount)
        self.crafting = []          # dicts: Relics, Materials (6)
        self.crafting_materials = []  # dicts: Jelly, Materials [(type, start)]

    def biome(self, chunk):
        return last_row(self.biomes, "Chunk", chunk)

    def gen(self, chunk, boss=False):
        return last_row(self.boss_gen if boss else self.chunk_gen, "Chunk", chunk)


class Permanent:
    """What outlives a run: gear levels and banked materials, as multipliers per bonus kind."""

    def __init__(self, tables):
        self.t = tables
        self.gear_levels = [0] * len(tables.gears)
        self.banked = [0.0] * 7     # Grass .. Gold, Relics
        self.lifetime_chunk = 0

    def gear_mult(self):
        kinds = {}
        for g, level in zip(self.t.gears, self.gear_levels):
            if level <= 0:
                continue
            for kind, amount, step in (g["Boost1"], g["Boost2"]):
                value = step * (level - 1) + amount
                if kind in TIME_KINDS:
                    kinds[kind] = kinds.get(kind, 0.0) + value
                else:
                    kinds[kind] = kinds.get(kind, 1.0) + value - 1.0
        for s, gs in enumerate(self.t.gear_sets):
            members = self.gear_levels[3 * s:3 * s + 3]
            if members and min(members) > 0:
                kind, amount = gs["Bonus"]
                if kind in TIME_KINDS:
                    kinds[kind] = kinds.get(kind, 0.0) + amount
                else:
                    kinds[kind] = kinds.get(kind, 1.0) * amount
        return kinds

    def upgrade_cost(self, gear, level):
        """Materials and relics to raise a gear from level (the game's gear upgrade requirement)."""
        m = self.t.crafting_materials[gear]
        req = [0.0] * 7
        g = self.t.gears[gear]
        if level < 1:
            req[6] = -1
        else:
            req[6] = round(g["A"] * g["B"] ** level + g["C"])
        if level == 0 and m["Jelly"] >= 0:
            req[6] = self.t.crafting[m["Jelly"]]["Relics"]
        for mat, start in m["Materials"]:
            row = self.t.crafting[level + start]
            req[mat] = row["Materials"][mat]
        return req


class Run:
    """One run from chunk 0: hero levels, coins, in-run perks and the backpack."""

    def __init__(self, tables, perm_kinds=None):
        self.t = tables
        self.perm = perm_kinds or {}
        n = len(tables.heroes)
        self.levels = [0] * n
        self.coins = 0.0
        self.backpack = [0.0] * 7
        self.time = 0.0
        self.perk_kind = {}          # in-run perk part of each bonus kind
        self.comp_perk = [1.0] * n   # CompanionDamage perk product per hero
        self.perk_set = set(tables.perk_levels)
        self._mini_cache = {}
        self.unlock(0)

    # Bonus of a kind: perk x gear x set (sums for time kinds).
    def bonus(self, kind):
        p = self.perk_kind.get(kind, origin(kind))
        q = self.perm.get(kind, origin(kind))
        return p + q if kind in TIME_KINDS else p * q

    def mini(self, hero, level):
        key = (hero == 0, level)
        v = self._mini_cache.get(key)
        if v is None:
            lst = self.t.hero_minis if hero == 0 else self.t.comp_minis
            v = 1.0
            i = 0
            m = STEP
            while level >= m:
                if hero == 0 or m not in self.perk_set:
                    v *= lst[i % len(lst)]
                m += STEP
                i += 1
            self._mini_cache[key] = v
        return v

    def base(self, hero, level):
        h = self.t.heroes[hero]
        if level <= 0:
            return 0.0
        return h["InitialDamage"] * h["DamageMultiplier"] ** (level - 1)

    def hero_damage(self, hero, level=None, comp_perk=None):
        level = self.levels[hero] if level is None else level
        if level <= 0:
            return 0.0
        d = self.base(hero, level) * self.mini(hero, level) * self.bonus("AllDamage")
        if hero == 0:
            return d * self.bonus("TapDamage") * self.perm.get("Tap", 1.0)
        cat = self.t.heroes[hero]["Category"]
        cp = self.comp_perk[hero] if comp_perk is None else comp_perk
        return (d * cp * self.bonus("AllCompanionDamage") * self.bonus(cat + "CompanionDamage")
                * self.perm.get("Companion", 1.0))

    def crit_factor(self):
        chance = min(1.0, CRIT_CHANCE * self.bonus("CriticalTapChance"))
        return 1.0 + chance * (CRIT_MULT * self.bonus("CriticalTapDamage") - 1.0)

    def tap_dps(self):
        return TAPS_PER_SECOND * self.crit_factor() * self.hero_damage(0)

    def companion_dps(self):
        return sum(self.hero_damage(h) for h in range(1, len(self.levels)))

    def chunk_dps(self):
        return self.tap_dps() + self.companion_dps()

    def boss_dps(self):
        return BOSS_SWIPE * self.tap_dps() + self.companion_dps()

    def unlock(self, chunk):
        for i, h in enumerate(self.t.heroes):
            if h["UnlockAtChunk"] <= chunk and self.levels[i] == 0:
                self.set_level(i, 1)

    def set_level(self, hero, level):
        old = self.levels[hero]
        for i, pl in enumerate(self.t.perk_levels):
            if old < pl <= level and i < len(self.t.perks[hero]):
                kind, amount = self.t.perks[hero][i]
                if kind == "None":
                    continue
                if kind == "CompanionDamage":
                    self.comp_perk[hero] *= amount
                elif kind in TIME_KINDS:
                    self.perk_kind[kind] = self.perk_kind.get(kind, 0.0) + amount
                else:
                    self.perk_kind[kind] = self.perk_kind.get(kind, 1.0) * amount
        self.levels[hero] = level

    def level_cost(self, hero, level):
        h = self.t.heroes[hero]
        c = h["CostMultiplier"] ** (level - 1)
        if (level + 1) % STEP == 0:
            c *= MILESTONE_COST
        c *= h["InitialCost"]
        if hero == 0:
            c *= self.bonus("HeroUpgradeCost")
        return c

    def option(self, hero, target):
        """Cost and damage gain of raising a hero to a target level."""
        level = self.levels[hero]
        cost = sum(self.level_cost(hero, l) for l in range(level, target))
        perk = None
        for i, pl in enumerate(self.t.perk_levels):
            if level < pl <= target and i < len(self.t.perks[hero]):
                perk = self.t.perks[hero][i]
        cp = self.comp_perk[hero]
        if perk and perk[0] == "CompanionDamage":
            cp *= perk[1]
        gain = self.hero_damage(hero, target, cp) - self.hero_damage(hero)
        if hero == 0:
            gain *= TAPS_PER_SECOND * self.crit_factor()
        if perk and perk[0] not in ("None", "CompanionDamage"):
            kind, amount = perk
            total = self.chunk_dps()
            if kind == "AllDamage":
                gain += total * (amount - 1.0)
            elif kind == "TapDamage":
                gain += self.tap_dps() * (amount - 1.0)
            elif kind == "AllCompanionDamage":
                gain += self.companion_dps() * (amount - 1.0)
            elif kind.endswith("CompanionDamage"):
                cat = kind[:-len("CompanionDamage")]
                gain += sum(self.hero_damage(h) for h in range(1, len(self.levels))
                            if self.t.heroes[h]["Category"] == cat) * (amount - 1.0)
            elif kind in ("MaterialDrop", "CriticalTapDamage", "CriticalTapChance"):
                gain += total * (amount - 1.0) * 0.3
        return cost, gain

    def candidates(self, hero):
        """The purchases a player weighs for a hero: one level, or up to its next tenth or perk level."""
        level = self.levels[hero]
        target = (level // STEP + 1) * STEP
        for pl in self.t.perk_levels:
            if level < pl < target:
                target = pl
                break
        yield (level + 1,) + self.option(hero, level + 1)
        if target > level + 1:
            yield (target,) + self.option(hero, target)

    def spend(self):
        """Spends the coins the way a sensible player would: the best damage per coin first."""
        while True:
            best = None
            for hero in range(len(self.levels)):
                if self.levels[hero] <= 0:
                    continue
                for target, cost, gain in self.candidates(hero):
                    if cost > self.coins or cost <= 0:
                        continue
                    ratio = gain / cost
                    if best is None or ratio > best[0]:
                        best = (ratio, hero, target, cost)
            if best is None:
                return
            _, hero, target, cost = best
            self.coins -= cost
            self.set_level(hero, target)

    def coin_mult(self):
        return self.bonus("MaterialDrop") * self.perm.get("Coins", 1.0)

    def clear_chunk(self, chunk, boss_arena=False):
        """Clears one chunk (or the ordinary blocks of a boss arena); returns its clearing time."""
        biome = self.t.biome(chunk)
        row = self.t.gen(chunk, boss_arena)
        hp_units, breaks, mats = chunk_expectation(row, boss_arena)
        seconds = hp_units * biome["BlockHP"] / self.chunk_dps() + SECONDS_BETWEEN_CHUNKS
        blocks = row["MaxBlocks"] - (64 if boss_arena else 0)
        self.coins += blocks * biome["BlockReward"] * self.coin_mult()
        for i, m in enumerate(mats):
            self.backpack[i] += m
        self.time += seconds
        return seconds

    def boss_seconds(self, chunk):
        biome = self.t.biome(chunk)
        hp = biome["BossHP"] if chunk % 10 == 9 else biome["MiniBossHP"]
        return hp / self.boss_dps()

    def boss_limit(self):
        return BOSS_SECONDS + round(self.bonus("BossTime"))

    def win_boss(self, chunk):
        biome = self.t.biome(chunk)
        reward = biome["BossReward"] if chunk % 10 == 9 else biome["MiniBossReward"]
        self.coins += reward * self.bonus("BossCoinDrop") * self.perm.get("Coins", 1.0)
        self.backpack[6] += relics_from_boss(chunk) * self.perm.get("Relics", 1.0)
