// Script text from anywhere: the parse either refuses it with a message naming
// the line or gives lines whose words, offsets and numbers agree with each other.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/script/script.h"

namespace {

[[noreturn]] void Broken(const char* what) {
    __builtin_printf("script fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<tilvora::ScriptLine> lines;
    // ScriptFailure is the one exception accepted as a refusal; anything else thrown leaves this
    // function and ends the run as a crash.
    try {
        lines = tilvora::ParseScript(text);
    } catch (const tilvora::ScriptFailure& failure) {
        if (std::string_view(failure.what()).find("line ") == std::string_view::npos) Broken("a refusal without a line");
        return 0;
    }
    // Starting from 0 makes 1 the lowest number accepted. Gaps pass, so 1 followed by 4 is fine,
    // but a repeated number is not.
    int previous = 0;
    for (const tilvora::ScriptLine& line : lines) {
        if (line.number <= previous) Broken("line numbers do not rise");
        previous = line.number;
        if (line.words.empty()) Broken("a line without words");
        if (line.offsets.size() != line.words.size()) Broken("one offset per word");
        for (std::size_t i = 0; i < line.words.size(); ++i) {
            // An offset equal to the text length fails too, as a word must begin on a character.
            if (line.offsets[i] >= line.text.size()) Broken("an offset past the line");
            if (i > 0 && line.offsets[i] <= line.offsets[i - 1]) Broken("offsets do not rise");
            (void)line.RestFrom(i);
        }
        // An index one past the last word is a valid call and must give empty text.
        if (!line.RestFrom(line.words.size()).empty()) Broken("text after the last word");
    }
    return 0;
}
