// categories.json from anywhere: the reader gives a configuration whose numbers
// are in range and whose categories all have names, or says why it cannot.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/game_config.h"

namespace {

[[noreturn]] void Broken(const char* what) {
    __builtin_printf("configuration fuzz: %s\n", what);
    std::abort();
}

bool InRange(std::int32_t v) { return v >= 0 && v <= 1000000; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<tilvora::GameConfig> config = tilvora::ParseGameConfig(text, &error);
    if (!config) {
        if (error.empty()) Broken("a refusal without a reason");
        return 0;
    }
    if (!InRange(config->startingHints) || !InRange(config->adLevelCompleteAmount) ||
        !InRange(config->dailyPuzzleLevels))
        Broken("a number out of range");
    for (const tilvora::GameConfig::Category& category : config->categories) {
        if (category.name.empty()) Broken("a category without a name");
        if (!InRange(category.levels)) Broken("a level count out of range");
    }
    return 0;
}
