// The angle mode and the trigonometric and hyperbolic methods through the built plugin,
// each scenario in a fresh host. Expected texts are the values rounded to the shown digits.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/e2e_runner.h"

namespace {

using namespace tessan_test;

const Script scripts[] = {
    {"angle_mode_getter", "KxIsItRadianMode\nKxSetDegreeMode\nKxIsItRadianMode\nKxSetRadianMode\nKxIsItRadianMode\n",
     "KxIsItRadianMode: 1\nKxIsItRadianMode: 0\nKxIsItRadianMode: 1\n"},
    // The angle-mode methods commit no typed characters: "3" and "0" make the entry 30.
    {"angle_mode_leaves_typing", "KxType3\nKxSetDegreeMode\nKxIsItRadianMode\nKxType0\nKxsin\n",
     "KxIsItRadianMode: 0\nX: 0.5\n"},
    {"angle_mode_applies_to_every_method",
     "KxSetDegreeMode\nKxInput 1\nKxAtan\nKxSetRadianMode\nKxInput 1\nKxAtan\nKxSetDegreeMode\nKxInput 45\nKxtan\n",
     "X: 1\nX: 45\nX: 1\nX: 0.7853981633974483\nX: 45\nX: 1\n"},
    // A pending entry lifts after a result, as for every computing method.
    {"cos_lifts_entry", "KxInput 7\nKxsqrx\nKxInput 0\nKxcos\nKxRollD\n", "X: 7\nX: 49\nX: 0\nX: 1\nX: 49\n"},
    // After "infinity!" the entry is still pending: the roll takes it (with a lift) first.
    {"tan_refusal_keeps_entry", "KxSetDegreeMode\nKxInput 5\nKxsqrx\nKxInput 90\nKxtan\nKxRollD\n",
     "X: 5\nX: 25\nX: 90\nmessage: infinity!\nX: 90\nX: 25\n"},
    // A radian x with x * x <= 3 is used with every digit; a larger one is first rounded
    // to the output digits: 1.8 + 1e-24 has the sine of 1.8, on either sign.
    {"radian_small_argument_keeps_every_digit",
     "KxInput 1.700000000000000000000001\nKxsin\nKxInput 1.7\nKxsin\nKxSubtract\n",
     "X: 1.700000000000000000000001\nX: 0.9916648104524686\nX: 1.7\nX: 0.9916648104524686\n"
     "X: -1.288444942955247e-25\n"},
    {"radian_large_argument_rounded_to_output_digits",
     "KxInput 1.800000000000000000000001\nKxsin\nKxInput 1.8\nKxsin\nKxSubtract\n"
     "KxInput -1.800000000000000000000001\nKxsin\nKxInput -1.8\nKxsin\nKxSubtract\n",
     "X: 1.800000000000000000000001\nX: 0.9738476308781952\nX: 1.8\nX: 0.9738476308781952\nX: 0\n"
     "X: -1.800000000000000000000001\nX: -0.9738476308781952\nX: -1.8\nX: -0.9738476308781952\nX: 0\n"},
    // With 3 output digits, sin 3.1416 is the sine of 3.14 and the cosine of 3.1416 that
    // of 3.14; in degrees sin 30.04 is sin 30.0.
    {"reductions_round_to_output_digits",
     "KxSetOutputPrecision 3\nKxInput 3.1416\nKxsin\nKxInput 3.1416\nKxcos\nKxSetDegreeMode\nKxInput 30.04\nKxsin\n",
     "X: 3.1416\nX: 0.00159\nX: 3.1416\nX: -1\nX: 30.04\nX: 0.5\n"},
    // Degree reductions are exact enough for 50 shown digits.
    {"degrees_at_fifty_digits", "KxSetOutputPrecision 50\nKxSetDegreeMode\nKxInput 30\nKxsin\nKxInput 0.5\nKxAsin\n",
     "X: 30\nX: 0.5\nX: 0.5\nX: 30\n"},
};

class TrigScript : public ::testing::TestWithParam<Script> {};

TEST_P(TrigScript, PrintsExpectedOutput) {
  const Script& s = GetParam();
  expectScript(s);
}

INSTANTIATE_TEST_SUITE_P(Trig, TrigScript, ::testing::ValuesIn(scripts), NameOfParam());

// One method on an entry x after the settings `setup`, then KxChangeSignx: after a result
// it negates X; after a refusal the entry is still pending, so it negates the entry.
struct MethodCase {
  const char* name;
  const char* setup;  // setting methods, which print nothing
  const char* method;
  const char* x;
  const char* shown;    // the result, or the message line
  const char* negated;  // what KxChangeSignx then shows; null: the negated result
};

std::ostream& operator<<(std::ostream& os, const MethodCase& c) { return os << c.name; }

const char rad[] = "";
const char deg[] = "KxSetDegreeMode\n";
const char deg24[] = "KxSetDegreeMode\nKxSetInternalPrecision 24\n";
const char infinity[] = "message: infinity!";
const char overflow[] = "message: would give overflow or underflow!";
const char notSine[] = "message: abs(sine) cannot be greater than one!";
const char notCosine[] = "message: abs(cosine) cannot be greater than one!";
const char belowOne[] = "message: number must be >= 1!";
const char notBelowOne[] = "message: abs(number) must be < 1!";

const char halfPi[] = "1.570796326794897";
const char pi[] = "3.141592653589793";
const char pi32[] = "3.1415926535897932384626433832795";
const char tiny[] = "1e-300000000";
const char tinyShown[] = "1.e-300000000";
// One and its neighbours held in the entry's guard limb: equal to 1 at the working
// precision, on either side of it in the whole entry.
const char aboveOne[] = "1.0000000000000000000000000000000000000000000000000000000000001";
const char belowMinusOne[] = "-1.0000000000000000000000000000000000000000000000000000000000001";
const char justBelowOne[] = "0.9999999999999999999999999999999999999999999999999999999999999";

const MethodCase cases[] = {
    // Degrees.
    {"deg_sin_30", deg, "Kxsin", "30", "0.5", nullptr},
    {"deg_sin_minus_30", deg, "Kxsin", "-30", "-0.5", nullptr},
    {"deg_sin_390", deg, "Kxsin", "390", "0.5", nullptr},
    {"deg_sin_90", deg, "Kxsin", "90", "1", nullptr},
    {"deg_sin_270", deg, "Kxsin", "270", "-1", nullptr},
    {"deg_sin_0", deg, "Kxsin", "0", "0", nullptr},
    // Exact multiples of 180 reduce to the exact angle 0 (at 5 limbs the angle pi would
    // leave a sine near 9e-39).
    {"deg_sin_180", deg, "Kxsin", "180", "0", nullptr},
    {"deg_sin_360", deg, "Kxsin", "360", "0", nullptr},
    {"deg_sin_180_at_5_limbs", deg24, "Kxsin", "180", "0", nullptr},
    {"deg_sin_540_at_5_limbs", deg24, "Kxsin", "540", "0", nullptr},
    {"deg_sin_minus_900_at_5_limbs", deg24, "Kxsin", "-900", "0", nullptr},
    {"deg_sin_360_at_5_limbs", deg24, "Kxsin", "360", "0", nullptr},
    {"deg_sin_huge_multiple", deg, "Kxsin", "1.8e22", "0", nullptr},
    {"deg_sin_rounded_to_180", deg, "Kxsin", "180.00000000000000001", "0", nullptr},
    {"deg_tan_180_at_5_limbs", deg24, "Kxtan", "180", "0", nullptr},
    {"deg_cos_90", deg, "Kxcos", "90", "0", nullptr},
    {"deg_cos_minus_90", deg, "Kxcos", "-90", "0", nullptr},
    {"deg_cos_270", deg, "Kxcos", "270", "0", nullptr},
    {"deg_cos_huge_odd_multiple_of_90", deg, "Kxcos", "3600000000090", "0", nullptr},
    {"deg_cos_0", deg, "Kxcos", "0", "1", nullptr},
    {"deg_cos_60", deg, "Kxcos", "60", "0.5", nullptr},
    {"deg_cos_180", deg, "Kxcos", "180", "-1", nullptr},
    {"deg_tan_45", deg, "Kxtan", "45", "1", nullptr},
    {"deg_tan_minus_45", deg, "Kxtan", "-45", "-1", nullptr},
    {"deg_tan_90", deg, "Kxtan", "90", infinity, "-90"},
    {"deg_tan_270", deg, "Kxtan", "270", infinity, "-270"},
    {"deg_asin_1", deg, "KxAsin", "1", "90", nullptr},
    {"deg_asin_half", deg, "KxAsin", "0.5", "30", nullptr},
    {"deg_asin_minus_1", deg, "KxAsin", "-1", "-90", nullptr},
    {"deg_asin_above_one_in_guard_limb", deg, "KxAsin", aboveOne, "90", nullptr},
    {"deg_asin_refused", deg, "KxAsin", "1.0000001", notSine, "-1.0000001"},
    {"deg_acos_0", deg, "KxAcos", "0", "90", nullptr},
    {"deg_acos_minus_1", deg, "KxAcos", "-1", "180", nullptr},
    {"deg_acos_half", deg, "KxAcos", "0.5", "60", nullptr},
    {"deg_atan_1", deg, "KxAtan", "1", "45", nullptr},
    {"deg_atan_bound", deg, "KxAtan", "1e10000000", "90", nullptr},
    {"deg_sinh_ignores_mode", deg, "Kxsinh", "1", "1.175201193643801", nullptr},

    // Radians.
    {"rad_sin_unreduced", rad, "Kxsin", "1.7", "0.9916648104524686", nullptr},
    {"rad_sin_odd_half_turn", rad, "Kxsin", "4", "-0.7568024953079283", nullptr},
    // pi at 32 digits, rounded to the 16 output digits before the reduction.
    {"rad_sin_pi_rounded", rad, "Kxsin", pi32, "2.384626433832795e-16", nullptr},
    {"rad_cos_pi", rad, "Kxcos", pi32, "-1", nullptr},
    // Large arguments, reduced at the working precision plus their integer limbs.
    {"rad_sin_1e22", rad, "Kxsin", "1e22", "-0.8522008497671888", nullptr},
    {"rad_cos_1e22", rad, "Kxcos", "1e22", "0.5232147853951389", nullptr},
    {"rad_tan_1e22", rad, "Kxtan", "1e22", "-1.628778225606899", nullptr},
    {"rad_sin_1e1000", rad, "Kxsin", "1e1000", "0.6533597982103699", nullptr},
    {"deg_cos_1e1000", deg, "Kxcos", "1e1000", "0.1736481776669303", nullptr},
    {"rad_sin_0", rad, "Kxsin", "0", "0", nullptr},
    {"rad_cos_0", rad, "Kxcos", "0", "1", nullptr},
    {"rad_tan_1", rad, "Kxtan", "1", "1.557407724654902", nullptr},
    {"rad_asin_1", rad, "KxAsin", "1", halfPi, nullptr},
    {"rad_acos_1", rad, "KxAcos", "1", "0", nullptr},
    {"rad_acos_minus_1", rad, "KxAcos", "-1", pi, nullptr},
    {"rad_atan_1", rad, "KxAtan", "1", "0.7853981633974483", nullptr},
    {"rad_atan_bound", rad, "KxAtan", "1e10000000", halfPi, nullptr},
    {"rad_atan_minus_bound", rad, "KxAtan", "-1e10000000", "-1.570796326794897", nullptr},
    {"rad_sin_tiny", rad, "Kxsin", tiny, tinyShown, nullptr},
    {"rad_cos_tiny", rad, "Kxcos", tiny, "1", nullptr},
    {"rad_tan_tiny", rad, "Kxtan", tiny, tinyShown, nullptr},
    {"rad_asin_tiny", rad, "KxAsin", tiny, tinyShown, nullptr},
    {"rad_acos_tiny", rad, "KxAcos", tiny, halfPi, nullptr},
    {"rad_atan_tiny", rad, "KxAtan", tiny, tinyShown, nullptr},
    // An entry beyond 1 in its guard limb passes the check and is taken as +-1.
    {"rad_asin_above_one_in_guard_limb", rad, "KxAsin", aboveOne, halfPi, nullptr},
    {"rad_asin_below_minus_one_in_guard_limb", rad, "KxAsin", belowMinusOne, "-1.570796326794897", nullptr},
    {"rad_acos_above_one_in_guard_limb", rad, "KxAcos", aboveOne, "0", nullptr},
    {"rad_acos_below_minus_one_in_guard_limb", rad, "KxAcos", belowMinusOne, pi, nullptr},
    {"rad_asin_refused", rad, "KxAsin", "1.0000001", notSine, "-1.0000001"},
    {"rad_asin_refused_negative", rad, "KxAsin", "-2", notSine, "2"},
    {"rad_acos_refused", rad, "KxAcos", "-1.5", notCosine, "1.5"},
    {"rad_atan_refused", rad, "KxAtan", "1.000000000000001e10000000", overflow, "-1.000000000000001e10000000"},
    {"rad_atan_refused_negative", rad, "KxAtan", "-1.1e10000000", overflow, "1.1e10000000"},

    // Hyperbolic functions and their inverses.
    {"sinh_1", rad, "Kxsinh", "1", "1.175201193643801", nullptr},
    {"sinh_series", rad, "Kxsinh", "-0.1", "-0.100166750019844", nullptr},
    {"sinh_bound", rad, "Kxsinh", "1488522235", "3.546218316164806e646456992", nullptr},
    {"sinh_minus_bound", rad, "Kxsinh", "-1488522235", "-3.546218316164806e646456992", nullptr},
    {"sinh_refused", rad, "Kxsinh", "1488522236", overflow, "-1488522236"},
    {"sinh_refused_negative", rad, "Kxsinh", "-1488522236", overflow, "1488522236"},
    {"sinh_tiny", rad, "Kxsinh", tiny, tinyShown, nullptr},
    {"cosh_0", rad, "Kxcosh", "0", "1", nullptr},
    {"cosh_1", rad, "Kxcosh", "1", "1.543080634815244", nullptr},
    {"cosh_minus_bound", rad, "Kxcosh", "-1488522235", "3.546218316164806e646456992", nullptr},
    {"cosh_refused", rad, "Kxcosh", "-1488522236", overflow, "1488522236"},
    {"cosh_tiny", rad, "Kxcosh", tiny, "1", nullptr},
    {"tanh_half", rad, "Kxtanh", "0.5", "0.4621171572600098", nullptr},
    {"tanh_bound", rad, "Kxtanh", "1488522235", "1", nullptr},
    {"tanh_large_negative", rad, "Kxtanh", "-1e9", "-1", nullptr},
    {"tanh_refused", rad, "Kxtanh", "1488522236", overflow, "-1488522236"},
    {"tanh_tiny", rad, "Kxtanh", tiny, tinyShown, nullptr},
    {"asinh_1", rad, "KxAsinh", "1", "0.881373587019543", nullptr},
    {"asinh_series", rad, "KxAsinh", "-0.05", "-0.04997919006934867", nullptr},
    {"asinh_huge", rad, "KxAsinh", "1e40000", "92104.09686694239", nullptr},
    {"asinh_tiny", rad, "KxAsinh", tiny, tinyShown, nullptr},
    {"acosh_1", rad, "KxAcosh", "1", "0", nullptr},
    {"acosh_2", rad, "KxAcosh", "2", "1.316957896924817", nullptr},
    {"acosh_huge", rad, "KxAcosh", "1e40000", "92104.09686694239", nullptr},
    {"acosh_below_one_in_guard_limb", rad, "KxAcosh", justBelowOne, "0", nullptr},
    {"acosh_refused", rad, "KxAcosh", "0.999", belowOne, "-0.999"},
    {"atanh_half", rad, "KxAtanh", "0.5", "0.5493061443340548", nullptr},
    {"atanh_series", rad, "KxAtanh", "-0.05", "-0.05004172927849127", nullptr},
    {"atanh_tiny", rad, "KxAtanh", tiny, tinyShown, nullptr},
    {"atanh_refused_1", rad, "KxAtanh", "1", notBelowOne, "-1"},
    {"atanh_refused_minus_1", rad, "KxAtanh", "-1", notBelowOne, "1"},
    {"atanh_refused_below_one_in_guard_limb", rad, "KxAtanh", justBelowOne, notBelowOne, "-1"},
    {"atanh_refused_above_one_in_guard_limb", rad, "KxAtanh", aboveOne, notBelowOne, "-1"},
};

std::string negate(const std::string& text) {
  if (text == "0") return text;
  return text[0] == '-' ? text.substr(1) : "-" + text;
}

class TrigMethod : public ::testing::TestWithParam<MethodCase> {};

TEST_P(TrigMethod, ShowsResultOrRefuses) {
  const MethodCase& c = GetParam();
  const std::string entry = std::string("X: ") + c.x + "\n";
  const std::string shown = c.shown;
  const bool refusal = shown.rfind("message: ", 0) == 0;
  const std::string negated = c.negated != nullptr ? c.negated : negate(shown);
  const std::string out = hostOutput(std::string(c.setup) + "KxInput " + c.x + "\n" + c.method + "\nKxChangeSignx\n");
  EXPECT_EQ(out, entry + (refusal ? shown + "\n" + entry : "X: " + shown + "\n") + "X: " + negated + "\n");
}

INSTANTIATE_TEST_SUITE_P(Trig, TrigMethod, ::testing::ValuesIn(cases), NameOfParam());

}  // namespace
