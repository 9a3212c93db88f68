#!/usr/bin/env python3
"""Coefficients of the core's sine kernel (src/astro/sincos_kernel.hpp).

sin r = r + r^3 P(r^2) on |r| <= pi/2, P the polynomial of degree 7 that
interpolates (sin r - r) / r^3 at the Chebyshev nodes of y = r^2 in
[0, (pi/2)^2] (taken a hair wider, as the reduction can overshoot by an ulp).
Prints the coefficients as C++ hex literals, lowest degree first, and the
largest error of the resulting sine, coefficients rounded to doubles and the
arithmetic exact, on 4001 points of [0, pi/2].

Needs mpmath (Debian: python3-mpmath). Not part of the build.
"""
import mpmath as mp

mp.mp.dps = 50
DEGREE = 7
UPPER = (mp.pi / 2) ** 2 * mp.mpf("1.0005")


def p_of_y(y):
    if y == 0:
        return mp.mpf(-1) / 6
    r = mp.sqrt(y)
    return (mp.sin(r) - r) / (y * r)


poly = mp.chebyfit(p_of_y, [0, UPPER], DEGREE + 1)  # highest degree first
coefficients = [float(c) for c in poly]
worst = mp.mpf(0)
for k in range(4001):
    r = (mp.pi / 2) * mp.mpf("1.0002") * k / 4000
    y = r * r
    p = mp.mpf(0)
    for c in coefficients:
        p = p * y + mp.mpf(c)
    worst = max(worst, abs(r + r * y * p - mp.sin(r)))
for k, c in enumerate(reversed(coefficients)):
    print(f"p{k} = {c.hex()}")
print("largest error:", mp.nstr(worst, 3))
