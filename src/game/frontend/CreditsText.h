// The words of the credits: the game and its year, the people who made it (its own team, by the
// team's name), the libraries it is built on with their licences, the tools it is made with, and
// thanks. The title ("RIDGELINE") is a text of its own, over this body.
#pragma once

namespace credits {

inline constexpr const char* kTitle = "RIDGELINE";

inline constexpr const char* kBody =
    "2026\n"
    "\n"
    "MADE BY\n"
    "The Ridgeline developers\n"
    "\n"
    "PROGRAMMING\n"
    "The Ridgeline developers\n"
    "\n"
    "GAME DESIGN AND LEVELS\n"
    "The Ridgeline developers\n"
    "\n"
    "ART\n"
    "Drawn by the game's own picture generator,\n"
    "written by the Ridgeline developers\n"
    "\n"
    "MUSIC AND SOUND\n"
    "Played by the game's own synthesiser,\n"
    "written by the Ridgeline developers\n"
    "\n"
    "BUILT WITH\n"
    "SDL2 - zlib licence\n"
    "SDL2_image - zlib licence\n"
    "SDL2_ttf - zlib licence\n"
    "OpenAL Soft - GNU LGPL 2 or later\n"
    "SQLite - public domain\n"
    "Cairo - GNU LGPL 2.1 or Mozilla Public Licence 1.1\n"
    "fontconfig - MIT-style licence\n"
    "GLM - MIT licence\n"
    "DejaVu fonts - Bitstream Vera licence\n"
    "\n"
    "TESTED WITH\n"
    "GoogleTest - BSD 3-clause licence\n"
    "Google Benchmark - Apache Licence 2.0\n"
    "\n"
    "THANKS\n"
    "To everyone who makes and looks after\n"
    "the projects above, and to Debian,\n"
    "the system we build on\n"
    "\n"
    "\n"
    "Thanks for playing!";

}  // namespace credits
