#!/usr/bin/env python3
"""Checks that the game's includes point down its layers.

Reads the layer table (tools/layers.txt by default) and every C++ source under the folders it
lists, and reports each quoted include from a file into a layer listed after the file's own, unless
the table allows it. Prints one line per fault ("file:line: ...") and exits 1 when there is any;
exits 2 when the table itself cannot be read.

Usage: tools/check_layers.py [--root DIR] [--table FILE]
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


class TableError(Exception):
    pass


def read_table(path):
    """The layers in order as (name, [folders]) and the allowed includes as {(file, included)}."""
    layers = []
    allowed = set()
    reason = []
    try:
        with open(path, encoding="utf-8") as table:
            lines = table.read().splitlines()
    except OSError as error:
        raise TableError(f"{path}: cannot be read ({error.strerror})") from error
    for number, raw in enumerate(lines, start=1):
        line = raw.strip()
        if not line:
            reason = []
            continue
        if line.startswith("#"):
            reason.append(line)
            continue
        words = line.split()
        if words[0] == "layer" and len(words) >= 3:
            folders = [w if w.endswith("/") else w + "/" for w in words[2:]]
            layers.append((words[1], folders))
        elif words[0] == "allow" and len(words) == 3:
            if not reason:
                raise TableError(f"{path}:{number}: an allowed include needs its reason above it")
            allowed.add((words[1], words[2]))
        else:
            raise TableError(f"{path}:{number}: not a layer or an allowed include: {line}")
        reason = []
    if not layers:
        raise TableError(f"{path}: lists no layer")
    seen = {}
    for index, (name, folders) in enumerate(layers):
        for folder in folders:
            if folder in seen:
                raise TableError(f"{path}: {folder} is listed twice")
            seen[folder] = index
    return layers, allowed


def layer_of(path, layers):
    """The index of the layer holding path (the longest folder that holds it), or None."""
    best = None
    best_length = -1
    for index, (_, folders) in enumerate(layers):
        for folder in folders:
            if path.startswith(folder) and len(folder) > best_length:
                best, best_length = index, len(folder)
    return best


def is_allowed(source, included, allowed):
    for file, target in allowed:
        if file != source:
            continue
        if target == included or (target.endswith("/") and included.startswith(target)):
            return True
    return False


def sources(root, layers):
    for _, folders in layers:
        for folder in folders:
            top = os.path.join(root, folder)
            for directory, subfolders, files in os.walk(top):
                subfolders.sort()
                for name in sorted(files):
                    if name.endswith(SOURCE_SUFFIXES):
                        full = os.path.join(directory, name)
                        yield os.path.relpath(full, root).replace(os.sep, "/")


def check(root, table):
    """The faults found, as texts."""
    layers, allowed = read_table(table)
    faults = []
    for source in sources(root, layers):
        own = layer_of(source, layers)
        if own is None:
            continue
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                target = layer_of(included, layers)
                if target is None or target <= own:
                    continue
                if is_allowed(source, included, allowed):
                    continue
                faults.append(
                    f"{source}:{number}: includes {included} of the layer "
                    f"'{layers[target][0]}' from the lower layer '{layers[own][0]}'")
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.dirname(here))
    parser.add_argument("--table", default=None)
    options = parser.parse_args(argv)
    table = options.table or os.path.join(options.root, "tools", "layers.txt")
    try:
        faults = check(options.root, table)
    except TableError as error:
        print(f"check_layers: {error}", file=sys.stderr)
        return 2
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} include(s) point up the layers of {table}; move the "
              "code to its layer, hand the dependency in from the composition, or list the "
              "include with its reason", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
