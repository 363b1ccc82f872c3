/*
 * Paints a list of draw items in order through an SDL renderer. Each item sets its clip and is
 * then drawn as an image or a text: its corners, given with y up, become a Frame in screen pixels
 * with y down, and its picture is cut into rectangles or a fan of triangles laid out in that
 * frame. These travel as one request, either to the baked cache, which exists only with SDL's
 * software renderer, or straight to SDL. With that cache, plain and gradient pictures can skip the
 * texture and be filled row by row. `Draw` must run first, since the other steps read the screen
 * height it stores.
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/widgets/canvas.h"
#include "platform/scene/game_object.h"
#include "platform/widgets/graphic.h"
#include "platform/scene/rect_transform.h"
#include "platform/sdl/baked_images.h"
#include "platform/sdl/picture_textures.h"
#include "platform/sdl/text_cache.h"
#include "platform/widgets/text.h"

namespace tilvora::sdl {
namespace {

using glm::vec2;

// Clamps before scaling, so a colour outside 0 to 1 cannot wrap round; 0.5 gives 127.5, which
// rounds to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The item's rectangle on screen (y down): its top-left corner and the unit
// vectors along its top edge (ex) and down its left edge (ey), plus its size.
struct Frame {
    vec2 origin;
    vec2 ex{1, 0};
    vec2 ey{0, 1};
    float width = 0;
    float height = 0;
    // True when the edges run along the screen's axes and nothing is mirrored, which lets
    // DrawPieces copy rectangles instead of building triangles.
    bool axisAligned = true;

    // Takes frame pixels to screen pixels: with the origin at (10, 20) and no rotation, (5, 3)
    // lands on (15, 23).
    vec2 At(float x, float y) const { return origin + ex * x + ey * y; }
};

// Reads three corners in the order bottom left, top left, top right and never looks at the fourth,
// so the item must be a parallelogram. The flip turns y up into y down: on a screen 600 high, y
// 580 becomes 20.
Frame MakeFrame(const DrawItem& item, int screenHeight) {
    auto flip = [&](vec2 p) { return vec2(p.x, static_cast<float>(screenHeight) - p.y); };
    vec2 bl = flip(item.corners[0]), tl = flip(item.corners[1]), tr = flip(item.corners[2]);
    Frame f;
    f.origin = tl;
    vec2 across = tr - tl, down = bl - tl;
    f.width = glm::length(across);
    f.height = glm::length(down);
    // An edge of no length keeps its default unit vector instead of dividing by zero.
    if (f.width > 0) f.ex = across / f.width;
    if (f.height > 0) f.ey = down / f.height;
    // The sign tests matter as much as the small tolerances: a mirrored or half-turned item also
    // has edges along the axes, but a plain copy would show it the wrong way round.
    f.axisAligned = std::abs(f.ex.y) < 1e-4f && f.ex.x > 0 && std::abs(f.ey.x) < 1e-4f && f.ey.y > 0;
    return f;
}

// A piece of a picture: a rectangle in the frame (pixels from its top left) and
// the part of the texture it shows (fractions, from the top left).
struct Piece {
    float x0, y0, x1, y1;
    float s0, t0, s1, t1;
};


// False when nothing of the rectangle (screen pixels, y down) would reach the screen:
// outside the viewport or the clip. Hidden screens that slid away still stand in the
// draw list; they cost nothing this way.
bool Reaches(SDL_Renderer* r, float left, float top, float right, float bottom) {
    SDL_Rect view{};
    SDL_RenderGetViewport(r, &view);
    // SDL counts drawing and clip positions from the viewport's own corner, so the visible area
    // starts at 0 and not at `view.x`.
    float vl = 0, vt = 0, vr = static_cast<float>(view.w), vb = static_cast<float>(view.h);
    if (SDL_RenderIsClipEnabled(r)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(r, &clip);
        vl = std::max(vl, static_cast<float>(clip.x));
        vt = std::max(vt, static_cast<float>(clip.y));
        vr = std::min(vr, static_cast<float>(clip.x + clip.w));
        vb = std::min(vb, static_cast<float>(clip.y + clip.h));
    }
    // Strict comparisons: a rectangle that merely touches the border, such as one slid left until
    // its right edge is at 0, does not count as visible.
    return right > vl && left < vr && bottom > vt && top < vb;
}

// The request drawn through the baked cache when there is one, else as it is.
void Submit(SDL_Renderer* r, BakedImages* baked, const BakedImages::Request& request) {
    if (baked) baked->Draw(request);
    else BakedImages::DrawDirect(r, request);
}

BakedImages::Request RequestFor(SDL_Texture* texture, Color color) {
    BakedImages::Request request;
    request.texture = texture;
    request.r = ToByte(color.r);
    request.g = ToByte(color.g);
    request.b = ToByte(color.b);
    request.a = ToByte(color.a);
    return request;
}

// Triangles (screen pixels) as a request: the box around them, corners relative to it.
// False when nothing of them reaches the screen.
bool PlaceTriangles(SDL_Renderer* r, std::vector<BakedImages::Vertex> triangles, BakedImages::Request& request) {
    if (triangles.empty()) return false;
    float left = triangles[0].x, right = left, top = triangles[0].y, bottom = top;
    for (const auto& v : triangles) {
        left = std::min(left, v.x), right = std::max(right, v.x);
        top = std::min(top, v.y), bottom = std::max(bottom, v.y);
    }
    if (!Reaches(r, left, top, right, bottom)) return false;
    const int x0 = static_cast<int>(std::floor(left)), y0 = static_cast<int>(std::floor(top));
    // The box runs from the floor of the low edge to the ceiling of the high one, plus one pixel:
    // 10.2 to 20.7 gives x 10 and width 12. The extra pixel also keeps the box from being empty
    // when all the vertices share one whole coordinate.
    request.box = BakedImages::Box{x0, y0, static_cast<int>(std::ceil(right)) - x0 + 1,
                                   static_cast<int>(std::ceil(bottom)) - y0 + 1};
    // From here on the vertices count from the box's corner, so the box alone says where on the
    // screen the shape stands.
    for (auto& v : triangles) {
        v.x -= static_cast<float>(x0);
        v.y -= static_cast<float>(y0);
    }
    request.triangles = std::move(triangles);
    return true;
}

// A texture's pieces: unrotated ones snap to whole pixels and copy, turned ones become
// triangles; through `baked` when there is one. `opaque` says every pixel of the
// texture is; `identity` names what a text's texture shows (see BakedImages::Request).
void DrawPieces(SDL_Renderer* r, SDL_Texture* texture, int texW, int texH, const Frame& f,
                const std::vector<Piece>& pieces, Color color, const void* owner, BakedImages* baked,
                bool opaque = false, std::string identity = {}) {
    if (texture == nullptr || pieces.empty()) return;
    BakedImages::Request request = RequestFor(texture, color);
    request.owner = owner;
    request.identity = std::move(identity);
    if (f.axisAligned) {
        int minX = 0, minY = 0, maxX = 0, maxY = 0;
        long long area = 0;
        // Edges snap to whole pixels so neighbouring pieces neither gap nor overlap; they
        // snap from the rounded origin so a moving picture keeps its shape.
        const float ox = std::round(f.origin.x), oy = std::round(f.origin.y);
        for (const Piece& p : pieces) {
            // With an origin of 10.4, pieces from 0 to 5.3 and from 5.3 to 20 become 10 to 15 and
            // 15 to 30. Both round the shared edge from the same number, so they meet exactly.
            int left = static_cast<int>(ox + std::round(p.x0));
            int right = static_cast<int>(ox + std::round(p.x1));
            int top = static_cast<int>(oy + std::round(p.y0));
            int bottom = static_cast<int>(oy + std::round(p.y1));
            // A piece that rounds away to nothing is dropped before it can widen the box or add to
            // the area.
            if (right <= left || bottom <= top) continue;
            BakedImages::Box src{static_cast<int>(std::lround(p.s0 * texW)), static_cast<int>(std::lround(p.t0 * texH)),
                                 0, 0};
            // Sizes come from the difference of two rounded edges, so neighbouring pieces share a
            // texel border. A 208-pixel picture with slices of 88 gives its middle column a start
            // of 88 and a width of 120 - 88 = 32.
            src.w = static_cast<int>(std::lround(p.s1 * texW)) - src.x;
            src.h = static_cast<int>(std::lround(p.t1 * texH)) - src.y;
            if (src.w <= 0 || src.h <= 0) continue;
            // The first kept piece sets the box; merging it with the starting zeros would stretch
            // the box to the screen's corner.
            if (request.pieces.empty()) {
                minX = left, minY = top, maxX = right, maxY = bottom;
            } else {
                minX = std::min(minX, left), minY = std::min(minY, top);
                maxX = std::max(maxX, right), maxY = std::max(maxY, bottom);
            }
            area += static_cast<long long>(right - left) * (bottom - top);
            request.pieces.push_back({BakedImages::Box{left, top, right - left, bottom - top}, src});
        }
        if (request.pieces.empty()) return;
        if (!Reaches(r, static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX),
                     static_cast<float>(maxY)))
            return;
        request.box = BakedImages::Box{minX, minY, maxX - minX, maxY - minY};
        for (auto& p : request.pieces) {
            p.dst.x -= minX;
            p.dst.y -= minY;
        }
        // Opaque texels are not enough, as the pieces could leave holes in the box. Equal areas
        // prove that there are none, provided the pieces handed in do not overlap. The products
        // are taken as long long so that big rectangles do not overflow.
        request.opaque = opaque && area == static_cast<long long>(request.box.w) * request.box.h;
        Submit(r, baked, request);
        return;
    }
    // Turned pieces keep their fractional positions; rounding each corner separately would bend
    // the shape.
    std::vector<BakedImages::Vertex> triangles;
    for (const Piece& p : pieces) {
        auto corner = [&](float x, float y, float s, float t) {
            vec2 pos = f.At(x, y);
            return BakedImages::Vertex{pos.x, pos.y, std::clamp(s, 0.0f, 1.0f), std::clamp(t, 0.0f, 1.0f)};
        };
        const BakedImages::Vertex q[4] = {corner(p.x0, p.y0, p.s0, p.t0), corner(p.x1, p.y0, p.s1, p.t0),
                                          corner(p.x1, p.y1, p.s1, p.t1), corner(p.x0, p.y1, p.s0, p.t1)};
        // Two triangles that share the diagonal from corner 0 to corner 2 cover the quad.
        for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(q[i]);
    }
    if (PlaceTriangles(r, std::move(triangles), request)) Submit(r, baked, request);
}

// An opaque picture whose every row is one colour (a vertical gradient, a plain
// rectangle), unturned at full strength: filled band by band in the colours the linear
// stretch gives its rows. The fastest fill there is, and no texture memory.
void FillRows(SDL_Renderer* r, const Bitmap& b, const Frame& f, Color color) {
    const int left = static_cast<int>(std::lround(f.origin.x));
    const int right = static_cast<int>(std::lround(f.origin.x + f.width));
    const int top = static_cast<int>(std::lround(f.origin.y));
    const int bottom = static_cast<int>(std::lround(f.origin.y + f.height));
    if (right <= left || bottom <= top || b.width <= 0 || b.height <= 0) return;
    if (!Reaches(r, static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                 static_cast<float>(bottom)))
        return;
    const float tint[3] = {color.r, color.g, color.b};
    // Bitmap rows per screen row: below 1 when the picture is stretched, above 1 when it is
    // shrunk.
    const float rows = static_cast<float>(b.height) / static_cast<float>(bottom - top);
    auto rowColour = [&](int y, Uint8 out[3]) {
        // Samples at pixel centres. With 256 bitmap rows on 512 screen rows, the first screen row
        // gives -0.25, clamped to row 0, and the second gives 0.25, a mix of three quarters of row
        // 0 and one quarter of row 1.
        const float sy = std::clamp((static_cast<float>(y - top) + 0.5f) * rows - 0.5f, 0.0f,
                                    static_cast<float>(b.height - 1));
        const int r0 = static_cast<int>(sy), r1 = std::min(r0 + 1, b.height - 1);
        const float t = sy - static_cast<float>(r0);
        for (int c = 0; c < 3; ++c) {
            // Reads just the first pixel of each row, so the caller must have checked with
            // RowsUniform that it speaks for the whole row.
            const float v = (b.rgba[static_cast<std::size_t>(r0) * b.width * 4 + c] * (1 - t) +
                             b.rgba[static_cast<std::size_t>(r1) * b.width * 4 + c] * t) / 255.0f;
            out[c] = ToByte(v * tint[c]);
        }
    };
    // The picture is opaque and drawn at full strength, so its colours can replace what is there
    // without blending.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    Uint8 band[3], next[3];
    int bandTop = top;
    rowColour(top, band);
    // Runs one step past the last row: at `y == bottom` no colour is computed, and the turn serves
    // only to close the last band.
    for (int y = top + 1; y <= bottom; ++y) {
        if (y < bottom) rowColour(y, next);
        // Rows of equal colour gather in one band, which is filled when the colour changes. A
        // plain rectangle therefore costs a single fill, and a gradient one fill per distinct step
        // of colour.
        if (y == bottom || next[0] != band[0] || next[1] != band[1] || next[2] != band[2]) {
            SDL_SetRenderDrawColor(r, band[0], band[1], band[2], 255);
            SDL_Rect rect{left, bandTop, right - left, y - bandTop};
            SDL_RenderFillRect(r, &rect);
            bandTop = y;
            std::copy(next, next + 3, band);
        }
    }
}

// The point where a ray from the centre at `angle` (radians, y up, 0 = right)
// leaves the rectangle, in frame pixels (y down).
vec2 RayToEdge(float w, float h, float angle) {
    // The sine is negated because angles count with y up while the frame has y down.
    float dx = std::cos(angle), dy = -std::sin(angle);
    float hw = w * 0.5f, hh = h * 0.5f;
    // The ray leaves through whichever edge it meets first, hence the minimum; a ray parallel to a
    // pair of edges gets a huge distance to them instead of a division by zero. In a 100 x 50
    // rectangle, angle 0 gives 50 against 1e9, so the point is (100, 25).
    float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e9f,
                       std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e9f);
    return vec2(hw + dx * t, hh + dy * t);
}

// Draws the visible sector as triangles around the centre. Each vertex takes its texture position
// from its place in the rectangle, so a smaller fill amount cuts the picture off and does not
// squeeze it.
void DrawRadial(SDL_Renderer* r, SDL_Texture* texture, const Frame& f, const Image& image, Color color,
                float x0, float y0, float w, float h, BakedImages* baked) {
    float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f || w <= 0 || h <= 0) return;
    const float kPi = 3.14159265f;
    // Origin 0 bottom, 1 right, 2 top, 3 left.
    const float starts[] = {-kPi / 2, 0.0f, kPi / 2, kPi};
    float start = starts[std::clamp(image.fillOrigin, 0, 3)];
    // Angles grow anticlockwise, so a clockwise fill has a negative sweep: a quarter from the top
    // runs from 90 degrees down to 0, the upper right part.
    float sweep = amount * 2 * kPi * (image.fillClockwise ? -1.0f : 1.0f);
    // Steps of at most 4 degrees, plus the corners so straight edges stay straight.
    std::vector<float> angles;
    // A quarter turn needs 90 / 4 = 22.5, so 23 steps; a tiny amount still gets one.
    int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 45))));
    for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * i / steps);
    std::vector<BakedImages::Vertex> triangles;
    auto vertex = [&](vec2 local) {
        vec2 pos = f.At(x0 + local.x, y0 + local.y);
        // SDL refuses the whole fan when a coordinate strays below 0 by a rounding (-1e-8).
        triangles.push_back(BakedImages::Vertex{pos.x, pos.y, std::clamp(local.x / w, 0.0f, 1.0f),
                                                std::clamp(local.y / h, 0.0f, 1.0f)});
    };
    const vec2 centre(w * 0.5f, h * 0.5f);
    vec2 prev = RayToEdge(w, h, angles[0]);
    for (std::size_t i = 1; i < angles.size(); ++i) {
        vec2 next = RayToEdge(w, h, angles[i]);
        // A corner between the two rays: add it so the fan covers the corner.
        float lo = std::min(angles[i - 1], angles[i]), hi = std::max(angles[i - 1], angles[i]);
        float corner_angles[4];
        // The corners in the order top right, top left, bottom left, bottom right, as angles seen
        // from the centre. They depend on the rectangle's proportions and are 45 degrees off the
        // axes only in a square.
        for (int k = 0; k < 4; ++k) {
            float cx = (k == 0 || k == 3) ? w * 0.5f : -w * 0.5f;
            float cy = (k < 2) ? h * 0.5f : -h * 0.5f;
            corner_angles[k] = std::atan2(cy, cx);
        }
        std::vector<vec2> chain{prev};
        for (float ca : corner_angles) {
            // atan2 answers between -pi and pi, while a sweep that starts at pi can run on to 3
            // pi, so each corner is also tried some whole turns away.
            for (float turn = -4 * kPi; turn <= 4 * kPi; turn += 2 * kPi) {
                float a = ca + turn;
                // Strict on both sides: a corner that lies exactly on a ray is already an end of
                // the step and would only add an empty triangle.
                if (a > lo && a < hi) chain.push_back(RayToEdge(w, h, a));
            }
        }
        chain.push_back(next);
        // A step without a corner gives one triangle, a step with one corner gives two.
        for (std::size_t k = 1; k < chain.size(); ++k) {
            vertex(centre);
            vertex(chain[k - 1]);
            vertex(chain[k]);
        }
        prev = next;
    }
    BakedImages::Request request = RequestFor(texture, color);
    request.owner = &image;
    if (PlaceTriangles(r, std::move(triangles), request)) Submit(r, baked, request);
}

// The answer is always above 0, because DrawText divides by it: an item without a rectangle or
// canvas, or with a scale of 0, counts as 1.
float CanvasScaleOf(const DrawItem& item) {
    if (item.rect == nullptr) return 1.0f;
    if (const Canvas* canvas = item.rect->GetComponentInParent<Canvas>()) {
        float s = canvas->scaleFactor();
        if (s > 0) return s;
    }
    return 1.0f;
}

}  // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer, TextCache& text, PictureTextures& pictures)
    : renderer_(renderer), text_(text), pictures_(pictures), fitMeasurer_(std::make_unique<TtfTextMeasurer>(text)) {
    SDL_RendererInfo info{};
    // If the query fails, `baked_` stays null just as with an accelerated renderer, and requests
    // are drawn directly.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        baked_ = std::make_unique<BakedImages>(renderer_);
}

UiRenderer::~UiRenderer() = default;

// Scans the alpha bytes once for each picture and stops at the first that is not 255; an empty
// bitmap counts as not opaque. The answer is kept under the picture's address, so it holds only
// while the picture stays in place and its pixels do not change. PictureTextures holds each
// picture behind a unique_ptr, so growing its map does not move them.
bool UiRenderer::Opaque(const PictureTexture& picture) {
    auto it = opaque_.find(&picture);
    if (it != opaque_.end()) return it->second;
    const std::vector<std::uint8_t>& rgba = picture.picture.bitmap.rgba;
    bool opaque = !rgba.empty();
    for (std::size_t i = 3; opaque && i < rgba.size(); i += 4) opaque = rgba[i] == 255;
    opaque_.emplace(&picture, opaque);
    return opaque;
}

// Every pixel the same colour.
static bool Plain(const Bitmap& b) {
    // `i % 4` is the same channel of the first pixel: byte 6, a blue, is compared with byte 2.
    for (std::size_t i = 4; i < b.rgba.size(); ++i)
        if (b.rgba[i] != b.rgba[i % 4]) return false;
    return !b.rgba.empty();
}

bool UiRenderer::RowsUniform(const PictureTexture& picture) {
    auto it = rowsUniform_.find(&picture);
    if (it != rowsUniform_.end()) return it->second;
    const Bitmap& b = picture.picture.bitmap;
    // Starting from Opaque rules out anything with transparency, so comparing the three colours
    // with the first pixel of the row is enough. The answer is kept by address, as in Opaque.
    bool uniform = Opaque(picture);
    for (int y = 0; uniform && y < b.height; ++y)
        for (int x = 1; uniform && x < b.width; ++x)
            for (int c = 0; c < 3; ++c)
                uniform = uniform && b.rgba[(static_cast<std::size_t>(y) * b.width + x) * 4 + c] ==
                                         b.rgba[static_cast<std::size_t>(y) * b.width * 4 + c];
    rowsUniform_.emplace(&picture, uniform);
    return uniform;
}

// Items are painted in list order, so a later one covers an earlier one. The screen size is stored
// first because ApplyClip, DrawImage and DrawText need the height to turn y round.
void UiRenderer::Draw(const std::vector<DrawItem>& items, int screenWidth, int screenHeight, Color background) {
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    itemsDrawn_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(renderer_);
    for (const DrawItem& item : items) {
        if (item.graphic == nullptr || item.color.a <= 0.0f) continue;
        if (!ApplyClip(item)) continue;
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            DrawImage(*image, item);
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            DrawText(*text, item);
        }
        // Counts the items that passed the clip test, including those that then turn out too small
        // or off the screen.
        ++itemsDrawn_;
    }
    // The last item's clip would otherwise go on cutting whatever this renderer draws next.
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_.EndFrame();
    if (baked_) baked_->EndFrame();
}

bool UiRenderer::ApplyClip(const DrawItem& item) {
    if (!item.clip) {
        // The clip is renderer state, so an item without one has to clear what the previous item
        // set.
        SDL_RenderSetClipRect(renderer_, nullptr);
        return true;
    }
    const Rect& c = *item.clip;
    // Adding a half and taking the floor rounds halves upwards on both sides of 0, so clips that
    // share an edge agree on its pixel.
    int left = static_cast<int>(std::floor(c.x + 0.5f));
    int right = static_cast<int>(std::floor(c.x + c.width + 0.5f));
    // The clip has y up, so its upper edge is `y + height`: on a screen 600 high, y 100 with
    // height 50 gives top 450 and bottom 500.
    int top = static_cast<int>(std::floor(screenHeight_ - (c.y + c.height) + 0.5f));
    int bottom = static_cast<int>(std::floor(screenHeight_ - c.y + 0.5f));
    // A clip that rounds to nothing hides the item altogether; the false makes Draw skip it.
    if (right <= left || bottom <= top) return false;
    SDL_Rect rect{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(renderer_, &rect);
    return true;
}

void UiRenderer::DrawImage(const Image& image, const DrawItem& item) {
    Frame f = MakeFrame(item, screenHeight_);
    // Besides saving work, this keeps a zero width or height out of the divisions further down.
    if (f.width < 0.01f || f.height < 0.01f) return;
    const PictureTexture& pt = pictures_.Get(image.sprite);
    const Picture& pic = pt.picture;
    const int tw = pic.bitmap.width, th = pic.bitmap.height;

    // A filled image stretches the whole bitmap and cuts it by the amount; slice borders and
    // outsets play no part here.
    if (image.type == Image::Type::Filled) {
        float a = std::clamp(image.fillAmount, 0.0f, 1.0f);
        if (image.fillMethod == Image::FillMethod::Radial360) {
            DrawRadial(renderer_, pt.texture, f, image, item.color, 0, 0, f.width, f.height, baked_.get());
            return;
        }
        Piece p{0, 0, f.width, f.height, 0, 0, 1, 1};
        if (image.fillMethod == Image::FillMethod::Horizontal) {
            // Rectangle and texture are cut by the same fraction, so the picture is uncovered in
            // place. At a width of 200 and an amount of 0.25, origin 0 shows pixels 0 to 50 with
            // texture 0 to 0.25; any other origin shows 150 to 200 with 0.75 to 1.
            if (image.fillOrigin == 0) {
                p.x1 = f.width * a;
                p.s1 = a;
            } else {
                p.x0 = f.width * (1 - a);
                p.s0 = 1 - a;
            }
        } else if (image.fillOrigin == 0) {  // from the bottom
            // Frame y runs downwards, so filling from the bottom moves the top edge: a height of
            // 100 at 0.25 keeps 75 to 100.
            p.y0 = f.height * (1 - a);
            p.t0 = 1 - a;
        } else {
            p.y1 = f.height * a;
            p.t1 = a;
        }
        DrawPieces(renderer_, pt.texture, tw, th, f, {p}, item.color, item.graphic, baked_.get(), Opaque(pt));
        return;
    }

    if (!pic.Sliced()) {
        Piece p{0, 0, f.width, f.height, 0, 0, 1, 1};
        if (image.preserveAspect && tw > 0 && th > 0) {
            float aspect = static_cast<float>(tw) / th;
            float w = f.width, h = f.height;
            // Shrinks the side that is too long and centres the result: a square picture in a 300
            // x 100 frame becomes 100 wide and covers x 100 to 200.
            if (w / h > aspect) w = h * aspect;
            else h = w / aspect;
            p = Piece{(f.width - w) / 2, (f.height - h) / 2, (f.width + w) / 2, (f.height + h) / 2, 0, 0, 1, 1};
        } else if (baked_ && f.axisAligned && ToByte(item.color.a) == 255 && RowsUniform(pt)) {
            FillRows(renderer_, pic.bitmap, f, item.color);
            return;
        } else if (baked_ && f.axisAligned && RowsUniform(pt) && Plain(pic.bitmap)) {
            // One translucent colour (a dimming layer): a baked strip copied down the
            // rectangle, instead of a baked texture the size of the screen.
            constexpr float kStrip = 64.0f;
            // A height of 100 is drawn as strips of 64 and 36; the full strips are all the same
            // size, so they can share one baked image.
            for (float y0 = 0; y0 < f.height; y0 += kStrip) {
                const float y1 = std::min(f.height, y0 + kStrip);
                Frame strip = f;
                strip.origin.y = f.origin.y + y0;
                strip.height = y1 - y0;
                DrawPieces(renderer_, pt.texture, tw, th, strip, {Piece{0, 0, f.width, y1 - y0, 0, 0, 1, 1}}, item.color,
                           item.graphic, baked_.get(), true);
            }
            return;
        }
        DrawPieces(renderer_, pt.texture, tw, th, f, {p}, item.color, item.graphic, baked_.get(), Opaque(pt));
        return;
    }

    // Nine slices: bitmap pixels to screen pixels.
    float unit;
    if (pic.cornerSizing == CornerSizing::HalfShortSide) {
        // A pill with a corner radius of 64 in a 200 x 40 frame gets 20 / 64 = 0.3125, so its
        // corners are 20 pixels and its ends are half discs. A picture with this sizing needs a
        // corner radius above 0.
        unit = std::min(f.width, f.height) * 0.5f / static_cast<float>(pic.cornerRadius);
    } else {
        // This holds screen pixels per local unit: 300 pixels over a local width of 200 gives 1.5.
        // A "rounded" corner of 48 bitmap pixels at a scale of 28 / 48 then shows as 28 * 1.5 = 42
        // pixels.
        float localPerScreen = item.localRect.width > 0 ? f.width / item.localRect.width : 1.0f;
        unit = pic.referenceScale * localPerScreen;
    }
    // Corners never overlap: the body's corner radius fits half the shorter side.
    float radius_px = pic.cornerRadius * unit;
    float max_radius = std::min(f.width, f.height) * 0.5f;
    // A 42-pixel radius in a frame 60 high may be at most 30, so `unit` shrinks by 30 / 42. Slices
    // and outsets are computed from `unit` afterwards, so a shadow shrinks along with its corner.
    if (radius_px > max_radius && radius_px > 0) unit *= max_radius / radius_px;
    float oL = pic.outsetLeft * unit, oR = pic.outsetRight * unit;
    float oT = pic.outsetTop * unit, oB = pic.outsetBottom * unit;
    // The outer edges lie outside the frame by the outset, where a shadow falls. With an outset of
    // 40 and a slice of 88, the first inner edge is at 48 units, exactly the corner radius inside
    // the body.
    float xs[4] = {-oL, -oL + pic.sliceLeft * unit, f.width + oR - pic.sliceRight * unit, f.width + oR};
    float ys[4] = {-oT, -oT + pic.sliceTop * unit, f.height + oB - pic.sliceBottom * unit, f.height + oB};
    float ss[4] = {0, static_cast<float>(pic.sliceLeft) / tw, 1 - static_cast<float>(pic.sliceRight) / tw, 1};
    float ts[4] = {0, static_cast<float>(pic.sliceTop) / th, 1 - static_cast<float>(pic.sliceBottom) / th, 1};
    std::vector<Piece> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Drops rows and columns without any extent. The 200 x 40 pill has row edges 0, 20, 20
            // and 40, so its middle row vanishes and six pieces remain.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            pieces.push_back(Piece{xs[col], ys[row], xs[col + 1], ys[row + 1], ss[col], ts[row], ss[col + 1],
                                   ts[row + 1]});
        }
    }
    DrawPieces(renderer_, pt.texture, tw, th, f, pieces, item.color, item.graphic, baked_.get(), Opaque(pt));
}

void UiRenderer::DrawText(const Text& label, const DrawItem& item) {
    if (label.text.empty()) return;
    const std::string shown = label.DisplayText();
    Frame f = MakeFrame(item, screenHeight_);
    if (f.width < 0.5f || f.height < 0.5f || item.localRect.width <= 0) return;
    // Render at the canvas's pixel size; any further scale (a tween) stretches the
    // cached texture instead of rendering the text again every frame.
    float canvas_scale = CanvasScaleOf(item);
    float screen_per_local = f.width / item.localRect.width;
    // What is left of the scale after the canvas's share: 300 pixels over 100 local units is 3,
    // and with a canvas scale of 2 the texture is stretched by 1.5.
    float draw_scale = screen_per_local / canvas_scale;
    float font_size = label.fontSize;
    if (label.bestFit && item.rect != nullptr) {
        // The largest size (in whole steps) at which the text fits its rectangle; the
        // measurer keeps its answers from frame to frame.
        TtfTextMeasurer& measurer = *fitMeasurer_;
        float lo = std::max(1.0f, label.minFontSize);
        // Tries whole sizes downwards and stops at the first that fits; a font size of 40.5 with a
        // minimum of 20 tries 40, 39 and so on to 20. If none fits, the last one tried stays and
        // the text overflows. If the minimum is above the font size, the loop never runs and the
        // label's own size is kept.
        for (float s = std::floor(label.fontSize); s >= lo; s -= 1.0f) {
            font_size = s;
            glm::vec2 size = measurer.Measure(shown, TextStyle{s, label.bold, label.lineSpacing},
                                              label.wrap ? item.localRect.width : 0.0f);
            // Half a unit of slack keeps a rounding in the measurement from costing a whole step
            // of size.
            if (size.x <= item.localRect.width + 0.5f && size.y <= item.localRect.height + 0.5f) break;
        }
    }
    int pixel_size = std::max(1, static_cast<int>(std::lround(font_size * canvas_scale)));
    // Rounded down, so the wrap width is never greater than the rectangle's.
    int wrap = label.wrap ? static_cast<int>(std::floor(item.localRect.width * canvas_scale)) : 0;
    float fx = HorizontalFraction(label.alignment);
    TextAlign align = fx < 0.25f ? TextAlign::Left : fx > 0.75f ? TextAlign::Right : TextAlign::Centre;
    const TextTexture* tex = text_.Get(shown, pixel_size, label.bold, wrap, align, label.lineSpacing);
    if (tex == nullptr) return;
    // At its own size a text copies pixel for pixel, never resampled.
    if (f.axisAligned && std::abs(draw_scale - 1.0f) < 1e-3f) draw_scale = 1.0f;
    float dw = tex->width * draw_scale, dh = tex->height * draw_scale;
    // The free space is shared out by the alignment: 80 pixels of text in a 200-pixel frame at 0.5
    // start at 60. Text wider than the frame gets a negative start and sticks out in the same
    // proportion.
    float x = (f.width - dw) * fx;
    float y = (f.height - dh) * FractionFromTop(label.alignment);
    // Joins everything that was passed to the text cache, so a change in any of it changes the
    // identity, with line spacing counted in hundredths (1.25 gives 125). The text stands last
    // because it may contain colons itself.
    std::string identity = fmt::format("text:{}:{}:{}:{}:{}:{}", pixel_size, label.bold ? 1 : 0, wrap,
                                       static_cast<int>(align), std::lround(label.lineSpacing * 100), shown);
    DrawPieces(renderer_, tex->texture, tex->width, tex->height, f, {Piece{x, y, x + dw, y + dh, 0, 0, 1, 1}},
               item.color, item.graphic, baked_.get(), false, std::move(identity));
}

}  // namespace tilvora::sdl
