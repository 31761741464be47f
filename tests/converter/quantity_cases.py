#!/usr/bin/env python3
"""Writes quantity_cases.inc: sensor-table formula cases with the values that
every written field may take, from exact fractions (and, for log, decimals of
60 digits), independently of the converter's arithmetic.

    python3 tests/converter/quantity_cases.py > tests/converter/quantity_cases.inc
"""
from decimal import Decimal, getcontext, localcontext
from fractions import Fraction
import math

getcontext().prec = 60

# (what it shows, table rows of channels A and B (B may be None), wavelength
# of A, wavelength of B); each case gives the fields that A may have: the
# exact value rounded down or up, or empty. The table's columns are:
COLUMNS = "channel,quantity,unit,model,lambda0,k,c0,c1,c2,c3,compensate,factor,decimals"
CASES = [
    ("linear", "A,Strain,ue,linear,1550000,1.2,,,,,,,3", None, 1550123, 0),
    ("linear, negative", "A,Strain,ue,linear,1550000,1.2,,,,,,,3", None, 1549877, 0),
    ("linear, k with an exponent", "A,Strain,ue,linear,1550000,-1.2e-3,,,,,,,3", None, 1550007, 0),
    ("linear, lambda0 with decimals", "A,Strain,ue,linear,1550000.123456789,1,,,,,,,9", None, 1550001, 0),
    ("linear, lambda0 with an exponent", "A,T,degC,linear,1.5500001e6,10,,,,,,,6", None, 1550000, 0),
    ("negative zero", "A,Strain,ue,linear,1550000,1e6,,,,,,,3", None, 1549999, 0),
    ("negative zero, no decimals", "A,Strain,ue,linear,1550000,3,,,,,,,0", None, 1549999, 0),
    ("no decimals", "A,Strain,ue,linear,0,7,,,,,,,0", None, 2000000000, 0),
    ("nine decimals", "A,Strain,ue,linear,1550000,3,,,,,,,9", None, 1550001, 0),
    ("half a unit exactly", "A,Strain,ue,linear,0,8,,,,,,,2", None, 1, 0),
    ("half a unit exactly, negative", "A,Strain,ue,linear,0,8,,,,,,,2", None, -1, 0),
    ("just under half a unit", "A,x,u,linear,0.0000000001,8,,,,,,,2", None, 1, 0),
    ("large, within the bound", "A,x,u,linear,-2147483648,0.0001,,,,,,,1", None, 2147483647, 0),
    ("too large for its decimals", "A,x,u,linear,0,1e-12,,,,,,,9", None, 2147483647, 0),
    ("just beyond the bound", "A,x,u,linear,0,1e-6,,,,,,,0", None, 1500000000, 0),
    ("just beyond the bound, lambda0 with decimals", "A,x,u,linear,0.5,1e-6,,,,,,,0", None, 1500000000, 0),
    ("just within the bound", "A,x,u,linear,0.5,1e-6,,,,,,,0", None, 900000000, 0),
    ("log, too large for its decimals", "A,p,kPa,log,0.5,1e-12,,,,,,,9", None, 2000000000, 0),
    ("poly, too large for its decimals", "A,T,degC,poly,0,,,,,1e9,,,3", None, 2000000000, 0),
    ("compensated, too large for its decimals", "A,x,u,linear,0,1,,,,,B,1e12,3", "B,T,degC,linear,0,1,,,,,,,2",
     5, 2000000000),
    ("wavelength 0", "A,Strain,ue,linear,1550000,1.2,,,,,,,3", None, 0, 0),
    ("poly", "A,T,degC,poly,1550000,,20.5,0.0123,-1.5e-7,2e-12,,,4", None, 1551234, 0),
    ("poly, c0 and c1 cancel", "A,T,degC,poly,0,,-1550000,1,,,,,3", None, 1550001, 0),
    ("poly, lambda0 first found at 1550000", "A,T,degC,poly,first,,1,0.01,,,,,5", None, 1550321, 0),
    ("log near 1", "A,p,kPa,log,1550000,0.001,,,,,,,6", None, 1550001, 0),
    ("log below", "A,p,kPa,log,1550000,0.001,,,,,,,6", None, 1549000, 0),
    ("log far from 1", "A,p,kPa,log,0.5,2,,,,,,,9", None, 2000000000, 0),
    ("log, ratio under a half", "A,p,kPa,log,1550000,-0.25,,,,,,,7", None, 500000, 0),
    ("log, lambda0 with decimals", "A,p,kPa,log,1549999.99999,1e-6,,,,,,,4", None, 1550000, 0),
    ("log, ratio not positive", "A,p,kPa,log,1550000,1,,,,,,,3", None, -5, 0),
    ("compensated", "A,Strain,ue,linear,1550000,1.2,,,,,B,0.8,3", "B,T,degC,linear,1540000,10.5,,,,,,,2",
     1550500, 1540210),
    ("compensated by poly", "A,Strain,ue,linear,1550000,1.2,,,,,B,-1.5,4", "B,T,degC,poly,1540000,,3,0.1,1e-5,,,,1",
     1550500, 1540210),
    ("compensated, its own value 0", "A,Strain,ue,linear,1550000,1.2,,,,,B,0.8,3", "B,T,degC,linear,1540000,10.5,,,,,,,2",
     0, 1540210),
    ("compensated, the other's value 0", "A,Strain,ue,linear,1550000,1.2,,,,,B,0.8,3", "B,T,degC,linear,1540000,10.5,,,,,,,2",
     1550500, 0),
]

# The first non-zero value of `first` rows in these cases' recordings.
FIRST = Fraction(1550000)


def fields(row):
    return dict(zip(COLUMNS.split(","), row.split(",")))


def value(row, wavelength):
    """The exact quantity as a Fraction or Decimal, or None."""
    f = fields(row)
    if wavelength == 0:
        return None
    lam0 = FIRST if f["lambda0"] == "first" else Fraction(f["lambda0"])
    lam = Fraction(wavelength)
    d = lam - lam0
    if f["model"] == "linear":
        return d / Fraction(f["k"])
    if f["model"] == "poly":
        c = [Fraction(f["c%d" % i]) if f["c%d" % i] else Fraction(0) for i in range(4)]
        return c[0] + c[1] * d + c[2] * d ** 2 + c[3] * d ** 3
    ratio = lam / lam0
    if ratio <= 0:
        return None
    num = Decimal(ratio.numerator) / Decimal(ratio.denominator)
    k = Decimal(f["k"])
    return num.ln() / k


def text(n, decimals):
    digits = str(abs(n)).rjust(decimals + 1, "0")
    body = digits[: len(digits) - decimals] + ("." + digits[len(digits) - decimals:] if decimals else "")
    return ("-" if n < 0 else "") + body


def allowed(row, other, a, b):
    q = value(row, a)
    f = fields(row)
    if q is not None and f["compensate"]:
        qo = value(other, b)
        if qo is None:
            return [""]
        q = q - Fraction(f["factor"]) * qo if isinstance(q, Fraction) else None
    if q is None:
        return [""]
    decimals = int(f["decimals"] or 3)
    scaled = q * 10 ** decimals
    if abs(scaled) >= 10 ** 15:  # beyond what a double carries to its last digit: empty
        return [""]
    texts = {text(math.floor(scaled), decimals), text(math.ceil(scaled), decimals)}
    if abs(scaled) >= 10 ** 14:  # within reach of the error bound: empty or within a unit
        texts.add("")
    return sorted(texts)


def cpp(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


# ln(1 + r) at points near 0, near -1, across the range of doubles.
LOG_POINTS = [1e-300, -3e-17, 2.5e-9, -1e-5, 0.001, -0.29, 0.414, 0.5, -0.5, 0.999, 1.0, 3.0,
              1e3, 1.5e6, 2.0 ** 60, 1e300, -0.999999, -1 + 2.0 ** -40, 7.0 / 3, -0.3]


def main():
    print("// Written by quantity_cases.py; do not edit.")
    print("#ifdef QUANTITY_CASES")
    for name, row, other, a, b in CASES:
        texts = allowed(row, other, a, b)
        print("{%s, %s, %s, %d, %d, {%s}}," % (cpp(name), cpp(row), cpp(other or ""), a, b,
                                                 ", ".join(cpp(t) for t in texts)))
    print("#else")
    for r in LOG_POINTS:
        with localcontext() as c:
            c.prec = 1000  # 1 + 1e-300 needs its 300 digits
            exact = (Decimal(1) + Decimal(r)).ln()
        print("{%s, %s}," % (r.hex(), cpp(format(exact, ".25e"))))
    print("#endif")


main()
