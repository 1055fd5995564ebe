#!/usr/bin/env python3
"""Keeps a disk busy with synced writes, as other apps of a phone or other work of a shared
machine do, for the benchmarks that compare the game on disk with the game in memory.

    bench/busy_disk.py [--folder DIR] [--seconds S] [--writers N] [--kilobytes K]

Each of N writers (default 2) rewrites a file of K kilobytes (default 256) in DIR (default the
temporary folder, which should lie on the disk the benchmark's data folder uses) and syncs it,
over and over, for S seconds (default: until interrupted). At the end it prints how many synced
writes it made and their mean time, which says how busy the disk was.
"""

import argparse
import os
import signal
import sys
import tempfile
import threading
import time


def writer(path, size, stop, results, index):
    block = os.urandom(size)
    count = 0
    spent = 0.0
    while not stop.is_set():
        start = time.monotonic()
        fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
        try:
            os.write(fd, block)
            os.fsync(fd)
        finally:
            os.close(fd)
        spent += time.monotonic() - start
        count += 1
    results[index] = (count, spent)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--folder", default=tempfile.gettempdir())
    parser.add_argument("--seconds", type=float, default=0.0)
    parser.add_argument("--writers", type=int, default=2)
    parser.add_argument("--kilobytes", type=int, default=256)
    args = parser.parse_args()

    folder = tempfile.mkdtemp(prefix="delve-busy-disk-", dir=args.folder)
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    results = [(0, 0.0)] * args.writers
    threads = [
        threading.Thread(target=writer,
                         args=(os.path.join(folder, "busy-%d" % i), args.kilobytes * 1024, stop,
                               results, i))
        for i in range(args.writers)
    ]
    for thread in threads:
        thread.start()
    started = time.monotonic()
    try:
        while not stop.is_set():
            if args.seconds > 0 and time.monotonic() - started >= args.seconds:
                stop.set()
            stop.wait(0.1)
    finally:
        stop.set()
        for thread in threads:
            thread.join()
        for i in range(args.writers):
            try:
                os.remove(os.path.join(folder, "busy-%d" % i))
            except OSError:
                pass
        os.rmdir(folder)
    writes = sum(count for count, _ in results)
    spent = sum(seconds for _, seconds in results)
    mean = spent / writes * 1000 if writes else 0.0
    print("busy_disk: %d synced writes of %d KB in %.1f s, %.1f ms each" %
          (writes, args.kilobytes, time.monotonic() - started, mean))
    return 0


if __name__ == "__main__":
    sys.exit(main())
