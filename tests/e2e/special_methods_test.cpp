// The special-function methods through the built plugin, each scenario in a fresh host:
// factorial and ln(x!), pi and Euler's constant, Beta and incomplete Beta, erf and erfc,
// the Fresnel integrals, Kummer's and Gauss's series, the exponential integral and the
// Bernoulli numbers. Every check is met with its message, in the order the methods test
// them; a refusal leaves the stack and the pending entry as they were. The values were
// checked against an independent arbitrary-precision evaluation.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/e2e_runner.h"

namespace {

using namespace tessan_test;

// The decimal digits of m * 2^k, for the entries that must be exact powers of two.
std::string timesPowerOfTwo(unsigned m, int k) {
  std::vector<int> digits;  // least significant first
  for (unsigned v = m; v != 0; v /= 10) digits.push_back(static_cast<int>(v % 10));
  for (int i = 0; i < k; ++i) {
    int carry = 0;
    for (int& d : digits) {
      int t = 2 * d + carry;
      d = t % 10;
      carry = t / 10;
    }
    if (carry != 0) digits.push_back(carry);
  }
  std::string s;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) s += static_cast<char>('0' + *it);
  return s;
}

// x with |x| = 2^996 is the first that the Fresnel methods refuse; 33 * 2^990 lies below.
const std::string twoTo996 = timesPowerOfTwo(1, 996);
const std::string belowTwoTo996 = timesPowerOfTwo(33, 990);

const Script scripts[] = {
    // Factorial: x = 0 is settled first; negative integers and |x| > 86000000 are refused.
    {"factorial_values", "KxInput 0\nKxxFactorial\nKxInput 5\nKxxFactorial\nKxInput -0.5\nKxxFactorial\n",
     "X: 0\nX: 1\nX: 5\nX: 120\nX: -0.5\nX: 1.772453850905516\n"},
    {"factorial_limits",
     "KxInput -1\nKxxFactorial\nKxInput 86000001\nKxxFactorial\nKxInput -86000000.5\nKxxFactorial\n"
     "KxInput -3e9\nKxxFactorial\nKxInput 86000000\nKxxFactorial\n",
     "X: -1\nmessage: number cannot be a negative integer!\nX: -1\n"
     "X: 86000001\nmessage: number is too large!\nX: 86000001\n"
     "X: -86000000.5\nmessage: number is too large!\nX: -86000000.5\n"
     "X: -3e9\nmessage: number is too large!\nX: -3e9\n"
     "X: 86000000\nX: 5.365452162253403e645017545\n"},

    // ln(x!): 0 and 1 give exactly 0; Gamma up to 10^7, Stirling's series above.
    {"ln_factorial_values",
     "KxInput 0\nKxLnxFactorial\nKxInput 1\nKxLnxFactorial\nKxInput 3\nKxLnxFactorial\nKxInput 2.5\n"
     "KxLnxFactorial\nKxInput 1e20\nKxLnxFactorial\nKxInput 8e10000000\nKxLnxFactorial\n",
     "X: 0\nX: 0\nX: 1\nX: 0\nX: 3\nX: 1.791759469228055\nX: 2.5\nX: 1.200973602347074\n"
     "X: 1e20\nX: 4.505170185988091e21\nX: 8e10000000\nX: 1.84206816075056e10000008\n"},
    {"ln_factorial_refusals", "KxInput -1\nKxLnxFactorial\nKxInput 1e10000001\nKxLnxFactorial\n",
     "X: -1\nmessage: number cannot be negative!\nX: -1\n"
     "X: 1e10000001\nmessage: number is too large!\nX: 1e10000001\n"},
    // 500 correction terms of Stirling's series do not settle 5400 digits at z = 10^7 + 2;
    // the value is kept and shown after the message.
    {"ln_factorial_precision_message", "KxSetInternalPrecision 5400\nKxInput 10000001\nKxLnxFactorial\n",
     "X: 10000001\nmessage: Precision may be less than asked for!\nX: 151180981.6056653\n"},

    // Constants are pushed: a pending entry is entered first; with lift disabled and
    // nothing pending the constant replaces X.
    {"pi_pushed_above_entry", "KxInput 2\nKxpi\nKxMultiply\nKxRollD\n",
     "X: 2\nX: 3.141592653589793\nX: 6.283185307179586\nX: 0\n"},
    {"pi_replaces_x", "Kxpi\nKxRollD\n", "X: 3.141592653589793\nX: 0\n"},
    {"euler_pushed_after_result", "KxInput 3\nKxsqrx\nKxEuler\nKxRollD\n", "X: 3\nX: 9\nX: 0.5772156649015329\nX: 9\n"},

    // Beta(a = y, b = x): b is tested before a, positivity before size.
    {"beta_value_and_drop", "KxInput 7\nKxEnter\nKxInput 2\nKxEnter\nKxInput 3\nKxBeta\nKxRollD\n",
     "X: 7\nX: 7\nX: 2\nX: 2\nX: 3\nX: 0.08333333333333333\nX: 7\n"},
    // With a lift due the old X is a: B(16, 3) = 1/2448.
    {"beta_after_result", "KxInput 4\nKxsqrx\nKxInput 3\nKxBeta\n", "X: 4\nX: 16\nX: 3\nX: 0.0004084967320261438\n"},
    {"beta_refusals",
     "KxInput 0\nKxEnter\nKxBeta\nKxInput 1\nKxBeta\nKxInput 2e7\nKxEnter\nKxInput -1\nKxBeta\n"
     "KxInput 2e7\nKxBeta\nKxInput 1\nKxBeta\n",
     "X: 0\nX: 0\nmessage: b number must be greater than zero!\nX: 0\n"
     "X: 1\nmessage: a number must be greater than zero!\nX: 1\n"
     "X: 2e7\nX: 2.e7\nX: -1\nmessage: b number must be greater than zero!\nX: -1\n"
     "X: 2e7\nmessage: b number is too large!\nX: 2e7\n"
     "X: 1\nmessage: a number is too large!\nX: 1\n"},
    // A refusal with a lift due: the entry stays pending and the stack unmoved.
    {"beta_refusal_keeps_stack", "KxInput 4\nKxsqrx\nKxInput 0\nKxBeta\nKxRollD\n",
     "X: 4\nX: 16\nX: 0\nmessage: b number must be greater than zero!\nX: 0\nX: 16\n"},

    // Incomplete Beta(a = z, b = y, x): a before b, then x; three levels consumed.
    {"ibeta_values",
     "KxInput 7\nKxEnter\nKxInput 2\nKxEnter\nKxInput 3\nKxEnter\nKxInput 0.4\nKxiBeta\nKxRollD\n"
     "KxInput 2\nKxEnter\nKxInput 3\nKxEnter\nKxInput 1\nKxiBeta\n"
     "KxInput 2\nKxEnter\nKxInput 3\nKxEnter\nKxInput 0\nKxiBeta\n",
     "X: 7\nX: 7\nX: 2\nX: 2\nX: 3\nX: 3\nX: 0.4\nX: 0.04373333333333333\nX: 7\n"
     "X: 2\nX: 2\nX: 3\nX: 3\nX: 1\nX: 0.08333333333333333\n"
     "X: 2\nX: 2\nX: 3\nX: 3\nX: 0\nX: 0\n"},
    {"ibeta_refusals",
     "KxInput 0\nKxEnter\nKxEnter\nKxiBeta\n"
     "KxInput 1\nKxEnter\nKxInput 0\nKxEnter\nKxInput 0\nKxiBeta\n"
     "KxInput 2e7\nKxEnter\nKxInput 0\nKxEnter\nKxInput 2\nKxiBeta\n"
     "KxInput 2e7\nKxEnter\nKxInput 1\nKxEnter\nKxInput 2\nKxiBeta\n"
     "KxInput 1\nKxEnter\nKxInput 2e7\nKxEnter\nKxInput 2\nKxiBeta\n"
     "KxInput 2\nKxEnter\nKxInput 3\nKxEnter\nKxInput -0.5\nKxiBeta\nKxInput 1.5\nKxiBeta\n",
     "X: 0\nX: 0\nX: 0\nmessage: a number must be greater than zero!\nX: 0\n"
     "X: 1\nX: 1\nX: 0\nX: 0\nX: 0\nmessage: b number must be greater than zero!\nX: 0\n"
     "X: 2e7\nX: 2.e7\nX: 0\nX: 0\nX: 2\nmessage: b number must be greater than zero!\nX: 2\n"
     "X: 2e7\nX: 2.e7\nX: 1\nX: 1\nX: 2\nmessage: a number is too large!\nX: 2\n"
     "X: 1\nX: 1\nX: 2e7\nX: 2.e7\nX: 2\nmessage: b number is too large!\nX: 2\n"
     "X: 2\nX: 2\nX: 3\nX: 3\nX: -0.5\nmessage: x number cannot be negative!\nX: -0.5\n"
     "X: 1.5\nmessage: x number cannot be greater than one!\nX: 1.5\n"},

    // The error functions: |x| up to 5677.8752 (2^13 * 0.6931).
    {"error_functions",
     "KxInput 0.5\nKxerf\nKxInput 0.5\nKxerfc\nKxInput 5677\nKxerfc\nKxInput -5677\nKxerf\n"
     "KxInput 5677.8752\nKxerf\n",
     "X: 0.5\nX: 0.5204998778130465\nX: 0.5\nX: 0.4795001221869535\nX: 5677\nX: 3.56158748517095e-13996590\n"
     "X: -5677\nX: -1\nX: 5677.8752\nX: 1\n"},
    // erfc far out on the positive side keeps its significant digits (1 - erf would not).
    {"erfc_far_tail", "KxInput 13\nKxerfc\nKxInput 26.5\nKxerfc\n",
     "X: 13\nX: 1.739557315466725e-75\nX: 26.5\nX: 2.210907664263734e-307\n"},
    {"error_function_refusals",
     "KxInput 5678\nKxerf\nKxInput -5678\nKxerf\nKxInput 5678\nKxerfc\nKxInput -5678\nKxerfc\n"
     "KxInput 5677.87521\nKxerfc\n",
     "X: 5678\nmessage: would give underflow!\nX: 5678\nX: -5678\nmessage: would give underflow!\nX: -5678\n"
     "X: 5678\nmessage: would give underflow!\nX: 5678\nX: -5678\nmessage: would give underflow!\nX: -5678\n"
     "X: 5677.87521\nmessage: would give underflow!\nX: 5677.87521\n"},

    // Fresnel integrals: 0 is exact; abs(x) >= 2^996 is refused.
    {"fresnel_values",
     "KxInput 0\nKxFresnelS\nKxInput 0\nKxFresnelC\nKxInput 1\nKxFresnelS\nKxInput 1\nKxFresnelC\n"
     "KxInput 20.5\nKxFresnelS\nKxInput " +
         belowTwoTo996 + "\nKxFresnelC\nKxInput -" + belowTwoTo996 + "\nKxFresnelS\n",
     "X: 0\nX: 0\nX: 0\nX: 0\nX: 1\nX: 0.4382591473903548\nX: 1\nX: 0.7798934003768228\n"
     "X: 20.5\nX: 0.4856501587366763\nX: " +
         belowTwoTo996 + "\nX: 0.5\nX: -" + belowTwoTo996 + "\nX: -0.5\n"},
    {"fresnel_refusals", "KxInput " + twoTo996 + "\nKxFresnelS\nKxInput -" + twoTo996 + "\nKxFresnelC\n",
     "X: " + twoTo996 + "\nmessage: number is too large in absolute value!\nX: " + twoTo996 +
         "\n"
         "X: -" +
         twoTo996 + "\nmessage: number is too large in absolute value!\nX: -" + twoTo996 + "\n"},
    // Past |x| = 10 the auxiliary series stop growing-first at 100 digits: the value is
    // kept and shown after the message.
    {"fresnel_precision_message", "KxSetInternalPrecision 100\nKxInput 10.5\nKxFresnelS\nKxInput 10.5\nKxFresnelC\n",
     "X: 10.5\nmessage: precision may be less then requested!\nX: 0.5280404079981298\n"
     "X: 10.5\nmessage: precision may be less then requested!\nX: 0.4884800073027092\n"},

    // Kummer's 1F1(a = z; b = y; x): b may not be an integer <= 0; three levels consumed.
    {"kummer",
     "KxInput 7\nKxEnter\nKxInput 1\nKxEnter\nKxInput 3\nKxEnter\nKxInput 2\nKxKummer\nKxRollD\n"
     "KxInput 0.5\nKxEnter\nKxInput -2.5\nKxEnter\nKxInput 0.3\nKxKummer\n",
     "X: 7\nX: 7\nX: 1\nX: 1\nX: 3\nX: 3\nX: 2\nX: 2.194528049465325\nX: 7\n"
     "X: 0.5\nX: 0.5\nX: -2.5\nX: -2.5\nX: 0.3\nX: 0.9416615041650198\n"},
    // Negative z through Kummer's transformation; a tiny a whose later terms still grow.
    {"kummer_hard",
     "KxInput 1\nKxEnter\nKxInput 2\nKxEnter\nKxInput -150\nKxKummer\n"
     "KxInput 1e-70\nKxEnter\nKxInput 1\nKxEnter\nKxInput 1000\nKxKummer\n",
     "X: 1\nX: 1\nX: 2\nX: 2\nX: -150\nX: 0.006666666666666667\n"
     "X: 1e-70\nX: 1.e-70\nX: 1\nX: 1\nX: 1000\nX: 1.972045137141238e361\n"},
    {"kummer_refusals",
     "KxInput 1\nKxEnter\nKxInput 0\nKxEnter\nKxInput 2\nKxKummer\nKxInput 1\nKxEnter\nKxInput -3\nKxEnter\n"
     "KxInput 2\nKxKummer\n",
     "X: 1\nX: 1\nX: 0\nX: 0\nX: 2\nmessage: y (b) cannot be an integer <= zero!\nX: 2\n"
     "X: 1\nX: 1\nX: -3\nX: -3\nX: 2\nmessage: y (b) cannot be an integer <= zero!\nX: 2\n"},

    // M(1; 1; 5e6) = e^(5e6) needs more than 2^22 terms; the cap grows with z, so the sum
    // is complete. M(1; 1; 1e30) would need far more terms than any cap: refused at once
    // with 1 and the message.
    {"kummer_large_z", "KxInput 1\nKxEnter\nKxEnter\nKxInput 5e6\nKxKummer\n",
     "X: 1\nX: 1\nX: 1\nX: 5e6\nX: 2.567534329783818e2171472\n"},
    {"kummer_precision_message", "KxInput 1\nKxEnter\nKxEnter\nKxInput 1e30\nKxKummer\n",
     "X: 1\nX: 1\nX: 1\nX: 1e30\nmessage: precision may be less then requested!\nX: 1\n"},

    // Gauss's 2F1(a = t, b = z; c = y; x): four levels consumed.
    {"hypergeometric",
     "KxInput 7\nKxEnter\nKxInput 1\nKxEnter\nKxInput 2\nKxEnter\nKxInput -2.5\nKxEnter\nKxInput 0.5\n"
     "KxHypergeometric\nKxRollD\nKxInput 0.5\nKxEnter\nKxInput 1.5\nKxEnter\nKxInput 3\nKxEnter\nKxInput -0.9\n"
     "KxHypergeometric\n",
     "X: 7\nX: 7\nX: 1\nX: 1\nX: 2\nX: 2\nX: -2.5\nX: -2.5\nX: 0.5\nX: -197.1601685880785\nX: 7\n"
     "X: 0.5\nX: 0.5\nX: 1.5\nX: 1.5\nX: 3\nX: 3\nX: -0.9\nX: 0.8382305354484667\n"},
    {"hypergeometric_refusals",
     "KxInput 1\nKxEnter\nKxInput 2\nKxEnter\nKxInput -2\nKxEnter\nKxInput 0.5\nKxHypergeometric\n"
     "KxInput 0\nKxEnter\nKxInput 1\nKxHypergeometric\nKxInput 3\nKxEnter\nKxInput 1\nKxHypergeometric\n"
     "KxInput -1\nKxHypergeometric\n",
     "X: 1\nX: 1\nX: 2\nX: 2\nX: -2\nX: -2\nX: 0.5\nmessage: y (c) cannot be an integer <= zero!\nX: 0.5\n"
     "X: 0\nX: 0\nX: 1\nmessage: y (c) cannot be an integer <= zero!\nX: 1\n"
     "X: 3\nX: 3\nX: 1\nmessage: abs(x) must be < 1 !\nX: 1\n"
     "X: -1\nmessage: abs(x) must be < 1 !\nX: -1\n"},
    // Near |x| = 1 the series has not settled after its cap: the partial sum through the
    // term of index 10001 of 2F1(1, 1; 2; 0.9999) is kept.
    {"hypergeometric_no_convergence",
     "KxInput 1\nKxEnter\nKxEnter\nKxInput 2\nKxEnter\nKxInput 0.9999\nKxHypergeometric\n",
     "X: 1\nX: 1\nX: 1\nX: 2\nX: 2\nX: 0.9999\nmessage: no convergence after 10,000 terms!\nX: 8.991965971037273\n"},

    // E_n(x) with n = y: one level consumed.
    {"exp_int_values",
     "KxInput 7\nKxEnter\nKxInput 0\nKxEnter\nKxInput 2\nKxExpInt\nKxRollD\n"
     "KxInput 2\nKxEnter\nKxInput 0\nKxExpInt\nKxInput 2\nKxEnter\nKxInput 1.5\nKxExpInt\n"
     "KxInput 2.5\nKxEnter\nKxInput 0.1\nKxExpInt\nKxInput 1\nKxEnter\nKxInput 3\nKxExpInt\n"
     "KxInput 2\nKxEnter\nKxInput 134217727\nKxExpInt\n",
     "X: 7\nX: 7\nX: 0\nX: 0\nX: 2\nX: 0.06766764161830635\nX: 7\n"
     "X: 2\nX: 2\nX: 0\nX: 1\nX: 2\nX: 2\nX: 1.5\nX: 0.07310078653848085\n"
     "X: 2.5\nX: 2.5\nX: 0.1\nX: 0.5315093508342017\nX: 1\nX: 1\nX: 3\nX: 0.01304838109419704\n"
     "X: 2\nX: 2\nX: 134217727\nX: 4.597195994365174e-58290027\n"},
    // E_1 at small x from the power series; E_n whose powers x^(n - 1) leave the range.
    {"exp_int_hard", "KxInput 1\nKxEnter\nKxInput 1e-6\nKxExpInt\nKxInput 1e8\nKxEnter\nKxInput 1e-8\nKxExpInt\n",
     "X: 1\nX: 1\nX: 1e-6\nX: 13.23829589306249\nX: 1e8\nX: 1.e8\nX: 1e-8\nX: 9.999999999999999e-9\n"},
    // The incomplete Beta function with small parameters settles.
    {"ibeta_small_parameters", "KxInput 0.1\nKxEnter\nKxEnter\nKxiBeta\n",
     "X: 0.1\nX: 0.1\nX: 0.1\nX: 8.011735620677466\n"},
    // Gauss's series at negative x through Pfaff's transformation: the terms rise to 1e62
    // while the value is 8e-18.
    {"hypergeometric_negative_x",
     "KxInput 50\nKxEnter\nKxEnter\nKxInput 2.5\nKxEnter\nKxInput -0.875\nKxHypergeometric\n",
     "X: 50\nX: 50\nX: 50\nX: 2.5\nX: 2.5\nX: -0.875\nX: 8.358482986312495e-18\n"},
    // The incomplete Beta function whose x^a lies below the exponent range: 0 with the
    // precision message.
    {"ibeta_precision_message", "KxInput 2\nKxEnter\nKxInput 3\nKxEnter\nKxInput 1e-600000000\nKxiBeta\n",
     "X: 2\nX: 2\nX: 3\nX: 3\nX: 1e-600000000\nmessage: precision may be less then requested!\nX: 0\n"},
    {"exp_int_refusals",
     "KxInput 2\nKxEnter\nKxInput 134217728\nKxExpInt\nKxInput 1.86264514923095703125e-9\nKxExpInt\n"
     "KxInput -268435456\nKxExpInt\nKxInput -3\nKxExpInt\n"
     "KxInput -1\nKxEnter\nKxInput 0\nKxExpInt\nKxInput 0\nKxEnter\nKxExpInt\n"
     "KxInput 1\nKxEnter\nKxInput 0\nKxExpInt\nKxInput 0.5\nKxEnter\nKxInput 0\nKxExpInt\n",
     "X: 2\nX: 2\nX: 134217728\nmessage: would give overflow or underflow!\nX: 134217728\n"
     "X: 1.86264514923095703125e-9\nmessage: would give overflow or underflow!\nX: 1.86264514923095703125e-9\n"
     "X: -268435456\nmessage: would give overflow or underflow!\nX: -268435456\n"
     "X: -3\nmessage: x cannot be negative!\nX: -3\n"
     "X: -1\nX: -1\nX: 0\nmessage: y number (n) cannot be negative!\nX: 0\n"
     "X: 0\nX: 0\nmessage: n and x cannot both be zero!\nX: 0\n"
     "X: 1\nX: 1\nX: 0\nmessage: when x=0 n must be > 1 !\nX: 0\n"
     "X: 0.5\nX: 0.5\nX: 0\nmessage: when x=0 n must be > 1 !\nX: 0\n"},

    // Bernoulli numbers B0 to B1000 from the start-up table.
    {"bernoulli_values",
     "KxInput 0\nKxBernoulli\nKxInput 1\nKxBernoulli\nKxInput 2\nKxBernoulli\nKxInput 3\nKxBernoulli\n"
     "KxInput 1000\nKxBernoulli\n",
     "X: 0\nX: 1\nX: 1\nX: -0.5\nX: 2\nX: 0.1666666666666667\nX: 3\nX: 0\nX: 1000\nX: -5.318704469415522e1769\n"},
    {"bernoulli_range",
     "KxInput 1001\nKxBernoulli\nKxInput 2.5\nKxBernoulli\nKxInput -2\nKxBernoulli\nKxInput 3e9\nKxBernoulli\n"
     "KxInput -1e-3\nKxBernoulli\n",
     "X: 1001\nmessage: number must be an integer from 0 to 1000.\nX: 1001\n"
     "X: 2.5\nmessage: number must be an integer from 0 to 1000.\nX: 2.5\n"
     "X: -2\nmessage: number must be an integer from 0 to 1000.\nX: -2\n"
     "X: 3e9\nmessage: number must be an integer from 0 to 1000.\nX: 3e9\n"
     "X: -1e-3\nmessage: number must be an integer from 0 to 1000.\nX: -1e-3\n"},
    // Above the start-up precision of the table (6 limbs) the entry is read from its
    // exact texts: at 100 digits B(200) is right to all 60 digits shown.
    {"bernoulli_above_table_precision",
     "KxSetInternalPrecision 100\nKxSetOutputPrecision 60\nKxInput 200\nKxBernoulli\n",
     "X: 200\nX: -3.64707726451913543621383088655499449048682346861910587376827e215\n"},
};

class SpecialMethodScript : public ::testing::TestWithParam<Script> {};

TEST_P(SpecialMethodScript, PrintsExpectedOutput) {
  const Script& s = GetParam();
  expectScript(s);
}

INSTANTIATE_TEST_SUITE_P(SpecialMethods, SpecialMethodScript, ::testing::ValuesIn(scripts), NameOfParam());

}  // namespace
