/*
 * Draws a Painter's batches with SDL's 2D renderer, either in a window or on an offscreen texture.
 * Both constructors end in Device::adopt(), which finds out whether premultiplied blending works;
 * where it does not, vertex colours and atlas pixels are converted to straight alpha. draw()
 * brings the atlas textures up to date, clears, and submits one geometry call per batch.
 * readPixels() reads back what was drawn, and screenshot() builds on it.
 */
#include "platform/render/renderer.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cmath>
#include <fstream>

#include "platform/base/strings.h"
#include "platform/render/painter.h"

namespace mg {
namespace {

// One deleter for every SDL handle; the pointer's type picks the overload, and unique_ptr never
// calls it on null.
struct Destroy {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
template <class T>
using Owned = std::unique_ptr<T, Destroy>;

// Reads SDL's last error, so no other SDL call should come between the failure and this.
[[noreturn]] void fail(const std::string& what) {
    throw RenderError("Cannot " + what + ": " + SDL_GetError());
}

// A share in the video system. Unless a window has started it already, it needs no display.
class OffscreenVideo {
public:
    OffscreenVideo() {
        const bool first = !SDL_WasInit(SDL_INIT_VIDEO);
        if (first) {
            // SDL would otherwise install its own handlers for interrupt and terminate signals.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            // Override priority makes this win over a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        }
        // SDL counts these starts, so each object that succeeded gives back exactly one in its
        // destructor.
        started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // The choice of driver must not outlast this start, or a window made later could end up
        // offscreen.
        if (first) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    OffscreenVideo(const OffscreenVideo&) = delete;
    ~OffscreenVideo() {
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool started() const { return started_; }

private:
    bool started_;
};

// GL drivers are slow to load and leak each time they are unloaded, so they stay once they are in.
void keepDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            const std::string_view path = library->dlpi_name ? library->dlpi_name : "";
            if (path.ends_with("_dri.so") || contains(path, "/libEGL")) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(path);
            }
            return 0;
        },
        &drivers);
    for (const std::string& path : drivers) {
        // NOLOAD only finds a library that is already in, and NODELETE pins it. The handle can
        // then be closed at once, as the pin outlasts it.
        if (void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
    }
}

// Searches by name because a driver's index depends on how SDL was built. It gives null both when
// the driver is absent and when creation fails, so callers need a fallback for either.
SDL_Renderer* createGlRenderer(SDL_Window* window, Uint32 flags) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "opengles2") {
            return SDL_CreateRenderer(window, i, flags);
        }
    }
    return nullptr;
}

// The result is source + destination * (1 - source alpha), for colour and alpha alike. With a
// source alpha of 0 this is plain addition, which is what additive ink relies on.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// For the software renderer, which knows no premultiplied blend. Additive ink becomes a plain, translucent one.
Pixel straightened(Pixel ink) {
    // The largest channel serves as alpha, so no quotient exceeds 255. Both (128, 0, 0, 128) and
    // the additive (128, 0, 0, 0) become (255, 0, 0, 128).
    const uint8_t alpha = std::max({ink.r, ink.g, ink.b, ink.a});
    if (alpha == 0) return {255, 255, 255, 0};
    return {uint8_t(ink.r * 255 / alpha), uint8_t(ink.g * 255 / alpha), uint8_t(ink.b * 255 / alpha), alpha};
}

}  // namespace

struct Renderer::Device {
    struct PageTexture {
        // Weak, so that a cached texture does not keep its page alive; draw() removes entries
        // whose page has gone.
        std::weak_ptr<const AtlasPage> page;
        Owned<SDL_Texture> texture;
        // How many patches from the front of the page's list are already in the texture. This
        // works only while new patches are added at the end.
        size_t copied = 0;  // patches
    };

    // Fields are destroyed from the last to the first: textures before their renderer, the
    // renderer before its surface or window, and the video system at the end. Keep this order,
    // since SDL handles must not outlive what they were made from.
    std::unique_ptr<OffscreenVideo> video;
    Owned<SDL_Window> hiddenWindow;
    Owned<SDL_Surface> surface;
    Owned<SDL_Renderer> renderer;
    Owned<SDL_Texture> target;  // what an offscreen one draws on
    std::vector<PageTexture> pages;
    std::vector<Vertex> straightVertices;
    bool software = false;
    int drawCalls = 0;

    void adopt(SDL_Renderer* made) {
        if (!made) fail("start drawing");
        renderer.reset(made);
        keepDriversLoaded();
        // SDL refuses a custom blend mode that the renderer cannot do. The flag therefore means
        // "needs straight alpha", whichever renderer is in use.
        software = SDL_SetRenderDrawBlendMode(made, premultipliedBlend()) != 0;
    }

    void resizeTarget(Vec2 size) {
        // Sizes below 1 and NaN become 1, and 20000 becomes 16384.
        const auto side = [](float pixels) { return pixels >= 1 ? static_cast<int>(std::min(pixels, 16384.0f)) : 1; };
        Owned<SDL_Texture> made(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                  side(size.x), side(size.y)));
        // The new texture is bound before the old one is released, and a failure leaves `target`
        // as it was.
        if (!made || SDL_SetRenderTarget(renderer.get(), made.get()) != 0) fail("make a picture to draw on");
        target = std::move(made);
    }

    SDL_Texture* textureFor(const AtlasPage& page) {
        // An expired entry locks to null, so a new page at a reused address never matches an old
        // texture.
        auto found = std::ranges::find(pages, &page, [](const PageTexture& known) { return known.page.lock().get(); });
        if (found == pages.end()) {
            Owned<SDL_Texture> texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                         SDL_TEXTUREACCESS_STATIC, page.width, page.height));
            if (!texture) fail("make a texture");
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(texture.get(), software ? SDL_BLENDMODE_BLEND : premultipliedBlend());
            // The page must be owned by a shared_ptr, or this weak pointer is empty and the entry
            // is dropped at the next draw.
            found = pages.insert(pages.end(), {page.weak_from_this(), std::move(texture)});
        }
        // Copies only what is new: with three patches and `copied` at 2, just the third is
        // uploaded.
        for (; found->copied < page.patches.size(); ++found->copied) {
            const auto& [x, y, bitmap] = page.patches[found->copied];
            const SDL_Rect area{x, y, bitmap->width, bitmap->height};
            const std::vector<Pixel> straight = software ? bitmap->straightPixels() : std::vector<Pixel>();
            SDL_UpdateTexture(found->texture.get(), &area, software ? straight.data() : bitmap->pixels.data(),
                              bitmap->width * sizeof(Pixel));
        }
        return found->texture.get();
    }
};

Renderer::Renderer(SDL_Window* window, bool vsync) : device_(std::make_unique<Device>()) {
    const Uint32 flags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = createGlRenderer(window, flags);
    // Without the preferred driver, -1 lets SDL pick the first one that supports the flags.
    device_->adopt(renderer ? renderer : SDL_CreateRenderer(window, -1, flags));
}

Renderer::Renderer(Vec2 size) : device_(std::make_unique<Device>()) {
    Device& device = *device_;
    device.video = std::make_unique<OffscreenVideo>();
    // The window is never shown; it is there because SDL needs one to create an accelerated
    // renderer.
    if (device.video->started()) device.hiddenWindow.reset(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN));
    SDL_Renderer* renderer = device.hiddenWindow ? createGlRenderer(device.hiddenWindow.get(), 0) : nullptr;
    if (!renderer) {
        // The surface's size does not matter, as drawing goes to the target texture that
        // resizeTarget() makes below.
        device.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
        renderer = SDL_CreateSoftwareRenderer(device.surface.get());
    }
    device.adopt(renderer);
    device.resizeTarget(size);
}

// Defined here because the unique_ptr can only delete Device where its type is complete.
Renderer::~Renderer() = default;

void Renderer::draw(const Painter& painter) {
    Device& device = *device_;
    SDL_Renderer* renderer = device.renderer.get();
    if (device.target && painter.screenSize() != size()) device.resizeTarget(painter.screenSize());
    std::erase_if(device.pages, [](const Device::PageTexture& known) { return known.page.expired(); });
    // Uploading before the clear means that a texture that cannot be made throws before anything
    // is drawn. The calls in the loop below then find nothing left to copy.
    for (const Painter::Batch& batch : painter.batches()) device.textureFor(*batch.page);

    const auto byte = [](float channel) {
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    const Color background = painter.background();
    SDL_SetRenderDrawColor(renderer, byte(background.r), byte(background.g), byte(background.b), 255);
    SDL_RenderClear(renderer);

    if (device.software) {
        // Copied into a member so that its memory is reused from frame to frame; the painter
        // itself stays unchanged.
        device.straightVertices = painter.vertices();
        for (Vertex& vertex : device.straightVertices) vertex.color = straightened(vertex.color);
    }
    const std::vector<Vertex>& vertices = device.software ? device.straightVertices : painter.vertices();
    for (const Painter::Batch& batch : painter.batches()) {
        // Clips from Painter::setClip() are already whole pixels, so the casts lose nothing of
        // them.
        const SDL_Rect clip{static_cast<int>(batch.clip.min.x), static_cast<int>(batch.clip.min.y),
                            static_cast<int>(batch.clip.size().x), static_cast<int>(batch.clip.size().y)};
        SDL_RenderSetClipRect(renderer, &clip);
        const Vertex& first = vertices[batch.firstVertex];
        // Position, colour and uv are read from the same interleaved array, one Vertex apart.
        // Indices count from the batch's first vertex, which is why the pointers start there.
        if (SDL_RenderGeometryRaw(renderer, device.textureFor(*batch.page), &first.position.x, sizeof(Vertex),
                                  reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                                  sizeof(Vertex), batch.vertexCount, &painter.indices()[batch.firstIndex],
                                  batch.indexCount, sizeof(int)) != 0) {
            fail("draw");
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    // SDL may hold commands back until a present, which an offscreen renderer never does.
    SDL_RenderFlush(renderer);
    device.drawCalls = painter.drawCalls();
}

void Renderer::present() {
    if (!device_->target) SDL_RenderPresent(device_->renderer.get());
}

Bitmap Renderer::readPixels() {
    Bitmap bitmap(static_cast<int>(size().x), static_cast<int>(size().y));
    const SDL_Rect area{0, 0, bitmap.width, bitmap.height};
    if (SDL_RenderReadPixels(device_->renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.width * sizeof(Pixel)) != 0) {
        fail("read the frame");
    }
    // The frame counts as opaque, whatever alpha the target holds.
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Renderer::screenshot(const std::string& file) {
    // Encoded before the file is opened, so a failed read leaves an existing file untouched.
    const std::string png = readPixels().toPng();
    std::ofstream out(file, std::ios::binary);
    // The flush brings out write errors, such as a full disk, that the stream's destructor would
    // swallow.
    if (!(out << png).flush()) throw RenderError("Cannot write " + file);
}

Vec2 Renderer::size() const {
    int width = 0;
    int height = 0;
    // With a target bound, this is the target's size and not the hidden window's.
    SDL_GetRendererOutputSize(device_->renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

int Renderer::drawCalls() const {
    return device_->drawCalls;
}

void Renderer::forgetTextures() {
    // The next draw() makes new textures and copies every patch again, as new entries start with
    // `copied` at 0.
    device_->pages.clear();
}

}  // namespace mg
