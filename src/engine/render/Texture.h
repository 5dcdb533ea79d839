// A texture known by its resource name. Pixels are loaded by the renderer when first drawn, so a
// headless run that draws nothing never reads an image file.
#pragma once

#include <memory>
#include <string>

namespace engine {

enum class FilterMode { Point, Bilinear };

struct Texture {
    std::string name;  // resource name, e.g. "location1_tiles_HD"
    std::string path;  // file on disk ("" when the resource was not found)
    FilterMode filter = FilterMode::Bilinear;
    int anisoLevel = 0;
    // Pixel size, when known (read from the file header when the texture is created).
    int width = 0, height = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
