// Calculator methods through the plugin's own entry points at 16, 100, 1000, 10000 and
// 30000 digits, next to MPFR where MPFR has the function. One call is what the host
// does: KxInput of the argument text, the method (which computes the result and
// writes its display text), KxOutput. The peer does the same work: mpfr_set_str of
// the argument, the function, mpfr_get_str of the digits shown, at the same binary
// precision (32 P bits, P = trunc(d / 8 + 2) limbs).
//
//   sqrt   sqrt(2)        mpfr_sqrt         exp    e^1.234567     mpfr_exp
//   ln     ln(1.234567)   mpfr_log          sin    sin(1.234567)  mpfr_sin
//   atan   atan(0.5)      mpfr_atan         pi     pi             mpfr_const_pi
//   Gamma  2.5! = Gamma(3.5)                mpfr_gamma
//   display  the display text of the last result alone (showX), no peer
//
// Each row gives the first call at its precision (the constants and tables that the
// method caches are made then; MPFR's caches are freed before its first call), and
// the fastest of the calls that follow within a short time budget. Rows from
// TESSAN_BENCH_ONCE_DIGITS digits on (default 30000) are run once: the first call is
// the row. TESSAN_BENCH_MAX_DIGITS (default 30000) leaves out the larger sizes, and
// TESSAN_BENCH_SKIP lists rows left out as "name/digits" separated by commas (default
// "Gamma/10000,Gamma/30000": there its series runs for many minutes, far longer than
// the rest).
// Every result is checked against MPFR: the texts must agree to all but the last
// two digits shown, else the program stops with status 1.
#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_out.h"
#include "calculator/methods.h"
#include "calculator/plugin_entry.h"
#include "calculator/state.h"
#include "host/host_services.h"

namespace {

HostProc TESSAN_HOST_CALL noOperations(const char*) { return nullptr; }

HostString hostText(const char* text) {
  static char buffer[64];
  static HostStringRecord record{0, buffer};
  std::strncpy(buffer + 1, text, sizeof buffer - 2);
  return &record;
}

double cpuNanos() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

using PeerFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

int peerPi(mpfr_ptr r, mpfr_srcptr, mpfr_rnd_t rnd) { return mpfr_const_pi(r, rnd); }

struct Op {
  const char* name;
  const char* argument;  // nullptr: the method takes none
  void(TESSAN_HOST_CALL* method)();
  PeerFunction peer;  // nullptr: no peer
  const char* peerName;
  double peerArgument;  // for Gamma: the method's x! is Gamma(x + 1)
};

const Op kOps[] = {
    {"sqrt", "2", Kxsqrtx, mpfr_sqrt, "mpfr_sqrt", 2},
    {"exp", "1.234567", KxeTox, mpfr_exp, "mpfr_exp", 0},
    {"ln", "1.234567", KxLnx, mpfr_log, "mpfr_log", 0},
    {"sin", "1.234567", Kxsin, mpfr_sin, "mpfr_sin", 0},
    {"atan", "0.5", KxAtan, mpfr_atan, "mpfr_atan", 0},
    {"pi", nullptr, Kxpi, peerPi, "mpfr_const_pi", 0},
    {"Gamma", "2.5", KxxFactorial, mpfr_gamma, "mpfr_gamma", 3.5},
};

constexpr std::int32_t kDigits[] = {16, 100, 1000, 10000, 30000};

void callOurs(const Op& op) {
  if (op.argument != nullptr) KxInput(hostText(op.argument));
  op.method();
  HostString out = KxOutput();
  (void)out;
}

struct Peer {
  mpfr_t x, r;
  std::vector<char> buffer;
  std::int32_t digits = 0;
  mpfr_exp_t exponent = 0;

  explicit Peer(std::int32_t d) : buffer(static_cast<std::size_t>(d) + 8), digits(d) {
    const std::int32_t limbs = static_cast<std::int32_t>(d * 0.125 + 2);
    mpfr_init2(x, 32 * static_cast<mpfr_prec_t>(limbs));
    mpfr_init2(r, 32 * static_cast<mpfr_prec_t>(limbs));
  }
  ~Peer() {
    mpfr_clear(x);
    mpfr_clear(r);
  }
  void call(const Op& op) {
    if (op.peerArgument != 0)
      mpfr_set_d(x, op.peerArgument, MPFR_RNDN);
    else if (op.argument != nullptr)
      mpfr_set_str(x, op.argument, 10, MPFR_RNDN);
    op.peer(r, x, MPFR_RNDN);
    mpfr_get_str(buffer.data(), &exponent, 10, static_cast<std::size_t>(digits), r, MPFR_RNDN);
  }
};

// Our display text against MPFR's digits: the value read from ours must lie within
// 10^-(d - 2) relative of MPFR's.
bool agrees(const Peer& p) {
  mpfr_t ours, theirs;
  mpfr_init2(ours, mpfr_get_prec(p.r) + 64);
  mpfr_init2(theirs, mpfr_get_prec(p.r) + 64);
  mpfr_set_str(ours, theNumber, 10, MPFR_RNDN);
  mpfr_set(theirs, p.r, MPFR_RNDN);
  mpfr_sub(ours, ours, theirs, MPFR_RNDN);
  mpfr_div(ours, ours, theirs, MPFR_RNDN);
  mpfr_abs(ours, ours, MPFR_RNDN);
  const long e = mpfr_get_exp(ours);
  const bool ok = mpfr_zero_p(ours) || static_cast<double>(e) * 0.30103 < -(p.digits - 3.0);
  mpfr_clear(ours);
  mpfr_clear(theirs);
  return ok;
}

bool skipped(const char* name, std::int32_t digits) {
  const char* list = std::getenv("TESSAN_BENCH_SKIP");
  if (list == nullptr) list = "Gamma/10000,Gamma/30000";
  char row[64];
  std::snprintf(row, sizeof row, "%s/%d", name, static_cast<int>(digits));
  const std::size_t n = std::strlen(row);
  for (const char* p = std::strstr(list, row); p != nullptr; p = std::strstr(p + 1, row))
    if ((p == list || p[-1] == ',') && (p[n] == '\0' || p[n] == ',')) return true;
  return false;
}

std::int32_t envDigits(const char* name, std::int32_t fallback) {
  const char* s = std::getenv(name);
  return s == nullptr || *s == '\0' ? fallback : static_cast<std::int32_t>(std::atoi(s));
}

}  // namespace

int main() {
  const std::int32_t onceFrom = envDigits("TESSAN_BENCH_ONCE_DIGITS", 30000);
  const std::int32_t maxDigits = envDigits("TESSAN_BENCH_MAX_DIGITS", 30000);
  std::printf("MPFR %s, GMP %s\n", mpfr_get_version(), gmp_version);
  hostSetResolver(noOperations);
  pluginEntry();

  std::printf("\nours/MPFR, CPU time per call (fastest of the repeated calls; first call apart)\n");
  std::printf("%-10s %7s %14s %14s %14s %14s %10s %-14s\n", "operation", "digits", "ours ns", "MPFR ns", "ours first",
              "MPFR first", "ours/MPFR", "MPFR peer");
  for (std::int32_t d : kDigits) {
    if (d > maxDigits) break;
    KxSetInternalPrecision(d);
    KxSetOutputPrecision(d);
    const bool once = d >= onceFrom;
    const double budget = d <= 1000 ? 2e8 : 1e9;  // ns of repeated calls per row
    for (const Op& op : kOps) {
      if (skipped(op.name, d)) continue;
      Peer peer(d);
      double t0 = cpuNanos();
      callOurs(op);
      const double oursFirst = cpuNanos() - t0;
      mpfr_free_cache();
      t0 = cpuNanos();
      peer.call(op);
      const double peerFirst = cpuNanos() - t0;
      if (!agrees(peer)) {
        std::fprintf(stderr, "%s at %d digits differs from MPFR:\n ours %.70s\n mpfr %.70s (exponent %ld)\n", op.name,
                     static_cast<int>(d), theNumber, peer.buffer.data(), static_cast<long>(peer.exponent));
        return 1;
      }
      double ours = oursFirst, theirs = peerFirst;
      if (!once) {
        ours = theirs = 1e300;
        for (double spent = 0; spent < budget;) {
          t0 = cpuNanos();
          callOurs(op);
          const double t = cpuNanos() - t0;
          spent += t;
          if (t < ours) ours = t;
        }
        for (double spent = 0; spent < budget;) {
          t0 = cpuNanos();
          peer.call(op);
          const double t = cpuNanos() - t0;
          spent += t;
          if (t < theirs) theirs = t;
        }
      }
      std::printf("%-10s %7d %14.0f %14.0f %14.0f %14.0f %10.2f %-14s\n", op.name, static_cast<int>(d), ours, theirs,
                  oursFirst, peerFirst, ours / theirs, op.peerName);
      std::fflush(stdout);
    }
    // The display of the last result (Gamma's) alone.
    double best = 1e300;
    for (int i = 0; i < (once ? 1 : 200); ++i) {
      const double t0 = cpuNanos();
      showX();
      const double t = cpuNanos() - t0;
      if (t < best) best = t;
    }
    std::printf("%-10s %7d %14.0f %14s %14s %14s %10s %-14s\n", "display", static_cast<int>(d), best, "-", "-", "-",
                "-", "-");
    std::fflush(stdout);
  }
  return 0;
}
