// Draws every texture the game loads by name into <out>/Textures/<name>.png.
//
//   artgen --out DIR [--icons DIR] [--contact-sheets DIR] [--only NAME]
//   artgen --level-picture LEVEL.txt LOCATION OUT.png [--cell PIXELS]
//
// --icons writes the application icon at every desktop size into DIR/hicolor/<N>x<N>/apps/;
// --contact-sheets also writes one review sheet per rider (every frame with its number under it),
// the pickups and hazards, the terrain atlases (every cell, and short stretches of course) and
// mock-ups of the front end's screens;
// --only draws just the textures whose name contains NAME (for working on one picture).
// --level-picture draws a whole level file as the game draws its terrain in LOCATION (with its
// pickups), PIXELS a cell (default 24), for looking at a course at a glance.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "CoursePictures.h"
#include "SheetLayout.h"
#include "Textures.h"
#include "game/level/LevelGrid.h"

namespace {

namespace fs = std::filesystem;

// The sheets of the shared cell grid are stored with one page per cell as well.
constexpr artgen::CellPages kSheetPages{artgen::kCellPixels, artgen::kCellsAcross, artgen::kCellsAcross,
                                        artgen::kPagePixels};

bool WriteAll(const std::vector<artgen::TextureJob>& jobs, const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "artgen: cannot create %s: %s\n", folder.string().c_str(), ec.message().c_str());
        return false;
    }
    // The pictures are independent, so they are drawn on a few threads; each one is a pure
    // function of its name, so the bytes do not depend on the order.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            // A job's name may hold folders (the icon theme's size folders).
            const fs::path file = folder / (jobs[i].name + ".png");
            std::error_code dirError;
            fs::create_directories(file.parent_path(), dirError);
            const artgen::Canvas canvas = jobs[i].draw();
            if (!canvas.SavePng(file, jobs[i].cellPages ? &kSheetPages : nullptr)) ok = false;
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    for (auto& t : pool)
        t.join();
    return ok;
}

// Draws a level file's picture; the exit status of the tool.
int LevelPicture(const char* levelFile, const char* location, const char* out, double cell) {
    std::ifstream in(levelFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const LevelParseResult level = ParseLevelText(text.str());
    const int loc = std::atoi(location);
    if (!in || !level.ok || loc < 1 || loc > 4 || cell < 1 || cell > 184) {
        std::fprintf(stderr, "artgen: cannot draw %s in location %s: %s\n", levelFile, location,
                     !in         ? "the file cannot be read"
                     : !level.ok ? level.error.c_str()
                                 : "location 1-4, cell 1-184");
        return 1;
    }
    const bool ok = artgen::DrawLevelPicture(level.grid, loc, cell).SavePng(out);
    cairo_debug_reset_static_data();
    FcFini();
    return ok ? 0 : 1;
}

std::vector<artgen::TextureJob> Filter(std::vector<artgen::TextureJob> jobs, const char* only) {
    if (!only) return jobs;
    std::erase_if(jobs, [&](const artgen::TextureJob& j) { return j.name.find(only) == std::string::npos; });
    return jobs;
}

}  // namespace

int main(int argc, char** argv) {
    const char* out = nullptr;
    const char* icons = nullptr;
    const char* sheets = nullptr;
    const char* only = nullptr;
    const char* levelPicture[3] = {nullptr, nullptr, nullptr};
    double cell = 24;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--level-picture") == 0 && i + 3 < argc) {
            for (const char*& value : levelPicture)
                value = argv[++i];
        } else if (std::strcmp(argv[i], "--cell") == 0 && hasValue) {
            cell = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--icons") == 0 && hasValue) {
            icons = argv[++i];
        } else if (std::strcmp(argv[i], "--contact-sheets") == 0 && hasValue) {
            sheets = argv[++i];
        } else if (std::strcmp(argv[i], "--only") == 0 && hasValue) {
            only = argv[++i];
        } else {
            std::fprintf(stderr, "artgen: unknown or incomplete argument '%s'\n", argv[i]);
            out = nullptr;
            icons = nullptr;
            sheets = nullptr;
            levelPicture[0] = nullptr;
            break;
        }
    }
    if (levelPicture[0]) return LevelPicture(levelPicture[0], levelPicture[1], levelPicture[2], cell);
    if (!out && !icons && !sheets) {
        std::fprintf(stderr,
                     "usage: artgen --out DIR [--icons DIR] [--contact-sheets DIR] [--only NAME]\n"
                     "       artgen --level-picture LEVEL.txt LOCATION OUT.png [--cell PIXELS]\n");
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    bool ok = true;
    std::size_t count = 0;
    if (out) {
        std::vector<artgen::TextureJob> jobs;
        for (auto family : {artgen::TerrainJobs, artgen::BackgroundJobs, artgen::GuiAtlasJobs,
                            artgen::RiderJobs, artgen::PropJobs, artgen::PanelJobs, artgen::FrontendJobs}) {
            auto more = family();
            std::move(more.begin(), more.end(), std::back_inserter(jobs));
        }
        jobs = Filter(std::move(jobs), only);
        count += jobs.size();
        ok = WriteAll(jobs, fs::path(out) / "Textures") && ok;
    }
    if (icons) {
        auto jobs = Filter(artgen::IconJobs(), only);
        count += jobs.size();
        ok = WriteAll(jobs, icons) && ok;
    }
    if (sheets) {
        auto jobs = artgen::RiderContactSheetJobs();
        for (auto family : {artgen::PropReviewJobs, artgen::TerrainReviewJobs, artgen::CoursePieceJobs,
                            artgen::FrontendMockupJobs}) {
            auto more = family();
            std::move(more.begin(), more.end(), std::back_inserter(jobs));
        }
        jobs = Filter(std::move(jobs), only);
        count += jobs.size();
        ok = WriteAll(jobs, fs::path(sheets)) && ok;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %zu pictures in %.2f s\n", count, seconds);
    // Let Cairo and fontconfig drop their font caches, so leak checkers (the sanitizer build runs
    // this tool while building) see a clean exit.
    cairo_debug_reset_static_data();
    FcFini();
    return ok ? 0 : 1;
}
