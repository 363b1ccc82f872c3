#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <filesystem>

#include <SDL.h>
#include <SDL_ttf.h>

#include "base/log.h"

namespace tilvora::sdl {
namespace {

constexpr std::uint64_t kUnusedFrames = 300;
constexpr std::size_t kMaxEntries = 2048;
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        log::Error(fmt::format("SDL_ttf could not start: {}", TTF_GetError()));
        return;
    }
    ttfStarted_ = true;
}

TextCache::~TextCache() {
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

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
            boldPath_ = Exists(dir / "DejaVuSans-Bold.ttf") ? (dir / "DejaVuSans-Bold.ttf").string()
                                                            : regularPath_;
            log::Info(fmt::format("Font: {}", regularPath_));
            return true;
        }
    }
    log::Error("DejaVuSans.ttf was not found; texts will not be drawn (install fonts-dejavu-core)");
    return false;
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    if (!ttfStarted_ || regularPath_.empty()) return nullptr;
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
    if (font == nullptr) log::Error(fmt::format("Font could not be opened: {}", TTF_GetError()));
    fonts_[key] = font;
    return font;
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                  TextAlign align) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 2, 512);
    wrapWidth = std::max(0, wrapWidth);
    Key key{text, pixelSize, bold, wrapWidth, static_cast<int>(align)};
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    TTF_Font* font = Font(pixelSize, bold);
    TextTexture entry;
    entry.lastUsed = frame_;
    if (font != nullptr) {
        TTF_SetFontWrappedAlign(font, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == TextAlign::Centre ? TTF_WRAPPED_ALIGN_CENTER
                                                                   : TTF_WRAPPED_ALIGN_RIGHT);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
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
            log::Warning(fmt::format("Text could not be rendered: {}", TTF_GetError()));
        }
    }
    auto [pos, inserted] = cache_.emplace(std::move(key), entry);
    return pos->second.texture ? &pos->second : nullptr;
}

bool TextCache::Measure(const std::string& text, int pixelSize, bool bold, int& width, int& height) {
    TTF_Font* font = Font(std::clamp(pixelSize, 2, 512), bold);
    if (font == nullptr) return false;
    return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0;
}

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

}  // namespace tilvora::sdl
