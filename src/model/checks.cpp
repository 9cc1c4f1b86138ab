/*
 * Reports a broken check with file, line and condition on stderr, then aborts.
 */
#include "model/checks.h"

#include <cstdio>
#include <cstdlib>

namespace kordanth {

void FailedCheck(const char *condition, const char *file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

} // namespace kordanth
