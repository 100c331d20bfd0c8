// The Bessel-function methods through the built plugin, each scenario in a fresh host:
// J, Y, I and K with their sign rules for negative orders and arguments, the spherical
// forms, the zero finders, every refusal and the precision message. The values are
// mpmath's, to the 16 digits shown.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/e2e_runner.h"

namespace {

using namespace tessan_test;

// 2^1002, the smallest argument refused as too large, and 2^1001.
const std::string kTwoTo1002 =
    "42860344287450692837937001962400072422456192468221344297750015534814042044997444899727935152627834325103786916702125873007485811427692561743938310298794299215738271099296923941684298420249484567511816728612185899934327765069595070236662175784308251658284785910746168670641719326610497547348822672277504";
const std::string kTwoTo1001 =
    "21430172143725346418968500981200036211228096234110672148875007767407021022498722449863967576313917162551893458351062936503742905713846280871969155149397149607869135549648461970842149210124742283755908364306092949967163882534797535118331087892154125829142392955373084335320859663305248773674411336138752";

// 2^200.
const std::string kTwoTo200 = "1606938044258990275541962092341162602522202993782792835301376";

// The order nu entered, then x entered and the method applied: "nu x method".
std::string call(const std::string& method, const std::string& nu, const std::string& x) {
  return "KxInput " + nu + "\nKxEnter\nKxInput " + x + "\n" + method + "\n";
}

// Output of call() whose method shows X = result.
std::string shows(const std::string& nu, const std::string& x, const std::string& result) {
  return "X: " + nu + "\nX: " + nu + "\nX: " + x + "\nX: " + result + "\n";
}

// Output of call() whose method refuses with message; the entry x stays displayed.
std::string refuses(const std::string& nu, const std::string& x, const std::string& message) {
  return "X: " + nu + "\nX: " + nu + "\nX: " + x + "\nmessage: " + message + "\nX: " + x + "\n";
}

#define VALUE(name, method, nu, x, result) \
  { name, call(method, nu, x), shows(nu, x, result) }
#define REFUSAL(name, method, nu, x, message) \
  { name, call(method, nu, x), refuses(nu, x, message) }

const Script scripts[] = {
    // J: values, the immediate results at x = 0 and the sign rules.
    VALUE("j_order0", "KxBesselJ", "0", "1", "0.7651976865579666"),
    VALUE("j_fractional_large_x", "KxBesselJ", "2.5", "50", "0.02303721950962553"),
    VALUE("j_negative_fractional", "KxBesselJ", "-2.5", "3", "0.3690407300737979"),
    VALUE("j_odd_order_negative_x", "KxBesselJ", "3", "-1", "-0.01956335398266841"),
    VALUE("j_negative_odd_order", "KxBesselJ", "-3", "1", "-0.01956335398266841"),
    VALUE("j_negative_odd_order_negative_x", "KxBesselJ", "-3", "-1", "0.01956335398266841"),
    VALUE("j_zero_zero", "KxBesselJ", "0", "0", "1"),
    VALUE("j_positive_order_at_zero", "KxBesselJ", "2", "0", "0"),
    VALUE("j_negative_integer_order_at_zero", "KxBesselJ", "-3", "0", "0"),
    REFUSAL("j_negative_fraction_at_zero", "KxBesselJ", "-0.5", "0",
            "x cannot equal 0 if y is negative and not an integer!"),
    REFUSAL("j_fraction_negative_x", "KxBesselJ", "0.5", "-1", "x cannot be  negative when y is not an integer!"),
    REFUSAL("j_order_too_large", "KxBesselJ", "20000001", "1", "y is too large in absolute value!"),
    REFUSAL("j_argument_too_large", "KxBesselJ", "1", kTwoTo1002, "x is too large in absolute value!"),

    // Y.
    VALUE("y_order0", "KxBesselY", "0", "1", "0.08825696421567696"),
    VALUE("y_negative_odd_order", "KxBesselY", "-3", "2", "1.127783776840428"),
    VALUE("y_fractional", "KxBesselY", "2.5", "1.5", "-1.315037204805194"),
    REFUSAL("y_at_zero", "KxBesselY", "1", "0", "x must be positive!"),
    REFUSAL("y_negative_x", "KxBesselY", "1", "-1", "x must be positive!"),
    REFUSAL("y_order_too_large", "KxBesselY", "-20000001", "1", "y is too large in absolute value!"),
    REFUSAL("y_argument_too_large", "KxBesselY", "1", kTwoTo1002, "x is too large in absolute value!"),

    // I.
    VALUE("i_negative_even_order", "KxBesselI", "-2", "1.5", "0.3378346183356807"),
    VALUE("i_odd_order_negative_x", "KxBesselI", "3", "-2", "-0.2127399592398527"),
    VALUE("i_negative_fractional", "KxBesselI", "-2.5", "3", "1.568854107074403"),
    VALUE("i_zero_zero", "KxBesselI", "0", "0", "1"),
    VALUE("i_positive_fraction_at_zero", "KxBesselI", "1.5", "0", "0"),
    REFUSAL("i_negative_fraction_at_zero", "KxBesselI", "-0.5", "0",
            "x cannot equal 0 if y is negative and not an integer!"),
    REFUSAL("i_fraction_negative_x", "KxBesselI", "0.5", "-1", "x cannot be  negative when y is not an integer!"),
    REFUSAL("i_order_too_large", "KxBesselI", "20000001", "1", "y is too large in absolute value!"),
    REFUSAL("i_argument_too_large", "KxBesselI", "1", kTwoTo1002, "x is too large in absolute value!"),

    // K.
    VALUE("k_negative_fractional_order", "KxBesselK", "-0.3", "2", "0.1160369743481193"),
    VALUE("k_order1", "KxBesselK", "1", "1", "0.6019072301972346"),
    REFUSAL("k_at_zero", "KxBesselK", "0", "0", "x must be positive!"),
    REFUSAL("k_negative_x", "KxBesselK", "2", "-1", "x must be positive!"),
    REFUSAL("k_order_too_large", "KxBesselK", "20000001", "1", "y is too large in absolute value!"),
    REFUSAL("k_argument_too_large", "KxBesselK", "1", kTwoTo1002, "x is too large in absolute value!"),

    // Spherical j, y, i, k.
    VALUE("sj_value", "KxSphericalBesselj", "2", "1.5", "0.1273492836884082"),
    VALUE("sj_zero_zero", "KxSphericalBesselj", "0", "0", "1"),
    VALUE("sj_order1_at_zero", "KxSphericalBesselj", "1", "0", "0"),
    REFUSAL("sj_negative_x", "KxSphericalBesselj", "1", "-1", "x must be >= 0"),
    REFUSAL("sj_fractional_order", "KxSphericalBesselj", "1.5", "1", "y must be a positive integer!"),
    REFUSAL("sj_negative_order", "KxSphericalBesselj", "-1", "1", "y must be a positive integer!"),
    REFUSAL("sj_order_too_large", "KxSphericalBesselj", "20000001", "1", "y is too large!"),
    REFUSAL("sj_argument_too_large", "KxSphericalBesselj", "1", kTwoTo1002, "x is too large!"),
    VALUE("sy_value", "KxSphericalBessely", "1", "2", "-0.3506120042760553"),
    REFUSAL("sy_at_zero", "KxSphericalBessely", "1", "0", "x must be > 0"),
    REFUSAL("sy_negative_order", "KxSphericalBessely", "-1", "2", "y must be a positive integer!"),
    REFUSAL("sy_order_too_large", "KxSphericalBessely", "20000001", "1", "y is too large in absolute value!"),
    REFUSAL("sy_argument_too_large", "KxSphericalBessely", "1", kTwoTo1002, "x is too large in absolute value!"),
    VALUE("si_value", "KxSphericalBesseli", "1", "2", "0.974382743580061"),
    VALUE("si_zero_zero", "KxSphericalBesseli", "0", "0", "1"),
    VALUE("si_order3_at_zero", "KxSphericalBesseli", "3", "0", "0"),
    REFUSAL("si_negative_x", "KxSphericalBesseli", "1", "-2", "x must be >= 0"),
    REFUSAL("si_fractional_order", "KxSphericalBesseli", "2.5", "1", "y must be a positive integer!"),
    REFUSAL("si_order_too_large", "KxSphericalBesseli", "20000001", "1", "y is too large!"),
    REFUSAL("si_argument_too_large", "KxSphericalBesseli", "1", kTwoTo1002, "x is too large!"),
    VALUE("sk_value", "KxSphericalBesselk", "2", "1.5", "1.012532548324008"),
    REFUSAL("sk_negative_x", "KxSphericalBesselk", "0", "-1", "x must be > 0"),
    REFUSAL("sk_fractional_order", "KxSphericalBesselk", "0.5", "1", "y must be a positive integer!"),
    REFUSAL("sk_order_too_large", "KxSphericalBesselk", "20000001", "1", "y is too large in absolute value!"),
    REFUSAL("sk_argument_too_large", "KxSphericalBesselk", "1", kTwoTo1002, "x is too large in absolute value!"),

    // Zeros.
    VALUE("zero_j0", "KxZeroBesselJ", "0", "2.4", "2.404825557695773"),
    VALUE("zero_j1", "KxZeroBesselJ", "1", "3.8", "3.831705970207512"),
    REFUSAL("zero_j_guess_zero", "KxZeroBesselJ", "0", "0", "x guess cannot be <= zero!"),
    REFUSAL("zero_j_order_too_large", "KxZeroBesselJ", "20000001", "1", "y is too large in absolute value!"),
    REFUSAL("zero_j_guess_too_large", "KxZeroBesselJ", "0", kTwoTo1002, "x is too large in absolute value!"),
    // From 3.6 the first correction leaves the positive axis.
    REFUSAL("zero_j_no_convergence", "KxZeroBesselJ", "0", "3.6", "Newton's method did not converge!"),
    VALUE("zero_y0", "KxZeroBesselY", "0", "0.9", "0.8935769662791675"),
    VALUE("zero_y1", "KxZeroBesselY", "1", "2.2", "2.197141326031017"),
    VALUE("zero_y0_fifth", "KxZeroBesselY", "0", "2.3", "13.36109747387276"),
    REFUSAL("zero_y_negative_guess", "KxZeroBesselY", "0", "-1", "x guess cannot be <= zero!"),
    REFUSAL("zero_y_order_too_large", "KxZeroBesselY", "-20000001", "1", "y is too large in absolute value!"),
    REFUSAL("zero_y_guess_too_large", "KxZeroBesselY", "0", kTwoTo1002, "x is too large in absolute value!"),

    // Rows whose methods are accurate at the 16 digits shown keep their exact texts.
    VALUE("pin_y1_30", "KxBesselY", "1", "30", "0.08442557066174723"),
    VALUE("pin_y0_20", "KxBesselY", "0", "20", "0.06264059680938383"),
    VALUE("pin_y1_80", "KxBesselY", "1", "80", "0.06939591378458805"),
    VALUE("pin_y_fractional_20", "KxBesselY", "0.3", "20", "-0.01961717604976475"),
    VALUE("pin_y_fractional_45", "KxBesselY", "2.5", "45", "0.0556428861732178"),
    VALUE("pin_k0_20", "KxBesselK", "0", "20", "5.741237815336524e-10"),
    VALUE("pin_k1_40", "KxBesselK", "1", "40", "8.497131954861039e-19"),
    VALUE("pin_k3_7_5", "KxBesselK", "3", "7.5", "0.000435923303221925"),
    VALUE("pin_k_fractional_12", "KxBesselK", "1.25", "12", "2.34291025916241e-6"),
    VALUE("pin_k_fractional_30", "KxBesselK", "2.5", "30", "2.362498781104799e-14"),
    VALUE("pin_k_fractional_50", "KxBesselK", "0.3", "50", "3.413208199536853e-23"),
    VALUE("pin_j0_80", "KxBesselJ", "0", "80", "-0.06974216551221002"),
    VALUE("pin_j_order_above_x", "KxBesselJ", "60", "50", "0.001048519599531418"),
    VALUE("pin_i0_100", "KxBesselI", "0", "100", "1.073751707131074e42"),
    VALUE("pin_i_fractional_20", "KxBesselI", "2.5", "20", "37112382.42860781"),
    VALUE("pin_sj_50", "KxSphericalBesselj", "3", "50", "0.01981259459566375"),
    VALUE("pin_sy_30", "KxSphericalBessely", "2", "30", "0.008418014693241498"),
    VALUE("pin_si_30", "KxSphericalBesseli", "2", "30", "160890811755.1738"),
    VALUE("pin_sk_20", "KxSphericalBesselk", "1", "20", "1.699767583020403e-10"),
    VALUE("pin_zero_j2", "KxZeroBesselJ", "2", "5", "5.135622301840683"),
    VALUE("pin_zero_y_fractional", "KxZeroBesselY", "1.5", "4", "2.798386045783887"),

    // Arguments where the methods used to lose every digit: orders above x, Y and K of
    // integer order at large x, huge and tiny arguments, values beyond the exponent
    // range (refused), a small value of J_100 that is no zero. mpmath's values.
    VALUE("j_order_above_x", "KxBesselJ", "1001", "1000", "0.0406311171257063"),
    VALUE("y0_large_x", "KxBesselY", "0", "200", "-0.05426577524981791"),
    VALUE("k0_large_x", "KxBesselK", "0", "100", "4.656628229175902e-45"),
    VALUE("k1_large_x", "KxBesselK", "1", "300", "3.729895858332373e-132"),
    VALUE("y1_huge_x", "KxBesselY", "1", "1000000", "-0.0003310433767241763"),
    VALUE("j0_two_to_200", "KxBesselJ", "0", kTwoTo200, "-6.038530117655108e-31"),
    VALUE("j1_two_to_1001", "KxBesselJ", "1", kTwoTo1001, "-1.540067564385891e-151"),
    REFUSAL("i_beyond_range", "KxBesselI", "0", "1600000000", "x is too large in absolute value!"),
    REFUSAL("i_far_beyond_range", "KxBesselI", "0", "3e9", "x is too large in absolute value!"),
    REFUSAL("j_tiny_beyond_range", "KxBesselJ", "5", "1e-400000000", "x is too large in absolute value!"),
    VALUE("j0_tiny", "KxBesselJ", "0", "1e-400000000", "1"),
    VALUE("k0_tiny", "KxBesselK", "0", "1e-400000000", "921034037.3135498"),
    VALUE("y1_tiny", "KxBesselY", "1", "1e-400000000", "-6.366197723675813e399999999"),
    REFUSAL("zero_j100_not_at_1", "KxZeroBesselJ", "100", "1", "Newton's method did not converge!"),
    REFUSAL("si_beyond_range", "KxSphericalBesseli", "2", "1.6e9", "x is too large!"),
    REFUSAL("sk_beyond_range", "KxSphericalBesselk", "2", "1.6e9", "x is too large in absolute value!"),
    VALUE("sj_order_above_x", "KxSphericalBesselj", "500", "480", "3.505511101367189e-5"),
    VALUE("k_fractional_80", "KxBesselK", "0.3", "80", "2.526531855929975e-36"),
    VALUE("k3_huge_x", "KxBesselK", "3", "1e9", "4.952313310865175e-434294487"),
    VALUE("y_fractional_order_above_x", "KxBesselY", "1000.5", "999.5", "-0.08462293126300062"),

    // A zero of J_1 right to all 200 digits shown, and one of J_0 where P and Q do not
    // settle at 16 digits (confirmed where they do).
    {"zero_j1_200_digits", "KxSetInternalPrecision 200\nKxSetOutputPrecision 200\n" + call("KxZeroBesselJ", "1", "3.8"),
     "X: 1\nX: 1\nX: 3.8\nX: "
     "3.8317059702075123156144358863081607665645452742878019287622989899188393095190114702141128747574231267244747"
     "330972398596077082935393429507463756833072973507947354388612251605091329310067675478669096098\n"},
    VALUE("zero_j0_past_forty", "KxZeroBesselJ", "0", "46.3", "46.34118837166181"),

    // At 100 digits the asymptotic series of J at x = 41 grows before it settles: the
    // value is kept and shown after the message; Y of a fractional order takes two such J.
    {"j_precision_message", "KxSetInternalPrecision 100\n" + call("KxBesselJ", "0", "41"),
     "X: 0\nX: 0\nX: 41\nmessage: precision may be less then requested!\nX: -0.1007457891244798\n"},
    {"y_precision_message", "KxSetInternalPrecision 100\n" + call("KxBesselY", "0.3", "41"),
     "X: 0.3\nX: 0.3\nX: 41\nmessage: precision may be less then requested!\nX: 0.1110094571089921\n"},

    // With lift enabled the order is the old X; one drop leaves Y = the old Y (7).
    {"lift_and_drop", "KxInput 7\nKxEnter\nKxInput 0\nKxsqrtx\nKxInput 2.4\nKxZeroBesselJ\nKxRollD\n",
     "X: 7\nX: 7\nX: 0\nX: 0\nX: 2.4\nX: 2.404825557695773\nX: 7\n"},
    {"lift_and_drop_j", "KxInput 7\nKxEnter\nKxInput 0\nKxsqrtx\nKxInput 1\nKxBesselJ\nKxRollD\n",
     "X: 7\nX: 7\nX: 0\nX: 0\nX: 1\nX: 0.7651976865579666\nX: 7\n"},
    // A failed search leaves the entry pending: KxAdd then adds it to Y = 0.
    {"failed_zero_keeps_entry", "KxInput 0\nKxEnter\nKxInput 3.6\nKxZeroBesselJ\nKxAdd\n",
     "X: 0\nX: 0\nX: 3.6\nmessage: Newton's method did not converge!\nX: 3.6\nX: 3.6\n"},
    // A refusal leaves it pending too.
    {"refusal_keeps_entry", "KxInput 5\nKxEnter\nKxInput -1\nKxBesselY\nKxAdd\n",
     "X: 5\nX: 5\nX: -1\nmessage: x must be positive!\nX: -1\nX: 4\n"},
};

#undef VALUE
#undef REFUSAL

class BesselScript : public ::testing::TestWithParam<Script> {};

TEST_P(BesselScript, PrintsExpectedOutput) {
  const Script& s = GetParam();
  expectScript(s);
}

INSTANTIATE_TEST_SUITE_P(Bessel, BesselScript, ::testing::ValuesIn(scripts), NameOfParam());

// 2^1001 passes the argument test of every method that does not refuse it otherwise.
TEST(BesselArgumentBound, TwoTo1001Passes) {
  for (const char* method : {"KxBesselJ", "KxSphericalBesselj"}) {
    const std::string out = hostOutput(call(method, "1", kTwoTo1001));
    EXPECT_EQ(out.find("message:"), std::string::npos) << method << "\n" << out;
  }
}

}  // namespace
