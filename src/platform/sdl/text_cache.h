#pragma once
// Text labels through SDL2_ttf in DejaVu Sans. Each distinct text is rendered
// into a texture once (white, so the label colour is a colour modulation) and
// reused until it has gone unused for a while.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/device/text_measure.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace tilvora::sdl {

enum class TextAlign { Left, Centre, Right };

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
};

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Finds DejaVuSans.ttf and DejaVuSans-Bold.ttf in the first of the folders
    // (each also tried with "fonts/" below it) that has them, then in the
    // system's font folder. False when no regular font is found.
    bool LoadFonts(const std::vector<std::string>& folders);
    const std::string& RegularFontPath() const { return regularPath_; }

    // The texture of a text; nullptr for empty text or when nothing can be rendered.
    // wrapWidth 0 breaks lines only at '\n'. The lines are those TtfTextMeasurer::WrapLines
    // makes, so the texture has the size the measurer gives.
    const TextTexture* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                           TextAlign align, float lineSpacing = 1.0f);
    // The font at a pixel size (opened once); nullptr when there is no font.
    TTF_Font* Font(int pixelSize, bool bold);

    // Advances the frame counter and frees textures unused for a few seconds.
    void EndFrame();

    int RenderCount() const { return renders_; }
    std::size_t Size() const { return cache_.size(); }

private:
    using Key = std::tuple<std::string, int, bool, int, int, int>;

    SDL_Renderer* renderer_;
    std::string regularPath_;
    std::string boldPath_;
    // One face per weight, set to the size asked for (see Font).
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
        bool failed = false;
    };
    Face faces_[2];  // regular, bold
    std::map<Key, TextTexture> cache_;
    std::uint64_t frame_ = 0;
    int renders_ = 0;
    bool ttfStarted_ = false;
};

// Layout sizes from the real font, wrapped by WrapLines (greedy, at spaces; a word wider
// than the line keeps a line of its own), the same lines TextCache draws. Results are
// remembered: layout asks for the same texts again and again.
class TtfTextMeasurer final : public TextMeasurer {
public:
    explicit TtfTextMeasurer(TextCache& cache) : cache_(cache) {}
    glm::vec2 Measure(std::string_view utf8, const TextStyle& style, float maxWidth) const override;

    // The lines a text breaks into at a width in pixels (0: only at '\n').
    static std::vector<std::string> WrapLines(TTF_Font* font, std::string_view utf8, int maxWidth);

private:
    TextCache& cache_;
    mutable std::map<std::tuple<std::string, int, bool, int, int>, glm::vec2> memo_;
};

}  // namespace tilvora::sdl
