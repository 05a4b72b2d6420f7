/*
 * Turns PNG and JPEG bytes into premultiplied RGBA pixels, resizes them by averaging areas, and
 * writes them as PNG. decode multiplies the colours by alpha, resized averages them in that form,
 * and toPng divides them again through straightPixels.
 */
#include "platform/content/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/content/assets.h"

namespace mg {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// Averages each row down to `width` pixels and writes it as a column, so that doing it twice resizes both ways.
Bitmap resizeRowsIntoColumns(const Bitmap& source, int width) {
    // The sides are swapped: each source row becomes a column of the result.
    Bitmap result(source.height, width);
    const Pixel* from = source.pixels.data();
    const int total = source.width;
    // In units that make both whole: an old pixel is `width` long and a new one `total`.
    for (int y = 0; y < source.height; ++y) {
        Pixel* to = result.pixels.data() + y;
        // What remains of the current old pixel. From 3 pixels to 2, the first new one takes 2
        // units of the first old pixel and 1 of the second; the next takes the other 1 and the 2
        // of the third.
        int left = width;
        for (int x = 0; x < width; ++x, to += source.height) {
            // Starting at half the divisor rounds the average to the nearest value.
            int r = total / 2, g = r, b = r, a = r;
            for (int wanted = total; wanted > 0;) {
                const int share = wanted < left ? wanted : left;
                r += from->r * share;
                g += from->g * share;
                b += from->b * share;
                a += from->a * share;
                wanted -= share;
                left -= share;
                if (left == 0) {
                    // The shares of a row add up to its whole length, so `from` ends at the start
                    // of the next row.
                    ++from;
                    left = width;
                }
            }
            *to = {uint8_t(r / total), uint8_t(g / total), uint8_t(b / total), uint8_t(a / total)};
        }
    }
    return result;
}

}  // namespace

Bitmap Bitmap::decode(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return {};
    Surface surface(bytes.starts_with("\x89PNG") ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    // RGBA32 has the bytes in the order of Pixel on any machine, which the memcpy below relies on.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        Pixel* row = &bitmap.at(0, y);
        // Goes row by row because the pitch of a surface may be longer than its pixels.
        std::memcpy(row, static_cast<const char*>(surface->pixels) + y * surface->pitch, bitmap.width * sizeof(Pixel));
        for (Pixel* p = row; p != row + bitmap.width; ++p) {
            if (p->a == 255) continue;
            // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100.
            p->r = (p->r * p->a + 127) / 255;
            p->g = (p->g * p->a + 127) / 255;
            p->b = (p->b * p->a + 127) / 255;
        }
    }
    return bitmap;
}

std::string Bitmap::toPng() const {
    // The surface uses this memory without copying it, so the vector must outlive it.
    std::vector<Pixel> straight = straightPixels();
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    // Room for pixels that do not compress at all.
    std::string png(straight.size() * 5 + height + 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    // The stream stands where writing stopped, which is the length of the PNG.
    png.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (!saved) throw ContentError(std::string("cannot encode a picture: ") + SDL_GetError());
    return png;
}

Bitmap Bitmap::resized(int newWidth, int newHeight) const {
    if (empty() || newWidth < 1 || newHeight < 1) return {};
    if (newWidth == width && newHeight == height) return *this;
    // The second pass swaps the sides back: 100 by 50 resized to 20 by 10 goes through 50 by 20.
    return resizeRowsIntoColumns(resizeRowsIntoColumns(*this, newWidth), newHeight);
}

std::vector<Pixel> Bitmap::straightPixels() const {
    std::vector<Pixel> straight = pixels;
    for (Pixel& p : straight) {
        // Alpha 0 would divide by zero, and 255 changes nothing.
        if (p.a == 0 || p.a == 255) continue;
        // Rounding loses a little: 100 at alpha 128 comes back as 199, though it was 200 before
        // decode. The limit matters for a channel greater than its alpha, which would not fit a
        // byte.
        for (uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = std::min(255, (*channel * 255 + p.a / 2) / p.a);
    }
    return straight;
}

}  // namespace mg
