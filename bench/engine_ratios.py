#!/usr/bin/env python3
"""The engine's per-item times beside the C library's, from the JSON output
of bench/engine_bench.cpp (--benchmark_out_format=json with repetitions).

For each pair the k-th repetition of ours is held against the k-th of the
C library's. Random interleaving shuffles the repetitions of all the
benchmarks together, so neither side's k-th run is favoured by when it ran.
Prints a summary and, per pair, the RESULT line for bench/run_benchmarks.sh:
name, median ns, peer name, median ns, then the median, lowest and highest
of the per-repetition ratios.

Usage: engine_ratios.py JSON
"""
import json
import statistics
import sys

# Ours, the C library's counterpart.
PAIRS = [
    ("Engine_ReadNumber", "CLib_strtold"),
    ("Engine_FormatExponent4", "CLib_snprintf_3LE"),
    ("Engine_FormatGeneral15", "CLib_snprintf_3LE"),
    ("Engine_ConvertText", "CLib_strtold_snprintf"),
]


def per_item_ns(benchmarks):
    """Each benchmark's per-item times in nanoseconds, by repetition."""
    times = {}
    for run in benchmarks:
        if run["run_type"] == "iteration":
            times.setdefault(run["run_name"], {})[run["repetition_index"]] = run["ns_per_item"] * 1e9
    return {name: [by_index[k] for k in sorted(by_index)] for name, by_index in times.items()}


def main(path):
    with open(path) as f:
        times = per_item_ns(json.load(f)["benchmarks"])
    repetitions = min(len(runs) for runs in times.values())
    print(f"Summary: ns per item, ratio engine / C library over {repetitions} repetition pairs")
    for ours, peer in PAIRS:
        if ours not in times or peer not in times:
            continue
        ratios = [o / p for o, p in zip(times[ours], times[peer])]
        fields = [ours, f"{statistics.median(times[ours]):.1f}", peer, f"{statistics.median(times[peer]):.1f}",
                  f"{statistics.median(ratios):.3f}", f"{min(ratios):.3f}", f"{max(ratios):.3f}"]
        print("RESULT\t" + "\t".join(fields))


if __name__ == "__main__":
    main(sys.argv[1])
