#!/usr/bin/env python3
"""The map nodes free for the villain on the shipped tables, and where the first run meets it.

Run: python3 tools/content/villain_nodes.py [--config DIR] [--nodes N]

A node is ten chunks (node n: chunks 10n to 10n + 9). It is not free when a companion unlock
("heros" UnlockAtChunk - 1) or a gear-set unlock ("gear_set" ChunkUnlockLevel - 1) falls in it,
nor when the chunk before the prestige requirement does. A player who has never prestiged sees the
villain appear at chunk 37; it then fights in a free node among 4 to 6, else among 7 to 9, at the
node's last chunk. Exits with 1 when the first run has no such node.
"""

import argparse
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
FIRST_SPAWN = 37


def column(config, key, name):
    with open(os.path.join(config, key + ".tsv"), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    i = rows[0].index(name)
    return [int(r[i]) for r in rows[1:]]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--config", default=os.path.join(ROOT, "content", "config"))
    parser.add_argument("--nodes", type=int, default=20)
    args = parser.parse_args()
    with open(os.path.join(args.config, "Settings.json"), encoding="utf-8") as f:
        prestige = int(json.load(f)["PrestigeRequirement_0"])
    taken = {}
    for at in column(args.config, "heros", "UnlockAtChunk")[1:]:
        taken.setdefault((at - 1) // 10, []).append("companion at %d" % at)
    for at in column(args.config, "gear_set", "ChunkUnlockLevel"):
        taken.setdefault((at - 1) // 10, []).append("gear set at %d" % at)
    taken.setdefault((prestige - 1) // 10, []).append("prestige requirement %d" % prestige)
    for node in range(args.nodes):
        print("node %2d (chunks %3d-%3d): %s" % (node, 10 * node, 10 * node + 9,
                                                  ", ".join(taken.get(node, [])) or "free"))
    node = FIRST_SPAWN // 10
    for group in ((node + 1, node + 2, node + 3), (node + 4, node + 5, node + 6)):
        free = [n for n in group if n not in taken]
        if free:
            print("first run: the villain fights at chunk %s" %
                  " or ".join(str(10 * n + 9) for n in free))
            return 0
    print("first run: no free node, the villain never comes")
    return 1


if __name__ == "__main__":
    sys.exit(main())
