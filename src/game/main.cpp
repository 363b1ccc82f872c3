// The game's entry point: options first; the windowed and headless runs come next.
#include <cstdio>

#include "platform/options.h"

int main(int argc, char** argv) {
    tilvora::AppOptions options;
    if (auto exitCode = tilvora::ParseOptions(argc, argv, options)) return *exitCode;
    std::puts("not yet");
    return 0;
}
