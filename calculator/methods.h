// The 93 host methods of the calculator, with their types at the boundary (Integer:
// HostInteger, Boolean result: HostBoolean, String: HostString), and the table of method
// records that registers them. Every method uses the host calling convention
// (TESSAN_HOST_CALL, see host/plugin_interface.h).
#ifndef TESSAN_CALCULATOR_METHODS_H
#define TESSAN_CALCULATOR_METHODS_H

#include "host/plugin_interface.h"

// In table order.
void TESSAN_HOST_CALL KxSetRadianMode();
void TESSAN_HOST_CALL KxSetDegreeMode();
HostBoolean TESSAN_HOST_CALL KxIsItRadianMode();
void TESSAN_HOST_CALL KxEnter();
void TESSAN_HOST_CALL KxAdd();
void TESSAN_HOST_CALL KxSubtract();
void TESSAN_HOST_CALL KxMultiply();
void TESSAN_HOST_CALL KxDivide();
// The string must hold a complete valid number; otherwise an error is shown and the display text
// becomes "0".
void TESSAN_HOST_CALL KxInput(HostString inputString);
void TESSAN_HOST_CALL KxType0();
void TESSAN_HOST_CALL KxType1();
void TESSAN_HOST_CALL KxType2();
void TESSAN_HOST_CALL KxType3();
void TESSAN_HOST_CALL KxType4();
void TESSAN_HOST_CALL KxType5();
void TESSAN_HOST_CALL KxType6();
void TESSAN_HOST_CALL KxType7();
void TESSAN_HOST_CALL KxType8();
void TESSAN_HOST_CALL KxType9();
void TESSAN_HOST_CALL KxTypeE();
void TESSAN_HOST_CALL KxTypeMinusSign();
void TESSAN_HOST_CALL KxTypeDecimalPoint();
HostString TESSAN_HOST_CALL KxOutput();
// The registers A to D are storeRegisters 0 to 3, the same ones that the recall and comparison
// methods use.
void TESSAN_HOST_CALL KxStoA();
void TESSAN_HOST_CALL KxRclA();
void TESSAN_HOST_CALL KxStoB();
void TESSAN_HOST_CALL KxRclB();
void TESSAN_HOST_CALL KxStoC();
void TESSAN_HOST_CALL KxRclC();
void TESSAN_HOST_CALL KxStoD();
void TESSAN_HOST_CALL KxRclD();
void TESSAN_HOST_CALL KxRollD();
void TESSAN_HOST_CALL KxRollU();
void TESSAN_HOST_CALL KxClearx();
void TESSAN_HOST_CALL KxChangeSignx();
// The argument counts decimal digits and must be positive. The working size in limbs is derived
// from it.
void TESSAN_HOST_CALL KxSetInternalPrecision(HostInteger internalPrec);
HostInteger TESSAN_HOST_CALL KxGetInternalPrecision();
// Despite the parameter's name, this sets the output digits and leaves the internal precision
// alone. The name is repeated in the declaration text of the method table.
void TESSAN_HOST_CALL KxSetOutputPrecision(HostInteger internalPrec);
HostInteger TESSAN_HOST_CALL KxGetOutputPrecision();
void TESSAN_HOST_CALL KxInterchangexy();
void TESSAN_HOST_CALL Kxsqrtx();
void TESSAN_HOST_CALL Kxsqrx();
void TESSAN_HOST_CALL KxyTox();
void TESSAN_HOST_CALL KxoneOverx();
void TESSAN_HOST_CALL KxeTox();
void TESSAN_HOST_CALL Kxsin();
void TESSAN_HOST_CALL Kxcos();
void TESSAN_HOST_CALL Kxtan();
void TESSAN_HOST_CALL KxLnx();
void TESSAN_HOST_CALL KxAsin();
void TESSAN_HOST_CALL KxAcos();
void TESSAN_HOST_CALL KxAtan();
void TESSAN_HOST_CALL KxxFactorial();
void TESSAN_HOST_CALL Kxpi();
void TESSAN_HOST_CALL KxEuler();
void TESSAN_HOST_CALL KxBeta();
void TESSAN_HOST_CALL Kxerf();
void TESSAN_HOST_CALL Kxerfc();
void TESSAN_HOST_CALL KxFresnelS();
void TESSAN_HOST_CALL KxFresnelC();
void TESSAN_HOST_CALL KxTenTox();
void TESSAN_HOST_CALL Kxsinh();
void TESSAN_HOST_CALL Kxcosh();
void TESSAN_HOST_CALL Kxtanh();
void TESSAN_HOST_CALL KxlogTenx();
void TESSAN_HOST_CALL KxAsinh();
void TESSAN_HOST_CALL KxAcosh();
void TESSAN_HOST_CALL KxAtanh();
void TESSAN_HOST_CALL KxLnxFactorial();
void TESSAN_HOST_CALL KxiBeta();
// Takes the order from y and the argument from x, and drops one level, so the result replaces
// both. A negative x needs an integer order. At x = 0 the result is 1 for order 0 and 0 for a
// positive or any integer order; other negative orders are refused.
void TESSAN_HOST_CALL KxBesselJ();
void TESSAN_HOST_CALL KxBesselY();
void TESSAN_HOST_CALL KxBesselI();
void TESSAN_HOST_CALL KxBesselK();
// The order in y must be an integer of at least 0 and x must not be negative. At x = 0 the result
// is exact: 1 for order 0, otherwise 0.
void TESSAN_HOST_CALL KxSphericalBesselj();
// The order rule is that of the spherical j method, but x = 0 is refused as well.
void TESSAN_HOST_CALL KxSphericalBessely();
void TESSAN_HOST_CALL KxSphericalBesseli();
void TESSAN_HOST_CALL KxSphericalBesselk();
// Here x is a starting guess, which must be positive, and y is the order. If the search does not
// converge, a message is shown and both operands stay on the stack.
void TESSAN_HOST_CALL KxZeroBesselJ();
void TESSAN_HOST_CALL KxZeroBesselY();
void TESSAN_HOST_CALL KxKummer();
void TESSAN_HOST_CALL KxHypergeometric();
void TESSAN_HOST_CALL KxExpInt();
void TESSAN_HOST_CALL KxBernoulli();
// The comparisons return 1, 0 or -1 for X above, equal to or below the other value. A number typed
// but not yet taken into X is ignored: with 3 in X and 5 just typed, it is 3 that is compared.
HostInteger TESSAN_HOST_CALL KxCmpxToZero();
// X is the left side: X = 2 and y = 5 give -1.
HostInteger TESSAN_HOST_CALL KxCmpxToy();
HostInteger TESSAN_HOST_CALL KxCmpxToA();
HostInteger TESSAN_HOST_CALL KxCmpxToB();
HostInteger TESSAN_HOST_CALL KxCmpxToC();
HostInteger TESSAN_HOST_CALL KxCmpxToD();
// Truncates toward zero, so it differs from the mathematical floor for negative fractions. Like
// the round and ceiling methods, it replaces X alone, and it refuses an integer part wider than 4
// bits per internal digit, which is 400 bits at 100 digits.
void TESSAN_HOST_CALL KxFloor();
// Halves move away from zero: 2.5 gives 3 and -2.5 gives -3.
void TESSAN_HOST_CALL KxRound();
// 2.1 gives 3, -2.5 gives -2, and an integer stays as it is.
void TESSAN_HOST_CALL KxCeil();

// The method records in registration order: entry point, setter null, declaration text,
// flags 4. Built at compile time and never changed.
inline constexpr int methodCount = 93;
// The explicit bound ties the table to methodCount, so a new method needs a prototype above, a
// record in the table and a higher count together.
extern const HostMethodRecord methodTable[methodCount];

#endif
