#!/usr/bin/python3
"""Generates tests/special/data/bessel_hard_reference.inc: hard cases of the Bessel
functions J, Y, I, K, the spherical j, y, i, k and the zeros of J and Y, each at 16, 50
and 200 digits (internal precision and output digits alike), for the tests that check
that a value is right to the digits shown or flagged false.

Regenerate (from the project root):

    /usr/bin/python3 tools/gen_bessel_hard_reference.py > tests/special/data/bessel_hard_reference.inc

Orders and arguments are read exactly by the library: integers, short dyadic fractions,
powers of two written out in full, and dyadic approximations of zeros written out in
full. The exceptions are the arguments 1e-400000000 (tiny beyond the square of the
exponent range): the library reads them rounded to 32(m + 1) bits or more, a relative
change that moves the leading-order values there (1, ln x, 1/x, x/2) by far less than
the digits shown. Each value comes from mpmath at the digits asked plus the decimal
size of x plus 60, printed with 10 digits more than asked.

The cases, by the fault that they catch:
 - Y and K of integer order at large arguments, where the logarithmic series cancels
   (about 1.45x bits for Y, 2.9x for K) or takes seconds;
 - the phase of J and Y at huge arguments, which must be reduced with log2 x more bits;
 - J of order above the argument, whose power series cancels like I_nu(x) / J_nu(x),
   with Y of non-integer order and the spherical functions that inherit it;
 - values beyond the exponent range (kind 'R': not representable, refused) and values
   at tiny arguments where x * x would leave the exponent range;
 - zeros (kinds 'z' for J, 'w' for Y): the value is the zero, or "false" when Newton's
   method must not report one;
 - I of large order past the threshold, where the asymptotic series grows at once,
   and of negative non-integer order, whose power series alternates;
 - K of non-integer order from I, where the cancellation grows with x;
 - values next to a zero, where every method loses relative accuracy.
"""

import mpmath
from mpmath import mp, mpf

DIGITS = (16, 50, 200)

TWO_200 = str(2 ** 200)
TWO_1001 = str(2 ** 1001)
THREE_TWO_500 = str(3 * 2 ** 500)
TINY = "1e-400000000"


def dyadic(z, bits):
    """The dyadic rational nearest z with `bits` fraction bits, as an exact decimal."""
    n = int(mpmath.nint(z * mpf(2) ** bits))
    q, r = divmod(n * 5 ** bits, 10 ** bits)
    return "%d.%0*d" % (q, bits, r)


def cases():
    mp.dps = 300
    near_j0 = dyadic(mpmath.besseljzero(0, 1), 80)
    near_y1 = dyadic(mpmath.besselyzero(1, 3), 80)
    near_j0_far = dyadic(mpmath.besseljzero(0, 300), 60)
    far_guess = mpmath.nstr(mpmath.besseljzero(0, 300), 4)  # 941.8
    rows = [
        # Y and K of integer order at large arguments
        ("Y", "0", "200"), ("Y", "1", "1000000"), ("Y", "2", "150"), ("Y", "0", "75"),
        ("Y", "5", "120"), ("Y", "100", "50"), ("Y", "0", "1000000000"), ("Y", "-3", "333.5"),
        ("K", "0", "100"), ("K", "1", "300"), ("K", "5", "1000000"), ("K", "0", "60"),
        ("K", "2", "180"), ("K", "100", "50"), ("K", "3", "1000000000"),
        # the phase at huge arguments
        ("J", "0", TWO_200), ("J", "1", TWO_1001), ("J", "2.5", THREE_TWO_500),
        ("Y", "0", TWO_1001), ("Y", "1", THREE_TWO_500), ("Y", "0.25", TWO_200),
        ("j", "1", TWO_1001), ("y", "2", TWO_200),
        # orders above the argument
        ("J", "1001", "1000"), ("J", "150", "100"), ("J", "60", "50"), ("J", "2000.5", "1990"),
        ("J", "-1000.5", "999"), ("Y", "1000.5", "999.5"), ("Y", "50.25", "45"),
        ("j", "500", "480"), ("y", "300", "290"), ("J", "100000", "100"),
        # beyond the exponent range, and tiny arguments
        ("R", "I0", "1600000000"), ("R", "I0", "3000000000"), ("R", "K0", "1600000000"),
        ("R", "J5", TINY), ("R", "Y5", TINY), ("R", "i2", "1600000000"),
        ("J", "0", TINY), ("J", "1", TINY), ("K", "0", TINY), ("K", "1", TINY),
        ("Y", "0", TINY), ("Y", "1", TINY), ("I", "0", "1400000000"),
        # I of large order beyond the asymptotic series' reach, and of negative order
        ("I", "3000", "20000"), ("I", "-3000.5", "20000"), ("I", "-30.5", "3"),
        # K of non-integer order from I
        ("K", "0.3", "59"), ("K", "0.3", "80"), ("K", "2.5", "100"), ("K", "7.125", "150"),
        ("K", "1.25", "220"), ("k", "3", "90"),
        # next to zeros
        ("J", "0", near_j0), ("Y", "1", near_y1), ("J", "0", near_j0_far),
        # zeros
        ("z", "1", "3.8"), ("z", "0", "2.4"), ("w", "0", "0.9"), ("z", "100", "1"),
        ("z", "0", far_guess), ("w", "1.5", "4"),
    ]
    return rows


def value(kind, nu, x, digits):
    mp.dps = digits + len(x) + 60
    n, a = mpf(nu), mpf(x)
    if kind == "J":
        return mpmath.besselj(n, a)
    if kind == "Y":
        return mpmath.bessely(n, a)
    if kind == "I":
        return mpmath.besseli(n, a, maxterms=10 ** 6)
    if kind == "K":
        return mpmath.besselk(n, a)
    half = n + mpf(1) / 2
    factor = mpmath.sqrt(mp.pi / (2 * a)) if kind in "jyik" else 1
    if kind == "j":
        return factor * mpmath.besselj(half, a)
    if kind == "y":
        return factor * mpmath.bessely(half, a)
    if kind == "k":
        return factor * mpmath.besselk(half, a)
    if kind in "zw":
        if nu == "100":
            return None  # no zero near 1: J_100 is merely small there
        f = mpmath.besselj if kind == "z" else mpmath.bessely
        return mpmath.re(mpmath.findroot(lambda t: f(n, t), a))
    raise ValueError(kind)


def main():
    print("// Generated by tools/gen_bessel_hard_reference.py; do not edit.")
    print("// {kind, digits, nu, x, value (\"false\": no zero; \"\": not representable)}")
    for digits in DIGITS:
        for kind, nu, x in cases():
            if kind == "R":
                print('{\'R\', %d, "%s", "%s", ""},' % (digits, nu, x))
                continue
            v = value(kind, nu, x, digits)
            text = "false" if v is None else mpmath.nstr(v, digits + 10, min_fixed=1, max_fixed=0)
            print('{\'%s\', %d, "%s", "%s", "%s"},' % (kind, digits, nu, x, text))


if __name__ == "__main__":
    main()
