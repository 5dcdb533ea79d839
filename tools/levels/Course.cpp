#include "Course.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/level/TileRegistry.h"
#include "game/persistence/GlobalSettings.h"

namespace courses {

namespace {

using GS = GlobalSettings;

// A word of the course in single quotes, for messages. Built by appending: GCC 12 at -O3 misreads
// "'" + std::string(...), an insert at the front, as an overlapping copy (-Werror=restrict).
std::string Quoted(std::string_view word) {
    std::string q(1, '\'');
    q += word;
    q += '\'';
    return q;
}

// The tiles the pieces are made of. Every ground line runs through the middle of its cell (depth
// 5 of 10) where a piece begins and ends, so pieces join each other in any order.
constexpr int kAir = 0;
constexpr int kFlat = 1;
constexpr int kBody = 22;  // the hill's body under the ground: drawn solid, no behaviour
constexpr int kRock = 16;  // solid rock: a crash everywhere in the cell
// 45 degrees down: a curve in, straight cells, a curve out. The rider is held 0.7 below the
// ground line, so at the foot of each falling cell it dips into the cell below, which holds it on
// the same line (and is drawn as the hill's body under the slope).
constexpr int kDown45In = 5, kDown45 = 9, kDown45Out = 7, kUnderDown45 = 6;
// 45 degrees up: the same the other way; the cell under each rising cell holds the rider's point
// where the line leaves the rising cell's bottom-left corner.
constexpr int kUp45In = 2, kUp45 = 8, kUp45Out = 4, kUnderUp45 = 3;
// About 26 degrees (one row down over two cells): the lower half of a row, then the upper half of
// the next row.
constexpr int kDown26Lower = 29, kDown26Upper = 31, kUnderDown26 = 40;
constexpr int kUp26Upper = 30, kUp26Lower = 28, kUnderUp26 = 39;
// A rolling bump (up, crest, down) and a hollow, all within one row.
constexpr int kBump[] = {46, 47, 48, 49, 62};
constexpr int kDip[] = {66, 51, 53};
// The kicker: a curve up into the launching lip one row higher.
constexpr int kKickerLip = 68;
// Rails: a flat rail on its cell's top edge; a 26-degree rail falling to the right (its lower and
// upper halves, and the cell under the lower half that keeps the rider on the rail).
constexpr int kRail = 76;
constexpr int kDownRailLower = 72, kDownRailUpper = 71, kUnderDownRail = 73;
// A rock box with a rail along its top: the rider ollies onto it and grinds, or crashes into it.
constexpr int kLedge = 114;
// A rock on flat ground, and a bed of rock half a cell high.
constexpr int kLoneRock = 32;
constexpr int kRocks = 33;

// How far below the lower rim of a pit its rock floor lies, in rows.
constexpr int kPitDepth = 2;
// Rails hang this many rows above the ground under them.
constexpr int kRailHeight = 2;
// The rider stands at the start on this column (x = 32), with columns 0 to it on flat ground.
constexpr int kStartColumn = 3;
constexpr int kTokensPerLevel = 5;
// Sizes beyond any level the game is meant to load are refused before anything is allocated.
constexpr int kMaxColumns = 1000, kMaxRows = 400;

// What a cell is in the course, for filling the hill's body and for checking where markers go.
enum class Role : unsigned char {
    Air,
    Ground,     // a riding surface of earth or snow (flat, slope, curve, bump)
    Under,      // the cell under a slope that keeps the rider on the slope's line
    Body,       // the hill's body
    Rail,       // a rail the rider grinds, with air under it
    RailUnder,  // the cell under a falling rail that keeps the rider on the rail
    Crash,      // rock: the rider crashes into it
    Ledge,      // rock with a rail on top
    Kicker,     // a kicker's launching lip
    Marker,     // a token, star, boost or hazard placed in the air
};

bool Solid(Role r) {
    return r == Role::Ground || r == Role::Under || r == Role::Crash || r == Role::Ledge || r == Role::Kicker;
}

const char* SurfaceName(Role r) {
    switch (r) {
        case Role::Air:
            return "a gap";
        case Role::Rail:
            return "a rail";
        case Role::Crash:
            return "rock";
        case Role::Ledge:
            return "a ledge";
        case Role::Kicker:
            return "a kicker";
        default:
            return "a slope";
    }
}

// What the rider meets at one column: the row of the surface it rides (for a gap, the row it
// flies across) and what that surface is.
struct Column {
    bool laid = false;
    int row = 0;
    Role surface = Role::Air;
};

enum class MarkerKind {
    Token,
    Star,
    Boost,
    Checkpoint,
    Finish,
    Boulder,
    PoliceCar,
    Barrel,
    Saw,
    CliffHanger,
    WhaleSpout,
    WhaleJump
};

struct MarkerInfo {
    const char* word;
    MarkerKind kind;
    bool onGround;  // converts the flat ground cell it stands on; else placed in the air above
    int id;
    int location;  // the only location that has it; 0 for every location
};

const MarkerInfo kMarkers[] = {
    {"token", MarkerKind::Token, false, GS::collectTokenID, 0},
    {"star", MarkerKind::Star, false, GS::starTokenID, 0},
    {"boost", MarkerKind::Boost, false, GS::arrowBoostID, 0},
    {"checkpoint", MarkerKind::Checkpoint, true, GS::checkpointTileID1, 0},
    {"finish", MarkerKind::Finish, true, GS::finishTileID, 0},
    {"boulder", MarkerKind::Boulder, true, GS::boulderTerrain1ID, 1},
    {"police-car", MarkerKind::PoliceCar, true, GS::policeCarID, 4},
    {"barrel", MarkerKind::Barrel, true, GS::flamingBarrelID, 4},
    {"saw", MarkerKind::Saw, false, GS::sawBladeID, 2},
    {"cliff-hanger", MarkerKind::CliffHanger, false, GS::cliffHangerTileID, 3},
    {"whale-spout", MarkerKind::WhaleSpout, false, GS::whaleSpoutID, 3},
    {"whale-jump", MarkerKind::WhaleJump, false, GS::whaleJumpID, 3},
};

struct PlacedMarker {
    const MarkerInfo* info;
    int column;
    int up;
    int line;
};

std::vector<std::string> Words(std::string_view line) {
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

std::optional<int> Number(const std::string& word, int most) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || word.empty() || word[0] == '+' || value < 0 || value > most)
        return std::nullopt;
    return value;
}

class Builder {
public:
    explicit Builder(std::string fileName) : file_(std::move(fileName)) {}

    CourseResult Run(std::string_view source) {
        int lineNumber = 0;
        std::size_t start = 0;
        while (start <= source.size() && errors_.empty()) {
            const std::size_t end = std::min(source.find('\n', start), source.size());
            ++lineNumber;
            const std::vector<std::string> words = Words(source.substr(start, end - start));
            if (!words.empty()) Statement(words, lineNumber);
            if (end == source.size()) break;
            start = end + 1;
        }
        if (errors_.empty()) Finish();
        CourseResult result;
        result.errors = errors_;
        result.ok = errors_.empty();
        if (result.ok) {
            result.grid = grid_;
            result.levelText = LevelText(grid_);
        }
        return result;
    }

private:
    // ---- Errors.
    bool Fail(int line, const std::string& what) {
        errors_.push_back(file_ + ":" + std::to_string(line) + ": " + what);
        return false;
    }
    void FailCourse(const std::string& what) { errors_.push_back(file_ + ": " + what); }

    // ---- Statements.
    void Statement(const std::vector<std::string>& w, int line) {
        line_ = line;
        const std::string& word = w[0];
        if (word == "location" || word == "size" || word == "start") {
            Header(w);
            return;
        }
        if (!started_ && !Begin()) return;
        if (const MarkerInfo* m = FindMarker(word)) {
            Marker(*m, w);
        } else if (word == "flat") {
            if (auto n = Count(w, 1, "flat N")) Flat(*n);
        } else if (word == "down" || word == "up") {
            Slope(w);
        } else if (word == "bump" || word == "dip") {
            if (Arguments(w, 0, word.c_str())) Wave(word == "bump");
        } else if (word == "kicker") {
            Kicker(w);
        } else if (word == "gap") {
            if (auto n = Count(w, 1, "gap N")) Gap(*n);
        } else if (word == "drop") {
            if (auto n = Count(w, 1, "drop N")) row_ += *n;
        } else if (word == "rise") {
            if (auto n = Count(w, 1, "rise N")) Rise(*n);
        } else if (word == "rail") {
            Rail(w);
        } else if (word == "ledge") {
            if (auto n = Count(w, 1, "ledge N")) Row(*n, kLedge, Role::Ledge, "ledge");
        } else if (word == "rocks") {
            if (auto n = Count(w, 1, "rocks N")) Row(*n, kRocks, Role::Crash, "rocks");
        } else if (word == "rock") {
            if (Arguments(w, 0, "rock")) Row(1, kLoneRock, Role::Crash, "rock");
        } else {
            Fail(line_,
                 "unknown word '" + word + "' (see tools/levels/README.md for the pieces and markers)");
        }
    }

    void Header(const std::vector<std::string>& w) {
        if (started_) {
            Fail(line_, "'" + w[0] + "' belongs to the header, before the first piece");
            return;
        }
        if (w[0] == "location") {
            const std::optional<int> n = w.size() == 2 ? Number(w[1], 4) : std::nullopt;
            if (!n || *n < 1) {
                Fail(line_, "write the location as 'location L' with L from 1 to 4");
                return;
            }
            location_ = *n;
        } else if (w[0] == "size") {
            Size(w);
        } else {
            const std::optional<int> n =
                w.size() == 3 && w[1] == "row" ? Number(w[2], kMaxRows) : std::nullopt;
            if (!n || *n < 1) {
                Fail(line_, "write the start as 'start row R' with R at least 1 (row 0 is the top row)");
                return;
            }
            startRow_ = *n;
        }
    }

    void Size(const std::vector<std::string>& w) {
        // "size 200 x 40" or "size 200x40".
        std::vector<std::string> parts(w.begin() + 1, w.end());
        if (parts.size() == 1) {
            const auto x = parts[0].find('x');
            if (x != std::string::npos) parts = {parts[0].substr(0, x), "x", parts[0].substr(x + 1)};
        }
        const std::optional<int> columns =
            parts.size() == 3 && parts[1] == "x" ? Number(parts[0], kMaxColumns) : std::nullopt;
        const std::optional<int> rows = columns ? Number(parts[2], kMaxRows) : std::nullopt;
        if (!columns || !rows) {
            Fail(line_, "write the size as 'size W x H' (columns by rows, at most " +
                            std::to_string(kMaxColumns) + " x " + std::to_string(kMaxRows) + ")");
            return;
        }
        if (*columns % 4 != 0 || *rows % 2 != 0 || *columns < 8 || *rows < 4) {
            Fail(line_, "size " + std::to_string(*columns) + " x " + std::to_string(*rows) +
                            ": the game draws 4 x (W / 4) columns and 2 x (H / 2) rows, so the width must be "
                            "a multiple of 4 and the height even (at least 8 x 4)");
            return;
        }
        columns_ = *columns;
        rows_ = *rows;
    }

    // The first piece: the header must be complete.
    bool Begin() {
        std::string missing;
        if (!location_) missing += " 'location L'";
        if (!columns_) missing += " 'size W x H'";
        if (!startRow_) missing += " 'start row R'";
        if (!missing.empty()) return Fail(line_, "the header needs" + missing + " before the first piece");
        if (*startRow_ >= rows_)
            return Fail(line_, "the start row " + std::to_string(*startRow_) + " lies below the level's " +
                                   std::to_string(rows_) + " rows");
        grid_ = LevelGrid(rows_, columns_);
        roles_.assign(static_cast<std::size_t>(rows_) * columns_, Role::Air);
        columnInfo_.assign(static_cast<std::size_t>(columns_), Column{});
        row_ = *startRow_;
        started_ = true;
        return true;
    }

    std::optional<int> Count(const std::vector<std::string>& w, std::size_t at, const char* form) {
        const std::optional<int> n = w.size() == at + 1 ? Number(w[at], kMaxColumns) : std::nullopt;
        if (!n || *n < 1) {
            Fail(line_, "write it as '" + std::string(form) + "' with N a whole number from 1");
            return std::nullopt;
        }
        return n;
    }

    bool Arguments(const std::vector<std::string>& w, std::size_t n, const char* form) {
        if (w.size() == n + 1) return true;
        return Fail(line_, "write it as '" + std::string(form) + "'");
    }

    // A piece whose tiles the location gives a behaviour of its own cannot be built there: the
    // same ids would ride differently.
    bool Available(const char* piece, std::initializer_list<int> ids) {
        const std::vector<int>& replaced = TileRegistry::ReplacedEntries(*location_);
        for (const int id : ids)
            if (std::find(replaced.begin(), replaced.end(), id) != replaced.end())
                return Fail(line_, Quoted(piece) + " is not available in location " +
                                       std::to_string(*location_) + ": that location gives tile " +
                                       std::to_string(id) + " a behaviour of its own");
        return true;
    }

    // ---- Laying cells.
    Role& RoleAt(int column, int row) {
        return roles_[static_cast<std::size_t>(row) * columns_ + static_cast<std::size_t>(column)];
    }

    bool Inside(int column, int row) {
        if (column >= columns_)
            return Fail(line_, "the course is longer than the level: this piece reaches column " +
                                   std::to_string(column) + " of " + std::to_string(columns_));
        if (row < 0)
            return Fail(line_,
                        "the course climbs above the top of the level (row " + std::to_string(row) + ")");
        if (row >= rows_)
            return Fail(line_, "the course runs below the bottom of the level: this piece needs row " +
                                   std::to_string(row) + " of " + std::to_string(rows_));
        return true;
    }

    bool Lay(int column, int row, int id, Role role) {
        if (!Inside(column, row)) return false;
        if (RoleAt(column, row) != Role::Air)
            return Fail(line_, "this piece overlaps the course at column " + std::to_string(column) +
                                   ", row " + std::to_string(row));
        grid_.Set(row, column, id);
        RoleAt(column, row) = role;
        return true;
    }

    // The riding surface of a column, with the cell under it that keeps the rider on the line.
    bool Surface(int column, int row, int id, Role role, int under = kAir, Role underRole = Role::Under) {
        if (!Lay(column, row, id, role)) return false;
        if (under != kAir && !Lay(column, row + 1, under, underRole)) return false;
        columnInfo_[static_cast<std::size_t>(column)] = {true, row, role};
        return ClosePit(column, row);
    }

    bool Ground(int id, int under = kAir) {
        if (!Surface(col_, row_, id, Role::Ground, under)) return false;
        ++col_;
        return true;
    }

    // ---- Pieces.
    void Flat(int n) {
        for (int i = 0; i < n; ++i)
            if (!Ground(kFlat)) return;
    }

    void Slope(const std::vector<std::string>& w) {
        const bool down = w[0] == "down";
        const std::optional<int> degrees = w.size() == 3 ? Number(w[1], 90) : std::nullopt;
        const std::optional<int> n = w.size() == 3 ? Number(w[2], kMaxRows) : std::nullopt;
        if (!degrees || !n || *n < 1 || (*degrees != 45 && *degrees != 26)) {
            Fail(line_, "write it as '" + w[0] + " 45 N' or '" + w[0] + " 26 N' (N rows " +
                            (down ? "down" : "up") + ")");
            return;
        }
        if (*degrees == 45 && down) {
            if (!Available("down 45", {kDown45In, kDown45, kDown45Out, kUnderDown45})) return;
            if (!Ground(kDown45In, kUnderDown45)) return;
            for (int k = 1; k < *n; ++k) {
                ++row_;
                if (!Ground(kDown45, kUnderDown45)) return;
            }
            ++row_;
            Ground(kDown45Out);
        } else if (*degrees == 45) {
            if (!Available("up 45", {kUp45In, kUp45, kUp45Out, kUnderUp45})) return;
            if (!Ground(kUp45In)) return;
            for (int k = 1; k < *n; ++k) {
                --row_;
                if (!Ground(kUp45, kUnderUp45)) return;
            }
            --row_;
            Ground(kUp45Out, kUnderUp45);
        } else if (down) {
            if (!Available("down 26", {kDown26Lower, kDown26Upper, kUnderDown26})) return;
            for (int k = 0; k < *n; ++k) {
                if (!Ground(kDown26Lower, kUnderDown26)) return;
                ++row_;
                if (!Ground(kDown26Upper)) return;
            }
        } else {
            if (!Available("up 26", {kUp26Upper, kUp26Lower, kUnderUp26})) return;
            for (int k = 0; k < *n; ++k) {
                if (!Ground(kUp26Upper)) return;
                --row_;
                if (!Ground(kUp26Lower, kUnderUp26)) return;
            }
        }
    }

    void Wave(bool bump) {
        if (bump) {
            if (!Available("bump", {46, 47, 48, 49, 62})) return;
            for (const int id : kBump)
                if (!Ground(id)) return;
        } else {
            if (!Available("dip", {66, 51, 53})) return;
            for (const int id : kDip)
                if (!Ground(id)) return;
        }
    }

    void Kicker(const std::vector<std::string>& w) {
        int gap = 0;
        if (w.size() == 2) {
            const std::optional<int> n = Number(w[1], kMaxColumns);
            if (!n) {
                Fail(line_, "write it as 'kicker' or 'kicker N' (N columns of pit after the lip)");
                return;
            }
            gap = *n;
        } else if (!Arguments(w, 0, "kicker N")) {
            return;
        }
        if (!Available("kicker", {kUp45In, kKickerLip, kUnderUp45})) return;
        if (!Ground(kUp45In)) return;
        if (!Surface(col_, row_ - 1, kKickerLip, Role::Kicker, kUnderUp45)) return;
        ++col_;
        if (gap > 0) Gap(gap);
    }

    // Columns of air. Their floor (rock, a crash for a rider who falls short) and the wall under
    // the far rim are laid when the ground comes back.
    void Gap(int n) {
        for (int i = 0; i < n; ++i) {
            if (!Inside(col_, row_)) return;
            columnInfo_[static_cast<std::size_t>(col_)] = {true, row_, Role::Air};
            pit_.push_back({col_, row_});
            ++col_;
        }
    }

    void Rise(int n) {
        if (pit_.empty()) {
            Fail(line_, "'rise' only follows a gap: the rider cannot roll up a wall");
            return;
        }
        row_ -= n;
        if (row_ < 0)
            Fail(line_, "the course climbs above the top of the level (row " + std::to_string(row_) + ")");
    }

    // The ground is back at (column, row) after a gap: rock along the pit's floor and down both
    // walls (under the rims and the cells that hold the rider on them), so a rider who falls short
    // crashes into rock instead of falling through the hill's body, which it cannot touch.
    bool ClosePit(int column, int row) {
        if (pit_.empty()) return true;
        const std::vector<PitColumn> pit = std::move(pit_);
        pit_.clear();
        int floor = row;
        for (const PitColumn& p : pit)
            floor = std::max(floor, p.row);
        floor += kPitDepth;
        for (const PitColumn& p : pit)
            if (!Lay(p.column, floor, kRock, Role::Crash)) return false;
        const int nearColumn = pit.front().column - 1;
        if (nearColumn >= 0 &&
            !Wall(nearColumn, columnInfo_[static_cast<std::size_t>(nearColumn)].row, floor))
            return false;
        return Wall(column, row, floor);
    }

    bool Wall(int column, int rim, int floor) {
        for (int r = rim + 1; r <= floor; ++r) {
            if (!Inside(column, r)) return false;
            if (RoleAt(column, r) == Role::Air && !Lay(column, r, kRock, Role::Crash)) return false;
        }
        return true;
    }

    void Rail(const std::vector<std::string>& w) {
        if (w.size() == 3 && w[1] == "down") {
            if (auto n = Count(w, 2, "rail down N")) DownRail(*n);
            return;
        }
        const bool ramp = w.size() == 3 && w[2] == "ramp";
        const std::optional<int> n = ramp ? Number(w[1], kMaxColumns) : Count(w, 1, "rail N [ramp]");
        if (!n) return;
        if (*n < 1) {
            Fail(line_, "write it as 'rail N [ramp]' with N a whole number from 1");
            return;
        }
        if (!Available("rail", {kDown26Lower, kUnderDown26, kRail, kFlat})) return;
        // The rail runs half a row below the ground line, over ground two rows down; the course goes
        // on along that ground. Without a ramp the rider rolls off the edge and falls onto the rail;
        // a ramp (a short 26-degree slope) rolls it straight on.
        if (ramp && !Ground(kDown26Lower, kUnderDown26)) return;
        const int railRow = row_ + 1;
        for (int i = 0; i < *n; ++i) {
            if (!Surface(col_, railRow, kRail, Role::Rail)) return;
            if (!Lay(col_, railRow + kRailHeight - 1, kFlat, Role::Ground)) return;
            ++col_;
        }
        row_ = railRow + kRailHeight - 1;
    }

    // A rail falling at 26 degrees from the ground line, over a slope of the same steepness two
    // rows lower; the course goes on along that slope's foot.
    void DownRail(int n) {
        if (!Available("rail down", {kDownRailLower, kDownRailUpper, kUnderDownRail, kDown26Lower,
                                     kDown26Upper, kUnderDown26}))
            return;
        if (!pit_.empty()) {
            Fail(line_, "a falling rail starts from the ground, not after a gap");
            return;
        }
        for (int k = 0; k < n; ++k) {
            if (!Surface(col_, row_, kDownRailLower, Role::Rail, kUnderDownRail, Role::RailUnder)) return;
            if (!Lay(col_, row_ + kRailHeight, kDown26Lower, Role::Ground)) return;
            if (!Lay(col_, row_ + kRailHeight + 1, kUnderDown26, Role::Under)) return;
            ++col_;
            ++row_;
            if (!Surface(col_, row_, kDownRailUpper, Role::Rail)) return;
            if (!Lay(col_, row_ + kRailHeight, kDown26Upper, Role::Ground)) return;
            ++col_;
        }
        row_ += kRailHeight;
    }

    // n cells of one tile on the ground row.
    void Row(int n, int id, Role role, const char* piece) {
        if (!Available(piece, {id})) return;
        for (int i = 0; i < n; ++i) {
            if (!Surface(col_, row_, id, role)) return;
            ++col_;
        }
    }

    // ---- Markers and hazards.
    static const MarkerInfo* FindMarker(const std::string& word) {
        for (const MarkerInfo& m : kMarkers)
            if (word == m.word) return &m;
        return nullptr;
    }

    void Marker(const MarkerInfo& m, const std::vector<std::string>& w) {
        int up = 1, ahead = 0;
        bool sawUp = false, sawAhead = false;
        const std::string form = std::string(m.word) + (m.onGround ? " [ahead K]" : " [up N] [ahead K]");
        for (std::size_t i = 1; i < w.size(); i += 2) {
            const bool isUp = w[i] == "up" && !m.onGround && !sawUp;
            const bool isAhead = w[i] == "ahead" && !sawAhead;
            const std::optional<int> n = i + 1 < w.size() ? Number(w[i + 1], kMaxColumns) : std::nullopt;
            if ((!isUp && !isAhead) || !n || (isUp && *n < 1)) {
                Fail(line_, "write it as '" + form + "'");
                return;
            }
            (isUp ? up : ahead) = *n;
            (isUp ? sawUp : sawAhead) = true;
        }
        if (m.location != 0 && m.location != *location_) {
            Fail(line_, Quoted(m.word) + " belongs to location " + std::to_string(m.location) +
                            " only; this course is in location " + std::to_string(*location_));
            return;
        }
        markers_.push_back({&m, col_ + ahead, up, line_});
    }

    // ---- The end of the description.
    // Errors found here name the last statement's line.
    void Finish() {
        if (!started_) {
            FailCourse("the course has no pieces");
            return;
        }
        // The ground runs on as flat to the right edge.
        while (col_ < columns_ && errors_.empty())
            Ground(kFlat);
        if (!errors_.empty()) return;
        if (!pit_.empty()) {
            Fail(line_, "the course ends in a gap: the ground must come back before the right edge");
            return;
        }
        FillBody();
        for (const PlacedMarker& m : markers_)
            Place(m);
        if (!errors_.empty()) return;
        CheckStart();
        CheckTokensAndFinish();
    }

    // Every cell under a column's ground (or rock) is the hill's body, down to the bottom.
    void FillBody() {
        for (int c = 0; c < columns_; ++c) {
            bool below = false;
            for (int r = 0; r < rows_; ++r) {
                Role& role = RoleAt(c, r);
                if (below && role == Role::Air) {
                    grid_.Set(r, c, kBody);
                    role = Role::Body;
                }
                below = below || Solid(role);
            }
        }
    }

    void Place(const PlacedMarker& m) {
        const std::string what = "the " + std::string(m.info->word);
        if (m.column >= columns_) {
            Fail(m.line, what + " lies beyond the right edge of the level (column " +
                             std::to_string(m.column) + " of " + std::to_string(columns_) + ")");
            return;
        }
        const Column& column = columnInfo_[static_cast<std::size_t>(m.column)];
        if (m.info->onGround) {
            const int id = grid_.At(column.row, m.column);
            if (column.surface != Role::Ground || id != kFlat) {
                const std::string on = column.surface != Role::Ground ? SurfaceName(column.surface)
                                       : id == kFlat                  ? "flat ground"
                                       : IsMarkerId(id)               ? "another marker"
                                                                      : "a slope";
                Fail(m.line,
                     what + " must stand on flat ground; column " + std::to_string(m.column) + " is " + on);
                return;
            }
            grid_.Set(column.row, m.column, m.info->id);
            if (m.info->kind == MarkerKind::Finish) finishes_.push_back({m.column, column.row, m.line});
            return;
        }
        const int row = column.row - m.up;
        if (row < 0) {
            Fail(m.line, what + " lies above the top of the level (row " + std::to_string(row) +
                             "); the game draws and scans rows 0 to " + std::to_string(rows_ - 1));
            return;
        }
        if (RoleAt(m.column, row) != Role::Air) {
            Fail(m.line, what + " at column " + std::to_string(m.column) + ", row " + std::to_string(row) +
                             " would cover tile " + std::to_string(grid_.At(row, m.column)) +
                             "; move it with 'up N' or 'ahead K'");
            return;
        }
        grid_.Set(row, m.column, m.info->id);
        RoleAt(m.column, row) = Role::Marker;
        if (m.info->kind == MarkerKind::Token) ++tokens_;
    }

    static bool IsMarkerId(int id) {
        return std::any_of(std::begin(kMarkers), std::end(kMarkers),
                           [id](const MarkerInfo& m) { return m.onGround && m.id == id; });
    }

    // The rider is put down at column 3 of the start row, on flat ground from the left edge.
    void CheckStart() {
        for (int c = 0; c <= kStartColumn; ++c) {
            const Column& column = columnInfo_[static_cast<std::size_t>(c)];
            if (column.surface != Role::Ground || column.row != *startRow_ ||
                grid_.At(column.row, c) != kFlat) {
                FailCourse("the rider starts on column " + std::to_string(kStartColumn) + " of row " +
                           std::to_string(*startRow_) + ": columns 0 to " + std::to_string(kStartColumn) +
                           " must be flat ground on that row");
                return;
            }
        }
    }

    void CheckTokensAndFinish() {
        if (tokens_ != kTokensPerLevel)
            FailCourse("the course has " + std::to_string(tokens_) + " token" + (tokens_ == 1 ? "" : "s") +
                       "; every level has exactly " + std::to_string(kTokensPerLevel));
        if (finishes_.empty()) FailCourse("the course has no finish");
        // The finish fires while the rider rolls beyond it, so ground must go on after it.
        for (const FinishCell& f : finishes_) {
            const int next = f.column + 1;
            const bool rollable = next < columns_ &&
                                  columnInfo_[static_cast<std::size_t>(next)].surface == Role::Ground &&
                                  columnInfo_[static_cast<std::size_t>(next)].row == f.row;
            if (!rollable)
                Fail(f.line, "the finish needs ground to roll on right after it, on its own row (column " +
                                 std::to_string(next) + ")");
        }
    }

    struct PitColumn {
        int column, row;
    };
    struct FinishCell {
        int column, row, line;
    };

    std::string file_;
    std::vector<std::string> errors_;
    int line_ = 0;
    std::optional<int> location_, startRow_;
    int columns_ = 0, rows_ = 0;
    bool started_ = false;
    LevelGrid grid_;
    std::vector<Role> roles_;
    std::vector<Column> columnInfo_;
    int col_ = 0, row_ = 0;
    std::vector<PitColumn> pit_;
    std::vector<PlacedMarker> markers_;
    std::vector<FinishCell> finishes_;
    int tokens_ = 0;
};

}  // namespace

std::string LevelText(const LevelGrid& grid) {
    std::string text;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.columns(); ++c) {
            if (c > 0) text += ',';
            text += std::to_string(grid.At(r, c));
        }
        text += '\n';
    }
    return text;
}

CourseResult BuildCourse(std::string_view source, const std::string& fileName) {
    return Builder(fileName).Run(source);
}

}  // namespace courses
