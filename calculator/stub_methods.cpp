// Placeholders for the methods and state hooks whose real forms are not in the build yet.
// Each does nothing and changes nothing. Delete an entry here when its real definition
// lands.
#include <cstring>

#include "calculator/methods.h"
#include "calculator/state.h"
#include "host/host_services.h"

// Methods, in table order.
void TESSAN_HOST_CALL KxxFactorial() {}
void TESSAN_HOST_CALL Kxpi() {}
void TESSAN_HOST_CALL KxEuler() {}
void TESSAN_HOST_CALL KxBeta() {}
void TESSAN_HOST_CALL Kxerf() {}
void TESSAN_HOST_CALL Kxerfc() {}
void TESSAN_HOST_CALL KxFresnelS() {}
void TESSAN_HOST_CALL KxFresnelC() {}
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
