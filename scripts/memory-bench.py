#!/usr/bin/env python3
"""Peak resident memory of a windowed race, the figure the memory goal is about.

Launches the game N times into a race (by default level 5, autoplaying, 900
frames of 1/60 s at 1280x720) after one unmeasured launch that fills the art
caches in the same data folder, and prints each run's peak resident set and the
median. The peak is the kernel's (the child's maximum resident set); beside it,
sampled every 0.1 s, the split at the highest sample between memory mapped from
files (the program's and the libraries' code: with a software GL driver that is
mostly its compiler) and anonymous memory (heap, textures, buffers).

Without a display the window is offscreen (Mesa's software GL).
Usage: scripts/memory-bench.py [-n N] [--level L] [--frames F] [GAME] [-- GAME-OPTIONS...]
"""
import argparse
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def rollup(pid):
    """(resident, anonymous) in KB from the process's smaps summary, or None."""
    fields = {}
    try:
        with open(f"/proc/{pid}/smaps_rollup") as f:
            for line in f:
                parts = line.split()
                if len(parts) >= 2 and parts[0].endswith(":") and parts[1].isdigit():
                    fields[parts[0][:-1]] = int(parts[1])
    except OSError:
        return None
    if "Rss" not in fields:
        return None
    return fields["Rss"], fields.get("Anonymous", 0)


def launch(command):
    """Runs one launch; returns (peak KB, (rss, anon) at the highest sample).

    The peak is this interpreter's children's maximum resident set, so each
    measured launch runs in an interpreter of its own (see main)."""
    with tempfile.TemporaryFile() as err:
        child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=err)
        best = (0, 0)
        while child.poll() is None:
            reading = rollup(child.pid)
            if reading and reading[0] > best[0]:
                best = reading
            time.sleep(0.1)
        if child.returncode != 0:
            err.seek(0)
            tail = err.read().decode(errors="replace").splitlines()[-20:]
            sys.exit("memory-bench: the launch failed (exit %d):\n%s" % (child.returncode, "\n".join(tail)))
    return resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss, best


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-n", type=int, default=3, help="measured launches (default 3)")
    parser.add_argument("--level", type=int, default=5)
    parser.add_argument("--frames", type=int, default=900)
    parser.add_argument("--one", action="store_true", help=argparse.SUPPRESS)  # one measured launch
    parser.add_argument("game", nargs="?", default=os.path.join(ROOT, "build", "mechakart"))
    parser.add_argument("extra", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    extra = args.extra[1:] if args.extra[:1] == ["--"] else args.extra
    if not os.access(args.game, os.X_OK):
        sys.exit(f"memory-bench: no game at {args.game} (build it, or name it)")
    if not os.environ.get("DISPLAY") and not os.environ.get("WAYLAND_DISPLAY"):
        os.environ.setdefault("SDL_VIDEODRIVER", "offscreen")

    if args.one:
        data = extra.pop(0)
        command = [args.game, "--level", str(args.level), "--autoplay", "--mute", "--frames", str(args.frames),
                   "--frame-time", "0.016666", "--data-dir", data] + extra
        peak, (rss, anon) = launch(command)
        print(f"{peak} {rss} {anon}")
        return

    with tempfile.TemporaryDirectory() as scratch:
        data = os.path.join(scratch, "data")
        os.makedirs(data)
        self = [sys.executable, os.path.abspath(__file__), "--one", "--level", str(args.level),
                "--frames", str(args.frames), args.game, "--", data] + extra
        subprocess.run(self, check=True, stdout=subprocess.DEVNULL)  # fills the caches
        peaks = []
        for i in range(args.n):
            out = subprocess.run(self, check=True, capture_output=True, text=True).stdout.split()
            peak, rss, anon = (int(x) for x in out)
            peaks.append(peak)
            print(f"run {i + 1}: peak {peak / 1024:.1f} MB (at the highest sample {rss / 1024:.1f} MB: "
                  f"{(rss - anon) / 1024:.1f} MB mapped from files, {anon / 1024:.1f} MB anonymous)")
        print(f"memory level {args.level}: median peak {statistics.median(peaks) / 1024:.1f} MB "
              f"over {args.n} launches")


if __name__ == "__main__":
    main()
