/*
 * Turns strings into white textures to be tinted when drawn, and measures strings with the same
 * fonts and line breaks, so a measured text has the size of the drawn one. TextCache::LoadFonts
 * picks the font files, Font hands out a face set to the wanted size, Get renders a text once and
 * keeps its texture, and EndFrame drops textures that have gone unused. TtfTextMeasurer takes its
 * font from the same cache and remembers its results. Drawing and measuring share WrapLines and
 * LineSkip, so wrapping or line distance changed there stays in step.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <SDL.h>
#include <SDL_ttf.h>

#include "base/log.h"

namespace tilvora::sdl {
namespace {

constexpr std::uint64_t kUnusedFrames = 300;
// A soft limit: EndFrame keeps what the last frame used, even beyond this number.
constexpr std::size_t kMaxEntries = 2048;
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";

// The error_code overload does not throw, so a missing or unreadable folder just counts as no
// file.
bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// Hundredths as a whole number, so cache keys compare exactly: 1.251 and 1.254 both give 125 and
// share an entry.
int LineSpacingKey(float lineSpacing) { return static_cast<int>(std::lround(lineSpacing * 100)); }

float LineSkip(TTF_Font* font, float lineSpacing) { return static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing; }

// Draws the wrapped lines into one transparent surface as wide as the widest line. Returns null
// when there is nothing visible to draw; otherwise the caller owns the surface and must free it.
SDL_Surface* RenderLines(TTF_Font* font, const std::string& text, int wrapWidth, TextAlign align, float lineSpacing) {
    // The lines the measurer counted, each rendered on its own: SDL_ttf's own wrapping
    // breaks long words and spaces differently, so a measured fit could overflow.
    const std::vector<std::string> lines = TtfTextMeasurer::WrapLines(font, text, wrapWidth);
    std::vector<int> widths(lines.size(), 0);
    int widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int h = 0;
        TTF_SizeUTF8(font, lines[i].c_str(), &widths[i], &h);
        widest = std::max(widest, widths[i]);
    }
    const float skip = LineSkip(font, lineSpacing);
    // The last line needs its full font height, the others only the skip: 3 lines with skip 30 and
    // height 20 give 30 * 2 + 20 = 80. WrapLines returns at least one line, so size() - 1 cannot
    // wrap around. Measure repeats this formula; change both together.
    const int height = static_cast<int>(skip * static_cast<float>(lines.size() - 1) + static_cast<float>(TTF_FontHeight(font)));
    if (widest <= 0 || height <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, widest, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr) return nullptr;
    // Transparent but white, so linear filtering at glyph edges does not mix in black.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A skipped blank line still takes up its row, because the y position comes from the index
        // i.
        if (lines[i].empty() || widths[i] <= 0) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (line == nullptr) continue;
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);  // copy the coverage as it is
        const int free = widest - widths[i];
        // With the widest line at 100 and this one at 60, free is 40: Left starts at 0, Centre at
        // 20, Right at 40.
        SDL_Rect at{align == TextAlign::Left ? 0 : align == TextAlign::Centre ? free / 2 : free,
                    static_cast<int>(skip * static_cast<float>(i)), line->w, line->h};
        SDL_BlitSurface(line, nullptr, out, &at);
        SDL_FreeSurface(line);
    }
    return out;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // SDL_ttf counts its users: every cache starts it and stops it once.
    if (TTF_Init() != 0) {
        log::Error(log::kNoTag, "SDL_ttf could not start: {}", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
}

// Must run while the renderer still exists, since SDL_DestroyRenderer frees the renderer's
// textures itself. Fonts are closed before TTF_Quit.
TextCache::~TextCache() {
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.texture);
    for (Face& face : faces_)
        if (face.font) TTF_CloseFont(face.font);
    if (ttfStarted_) TTF_Quit();
}

// The first folder holding the regular face wins; each is tried directly, then its "fonts"
// subfolder, and the system folder comes last. Load before the first Get or Measure, as both also
// remember the empty result they get without a font.
bool TextCache::LoadFonts(const std::vector<std::string>& folders) {
    std::vector<std::filesystem::path> candidates;
    for (const std::string& f : folders) {
        if (f.empty()) continue;
        candidates.emplace_back(f);
        candidates.emplace_back(std::filesystem::path(f) / "fonts");
    }
    candidates.emplace_back(kSystemFontFolder);
    for (const auto& dir : candidates) {
        if (Exists(dir / "DejaVuSans.ttf")) {
            regularPath_ = (dir / "DejaVuSans.ttf").string();
            // Without a bold file, bold texts use the regular face.
            boldPath_ = Exists(dir / "DejaVuSans-Bold.ttf") ? (dir / "DejaVuSans-Bold.ttf").string()
                                                            : regularPath_;
            log::Info(log::kNoTag, "Font: {}", regularPath_);
            return true;
        }
    }
    log::Error(log::kNoTag, "DejaVuSans.ttf was not found; texts will not be drawn (install fonts-dejavu-core)");
    return false;
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    if (!ttfStarted_ || regularPath_.empty()) return nullptr;
    // Every size opened as a font of its own would hold its own copy of the face (about
    // 400 KB each, and best-fit labels try dozens of sizes): one face per weight is
    // resized instead. Callers use the font before asking for another size.
    Face& face = faces_[bold ? 1 : 0];
    // A face that failed to open is not tried again, so the error is logged once per weight.
    if (face.failed) return nullptr;
    if (face.font == nullptr) {
        face.font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
        if (face.font == nullptr) {
            log::Error(log::kNoTag, "Font could not be opened: {}", TTF_GetError());
            face.failed = true;
            return nullptr;
        }
        face.size = pixelSize;
    } else if (face.size != pixelSize) {
        if (TTF_SetFontSize(face.font, pixelSize) != 0) {
            log::Error(log::kNoTag, "Font size {} could not be set: {}", pixelSize, TTF_GetError());
            // face.size keeps its old value here, so the next request for this size tries again.
            return nullptr;
        }
        face.size = pixelSize;
    }
    return face.font;
}

// Returns null for empty or undrawable text. The result points into the cache and EndFrame may
// destroy its texture, so ask again each frame instead of keeping it. Colour is not part of the
// key: one white texture serves every tint.
const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                  TextAlign align, float lineSpacing) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 2, 512);
    wrapWidth = std::max(0, wrapWidth);
    Key key{text, pixelSize, bold, wrapWidth, static_cast<int>(align), LineSpacingKey(lineSpacing)};
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    TTF_Font* font = Font(pixelSize, bold);
    TextTexture entry;
    entry.lastUsed = frame_;
    if (font != nullptr) {
        SDL_Surface* surface = RenderLines(font, text, wrapWidth, align, lineSpacing);
        ++renders_;
        if (surface != nullptr) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture != nullptr) {
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
            }
        } else {
            log::Warning(log::kNoTag, "Text could not be rendered: {}", TTF_GetError());
        }
    }
    // Failures are stored too, with a null texture, so a text that cannot be drawn is not rendered
    // and logged again every frame.
    auto [pos, inserted] = cache_.emplace(std::move(key), entry);
    return pos->second.texture ? &pos->second : nullptr;
}

// Call once per frame, after drawing. The counter moves first, so an entry used in the frame just
// ended has idle 1 and survives even when the cache is over its limit; then everything with idle 2
// or more goes.
void TextCache::EndFrame() {
    ++frame_;
    bool over = cache_.size() > kMaxEntries;
    for (auto it = cache_.begin(); it != cache_.end();) {
        std::uint64_t idle = frame_ - it->second.lastUsed;
        if (idle > kUnusedFrames || (over && idle > 1)) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

// Breaks at newlines, then fills each line greedily with words; a maxWidth of 0 or less breaks at
// newlines only. If 5 characters fit, "aa bb cc" becomes "aa bb" and "cc". A single word wider
// than maxWidth stays whole and sticks out.
std::vector<std::string> TtfTextMeasurer::WrapLines(TTF_Font* font, std::string_view utf8,
                                                    int maxWidth) {
    std::vector<std::string> lines;
    auto width_of = [&](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    };
    std::size_t start = 0;
    while (true) {
        std::size_t nl = utf8.find('\n', start);
        std::string_view para = utf8.substr(start, nl == std::string_view::npos ? nl : nl - start);
        if (maxWidth <= 0) {
            lines.emplace_back(para);
        } else {
            std::string line;
            std::size_t i = 0;
            bool any = false;
            // The <= lets an empty paragraph run once and yield an empty line, and keeps a
            // trailing space as an empty last word.
            while (i <= para.size()) {
                std::size_t sp = para.find(' ', i);
                if (sp == std::string_view::npos) sp = para.size();
                std::string word(para.substr(i, sp - i));
                // any tells the first word from an empty line that came from a leading space, so
                // that space is kept.
                std::string candidate = line.empty() && !any ? word : line + " " + word;
                if (any && width_of(candidate) > maxWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                any = true;
                i = sp + 1;
            }
            lines.push_back(line);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

glm::vec2 TtfTextMeasurer::Measure(std::string_view utf8, const TextStyle& style, float maxWidth) const {
    int size = std::clamp(static_cast<int>(std::lround(style.fontSize)), 2, 512);
    // Rounded down, so wrapped lines stay within the real width: 100.7 wraps at 100.
    int wrap = maxWidth > 0 ? static_cast<int>(std::floor(maxWidth)) : 0;
    // Alignment is left out because it moves lines without changing the overall size.
    auto key = std::make_tuple(std::string(utf8), size, style.bold, wrap, LineSpacingKey(style.lineSpacing));
    auto it = memo_.find(key);
    if (it != memo_.end()) return it->second;
    TTF_Font* font = cache_.Font(size, style.bold);
    glm::vec2 result(0.0f);
    if (font != nullptr && !utf8.empty()) {
        std::vector<std::string> lines = WrapLines(font, utf8, wrap);
        int widest = 0;
        for (const std::string& l : lines) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, l.c_str(), &w, &h);
            widest = std::max(widest, w);
        }
        const float skip = LineSkip(font, style.lineSpacing);
        // Whole pixels, as the drawn texture has them.
        const int height = static_cast<int>(skip * static_cast<float>(lines.size() - 1) +
                                            static_cast<float>(TTF_FontHeight(font)));
        result = glm::vec2(static_cast<float>(widest), static_cast<float>(height));
    }
    // Emptied as a whole when it grows too large; the sizes are simply measured again.
    if (memo_.size() > 4096) memo_.clear();
    memo_.emplace(std::move(key), result);
    return result;
}

}  // namespace tilvora::sdl
