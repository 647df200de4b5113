// PNG through libpng's simplified interface.
#include "platform/png_codec.h"

#include <png.h>

#include <algorithm>
#include <cstdio>

#include "platform/picture.h"

namespace platform {

// The source is read in any PNG colour type, and setting the format to BGRA after the header is
// read makes libpng convert it to 8-bit B, G, R, A, one std::uint32_t per pixel. A row stride of 0
// tells libpng the rows are packed at exactly width pixels each.
bool DecodePng(std::span<const std::uint8_t> png, Pixels& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return false;
    image.format = PNG_FORMAT_BGRA;  // byte order B, G, R, A is 0xAARRGGBB on little-endian
    // The first factor is widened before the multiply, so a 70000 by 70000 header cannot wrap the
    // 32-bit product.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.argb = std::move(pixels);
    return true;
}

// Palette PNGs keep their own colours as one index byte per pixel, and every other PNG becomes
// full ARGB pixels. Either way exactly one of the two vectors is filled.
bool DecodePicture(std::span<const std::uint8_t> bytes, Picture& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    // For a file without a palette the header is read a second time by DecodePng, so the control
    // structure from this read is freed first.
    if ((image.format & PNG_FORMAT_FLAG_COLORMAP) == 0) {
        png_image_free(&image);
        Pixels pixels;
        if (!DecodePng(bytes, pixels)) return false;
        out = {pixels.width, pixels.height, {}, {}, std::move(pixels.argb)};
        return true;
    }
    // The file's own palette: byte order B, G, R, A is 0xAARRGGBB on little-endian.
    image.format = PNG_FORMAT_BGRA_COLORMAP;
    // 256 entries is room for the largest palette libpng can hand back.
    std::vector<std::uint32_t> palette(256);
    // Widened before multiplying, as in DecodePng, with one index byte per pixel.
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, indices.data(), 0, palette.data())) {
        png_image_free(&image);
        return false;
    }
    // The palette is trimmed to the entries the file actually has, so a 16-colour file leaves 16.
    palette.resize(image.colormap_entries);
    out = {static_cast<int>(image.width),
           static_cast<int>(image.height),
           std::move(palette),
           std::move(indices),
           {}};
    return true;
}

// Only the header is parsed. finish_read never runs, so the structure is freed here.
bool ReadPngSize(std::span<const std::uint8_t> png, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return false;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    png_image_free(&image);
    return true;
}

namespace {

// The picture's colours (RGB, sorted), or false when it has more than 256.
bool PaletteOf(const Pixels& pixels, std::vector<std::uint32_t>& colours) {
    colours.clear();
    // Masked RGB never exceeds 0xFFFFFF, so this sentinel never matches and the first pixel is
    // always looked up. Runs of one colour then skip the binary search.
    std::uint32_t previous = 0x1000000;  // no RGB colour
    for (std::uint32_t p : pixels.argb) {
        const std::uint32_t rgb = p & 0xFFFFFFu;
        if (rgb == previous) continue;
        previous = rgb;
        // Insertion at the lower bound keeps the list sorted. Because the palette order depends
        // only on which colours occur, the same pixels give the same bytes.
        auto at = std::lower_bound(colours.begin(), colours.end(), rgb);
        if (at != colours.end() && *at == rgb) continue;
        // A 257th distinct colour aborts with false, and the caller falls back to plain RGB.
        if (colours.size() == 256) return false;
        colours.insert(at, rgb);
    }
    return true;
}

// The size is asked for first, then the PNG is written into a buffer of that size. The second
// resize trims the vector to the bytes actually written.
bool WriteToMemory(png_image& image, const void* buffer, const void* colourMap,
                   std::vector<std::uint8_t>& png) {
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, buffer, 0, colourMap)) return false;
    png.resize(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, buffer, 0, colourMap)) return false;
    png.resize(size);
    return true;
}

bool EncodeWithPalette(const Pixels& pixels, const std::vector<std::uint32_t>& colours,
                       std::vector<std::uint8_t>& png) {
    std::vector<std::uint8_t> map;
    // The map holds three bytes per colour in R, G, B order, the layout PNG_FORMAT_RGB_COLORMAP
    // reads.
    for (std::uint32_t c : colours)
        map.insert(map.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                               static_cast<std::uint8_t>(c)});
    std::vector<std::uint8_t> indices;
    indices.reserve(pixels.argb.size());
    // Every pixel's RGB is in the list PaletteOf built from these same pixels, so the search lands
    // on it and the index is below 256. For example, with colours {0x000000, 0xFF0000}, the pixel
    // 0x80FF0000 masks to 0xFF0000 and gets index 1.
    for (std::uint32_t p : pixels.argb)
        indices.push_back(static_cast<std::uint8_t>(
            std::lower_bound(colours.begin(), colours.end(), p & 0xFFFFFFu) - colours.begin()));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(colours.size());
    return WriteToMemory(image, indices.data(), map.data(), png);
}

}  // namespace

bool EncodePngRgb(const Pixels& pixels, std::vector<std::uint8_t>& png) {
    if (std::vector<std::uint32_t> colours; PaletteOf(pixels, colours))
        return EncodeWithPalette(pixels, colours, png);
    // Without a usable palette, each pixel is packed as R, G, B bytes and the alpha byte is
    // dropped.
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.argb.size() * 3);
    for (std::uint32_t p : pixels.argb) {
        rgb.push_back(static_cast<std::uint8_t>(p >> 16));
        rgb.push_back(static_cast<std::uint8_t>(p >> 8));
        rgb.push_back(static_cast<std::uint8_t>(p));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    image.format = PNG_FORMAT_RGB;
    return WriteToMemory(image, rgb.data(), nullptr, png);
}

bool EncodePngRgba(const Pixels& pixels, std::vector<std::uint8_t>& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    // The pixel buffer goes to libpng unchanged, with no copy.
    image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB in memory on little-endian, as decoded
    return WriteToMemory(image, pixels.argb.data(), nullptr, png);
}

namespace {

// fclose runs even after a short write, so the handle is not leaked. The result is true only if
// every byte was written and the close succeeded.
bool WriteBytes(const std::vector<std::uint8_t>& png, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

bool WritePngRgb(const Pixels& pixels, const std::string& path) {
    std::vector<std::uint8_t> png;
    // A failed encode returns before the file is opened, so no empty file is left behind.
    return EncodePngRgb(pixels, png) && WriteBytes(png, path);
}

bool WritePngRgba(const Pixels& pixels, const std::string& path) {
    std::vector<std::uint8_t> png;
    return EncodePngRgba(pixels, png) && WriteBytes(png, path);
}

}  // namespace platform
