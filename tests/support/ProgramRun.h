// Runs the real game program (the build's `ridgeline`) and collects what it prints: the --state or
// --trace lines on standard output, and how it exited.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

struct ProgramRun {
    int status = -1;  // the exit code, or -1 when the program did not exit normally
    std::string out;

    // The last state line printed (the line holds objects of its own: its start is found by its
    // first field).
    std::string LastLine() const {
        const auto at = out.rfind("{\"frame\":");
        return at == std::string::npos ? std::string() : out.substr(at);
    }
    // Every line printed, without its line break.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < out.size()) {
            const std::size_t end = out.find('\n', start);
            lines.push_back(out.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return lines;
    }
};

// A number of a state line ("x", "scene", "menu" ...); -1 for a null or missing field.
inline double StateField(const std::string& line, const std::string& key) {
    const auto at = line.find("\"" + key + "\":");
    if (at == std::string::npos || line.compare(at + key.size() + 3, 4, "null") == 0) return -1;
    return std::stod(line.substr(at + key.size() + 3));
}

// Runs `program` with `args` as they are; its log (standard error) is dropped, or with `withLog`
// collected in `out` among the state lines.
inline ProgramRun RunProgram(const std::string& program, const std::string& args, bool withLog = false) {
    ProgramRun r;
    const std::string log = withLog ? " 2>&1" : " 2>/dev/null";
    FILE* p = popen((program + " " + args + log).c_str(), "r");
    if (!p) return r;
    std::array<char, 8192> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        r.out += buf.data();
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The build's game program.
inline ProgramRun RunGame(const std::string& args, bool withLog = false) {
    return RunProgram(RIDGELINE_BINARY, args, withLog);
}

// The scene of every traced frame, with repeats folded: {0, 3, 5, 1} for splash, menu, redirect, play.
inline std::vector<int> ScenesOf(const std::string& trace) {
    std::vector<int> scenes;
    const std::regex scene("\"scene\":(-?[0-9]+)");
    for (auto it = std::sregex_iterator(trace.begin(), trace.end(), scene); it != std::sregex_iterator();
         ++it) {
        const int n = std::stoi((*it)[1]);
        if (scenes.empty() || scenes.back() != n) scenes.push_back(n);
    }
    return scenes;
}
