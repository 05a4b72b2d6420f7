#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

// The colour channels are already multiplied by the alpha, so that filtering leaves no dark fringes.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

// Rows run from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    // Empty when the bytes are not a PNG or JPEG. Check the size first: see Picture.
    static Bitmap decode(std::string_view bytes);
    std::string toPng() const;

    bool empty() const { return pixels.empty(); }
    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // Each new pixel is the average of the area that it covers.
    Bitmap resized(int newWidth, int newHeight) const;
    // With the colour divided by the alpha again, as files have it.
    std::vector<Pixel> straightPixels() const;
};

}  // namespace mg
