#!/usr/bin/python3
"""Generates tests/special/data/special_hard_a.inc: hard cases of the error
functions, Kummer's and Gauss's series, the exponential integral E_n and the
incomplete Beta function, with their values from mpmath, for 16, 50 and 200 shown
digits.

Regenerate (from the project root):

    /usr/bin/python3 tools/gen_special_hard_a.py > tests/special/data/special_hard_a.inc

Each row is {function, shown digits, {arguments}, exact value, must settle}. The
value carries 25 digits more than are shown. Arguments whose rounding to binary
would move a badly conditioned value are dyadic rationals, so the library reads them
exactly; the others (tiny or huge magnitudes) enter a well-conditioned function,
where the rounding of the argument moves the value far less than a shown digit.
"must settle" marks the rows whose routine has to return true: the others may give
false instead (the calculator then shows its precision message).

Groups: erfc where 1 - erf cancels; erf and erfc at tiny x; Kummer's series at
negative z; series whose early terms are tiny but later ones grow (tiny a, or a next
to a negative integer); Gauss's series at negative z; E_n with powers beyond the
exponent range, and at small x; the incomplete Beta function with small parameters;
Kummer's series beyond 2^22 terms.
"""

from mpmath import mp, mpf
import mpmath

DIGITS = (16, 50, 200)


def p2(e):
    """2^e as an exact decimal text."""
    with mp.workprec(abs(e) * 4 + 64):
        return mpmath.nstr(mpf(2) ** e, abs(e) + 10, strip_zeros=True)


A70 = p2(-230)   # about 5.8e-70
A30 = p2(-100)   # about 7.9e-31
A40 = p2(-133)   # about 9.2e-41


def near(n, e):
    """n + 2^e as an exact decimal text."""
    with mp.workprec(abs(e) * 4 + 64):
        return mpmath.nstr(mpf(n) + mpf(2) ** e, abs(e) + 10, strip_zeros=True)

# (function, args, must settle, digit sets)
CASES = [
    # erfc where 1 - erf cancels, below and past the point where the asymptotic
    # series settles.
    ("Erfc", ["5"], True, DIGITS),
    ("Erfc", ["8.5"], True, DIGITS),
    ("Erfc", ["10"], True, DIGITS),
    ("Erfc", ["13"], True, DIGITS),
    ("Erfc", ["20.25"], True, DIGITS),
    ("Erfc", ["26.5"], True, DIGITS),
    ("Erfc", ["40"], True, DIGITS),
    ("Erfc", ["300"], True, DIGITS),
    ("Erfc", ["999.5"], True, DIGITS),
    ("Erf", ["999.5"], True, (16, 50)),  # a million terms of the series: not at 200 digits
    ("Erf", ["-30"], True, DIGITS),
    # x * x below the exponent range.
    ("Erf", ["1e-400000000"], True, DIGITS),
    ("Erf", ["-3e-350000000"], True, DIGITS),
    ("Erfc", ["1e-400000000"], True, DIGITS),
    ("Erf", ["1e-300"], True, DIGITS),
    # Kummer's series at negative z.
    ("Kummer", ["1", "2", "-150"], True, DIGITS),
    ("Kummer", ["0.5", "1.5", "-100"], True, DIGITS),
    ("Kummer", ["2.5", "3.5", "-60"], True, DIGITS),
    ("Kummer", ["1", "1", "-50"], True, DIGITS),
    ("Kummer", ["-0.5", "2", "-80"], True, DIGITS),
    ("Kummer", ["3", "1.5", "-200"], True, DIGITS),
    ("Kummer", ["1", "0.5", "-40"], True, DIGITS),
    ("Kummer", ["1.5", "-0.5", "-30"], True, DIGITS),
    ("Kummer", ["-20.5", "3", "45"], True, DIGITS),
    # Early terms below the last place, later ones growing.
    ("Kummer", [A70, "1", "1000"], True, DIGITS),
    ("Kummer", [A30, "2", "300"], True, DIGITS),
    ("Kummer", ["-2.5", "1.25", "100"], True, DIGITS),
    ("Kummer", [A70, "1", "-1000"], True, DIGITS),
    ("Kummer", [near(-3, -100), "1", "100"], True, DIGITS),
    ("Kummer", ["1", near(-2, -100), "30"], True, DIGITS),
    ("Gauss", [near(-2, -100), "80", "1", "0.875"], True, DIGITS),
    ("Gauss", ["3", "2", near(-4, -90), "0.5"], True, DIGITS),
    ("Gauss", [A30, "100", "1", "0.875"], True, DIGITS),
    ("Gauss", ["1", A30, "0.5", "0.875"], True, DIGITS),
    # Gauss's series at negative z.
    ("Gauss", ["50", "50", "2.5", "-0.875"], True, DIGITS),
    ("Gauss", ["20", "30", "1.5", "-0.96875"], True, DIGITS),
    ("Gauss", ["1", "1", "2", "-0.9990234375"], True, DIGITS),
    ("Gauss", ["10", "-30.5", "3", "-0.75"], True, DIGITS),
    ("Gauss", ["0.5", "40", "1.25", "-0.5"], True, DIGITS),
    ("Gauss", ["25", "2.5", "0.75", "0.875"], True, DIGITS),
    # E_n whose powers leave the exponent range.
    ("ExpInt", ["100000000", "1e-8"], True, DIGITS),
    ("ExpInt", ["300000000", "3.7e-9"], True, DIGITS),
    ("ExpInt", ["100000000", "10000000"], True, DIGITS),
    ("ExpInt", ["5000000000.5", "0.5"], True, DIGITS),
    # E_n at small x.
    ("ExpInt", ["1", "0.000001"], True, DIGITS),
    ("ExpInt", ["1", "3.8e-9"], True, DIGITS),
    ("ExpInt", ["2", "0.00001"], True, DIGITS),
    ("ExpInt", ["0.5", "0.0001"], True, DIGITS),
    ("ExpInt", ["2.5", "0.3"], True, DIGITS),
    ("ExpInt", ["3", "0.999"], True, DIGITS),
    ("ExpInt", ["10", "0.5"], True, DIGITS),
    ("ExpInt", ["7.25", "0.001"], True, DIGITS),
    ("ExpInt", ["1.0000152587890625", "0.01"], True, DIGITS),
    ("ExpInt", ["100000000", "0.5"], True, DIGITS),
    ("ExpInt", ["1", "1.5"], True, DIGITS),
    ("ExpInt", ["0.25", "4"], True, DIGITS),
    # The incomplete Beta function with small or large parameters.
    ("IncBeta", ["0.1", "0.1", "0.1"], True, DIGITS),
    ("IncBeta", ["0.00001", "2", "0.3"], True, DIGITS),
    ("IncBeta", ["2", "0.00001", "0.75"], True, DIGITS),
    ("IncBeta", ["0.00000001", "0.00000001", "0.5"], True, DIGITS),
    ("IncBeta", ["100", "100", "0.5"], True, DIGITS),
    ("IncBeta", ["0.5", "200", "0.01"], True, DIGITS),
    # Tiny a and b with x near 1, where the side the switch point picks converges slowly.
    ("IncBeta", ["0.0000005", "0.00000085", "0.9967"], True, DIGITS),
    ("IncBeta", ["0.000001", "0.000001", "0.99"], True, DIGITS),
    # x^a below the exponent range: false (the value 0 is no value to show).
    ("IncBeta", ["2", "3", "1e-600000000"], False, DIGITS),
    # Kummer's series that terminates (a negative integer a) after terms far beyond the
    # precision: the stop waits for the ratios, not for the zero term.
    ("Kummer", ["-3000", "1", "20"], True, DIGITS),
    # Polynomials whose terms cancel by thousands of bits: a sum formed again at a guard
    # that doubles while the sums are noise.
    ("Kummer", ["-1500", "1", "1000"], True, DIGITS),
    ("Gauss", ["2000", "3000", "1.5", "-0.6875"], True, (16, 50)),
    # Kummer's function beyond 2^22 terms of its series: the expansion for large z.
    ("Kummer", ["1", "1", "5000000"], True, DIGITS),
    ("Kummer", ["0.5", "1.5", "-3000000"], True, DIGITS),
    ("Kummer", ["2.5", "-3.5", "10000000"], True, DIGITS),
    ("Kummer", ["-2.5", "1.25", "4000000"], True, DIGITS),
    ("Kummer", ["3", "7", "1000000000"], True, DIGITS),
    ("Kummer", ["1", "2", "-1e300"], True, DIGITS),
    ("Kummer", ["1", "1", "2000000000"], False, DIGITS),
    ("Kummer", ["0.5", "1000000", "-1000000"], True, (16, 50)),
]


def value(fn, args):
    a = [mpf(x) for x in args]
    if fn == "Erf":
        return mpmath.erf(a[0])
    if fn == "Erfc":
        return mpmath.erfc(a[0])
    if fn == "Kummer":
        return mpmath.hyp1f1(a[0], a[1], a[2], maxterms=10**6)
    if fn == "Gauss":
        return mpmath.hyp2f1(a[0], a[1], a[2], a[3], maxterms=10**6)
    if fn == "ExpInt":
        n, x = a
        if n > 10**6:
            # mpmath's own E_n is slow here; e^-x times the continued fraction
            # 1/(x + n - 1 n/(x + n + 2 - 2 (n + 1)/(x + n + 4 - ...))).
            f = mpmath.mpf(0)
            for k in range(60, 0, -1):
                f = k * (n + k - 1) / (x + n + 2 * k - f)
            return mpmath.exp(-x) / (x + n - f)
        v = mpmath.expint(n, x)
        # mpmath's E_n drifts for large n and x; every value here is checked against
        # x^(n - 1) Gamma(1 - n, x).
        w = x ** (n - 1) * mpmath.gammainc(1 - n, x)
        assert abs(v - w) <= abs(w) * mpf(10) ** (-(mp.dps - 20)), (n, x)
        return v
    if fn == "IncBeta":
        return mpmath.betainc(a[0], a[1], 0, a[2])
    raise ValueError(fn)


def main():
    print("// Generated by tools/gen_special_hard_a.py; do not edit.")
    print("// {function, shown digits, {arguments}, exact value, must settle}")
    for fn, args, settle, digit_sets in CASES:
        for d in digit_sets:
            mp.dps = d + 60
            v = value(fn, args)
            text = mpmath.nstr(v, d + 25, strip_zeros=False, min_fixed=1, max_fixed=0)
            quoted = ", ".join('"%s"' % s for s in args)
            print('{Fn::%s, %d, {%s}, "%s", %s},' % (fn, d, quoted, text, "true" if settle else "false"))


main()
