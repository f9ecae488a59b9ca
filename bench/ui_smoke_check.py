#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the window benchmarks briefly and judges the one figure a player feels at once: the share
of a core a playback takes at the slowest speed must stay under 0.15. On a machine that other
work keeps busy the figure says more about the machine than about the game, so it is then
reported and not judged.

    ui_smoke_check.py COMMAND [ARGS...]

COMMAND is the benchmark program (with its display wrapper); the check adds the JSON output.
"""
import json
import os
import subprocess
import sys
import tempfile

# A 2-core machine of the kind CI runs on measures 0.11 to 0.14 with other work on it, since a
# slide repaints only where the tile moves and skips the frames where it stays put (0.15 to 0.19
# when every frame repainted both cells); a frame wait that spins instead of sleeping takes most
# of a core.
LIMIT = 0.15
BENCHMARK = "BM_PlaybackCpuShareSpeed33"
# Cores the rest of the machine may keep busy, on average over the run, for it to count as quiet.
QUIET_OTHERS = 0.5


def machine_ticks():
    """Busy and total clock ticks of all cores so far, from /proc/stat."""
    with open("/proc/stat") as stat:
        fields = [int(v) for v in stat.readline().split()[1:]]
    idle = fields[3] + fields[4]  # idle and waiting for I/O
    return sum(fields) - idle, sum(fields)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    cores = os.cpu_count() or 1
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "bench.json")
        busy_before, total_before = machine_ticks()
        run = subprocess.run(sys.argv[1:] + [f"--benchmark_out={out}",
                                             "--benchmark_out_format=json"])
        busy_after, total_after = machine_ticks()
        if run.returncode != 0:
            print(f"the benchmarks failed with exit status {run.returncode}", file=sys.stderr)
            return 1
        with open(out) as f:
            results = json.load(f)["benchmarks"]
    found = [r for r in results
             if r["name"].startswith(BENCHMARK) and r.get("run_type", "iteration") == "iteration"]
    if not found:
        print(f"{BENCHMARK} did not run", file=sys.stderr)
        return 1
    # The least of its runs: a pause of the host slows one run; a game that spins slows them all.
    share = min(r["cpu_share"] for r in found)
    # Busy cores over the whole run, less what the benchmarks took themselves (about one core
    # while they run, as the game's thread does all its work on one).
    span = max(total_after - total_before, 1)
    busy_cores = (busy_after - busy_before) / span * cores
    others = max(busy_cores - 1.0, 0.0)
    print(f"playback at the slowest speed: {share:.3f} of a core (limit {LIMIT}); "
          f"the rest of the machine kept {others:.2f} of {cores} cores busy")
    if others > QUIET_OTHERS:
        print(f"the machine was busy (more than {QUIET_OTHERS} of a core used by other work): "
              "the figure is reported, not judged")
        return 0
    if share >= LIMIT:
        print(f"FAIL: a playback takes {share:.3f} of a core, at or above {LIMIT}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
