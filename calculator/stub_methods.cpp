// Placeholders for the methods and state hooks whose real forms are not in the build yet.
// Each does nothing and changes nothing: the getters and comparisons give 0,
// KxIsItRadianMode gives 1, KxOutput gives a host string of the display text. Delete an
// entry here when its real definition lands.
#include <cstring>

#include "calculator/methods.h"
#include "calculator/state.h"
#include "host/host_services.h"

// Methods, in table order.
void TESSAN_HOST_CALL KxSetRadianMode() {}
void TESSAN_HOST_CALL KxSetDegreeMode() {}
HostBoolean TESSAN_HOST_CALL KxIsItRadianMode() { return 1; }
void TESSAN_HOST_CALL Kxsin() {}
void TESSAN_HOST_CALL Kxcos() {}
void TESSAN_HOST_CALL Kxtan() {}
void TESSAN_HOST_CALL KxAsin() {}
void TESSAN_HOST_CALL KxAcos() {}
void TESSAN_HOST_CALL KxAtan() {}
void TESSAN_HOST_CALL KxxFactorial() {}
void TESSAN_HOST_CALL Kxpi() {}
void TESSAN_HOST_CALL KxEuler() {}
void TESSAN_HOST_CALL KxBeta() {}
void TESSAN_HOST_CALL Kxerf() {}
void TESSAN_HOST_CALL Kxerfc() {}
void TESSAN_HOST_CALL KxFresnelS() {}
void TESSAN_HOST_CALL KxFresnelC() {}
void TESSAN_HOST_CALL Kxsinh() {}
void TESSAN_HOST_CALL Kxcosh() {}
void TESSAN_HOST_CALL Kxtanh() {}
void TESSAN_HOST_CALL KxAsinh() {}
void TESSAN_HOST_CALL KxAcosh() {}
void TESSAN_HOST_CALL KxAtanh() {}
void TESSAN_HOST_CALL KxLnxFactorial() {}
void TESSAN_HOST_CALL KxiBeta() {}
void TESSAN_HOST_CALL KxBesselJ() {}
void TESSAN_HOST_CALL KxBesselY() {}
void TESSAN_HOST_CALL KxBesselI() {}
void TESSAN_HOST_CALL KxBesselK() {}
void TESSAN_HOST_CALL KxSphericalBesselj() {}
void TESSAN_HOST_CALL KxSphericalBessely() {}
void TESSAN_HOST_CALL KxSphericalBesseli() {}
void TESSAN_HOST_CALL KxSphericalBesselk() {}
void TESSAN_HOST_CALL KxZeroBesselJ() {}
void TESSAN_HOST_CALL KxZeroBesselY() {}
void TESSAN_HOST_CALL KxKummer() {}
void TESSAN_HOST_CALL KxHypergeometric() {}
void TESSAN_HOST_CALL KxExpInt() {}
void TESSAN_HOST_CALL KxBernoulli() {}
HostInteger TESSAN_HOST_CALL KxCmpxToZero() { return 0; }
HostInteger TESSAN_HOST_CALL KxCmpxToy() { return 0; }
HostInteger TESSAN_HOST_CALL KxCmpxToA() { return 0; }
HostInteger TESSAN_HOST_CALL KxCmpxToB() { return 0; }
HostInteger TESSAN_HOST_CALL KxCmpxToC() { return 0; }
HostInteger TESSAN_HOST_CALL KxCmpxToD() { return 0; }
void TESSAN_HOST_CALL KxFloor() {}
void TESSAN_HOST_CALL KxRound() {}
void TESSAN_HOST_CALL KxCeil() {}
