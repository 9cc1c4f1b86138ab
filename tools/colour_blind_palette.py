#!/usr/bin/env python3
"""Searches seven seat colours that stay apart for colour-blind players.

Each pair of colours must differ by CIE76 delta E in CIELAB (D65) under
normal vision and under simulated protanopia, deuteranopia and tritanopia
(Machado, Oliveira and Fernandes 2009, severity 1.0, applied in linear
RGB). The search climbs from random starts over a grid of sRGB colours and
keeps the set whose smallest distance is largest; the set is then given to
the seats in the order closest to the classic seat colours.
    tools/colour_blind_palette.py [SEED]
"""
import itertools
import random
import sys

MACHADO = {
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779),
                   (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}
CLASSIC = [(255, 0, 255), (0, 255, 255), (255, 0, 0), (255, 255, 0),
           (255, 255, 255), (0, 255, 0), (0, 0, 0)]


def linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def lab(rgb):
    r, g, b = rgb
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883
    f = [t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116 for t in (x, y, z)]
    return (116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2]))


def views(colour):
    rgb = [linear(c) for c in colour]
    seen = [lab(rgb)]
    for m in MACHADO.values():
        sim = [min(1.0, max(0.0, sum(m[i][k] * rgb[k] for k in range(3)))) for i in range(3)]
        seen.append(lab(sim))
    return seen


def distance(a, b):
    return min(sum((p - q) ** 2 for p, q in zip(x, y)) ** 0.5 for x, y in zip(a, b))


def main():
    rng = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 1)
    levels = range(0, 256, 17)
    grid = [(r, g, b) for r in levels for g in levels for b in levels]
    seen = {c: views(c) for c in grid}

    def worst(colours):
        return min(distance(seen[a], seen[b]) for a, b in itertools.combinations(colours, 2))

    best, best_score = None, -1
    for _ in range(30):
        colours = rng.sample(grid, 7)
        score = worst(colours)
        for _ in range(3000):
            trial = list(colours)
            trial[rng.randrange(7)] = rng.choice(grid)
            trial_score = worst(trial)
            if trial_score >= score:
                colours, score = trial, trial_score
        if score > best_score:
            best, best_score = colours, score
    classic = [views(c)[0] for c in CLASSIC]
    order = min(itertools.permutations(best),
                key=lambda p: sum(distance([seen[c][0]], [classic[i]]) for i, c in enumerate(p)))
    print(f"smallest delta E76 {best_score:.1f}")
    for seat, (r, g, b) in enumerate(order):
        print(f"seat {seat}: #{r:02X}{g:02X}{b:02X}")


if __name__ == "__main__":
    main()
