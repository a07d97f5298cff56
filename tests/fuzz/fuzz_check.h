#pragma once

#include <cstdio>
#include <cstdlib>

// A broken property of a fuzz target: reported and aborted, which the fuzzer and the corpus
// replay both count as a finding.
#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
