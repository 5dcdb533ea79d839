// Replaying a proof through the real program, as a new player on a fresh data folder, and what the
// run showed: the frame-by-frame state lines and the records the game saved at the finish.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace autopilot {

struct ReplaySummary {
    bool ran = false;   // the program ran and exited normally
    std::string error;  // when !ran
    bool finished = false;
    double finishTime = 0;   // seconds of play when the level was complete
    int tokensAtFinish = 0;  // tokens held on the last frame before the finish
    int fewestLives = 0;     // before the finish
    double score = 0;        // run score at the finish
    int tipsShown = 0;       // trick tips that came up
    // As the game saved them in the data folder: the level's achievement bits and best score.
    int achievements = 0;
    int savedScore = 0;
};

// Runs `program --headless <play> --data-dir <fresh> --input PROOF --frames N --trace` and reads
// what happened; `play` says what to play (for example --level 1-2 --ride bmx), and the saved records
// are read for level `location`-`level`.
ReplaySummary ReplayProof(const std::filesystem::path& program, const std::vector<std::string>& play,
                          int location, int level, const std::filesystem::path& proof, long frames);

// What to play for a level and ride, as the command line says it.
std::vector<std::string> PlayArguments(int location, int level, const std::string& ride);

// The proof files: "<location>-<level>-<ride>.txt" in the proofs folder, with a header of comments
// that says what the run shows and how many frames to replay ("# frames N").
std::string ProofFileName(int location, int level, const std::string& ride);
bool ParseProofFileName(const std::string& name, int& location, int& level, std::string& ride);
// The "# frames N" of a proof's text, or `fallback` when it has none.
long ProofFrames(const std::string& text, long fallback);

}  // namespace autopilot
