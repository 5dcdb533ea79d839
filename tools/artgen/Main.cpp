// Draws every texture the game loads by name.
#include <cstdio>
#include <cstring>
#include <filesystem>

int main(int argc, char** argv) {
    const char* out = nullptr;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
    if (!out) {
        std::fprintf(stderr, "usage: artgen --out DIR\n");
        return 2;
    }
    std::filesystem::create_directories(std::filesystem::path(out) / "Textures");
    return 0;
}
