// Shared by the GMP differential tests: the environment's numbers (TESSAN_SEED,
// TESSAN_ITERS) and a GMP integer with its lifetime, converted to and from BigInt
// without the code under test.
#pragma once

#include <gmp.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bigint/bigint.h"
#include "tests/support/bigint_support.h"
#include "tests/support/environment.h"

namespace tessan_test {

// A text GMP allocated, as a string; its buffer is released through GMP's own free.
inline std::string takeGmp(char* s) {
  std::string r = s;
  void (*freeFunc)(void*, std::size_t);
  mp_get_memory_functions(nullptr, nullptr, &freeFunc);
  freeFunc(s, r.size() + 1);
  return r;
}

// The value of x in `base` as text (mpz_get_str, mpq_get_str).
inline std::string gmpText(mpz_srcptr x, int base) { return takeGmp(mpz_get_str(nullptr, base, x)); }
inline std::string gmpText(mpq_srcptr x, int base) { return takeGmp(mpq_get_str(nullptr, base, x)); }

class Mpz {
 public:
  Mpz() { mpz_init(z_); }
  explicit Mpz(const BigInt& x) {
    mpz_init(z_);
    if (x.size != 0) mpz_import(z_, bigIntLength(x), -1, sizeof(std::uint32_t), 0, 0, x.limbs);
    if (x.size < 0) mpz_neg(z_, z_);
  }
  Mpz(const Mpz&) = delete;
  Mpz& operator=(const Mpz&) = delete;
  ~Mpz() { mpz_clear(z_); }
  mpz_ptr get() { return z_; }
  mpz_srcptr get() const { return z_; }

  // The value in `base` as text.
  std::string str(int base) const { return gmpText(z_, base); }

  // The value as a BigInt in normal form, built without the code under test.
  BigInt toBig() const {
    std::vector<std::uint32_t> limbs((mpz_sizeinbase(z_, 2) + 31) / 32);
    std::size_t count = 0;
    mpz_export(limbs.data(), &count, -1, sizeof(std::uint32_t), 0, 0, z_);
    limbs.resize(count);
    return rawBig(limbs, mpz_sgn(z_) < 0);
  }

 private:
  mpz_t z_;
};

}  // namespace tessan_test
