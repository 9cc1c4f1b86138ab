// Preconditions of the engine's own operations. The sanitizer build checks
// them and stops at the first one broken; other builds compile them away.
#pragma once

namespace kordanth {

[[noreturn]] void FailedCheck(const char *condition, const char *file, int line);

} // namespace kordanth

#ifdef KORDANTH_CHECKS
#define KORDANTH_EXPECT(condition)                                                                 \
  ((condition) ? void(0) : ::kordanth::FailedCheck(#condition, __FILE__, __LINE__))
#else
// Not evaluated, but still compiled, so that the checks stay well-formed.
#define KORDANTH_EXPECT(condition) ((void)sizeof((condition) ? 1 : 0))
#endif
