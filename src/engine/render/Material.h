// A material: texture, texture offset and scale, colour and shader name. Renderers share materials
// (changing one changes every object that uses it).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Material {
    std::string name;
    std::string shader = "Transparent/Diffuse";
    TexturePtr mainTexture;
    Vector2 textureOffset{0, 0};
    Vector2 textureScale{1, 1};
    Color color{1, 1, 1, 1};
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
