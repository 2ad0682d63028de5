/*
 * Reports a failed assertion on stderr, then aborts the process without unwinding.
 */
#include "base/error.h"

#include <cstdio>
#include <cstdlib>

namespace vq {

void FailAssertion(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace vq
