// Builds level files from course descriptions, or checks that committed level files are what their
// descriptions build.
//
//   build_course PATH...          write each level file beside its description
//                                 (Level1.course -> Level1.txt)
//   build_course --check PATH...  build each description and compare it, byte for byte, with the
//                                 level file beside it; a level file with no description fails too
//
// A PATH is a .course file or a folder searched (with its subfolders) for .course files.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "Course.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so that carriage returns survive, because the check compares bytes. An
// unreadable file gives nullopt, while an empty one gives an empty string: inserting an empty
// buffer sets the fail bit on the string stream, not on the file stream tested afterwards.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// Replaces an existing file at the path. Binary mode keeps each line feed as one byte on every
// platform, which the byte-for-byte check relies on.
bool WriteFile(const fs::path& path, const std::string& text) {
    // Written beside the final name and renamed over it, so a failed write never leaves half a
    // level behind.
    const fs::path partial = fs::path(path).concat(".partial");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes buffered text out now, so that a full disk shows up in the test below and not in
        // the destructor, which reports nothing.
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(partial, ec);
            return false;
        }
    }
    std::error_code ec;
    // Runs after the block above has closed the stream, since Windows may refuse to rename a file
    // that is still open.
    fs::rename(partial, path, ec);
    return !ec;
}

// The line (1-based) and cell (1-based) where two level texts first differ.
std::string FirstDifference(const std::string& have, const std::string& want) {
    std::istringstream a(have), b(want);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        // getline drops the line feed, so texts that differ only by a missing final one run out of
        // lines together and end here.
        if (!moreA && !moreB) return "in its line endings";
        if (!moreA) return "at line " + std::to_string(line) + ": the file ends there";
        if (!moreB) return "at line " + std::to_string(line) + ": the file has lines beyond the course";
        if (la == lb) continue;
        std::istringstream ca(la), cb(lb);
        std::string xa, xb;
        for (int cell = 1;; ++cell) {
            const bool hasA = static_cast<bool>(std::getline(ca, xa, ','));
            const bool hasB = static_cast<bool>(std::getline(cb, xb, ','));
            // A row that runs out of cells first also counts as a difference: "1,2" against
            // "1,2,3" is reported at cell 3, with '' for the file.
            if (hasA != hasB || xa != xb)
                return "at line " + std::to_string(line) + ", cell " + std::to_string(cell) +
                       ": the file has '" + (hasA ? xa : "") + "', the course builds '" + (hasB ? xb : "") +
                       "'";
        }
    }
}

// Adds to both lists and returns false after printing the reason. A .course path that does not
// exist is accepted here and fails later, when main reads it.
bool Collect(const fs::path& path, std::vector<fs::path>& courses, std::vector<fs::path>& folders) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        // Kept for the search for level files without a course, which therefore covers only
        // folders, not the surroundings of a .course file named directly.
        folders.push_back(path);
        for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".course") courses.push_back(it->path());
        // A failed step also ends the loop, so only the error code tells a broken walk from a
        // finished one.
        if (ec) {
            std::fprintf(stderr, "build_course: cannot read %s: %s\n", path.string().c_str(),
                         ec.message().c_str());
            return false;
        }
        return true;
    }
    if (path.extension() != ".course") {
        std::fprintf(stderr, "build_course: %s is neither a folder nor a .course file\n",
                     path.string().c_str());
        return false;
    }
    courses.push_back(path);
    return true;
}

// Level files in the folders that have no course beside them.
int LevelsWithoutCourse(const std::vector<fs::path>& folders) {
    int missing = 0;
    for (const fs::path& folder : folders) {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& p = it->path();
            // rfind from position 0 is a prefix test, so text files whose names do not start with
            // "Level" are passed over.
            if (!it->is_regular_file() || p.extension() != ".txt" || p.stem().string().rfind("Level", 0) != 0)
                continue;
            // replace_extension changes the path it is called on, hence the copy.
            if (!fs::exists(fs::path(p).replace_extension(".course"))) {
                std::fprintf(stderr, "%s: no course description beside it (%s)\n", p.string().c_str(),
                             fs::path(p).replace_extension(".course").filename().string().c_str());
                ++missing;
            }
        }
    }
    return missing;
}

}  // namespace

// Exits with 0 when everything succeeded, 1 when a course or level file failed, and 2 for bad
// arguments or when no course was found. All arguments are handled before anything is built, so
// --check may stand anywhere and a bad path stops the run before a file is written.
int main(int argc, char** argv) {
    bool check = false;
    std::vector<fs::path> courses, folders;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) {
            check = true;
        } else if (argv[i][0] == '-') {
            std::fprintf(stderr, "usage: build_course [--check] PATH...\n");
            return 2;
        } else if (!Collect(argv[i], courses, folders)) {
            return 2;
        }
    }
    if (courses.empty()) {
        std::fprintf(stderr, "usage: build_course [--check] PATH...  (no .course files found)\n");
        return 2;
    }
    // Directory iteration has no specified order; sorting keeps the messages in the same order
    // from run to run.
    std::sort(courses.begin(), courses.end());

    // Counts problems without stopping, so one run reports on every course.
    int failed = 0;
    for (const fs::path& course : courses) {
        const fs::path level = fs::path(course).replace_extension(".txt");
        const std::optional<std::string> source = ReadFile(course);
        if (!source) {
            std::fprintf(stderr, "%s: cannot be read\n", course.string().c_str());
            ++failed;
            continue;
        }
        // The default options apply, so the rules of a whole level are enforced.
        const courses::CourseResult built = courses::BuildCourse(*source, course.string());
        if (!built.ok) {
            for (const std::string& e : built.errors)
                std::fprintf(stderr, "%s\n", e.c_str());
            ++failed;
            continue;
        }
        if (check) {
            const std::optional<std::string> committed = ReadFile(level);
            if (!committed) {
                std::fprintf(stderr, "%s: missing (build it from %s)\n", level.string().c_str(),
                             course.filename().string().c_str());
                ++failed;
            } else if (*committed != built.levelText) {
                std::fprintf(stderr, "%s: not what %s builds, %s\n", level.string().c_str(),
                             course.filename().string().c_str(),
                             FirstDifference(*committed, built.levelText).c_str());
                ++failed;
            } else {
                std::printf("%s: matches %s\n", level.string().c_str(), course.filename().string().c_str());
            }
        } else if (!WriteFile(level, built.levelText)) {
            std::fprintf(stderr, "%s: cannot be written\n", level.string().c_str());
            ++failed;
        } else {
            std::printf("%s: %d x %d\n", level.string().c_str(), built.grid.columns(), built.grid.rows());
        }
    }
    // The loop above starts from courses and catches a missing level file; this catches the
    // reverse case.
    if (check) failed += LevelsWithoutCourse(folders);
    if (failed > 0) std::fprintf(stderr, "build_course: %d problem%s\n", failed, failed == 1 ? "" : "s");
    return failed > 0 ? 1 : 0;
}
