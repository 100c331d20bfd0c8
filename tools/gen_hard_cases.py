#!/usr/bin/python3
"""Generates tests/e2e/data/hard_cases_<group>.inc: end-to-end hard cases of the
special-function methods, one table per method family, for tests/e2e/hard_cases_test.cpp.

Regenerate every table (from the project root):

    /usr/bin/python3 tools/gen_hard_cases.py tests/e2e/data

or only some groups:

    /usr/bin/python3 tools/gen_hard_cases.py tests/e2e/data gamma lnfact

Each case runs at 16, 50 and 200 output digits with the internal precision at twice
the output digits: large arguments, large orders, negative arguments, arguments next
to zeros and poles, tiny arguments, results at the edge of the exponent range. A row
holds the host commands (each ending in a newline), the output digits, and the true
value as a decimal text "<integer>e<exponent>" with ten digits more than are shown,
or "none" where the true value lies outside the exponent range (then only a message
may be shown).

Every reference is computed twice with mpmath, at 2D + 40 and 2D + 70 digits (D the
output digits), and the two must agree to all printed digits. Arguments are read by
the library at its working precision, so they need not be exact: for each argument
that is not a short dyadic rational the value is also computed at the argument
scaled by 1 + 2^-b, b the bits the library keeps at that precision less one limb,
and the generator stops if that moves the value by more than a thousandth of a unit
of the last shown digit (the case would then test the argument's rounding, not the
method).
"""

import os
import sys

import mpmath
from mpmath import mp, mpf

DIGITS = (16, 50, 200)
# The exponent of a BigFloat is a signed 32-bit count of bits.
EXP_LIMIT = mpf(2) ** (2**31 - 1)


def limbs_for_internal(n):
    limbs = int(n * 0.125 + 2.0)
    return 4 if limbs <= 3 else limbs


def dyadic_bits(text):
    """Significant bits of the number a decimal text denotes; None if it is not dyadic
    (or has a decimal exponent too large to look at)."""
    from decimal import Decimal

    _, digits, exp = Decimal(text).as_tuple()
    n = int("".join(map(str, digits)) or "0")
    if n == 0:
        return 0
    if abs(exp) > 5000:
        return None
    if exp >= 0:
        n *= 10**exp
    else:
        five = 5 ** (-exp)
        if n % five:
            return None
        n //= five
    while n % 2 == 0:
        n //= 2
    return n.bit_length()


def ref_text(v, n):
    """v as '<integer of n digits>e<exponent>', or 'none' outside the exponent range."""
    if v == 0:
        return "0"
    if abs(v) >= EXP_LIMIT or abs(v) <= 1 / EXP_LIMIT:
        return "none"
    e = int(mpmath.floor(mpmath.log10(abs(v))))
    m = int(mpmath.nint(v / mpf(10) ** (e - n + 1)))
    if abs(m) >= 10**n:
        e += 1
        m = int(mpmath.nint(v / mpf(10) ** (e - n + 1)))
    return "%de%d" % (m, e - n + 1)


# ---- the methods: commands and the true value ---------------------------------------


class Case:
    def __init__(self, method, args, func, note=""):
        self.method = method  # host method name
        self.args = args  # operand texts, bottom of the list = X
        self.func = func  # mpf arguments -> value
        self.note = note


def commands(case, digits):
    internal = 2 * digits
    lines = ["KxSetInternalPrecision %d" % internal, "KxSetOutputPrecision %d" % digits]
    for i, a in enumerate(case.args):
        lines.append("KxInput " + a)
        if i + 1 < len(case.args):
            lines.append("KxEnter")
    lines.append(case.method)
    return "".join(l + "\n" for l in lines)


def evaluate(case, digits, dps, scale=None):
    with mp.workdps(dps + 100):  # short texts exactly
        vals = [mpf(a) for a in case.args]
    with mp.workdps(dps):
        if scale is not None:
            vals = [v * s for v, s in zip(vals, scale)]
        return case.func(*vals)


def reference(case, digits, internal=None):
    n = digits + 10
    a = evaluate(case, digits, 2 * digits + 40)
    b = evaluate(case, digits, 2 * digits + 70)
    with mp.workdps(2 * digits + 70):
        ta, tb = ref_text(a, n), ref_text(b, n)
        if ta != tb:
            sys.exit("unstable reference for %s %s at %d digits: %s / %s" % (case.method, case.args, digits, ta, tb))
        if ta in ("0", "none"):
            return ta
        # Sensitivity to the rounding of the arguments.
        bits = 32 * limbs_for_internal(internal or 2 * digits) - 32
        ulp = abs(b) * mpf(10) ** (-digits + 1)
        for i, t in enumerate(case.args):
            db = dyadic_bits(t)
            if db is not None and db <= bits:
                continue
            scale = [mpf(1)] * len(case.args)
            scale[i] = 1 + mpf(2) ** (-bits)
            c = evaluate(case, digits, 2 * digits + 70, scale)
            if abs(c - b) > ulp / 1000:
                sys.exit("case %s %s at %d digits depends on the rounding of argument %d" % (case.method, case.args, digits, i))
    return ta


def pow2(k, add=0):
    return str(2**k + add)


# Arguments given as exact texts of dyadic numbers.
def dy(num, k):
    """num * 2^-k as an exact decimal text."""
    from decimal import Decimal, getcontext

    getcontext().prec = 2000
    return format(Decimal(num) / (Decimal(2) ** k), "f")


def factorial_f(x):
    return mpmath.gamma(x + 1)


def lngamma1p(e):
    """ln Gamma(1 + e) for small e: -gamma e + sum over k >= 2 of (-1)^k zeta(k) e^k / k."""
    total = -mpmath.euler * e
    k = 2
    while True:
        t = (-1) ** k * mpmath.zeta(k) * e**k / k
        total += t
        if abs(t) < abs(total) * mpf(10) ** (-mp.dps - 5):
            return total
        k += 1


def lnfact_f(x):
    # ln Gamma(x + 1) for x >= 0 without loss next to the zeros at 0 and 1
    if abs(x) < mpf("1e-3"):
        return lngamma1p(x)
    if abs(x - 1) < mpf("1e-3"):
        e = x - 1
        return mpmath.log1p(e) + lngamma1p(e)
    return mpmath.loggamma(x + 1)


def ibeta_f(a, b, x):
    """B_x(a, b) = x^a (1-x)^b / a 2F1(a + b, 1; a + 1; x), on the side where it
    converges fast, and B(a, b) - B_(1-x)(b, a) on the other."""
    if x == 1:
        return mpmath.beta(a, b)

    def direct(a, b, x):
        s = mpmath.hyp2f1(a + b, 1, a + 1, x, maxterms=10**7, maxprec=200000)
        return x**a * (1 - x) ** b / a * s

    if x <= (a + 1) / (a + b + 2):
        return direct(a, b, x)
    return mpmath.beta(a, b) - direct(b, a, 1 - x)


def hankel_asymptotic(nu, x, kind):
    """J or Y by Hankel's expansion, for x far above nu^2, where mpmath's series fail."""
    mu = 4 * nu * nu
    chi = x - (nu / 2 + mpf(1) / 4) * mpmath.pi
    p = q = mpf(0)
    term = mpf(1)
    k = 0
    eps = mpf(10) ** (-mp.dps - 5)
    previous = None
    while True:
        if k % 2 == 0:
            p += (-1) ** (k // 2) * term
        else:
            q += (-1) ** (k // 2) * term
        k += 1
        nxt = term * (mu - (2 * k - 1) ** 2) / (k * 8 * x)
        if abs(nxt) < eps:
            break
        if previous is not None and abs(nxt) > abs(term):
            raise ValueError("Hankel expansion diverges before it settles")
        previous, term = term, nxt
    f = mpmath.sqrt(2 / (mpmath.pi * x))
    if kind == "j":
        return f * (p * mpmath.cos(chi) - q * mpmath.sin(chi))
    return f * (p * mpmath.sin(chi) + q * mpmath.cos(chi))


def bessel_j(nu, x):
    if abs(x) > 10000 and abs(x) > 100 * nu * nu:
        if x < 0:  # integer order: J_n(-x) = (-1)^n J_n(x)
            return (-1) ** int(nu) * hankel_asymptotic(nu, -x, "j")
        return hankel_asymptotic(nu, x, "j")
    return mpmath.besselj(nu, x, maxterms=10**6, maxprec=200000)


def bessel_y(nu, x):
    if x > 10000 and x > 100 * nu * nu:
        return hankel_asymptotic(nu, x, "y")
    return mpmath.bessely(nu, x, maxterms=10**6, maxprec=200000)


def spherical(kind):
    def f(n, x):
        fac = mpmath.sqrt(mpmath.pi / x / 2)
        nu = n + mpf(1) / 2
        return fac * {"j": bessel_j, "y": bessel_y, "i": mpmath.besseli, "k": mpmath.besselk}[kind](nu, x)

    return f


def zero_j(nu, guess):
    return mpmath.findroot(lambda t: mpmath.besselj(nu, t), guess)


def zero_y(nu, guess):
    return mpmath.findroot(lambda t: mpmath.bessely(nu, t), guess)


def zero_cases(method, kind, pairs):
    """Guesses next to the m-th zero; the reference is the zero itself."""
    out = []
    for nu, m in pairs:
        with mp.workdps(30):
            z = (mpmath.besseljzero if kind == "j" else mpmath.besselyzero)(mpf(nu), m)
            guess = mpmath.nstr(z, 6)
        f = zero_j if kind == "j" else zero_y
        out.append(Case(method, [str(nu), guess], f))
    return out


def groups():
    g = {}
    g["gamma"] = [
        Case("KxxFactorial", [x], factorial_f)
        for x in [
            "0.5", "-0.5", "1e-30", "1e-300", "-2.5e-10", "-0.999999999999999999999",
            "-1.000000000000000000001", "-7.0000000001", "-20.5", "-19999.5", "-20000.5",
            "-20001.25", "-1234567.75", "-85999999.5", "19999.5", "20000", "20000.5",
            "170.625", "1000000.375", "12345678.9", "85999999.5", "86000000", "99.99",
        ]
    ]
    g["lnfact"] = [
        Case("KxLnxFactorial", [x], lnfact_f)
        for x in [
            "1e-60", "1e-20", "1e-400", "1e-5000", "1e-100000000", "1.5e-100",
            dy(2**150 + 1, 150), dy(2**70 + 1, 70), dy(2**100 - 1, 100), "1.0000001",
            "0.9999999", "0.4616321449683622", "1.5", "2", "10000000", "10000001",
            "1e15", "1e300", "1e10000", "1e10001", "8e10000000",
        ]
    ]
    g["beta"] = [
        Case("KxBeta", [a, b], mpmath.beta)
        for a, b in [
            ("0.5", "0.5"), ("1e-20", "1"), ("1e-20", "1e-20"), ("1000.5", "1000.25"),
            ("1000000", "1000000"), ("10000000", "0.5"), ("10000000", "10000000"),
            ("0.001", "10000000"), ("3", "1e-30"), ("10000000", "1e-7"), ("100.5", "0.5"),
            ("25000.5", "0.75"), ("1e-300", "1e-300"), ("12000000", "0.001"), ("0.999999999999", "1e-12"),
        ]
    ]
    g["ibeta"] = [
        Case("KxiBeta", [a, b, x], ibeta_f)
        for a, b, x in [
            ("2", "3", "0.4"), ("0.5", "0.5", "0.999999"), ("0.5", "0.5", "1e-30"),
            ("100", "100", "0.5"), ("1000", "1000", "0.51"), ("1e-10", "1e-10", "0.5"),
            ("30", "0.5", "0.999"), ("5", "5", "1"), ("1000.5", "2.5", "0.9"),
            ("0.001", "1000", "0.001"), ("50", "50", "0.1"), ("20000.5", "30000.25", "0.4"),
            ("5", "5", "0.9999999999"), ("2000", "1", "0.5"), ("1e-10", "5", "1e-300"), ("0.5", "30", "0.999999"),
            ("100", "0.01", "0.99"),
        ]
    ]
    g["erf"] = [Case("Kxerf", [x], mpmath.erf) for x in [
        "1e-30", "1e-300", "1e-100000000", "0.5", "-0.001", "3.5", "6", "27", "5677"]] + [
        Case("Kxerfc", [x], mpmath.erfc) for x in [
            "1e-30", "-1e-5", "0.5", "-3", "10", "26.5", "27", "100", "1000.5", "5677"]]
    big = [dy(2**70 + 1, 3), dy(2**100 + 3, 3), "1234567890123456789.125", str(3 * 2**400 + 1),
           "-" + str(2**200 + 1), str(2**995 + 2**900)]
    fr = ["1e-30", "1e-300", "1e-200000000", "1e-400000000", "0.5", "1", "3.75", "9.5", "10",
          "-10", "10.25", "10.5", "20.5", "-100.5", "1000000.5", "12345678.25"] + big
    g["fresnel"] = [Case("KxFresnelS", [x], mpmath.fresnels) for x in fr] + [
        Case("KxFresnelC", [x], mpmath.fresnelc) for x in fr]
    g["bessel_j"] = [
        Case("KxBesselJ", [nu, x], bessel_j)
        for nu, x in [
            ("0", "1e-30"), ("0", "2.404825557695773"), ("0", "1000000.5"), ("0", pow2(100, 1)),
            ("1", "1e30"), ("100", "1"), ("100", "100"), ("1000", "1000.5"), ("0.5", "100000"),
            ("-3", "1"), ("3", "-1"), ("2.5", "1e-20"), ("10000", "10000"), ("50", "1e-300"),
            ("0", "1e15"), ("-0.5", "3"),
        ]
    ]
    g["bessel_y"] = [
        Case("KxBesselY", [nu, x], bessel_y)
        for nu, x in [
            ("0", "1e-30"), ("0", "0.8935769662791675"), ("1", "1000000.5"), ("2", "1e-10"),
            ("100", "1"), ("100", "100"), ("0.5", "30"), ("3", pow2(60, 1)), ("-3", "2"),
            ("-0.5", "2"), ("20.25", "25"), ("1000", "1000.5"),
        ]
    ]
    g["bessel_i"] = [
        Case("KxBesselI", [nu, x], mpmath.besseli)
        for nu, x in [
            ("0", "1e-30"), ("0", "700"), ("0", "100000"), ("1", "1000000000"),
            ("0", "1500000000"), ("100", "1"), ("2.5", "1e-20"), ("-2", "3"), ("3", "-2"),
            ("1000", "10"), ("0.5", "50.5"),
        ]
    ]
    g["bessel_k"] = [
        Case("KxBesselK", [nu, x], mpmath.besselk)
        for nu, x in [
            ("0", "1e-30"), ("0", "700"), ("0", "100000"), ("0", "1000000000"),
            ("0", "1600000000"), ("100", "1"), ("100", "1e-10"), ("0.5", "2"),
            ("2.5", "1e-20"), ("-0.3", "1"), ("20.5", "30"),
        ]
    ]
    g["spherical"] = [
        Case("KxSphericalBesselj", ["0", "1e-30"], spherical("j")),
        Case("KxSphericalBesselj", ["5", "1e-10"], spherical("j")),
        Case("KxSphericalBesselj", ["10", "100.5"], spherical("j")),
        Case("KxSphericalBesselj", ["0", "1000000.5"], spherical("j")),
        Case("KxSphericalBesselj", ["3", "6.987932000500519"], spherical("j")),
        Case("KxSphericalBessely", ["0", "1e-30"], spherical("y")),
        Case("KxSphericalBessely", ["3", "10.5"], spherical("y")),
        Case("KxSphericalBessely", ["20", "1"], spherical("y")),
        Case("KxSphericalBesseli", ["0", "700"], spherical("i")),
        Case("KxSphericalBesseli", ["5", "1e-10"], spherical("i")),
        Case("KxSphericalBesselk", ["0", "700"], spherical("k")),
        Case("KxSphericalBesselk", ["3", "1e-10"], spherical("k")),
    ]
    g["zeros"] = zero_cases("KxZeroBesselJ", "j", [(0, 1), (0, 100), (1, 1), (10.5, 3), (100, 1), (0, 10000)]) + \
        zero_cases("KxZeroBesselY", "y", [(0, 1), (1, 5), (10, 2), (0, 1000)])
    g["kummer"] = [
        Case("KxKummer", [a, b, x], mpmath.hyp1f1)
        for a, b, x in [
            ("1", "2", "-100"), ("0.5", "1.5", "-1000"), ("-10.5", "1", "10"), ("1", "1", "1e-30"),
            ("2", "3", "700"), ("-50.5", "3", "100"), ("1", "2", "100000"), ("3", "-2.5", "0.3"),
            ("1e-20", "1", "1"), ("100", "200", "-50"), ("-20", "0.5", "-30"), ("0.5", "0.5", "-500000"),
        ]
    ]
    g["hypergeometric"] = [
        Case("KxHypergeometric", [a, b, c, x], mpmath.hyp2f1)
        for a, b, c, x in [
            ("1", "1", "2", "0.99"), ("1", "1", "2", "-0.999"), ("0.5", "0.5", "1", "0.9"),
            ("-10.5", "3", "2", "0.5"), ("10", "20", "0.5", "-0.9"), ("1", "1", "2", "1e-30"),
            ("2", "3", "-2.5", "0.5"), ("-5", "10", "3", "0.7"), ("100", "100", "200", "0.5"),
            ("0.25", "0.75", "1.5", "-0.9999"),
        ]
    ]
    g["expint"] = [
        Case("KxExpInt", [n, x], mpmath.expint)
        for n, x in [
            ("1", "1e-8"), ("1", "4e-9"), ("0", "2"), ("1", "100"), ("1", "700"), ("2.5", "1"),
            ("0.5", "1e-5"), ("50", "0.5"), ("1", "10000000.5"), ("1", "130000000"), ("100", "100"),
            ("1", "0.001"), ("10.5", "134217727"), ("2", "0.6"),
        ]
    ]
    g["euler"] = [Case("KxEuler", [], lambda: +mpmath.euler)]
    g["bernoulli"] = [
        Case("KxBernoulli", [n], mpmath.bernoulli)
        for n in ["0", "1", "2", "3", "20", "200", "500", "840", "998", "1000"]
    ]
    return g


# Extra rows where the internal precision is not twice the output digits: (internal,
# output, case). Euler's constant runs them first, since its cache keeps the highest
# precision seen; the others after the regular rows.
EXTRA = {
    "euler": [(200, 200, None), (100, 100, None), (64, 50, None), (32, 16, None), (1000, 1000, None),
              (50, 50, None)],
    "bernoulli": [(100, 60, Case("KxBernoulli", ["200"], mpmath.bernoulli)),
                  (400, 300, Case("KxBernoulli", ["1000"], mpmath.bernoulli)),
                  (32, 16, Case("KxBernoulli", ["1000"], mpmath.bernoulli))],
    # Internal digits equal to the output digits: only the working precision's two guard
    # limbs stand between the method's losses and the shown digits.
    "gamma": [(d, d, Case("KxxFactorial", [x], factorial_f))
              for d in (16, 50, 200) for x in ("-85999999.5", "1000000.375", "19999.5", "-19999.5", "86000000")],
    "lnfact": [(d, d, Case("KxLnxFactorial", [x], lnfact_f))
               for d in (16, 50, 200) for x in ("1e-60", dy(2**80 + 1, 80), "10000001", "1e300")],
    # Arguments whose angle pi x^2 / 2 needs more bits than the working precision has.
    "fresnel": [(100, 100, Case("KxFresnelS", [pow2(224, 1)], mpmath.fresnels)),
                (100, 100, Case("KxFresnelC", [dy(2**230 + 3, 2)], mpmath.fresnelc)),
                (50, 50, Case("KxFresnelC", [pow2(130, 7)], mpmath.fresnelc)),
                (200, 200, Case("KxFresnelS", ["-" + pow2(416, 5)], mpmath.fresnels))],
}
EXTRA_FIRST = ("euler",)


def extra_rows(name, cases):
    rows = []
    for internal, digits, case in EXTRA.get(name, []):
        case = case or cases[0]
        cmd = commands(case, digits).replace("KxSetInternalPrecision %d" % (2 * digits),
                                             "KxSetInternalPrecision %d" % internal)
        rows.append((cmd, digits, reference(case, digits, internal)))
    return rows


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def write_group(directory, name, cases):
    rows = []
    for digits in DIGITS:
        for case in cases:
            rows.append((commands(case, digits), digits, reference(case, digits)))
    rows = extra_rows(name, cases) + rows if name in EXTRA_FIRST else rows + extra_rows(name, cases)
    path = os.path.join(directory, "hard_cases_%s.inc" % name)
    with open(path, "w") as out:
        out.write("// Hard cases of the %s methods: host commands, output digits, true value.\n" % name)
        out.write("// Generated by tools/gen_hard_cases.py; do not edit. Regenerate from the project root:\n")
        out.write("//     /usr/bin/python3 tools/gen_hard_cases.py tests/e2e/data %s\n" % name)
        for cmd, digits, ref in rows:
            out.write("{%s,\n %d,\n %s},\n" % (c_string(cmd), digits, c_string(ref)))
    print("%s: %d rows" % (path, len(rows)))


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: gen_hard_cases.py DIRECTORY [GROUP ...]")
    directory = sys.argv[1]
    os.makedirs(directory, exist_ok=True)
    all_groups = groups()
    wanted = sys.argv[2:] or list(all_groups)
    for name in wanted:
        write_group(directory, name, all_groups[name])


if __name__ == "__main__":
    main()
