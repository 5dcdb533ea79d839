// Reading the generated pictures back for the art tests: a PNG from the build's asset folder as an
// image whose alpha can be sampled.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace arttest {

inline std::filesystem::path TexturePath(const std::string& name) {
    return std::filesystem::path(RIDGELINE_GENERATED_ASSETS) / "Textures" / (name + ".png");
}

class Picture {
public:
    explicit Picture(const std::string& textureName) {
        surface_ = cairo_image_surface_create_from_png(TexturePath(textureName).string().c_str());
        if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return;
        cairo_surface_flush(surface_);
        ok_ = true;
        width_ = cairo_image_surface_get_width(surface_);
        height_ = cairo_image_surface_get_height(surface_);
        stride_ = cairo_image_surface_get_stride(surface_);
        data_ = cairo_image_surface_get_data(surface_);
        format_ = cairo_image_surface_get_format(surface_);
    }
    ~Picture() { cairo_surface_destroy(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return ok_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Alpha 0-255 of a pixel (0 outside the picture; 255 everywhere for a picture without alpha).
    int Alpha(int x, int y) const {
        if (!ok_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
        if (format_ != CAIRO_FORMAT_ARGB32) return 255;
        std::uint32_t pixel;
        std::memcpy(&pixel, data_ + static_cast<std::size_t>(y) * stride_ + static_cast<std::size_t>(x) * 4,
                    4);
        return static_cast<int>(pixel >> 24);
    }

    // Colour of a pixel, each channel 0-1 and not premultiplied (transparent black outside).
    struct Colour {
        double r = 0, g = 0, b = 0, a = 0;
    };
    Colour ColourAt(int x, int y) const {
        if (!ok_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
        std::uint32_t pixel;
        std::memcpy(&pixel, data_ + static_cast<std::size_t>(y) * stride_ + static_cast<std::size_t>(x) * 4,
                    4);
        const double a = format_ == CAIRO_FORMAT_ARGB32 ? (pixel >> 24) / 255.0 : 1.0;
        if (a == 0) return {};
        auto channel = [&](int shift) { return ((pixel >> shift) & 0xff) / 255.0 / a; };
        return {channel(16), channel(8), channel(0), a};
    }

    // Opaque pixels (alpha at least `threshold`) in a rectangle [x0, x1) x [y0, y1).
    int CountOpaque(int x0, int y0, int x1, int y1, int threshold = 128) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += Alpha(x, y) >= threshold;
        return n;
    }

private:
    cairo_surface_t* surface_ = nullptr;
    bool ok_ = false;
    int width_ = 0, height_ = 0, stride_ = 0;
    const unsigned char* data_ = nullptr;
    cairo_format_t format_ = CAIRO_FORMAT_INVALID;
};

}  // namespace arttest
