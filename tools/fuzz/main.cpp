/*
 * Hands each input from libFuzzer to the reader that `FUZZ_TARGET` stands for.
 */
#include "tools/fuzz/Targets.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    Fuzz::FUZZ_TARGET(QByteArrayView(data, size));
    return 0;
}
