#!/usr/bin/env python3
"""Adds up chunks of the house-edge benchmark, each saved with --benchmark_out=FILE, into one figure.

Usage: combine-house-edge.py FILE...
"""
import json
import math
import sys


def chi_square_tail(chi_square, degrees):
    """The upper tail, by the Wilson-Hilferty cube root, as the benchmark itself reckons it."""
    if degrees <= 0:
        return 1
    spread = 2 / (9 * degrees)
    z = ((chi_square / degrees) ** (1 / 3) - (1 - spread)) / math.sqrt(spread)
    return 0.5 * math.erfc(z / math.sqrt(2))


sums = {}
for name in sys.argv[1:]:
    with open(name) as file:
        for run in json.load(file)["benchmarks"]:
            if run["name"].startswith("HouseEdgeByTheHints"):
                for key in ("Rounds", "Total", "Squares", "Strange", "CardChi", "CardDegrees", "DepthChi",
                            "DepthDegrees"):
                    sums[key] = sums.get(key, 0) + run[key]
if not sums:
    sys.exit("no house-edge runs in those files")

n = sums["Rounds"]
mean = sums["Total"] / n
error = math.sqrt((sums["Squares"] / n - mean * mean) / (n - 1))
print(f"{int(n)} rounds in {len(sys.argv) - 1} chunks: house edge {-100 * mean:.3f} % +- {100 * error:.3f} %"
      f" (one standard error); {int(sums['Strange'])} strange")
# Chunks are independent, so their chi-squares and degrees of freedom add.
for kind in ("Card", "Depth"):
    chi, degrees = sums[kind + "Chi"], sums[kind + "Degrees"]
    print(f"{kind.lower()} chi-square {chi:.1f} on {int(degrees)}: p {chi_square_tail(chi, degrees):.3f}")
