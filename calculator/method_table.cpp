// The static table of method records handed to the host, one per method, in registration
// order. The declaration texts are the host's declarations of the methods, byte for byte.
#include "calculator/methods.h"

// An aggregate of address constants, so the table is initialised statically (it is in
// place before any code of the library runs).
#define TESSAN_METHOD_RECORD(method, declaration) \
  { reinterpret_cast<HostProc>(&method), nullptr, declaration, tessanMethodFlags }

// Ties each exported method to the declaration text the host sees, with the same flags throughout
// and a null second field. The cast to HostProc discards the signature, so the compiler cannot
// check a text against its function: parameters and return type must be kept in step by hand.
// Position matters, as the records stand in registration order and the trailing numbers give their
// indices, 0 to 92. A new method needs a record here and a larger methodCount: too many records do
// not compile, while too few leave zero-filled ones at the end.
const HostMethodRecord methodTable[methodCount] = {
    TESSAN_METHOD_RECORD(KxSetRadianMode, "KxSetRadianMode"),                                         // 0
    TESSAN_METHOD_RECORD(KxSetDegreeMode, "KxSetDegreeMode"),                                         // 1
    TESSAN_METHOD_RECORD(KxIsItRadianMode, "KxIsItRadianMode() As Boolean"),                          // 2
    TESSAN_METHOD_RECORD(KxEnter, "KxEnter"),                                                         // 3
    TESSAN_METHOD_RECORD(KxAdd, "KxAdd"),                                                             // 4
    TESSAN_METHOD_RECORD(KxSubtract, "KxSubtract"),                                                   // 5
    TESSAN_METHOD_RECORD(KxMultiply, "KxMultiply"),                                                   // 6
    TESSAN_METHOD_RECORD(KxDivide, "KxDivide"),                                                       // 7
    TESSAN_METHOD_RECORD(KxInput, "KxInput(inputString as String)"),                                  // 8
    TESSAN_METHOD_RECORD(KxType0, "KxType0"),                                                         // 9
    TESSAN_METHOD_RECORD(KxType1, "KxType1"),                                                         // 10
    TESSAN_METHOD_RECORD(KxType2, "KxType2"),                                                         // 11
    TESSAN_METHOD_RECORD(KxType3, "KxType3"),                                                         // 12
    TESSAN_METHOD_RECORD(KxType4, "KxType4"),                                                         // 13
    TESSAN_METHOD_RECORD(KxType5, "KxType5"),                                                         // 14
    TESSAN_METHOD_RECORD(KxType6, "KxType6"),                                                         // 15
    TESSAN_METHOD_RECORD(KxType7, "KxType7"),                                                         // 16
    TESSAN_METHOD_RECORD(KxType8, "KxType8"),                                                         // 17
    TESSAN_METHOD_RECORD(KxType9, "KxType9"),                                                         // 18
    TESSAN_METHOD_RECORD(KxTypeE, "KxTypeE"),                                                         // 19
    TESSAN_METHOD_RECORD(KxTypeMinusSign, "KxTypeMinusSign"),                                         // 20
    TESSAN_METHOD_RECORD(KxTypeDecimalPoint, "KxTypeDecimalPoint"),                                   // 21
    TESSAN_METHOD_RECORD(KxOutput, "KxOutput() as String"),                                           // 22
    TESSAN_METHOD_RECORD(KxStoA, "KxStoA"),                                                           // 23
    TESSAN_METHOD_RECORD(KxRclA, "KxRclA"),                                                           // 24
    TESSAN_METHOD_RECORD(KxStoB, "KxStoB"),                                                           // 25
    TESSAN_METHOD_RECORD(KxRclB, "KxRclB"),                                                           // 26
    TESSAN_METHOD_RECORD(KxStoC, "KxStoC"),                                                           // 27
    TESSAN_METHOD_RECORD(KxRclC, "KxRclC"),                                                           // 28
    TESSAN_METHOD_RECORD(KxStoD, "KxStoD"),                                                           // 29
    TESSAN_METHOD_RECORD(KxRclD, "KxRclD"),                                                           // 30
    TESSAN_METHOD_RECORD(KxRollD, "KxRollD"),                                                         // 31
    TESSAN_METHOD_RECORD(KxRollU, "KxRollU"),                                                         // 32
    TESSAN_METHOD_RECORD(KxClearx, "KxClearx"),                                                       // 33
    TESSAN_METHOD_RECORD(KxChangeSignx, "KxChangeSignx"),                                             // 34
    TESSAN_METHOD_RECORD(KxSetInternalPrecision, "KxSetInternalPrecision(internalPrec as Integer)"),  // 35
    TESSAN_METHOD_RECORD(KxGetInternalPrecision, "KxGetInternalPrecision() as Integer"),              // 36
    TESSAN_METHOD_RECORD(KxSetOutputPrecision, "KxSetOutputPrecision(internalPrec as Integer)"),      // 37
    TESSAN_METHOD_RECORD(KxGetOutputPrecision, "KxGetOutputPrecision() as Integer"),                  // 38
    TESSAN_METHOD_RECORD(KxInterchangexy, "KxInterchangexy"),                                         // 39
    TESSAN_METHOD_RECORD(Kxsqrtx, "Kxsqrtx"),                                                         // 40
    TESSAN_METHOD_RECORD(Kxsqrx, "Kxsqrx"),                                                           // 41
    TESSAN_METHOD_RECORD(KxyTox, "KxyTox"),                                                           // 42
    TESSAN_METHOD_RECORD(KxoneOverx, "KxoneOverx"),                                                   // 43
    TESSAN_METHOD_RECORD(KxeTox, "KxeTox"),                                                           // 44
    TESSAN_METHOD_RECORD(Kxsin, "Kxsin"),                                                             // 45
    TESSAN_METHOD_RECORD(Kxcos, "Kxcos"),                                                             // 46
    TESSAN_METHOD_RECORD(Kxtan, "Kxtan"),                                                             // 47
    TESSAN_METHOD_RECORD(KxLnx, "KxLnx"),                                                             // 48
    TESSAN_METHOD_RECORD(KxAsin, "KxAsin"),                                                           // 49
    TESSAN_METHOD_RECORD(KxAcos, "KxAcos"),                                                           // 50
    TESSAN_METHOD_RECORD(KxAtan, "KxAtan"),                                                           // 51
    TESSAN_METHOD_RECORD(KxxFactorial, "KxxFactorial"),                                               // 52
    TESSAN_METHOD_RECORD(Kxpi, "Kxpi"),                                                               // 53
    TESSAN_METHOD_RECORD(KxEuler, "KxEuler"),                                                         // 54
    TESSAN_METHOD_RECORD(KxBeta, "KxBeta"),                                                           // 55
    TESSAN_METHOD_RECORD(Kxerf, "Kxerf"),                                                             // 56
    TESSAN_METHOD_RECORD(Kxerfc, "Kxerfc"),                                                           // 57
    TESSAN_METHOD_RECORD(KxFresnelS, "KxFresnelS"),                                                   // 58
    TESSAN_METHOD_RECORD(KxFresnelC, "KxFresnelC"),                                                   // 59
    TESSAN_METHOD_RECORD(KxTenTox, "KxTenTox"),                                                       // 60
    TESSAN_METHOD_RECORD(Kxsinh, "Kxsinh"),                                                           // 61
    TESSAN_METHOD_RECORD(Kxcosh, "Kxcosh"),                                                           // 62
    TESSAN_METHOD_RECORD(Kxtanh, "Kxtanh"),                                                           // 63
    TESSAN_METHOD_RECORD(KxlogTenx, "KxlogTenx"),                                                     // 64
    TESSAN_METHOD_RECORD(KxAsinh, "KxAsinh"),                                                         // 65
    TESSAN_METHOD_RECORD(KxAcosh, "KxAcosh"),                                                         // 66
    TESSAN_METHOD_RECORD(KxAtanh, "KxAtanh"),                                                         // 67
    TESSAN_METHOD_RECORD(KxLnxFactorial, "KxLnxFactorial"),                                           // 68
    TESSAN_METHOD_RECORD(KxiBeta, "KxiBeta"),                                                         // 69
    TESSAN_METHOD_RECORD(KxBesselJ, "KxBesselJ"),                                                     // 70
    TESSAN_METHOD_RECORD(KxBesselY, "KxBesselY"),                                                     // 71
    TESSAN_METHOD_RECORD(KxBesselI, "KxBesselI"),                                                     // 72
    TESSAN_METHOD_RECORD(KxBesselK, "KxBesselK"),                                                     // 73
    TESSAN_METHOD_RECORD(KxSphericalBesselj, "KxSphericalBesselj"),                                   // 74
    TESSAN_METHOD_RECORD(KxSphericalBessely, "KxSphericalBessely"),                                   // 75
    TESSAN_METHOD_RECORD(KxSphericalBesseli, "KxSphericalBesseli"),                                   // 76
    TESSAN_METHOD_RECORD(KxSphericalBesselk, "KxSphericalBesselk"),                                   // 77
    TESSAN_METHOD_RECORD(KxZeroBesselJ, "KxZeroBesselJ"),                                             // 78
    TESSAN_METHOD_RECORD(KxZeroBesselY, "KxZeroBesselY"),                                             // 79
    TESSAN_METHOD_RECORD(KxKummer, "KxKummer"),                                                       // 80
    TESSAN_METHOD_RECORD(KxHypergeometric, "KxHypergeometric"),                                       // 81
    TESSAN_METHOD_RECORD(KxExpInt, "KxExpInt"),                                                       // 82
    TESSAN_METHOD_RECORD(KxBernoulli, "KxBernoulli"),                                                 // 83
    TESSAN_METHOD_RECORD(KxCmpxToZero, "KxCmpxToZero() As Integer"),                                  // 84
    TESSAN_METHOD_RECORD(KxCmpxToy, "KxCmpxToy() As Integer"),                                        // 85
    TESSAN_METHOD_RECORD(KxCmpxToA, "KxCmpxToA() As Integer"),                                        // 86
    TESSAN_METHOD_RECORD(KxCmpxToB, "KxCmpxToB() As Integer"),                                        // 87
    TESSAN_METHOD_RECORD(KxCmpxToC, "KxCmpxToC() As Integer"),                                        // 88
    TESSAN_METHOD_RECORD(KxCmpxToD, "KxCmpxToD() As Integer"),                                        // 89
    TESSAN_METHOD_RECORD(KxFloor, "KxFloor"),                                                         // 90
    TESSAN_METHOD_RECORD(KxRound, "KxRound"),                                                         // 91
    TESSAN_METHOD_RECORD(KxCeil, "KxCeil"),                                                           // 92
};

#undef TESSAN_METHOD_RECORD
