#include "Course.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/persistence/GlobalSettings.h"

namespace courses {

namespace {

using GS = GlobalSettings;

// The tiles every location builds with. Every ground line runs through the middle of its cell
// (depth 5 of 10) where a piece begins and ends, so pieces join each other in any order.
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

// One cell of a piece, with the cell under it that keeps the rider on the line (or air).
struct Cell {
    int id = kAir;
    int under = kAir;
};

// About 26 degrees, one row over two cells. Down: the lower half of the row, then the upper half of
// the next row. Up: the upper half of the row, then the lower half of the row above.
struct Slope26 {
    Cell first, second;
};

// A rail falling at 26 degrees (its lower half, with the cell under it that keeps the rider on the
// rail, and its upper half), laid over the location's 26-degree slope two rows lower.
struct FallingRail {
    Cell lower;
    int upper;
};

// A rail falling at 26 degrees from the ground to the ground: its top end, a cell with ground on its
// left and a post under the rail (the rider ollies onto the rail or crashes); the falling rail's
// halves; and its foot, where the rail meets the ground on the lower row.
struct Handrail {
    int top;
    FallingRail rail;
    int foot;
};

// A rail climbing at 26 degrees: its lower half and its upper half, one row per two cells, and the
// grind that holds the rider on the rail where the line passes from one row's upper half to the
// next row's lower half (the rider's point runs just below the line, in the cell under the lower
// half).
struct ClimbingRail {
    int lower, upper, join;
};

// A deck half a row above the ground: a step up at its start, deck cells, and a sloping drop at its
// end back to the ground line.
struct Deck {
    int step, deck, end;
};

// The kicker curve: the first half of a 26-degree descent into its run-in, the run-in rising out of
// it, and the curve that throws the rider up.
struct CurveKicker {
    Cell descent, runIn;
    int curve;
};

// The pieces a location has, by the tiles it builds them from; a piece without tiles (0, empty) is
// not a piece of the location. Flat ground, 45-degree slopes, gaps, drops and rises are pieces of
// every location: their tiles keep the base behaviour everywhere.
struct LocationPieces {
    std::optional<Slope26> down26, up26;
    std::optional<Slope26> slowDown26, slowUp26;  // slopes on which the rider turns slowly
    bool waves = false;                           // the rolling bump and the hollow of ground
    std::vector<int> railDip;                     // a rail along a dip, over a pit
    int kickerLip = 0;                            // after the 45-degree curve up, over its lip
    std::optional<CurveKicker> curveKicker;
    int rail = 0;  // a flat rail on its cell's top edge
    std::optional<FallingRail> fallingRail;
    std::optional<ClimbingRail> climbingRail;
    std::optional<Handrail> handrail;
    int ledge = 0;  // a box with a rail along its top edge
    std::optional<Deck> deck;
    std::vector<int> rampUp;    // a shallow ramp from the ground line up to a lip
    std::vector<int> rampDown;  // a shallow ramp on the row below that a rider drops onto
    int rocks = 0;              // a bed of rock: a crash everywhere in the cell
    int rock = 0;               // a single rock on flat ground
    int wall = 0;               // flat ground with a wall over its right part
};

const LocationPieces& PiecesOf(int location) {
    // Location 1: the base tiles.
    static const LocationPieces base = [] {
        LocationPieces p;
        p.down26 = Slope26{{29, 40}, {31, kAir}};
        p.up26 = Slope26{{30, kAir}, {28, 39}};
        p.waves = true;
        p.kickerLip = 68;
        p.rail = 76;
        p.fallingRail = FallingRail{{72, 73}, 71};
        p.ledge = 114;
        p.rocks = 33;
        p.rock = 32;
        p.wall = 27;
        return p;
    }();
    // Location 2, the lumber yard: its own 26-degree cells (and the slow ones), its kicker, rails
    // and log ledge, the rail along the sine dip, and the timber deck.
    static const LocationPieces lumberYard = [] {
        LocationPieces p;
        p.down26 = Slope26{{62, 40}, {63, kAir}};
        p.up26 = Slope26{{84, kAir}, {46, 41}};
        p.slowDown26 = Slope26{{62, 40}, {68, kAir}};
        p.slowUp26 = Slope26{{67, kAir}, {46, 41}};
        p.railDip = {117, 118, 119, 120, 54};
        p.kickerLip = 34;
        p.rail = 55;
        p.fallingRail = FallingRail{{60, 70}, 59};
        p.ledge = 56;
        p.deck = Deck{13, 81, 14};
        p.rocks = 33;
        p.rock = 32;
        p.wall = 47;
        return p;
    }();
    // Location 3, the arctic: no 26-degree ground; shallow ramps, rails that climb an ice
    // staircase, the handrail with its ends, its kicker, its ledge, rock and wall.
    static const LocationPieces arctic = [] {
        LocationPieces p;
        p.kickerLip = 32;
        p.climbingRail = ClimbingRail{13, 38, 37};
        // The handrail's middle joins are 50, which rides and looks like 119: in this location
        // 119 is the cliff hanger's cell, and every join would hide one.
        p.handrail = Handrail{117, {{109, 49}, 50}, 118};
        p.ledge = 66;
        p.rampUp = {113, 114, 115, 116};
        p.rampDown = {111, 112, 113, 114};
        p.rock = 70;
        p.wall = 33;
        return p;
    }();
    // Location 4, the night city: the base slopes, rails and bed of rock; its own kicker, the
    // kicker curve, the handrail with its ends, its ledge, rock and wall. No bump or hollow.
    static const LocationPieces city = [] {
        LocationPieces p = base;
        p.waves = false;
        p.kickerLip = 66;
        p.curveKicker = CurveKicker{base.down26->first, {91, 39}, 92};
        p.handrail = Handrail{13, *base.fallingRail, 14};
        p.ledge = 78;
        p.rock = 53;
        p.wall = 41;
        return p;
    }();
    switch (location) {
        case 2:
            return lumberYard;
        case 3:
            return arctic;
        case 4:
            return city;
        default:
            return base;
    }
}

// The bump and the hollow of ground (location 1): up, crest, down; and a shallow hollow.
constexpr int kBump[] = {46, 47, 48, 49, 62};
constexpr int kHollow[] = {66, 51, 53};

// The pieces by the words that name them, for the message that lists a location's pieces.
struct PieceName {
    const char* name;
    bool (*has)(const LocationPieces&);
};

const PieceName kPieceNames[] = {
    {"flat", [](const LocationPieces&) { return true; }},
    {"down 45", [](const LocationPieces&) { return true; }},
    {"up 45", [](const LocationPieces&) { return true; }},
    {"down 26", [](const LocationPieces& p) { return p.down26.has_value(); }},
    {"up 26", [](const LocationPieces& p) { return p.up26.has_value(); }},
    {"down 26 slow", [](const LocationPieces& p) { return p.slowDown26.has_value(); }},
    {"up 26 slow", [](const LocationPieces& p) { return p.slowUp26.has_value(); }},
    {"ramp up", [](const LocationPieces& p) { return !p.rampUp.empty(); }},
    {"ramp down", [](const LocationPieces& p) { return !p.rampDown.empty(); }},
    {"bump", [](const LocationPieces& p) { return p.waves; }},
    {"dip", [](const LocationPieces& p) { return p.waves || !p.railDip.empty(); }},
    {"deck", [](const LocationPieces& p) { return p.deck.has_value(); }},
    {"kicker", [](const LocationPieces& p) { return p.kickerLip != 0; }},
    {"curve-kicker", [](const LocationPieces& p) { return p.curveKicker.has_value(); }},
    {"gap", [](const LocationPieces&) { return true; }},
    {"drop", [](const LocationPieces&) { return true; }},
    {"rise", [](const LocationPieces&) { return true; }},
    {"rail", [](const LocationPieces& p) { return p.rail != 0; }},
    {"rail down", [](const LocationPieces& p) { return p.fallingRail.has_value(); }},
    {"rail up", [](const LocationPieces& p) { return p.climbingRail.has_value(); }},
    {"handrail", [](const LocationPieces& p) { return p.handrail.has_value(); }},
    {"ledge", [](const LocationPieces& p) { return p.ledge != 0; }},
    {"rocks", [](const LocationPieces& p) { return p.rocks != 0; }},
    {"rock", [](const LocationPieces& p) { return p.rock != 0; }},
    {"wall", [](const LocationPieces& p) { return p.wall != 0; }},
};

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

// What the rider meets at one column: the row of the surface it rides (for a gap, the row it
// flies across), what that surface is, and the piece's name for it in messages.
struct Column {
    bool laid = false;
    int row = 0;
    Role surface = Role::Air;
    const char* what = "a gap";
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

// Where a marker goes in its column.
enum class Where {
    Air,          // in the air above the ground (or rail) of its column
    OnGround,     // converts the flat ground cell it stands on
    UnderGround,  // in the hill's body right under flat ground, out of every rider's reach
};

struct MarkerInfo {
    const char* word;
    MarkerKind kind;
    Where where;
    int id;
    int location;  // the only location that has it; 0 for every location
};

const MarkerInfo kMarkers[] = {
    {"token", MarkerKind::Token, Where::Air, GS::collectTokenID, 0},
    {"star", MarkerKind::Star, Where::Air, GS::starTokenID, 0},
    {"boost", MarkerKind::Boost, Where::Air, GS::arrowBoostID, 0},
    {"checkpoint", MarkerKind::Checkpoint, Where::OnGround, GS::checkpointTileID1, 0},
    {"finish", MarkerKind::Finish, Where::OnGround, GS::finishTileID, 0},
    {"boulder", MarkerKind::Boulder, Where::OnGround, GS::boulderTerrain1ID, 1},
    {"police-car", MarkerKind::PoliceCar, Where::OnGround, GS::policeCarID, 4},
    {"barrel", MarkerKind::Barrel, Where::OnGround, GS::flamingBarrelID, 4},
    {"saw", MarkerKind::Saw, Where::Air, GS::sawBladeID, 2},
    {"cliff-hanger", MarkerKind::CliffHanger, Where::Air, GS::cliffHangerTileID, 3},
    // The whale swims under the ice: its cell is the arctic's crest rail, which would crash a rider
    // who met it, so it lies where no rider can; the spout the game puts over it blows up through
    // the ice.
    {"whale-spout", MarkerKind::WhaleSpout, Where::UnderGround, GS::whaleSpoutID, 3},
    {"whale-jump", MarkerKind::WhaleJump, Where::Air, GS::whaleJumpID, 3},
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
    Builder(std::string fileName, BuildOptions options) : file_(std::move(fileName)), options_(options) {}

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
            return;
        }
        const LocationPieces& p = PiecesOf(*location_);
        if (word == "flat") {
            if (auto n = Count(w, 1, "flat N")) Flat(*n);
        } else if (word == "down" || word == "up") {
            Slope(w, p);
        } else if (word == "ramp") {
            Ramp(w, p);
        } else if (word == "bump") {
            if (Has("bump", p.waves) && Arguments(w, 0, "bump")) Cells("a bump", kBump);
        } else if (word == "dip") {
            if (!Has("dip", p.waves || !p.railDip.empty()) || !Arguments(w, 0, "dip")) return;
            if (p.waves)
                Cells("a dip", kHollow);
            else
                RailDip(p.railDip);
        } else if (word == "deck") {
            if (Has("deck", p.deck.has_value()))
                if (auto n = Count(w, 1, "deck N")) DeckPiece(*p.deck, *n);
        } else if (word == "kicker") {
            if (Has("kicker", p.kickerLip != 0))
                if (auto gap = PitAfter(w, "kicker")) Kicker(p.kickerLip, *gap);
        } else if (word == "curve-kicker") {
            if (Has("curve-kicker", p.curveKicker.has_value()))
                if (auto gap = PitAfter(w, "curve-kicker")) CurveKickerPiece(*p.curveKicker, *gap);
        } else if (word == "gap") {
            if (auto n = Count(w, 1, "gap N")) Gap(*n);
        } else if (word == "drop") {
            if (auto n = Count(w, 1, "drop N")) row_ += *n;
        } else if (word == "rise") {
            if (auto n = Count(w, 1, "rise N")) Rise(*n);
        } else if (word == "rail") {
            Rail(w, p);
        } else if (word == "handrail") {
            if (Has("handrail", p.handrail.has_value()))
                if (auto n = Count(w, 1, "handrail N")) HandrailPiece(*p.handrail, *n);
        } else if (word == "ledge") {
            if (Has("ledge", p.ledge != 0))
                if (auto n = Count(w, 1, "ledge N")) Row(*n, p.ledge, Role::Ledge, "a ledge");
        } else if (word == "rocks") {
            if (Has("rocks", p.rocks != 0))
                if (auto n = Count(w, 1, "rocks N")) Row(*n, p.rocks, Role::Crash, "rock");
        } else if (word == "rock") {
            if (Has("rock", p.rock != 0) && Arguments(w, 0, "rock")) Row(1, p.rock, Role::Crash, "rock");
        } else if (word == "wall") {
            if (Has("wall", p.wall != 0) && Arguments(w, 0, "wall")) Row(1, p.wall, Role::Crash, "a wall");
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

    // Refuses a piece the course's location does not have, naming the pieces it has.
    bool Has(const std::string& piece, bool has) {
        if (has) return true;
        std::string names;
        const LocationPieces& p = PiecesOf(*location_);
        for (const PieceName& n : kPieceNames)
            if (n.has(p)) names += (names.empty() ? "" : ", ") + std::string(n.name);
        return Fail(line_, "'" + piece + "' is not a piece of location " + std::to_string(*location_) +
                               "; its pieces are " + names);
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
        columnInfo_[static_cast<std::size_t>(column)] = {true, row, role, what_};
        return ClosePit(column, row);
    }

    bool Ground(int id, int under = kAir) {
        if (!Surface(col_, row_, id, Role::Ground, under)) return false;
        ++col_;
        return true;
    }
    bool Ground(const Cell& cell) { return Ground(cell.id, cell.under); }

    // ---- Pieces.
    void Flat(int n) {
        what_ = "flat ground";
        for (int i = 0; i < n; ++i)
            if (!Ground(kFlat)) return;
    }

    // Cells of ground one after the other along the row.
    template <std::size_t N>
    void Cells(const char* what, const int (&ids)[N]) {
        what_ = what;
        for (const int id : ids)
            if (!Ground(id)) return;
    }

    void Slope(const std::vector<std::string>& w, const LocationPieces& p) {
        const bool down = w[0] == "down";
        const bool slow = w.size() == 4 && w[3] == "slow";
        const std::optional<int> degrees = w.size() == 3 || slow ? Number(w[1], 90) : std::nullopt;
        const std::optional<int> n = degrees ? Number(w[2], kMaxRows) : std::nullopt;
        if (!degrees || !n || *n < 1 || (*degrees != 45 && *degrees != 26) || (slow && *degrees != 26)) {
            Fail(line_, "write it as '" + w[0] + " 45 N', '" + w[0] + " 26 N' or '" + w[0] +
                            " 26 N slow' (N rows " + (down ? "down" : "up") + ")");
            return;
        }
        what_ = "a slope";
        if (*degrees == 45 && down) {
            if (!Ground(kDown45In, kUnderDown45)) return;
            for (int k = 1; k < *n; ++k) {
                ++row_;
                if (!Ground(kDown45, kUnderDown45)) return;
            }
            ++row_;
            Ground(kDown45Out);
            return;
        }
        if (*degrees == 45) {
            if (!Ground(kUp45In)) return;
            for (int k = 1; k < *n; ++k) {
                --row_;
                if (!Ground(kUp45, kUnderUp45)) return;
            }
            --row_;
            Ground(kUp45Out, kUnderUp45);
            return;
        }
        const std::string name = w[0] + " 26" + (slow ? " slow" : "");
        const std::optional<Slope26>& slope =
            down ? (slow ? p.slowDown26 : p.down26) : (slow ? p.slowUp26 : p.up26);
        if (!Has(name, slope.has_value())) return;
        for (int k = 0; k < *n; ++k) {
            if (!Ground(slope->first)) return;
            row_ += down ? 1 : -1;
            if (!Ground(slope->second)) return;
        }
    }

    // "ramp up N": a shallow ramp from the ground line up to a lip, which throws the rider over a pit
    // N columns wide. "ramp down": the ground drops onto the row below, where a long shallow ramp
    // takes the landing rider down to that row's ground line.
    void Ramp(const std::vector<std::string>& w, const LocationPieces& p) {
        const bool up = w.size() == 3 && w[1] == "up";
        const std::optional<int> gap = up ? Number(w[2], kMaxColumns) : std::nullopt;
        if ((up && (!gap || *gap < 1)) || (!up && !(w.size() == 2 && w[1] == "down"))) {
            Fail(line_, "write it as 'ramp up N' (N columns of pit after its lip, from 1) or 'ramp down'");
            return;
        }
        const std::vector<int>& ids = up ? p.rampUp : p.rampDown;
        if (!Has(up ? "ramp up" : "ramp down", !ids.empty())) return;
        if (!up) {
            if (!pit_.empty()) {
                Fail(line_, "'ramp down' starts from the ground, not after a gap");
                return;
            }
            ++row_;
        }
        what_ = "a ramp";
        for (const int id : ids)
            if (!Ground(id)) return;
        if (up) Gap(*gap);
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

    // The N columns of pit after a kicker: "kicker" or "kicker N".
    std::optional<int> PitAfter(const std::vector<std::string>& w, const std::string& piece) {
        if (w.size() == 1) return 0;
        const std::optional<int> n = w.size() == 2 ? Number(w[1], kMaxColumns) : std::nullopt;
        if (!n) Fail(line_, "write it as '" + piece + "' or '" + piece + " N' (N columns of pit after it)");
        return n;
    }

    // The 45-degree curve up into the kicker's lip, one row higher, and the pit after it.
    void Kicker(int lip, int gap) {
        what_ = "a kicker";
        if (!Ground(kUp45In)) return;
        if (!Surface(col_, row_ - 1, lip, Role::Kicker, kUnderUp45)) return;
        ++col_;
        if (gap > 0) Gap(gap);
    }

    // Half a 26-degree descent into the run-in, which rises into the curve; the curve throws the
    // rider up and on, over the pit after it.
    void CurveKickerPiece(const CurveKicker& k, int gap) {
        what_ = "a kicker";
        if (!Ground(k.descent) || !Ground(k.runIn)) return;
        if (!Surface(col_, row_, k.curve, Role::Kicker)) return;
        ++col_;
        if (gap > 0) Gap(gap);
    }

    // A rail that dips along its row over a pit: it enters and leaves just under the ground line,
    // so the rider rolls straight onto it and off it again. A rider who leaves it falls onto the
    // pit's rock.
    void RailDip(const std::vector<int>& ids) {
        if (!pit_.empty()) {
            Fail(line_, "the dip starts from the ground, not after a gap");
            return;
        }
        what_ = "a rail";
        for (const int id : ids) {
            if (!Lay(col_, row_, id, Role::Rail)) return;
            columnInfo_[static_cast<std::size_t>(col_)] = {true, row_, Role::Rail, what_};
            pit_.push_back({col_, row_});
            ++col_;
        }
    }

    // A step up onto a deck half a row above the ground line, reached by a curve up, and a sloping
    // drop off its end back to the ground line.
    void DeckPiece(const Deck& d, int n) {
        what_ = "a deck";
        if (!Ground(kUp45In) || !Ground(d.step)) return;
        for (int i = 0; i < n; ++i)
            if (!Ground(d.deck)) return;
        Ground(d.end);
    }

    void Rail(const std::vector<std::string>& w, const LocationPieces& p) {
        if (w.size() == 3 && (w[1] == "down" || w[1] == "up")) {
            const bool down = w[1] == "down";
            if (!Has(down ? "rail down" : "rail up",
                     down ? p.fallingRail && p.down26 : p.climbingRail.has_value()))
                return;
            if (auto n = Count(w, 2, down ? "rail down N" : "rail up N")) {
                if (down)
                    DownRail(*p.fallingRail, *p.down26, *n);
                else
                    UpRail(*p.climbingRail, *n);
            }
            return;
        }
        const bool ramp = w.size() == 3 && w[2] == "ramp";
        const std::optional<int> n = ramp ? Number(w[1], kMaxColumns) : Count(w, 1, "rail N [ramp]");
        if (!n) return;
        if (*n < 1) {
            Fail(line_, "write it as 'rail N [ramp]' with N a whole number from 1");
            return;
        }
        if (!Has("rail", p.rail != 0) || (ramp && !Has("rail N ramp", p.down26.has_value()))) return;
        // The rail runs half a row below the ground line, over ground two rows down; the course goes
        // on along that ground. Without a ramp the rider rolls off the edge and falls onto the rail;
        // a ramp (half a 26-degree slope) rolls it straight on.
        what_ = "a slope";
        if (ramp && !Ground(p.down26->first)) return;
        what_ = "a rail";
        const int railRow = row_ + 1;
        for (int i = 0; i < *n; ++i) {
            if (!Surface(col_, railRow, p.rail, Role::Rail)) return;
            if (!Lay(col_, railRow + kRailHeight - 1, kFlat, Role::Ground)) return;
            ++col_;
        }
        row_ = railRow + kRailHeight - 1;
    }

    // A rail falling at 26 degrees from the ground line, over a slope of the same steepness two
    // rows lower; the course goes on along that slope's foot.
    void DownRail(const FallingRail& rail, const Slope26& slope, int n) {
        if (!pit_.empty()) {
            Fail(line_, "a falling rail starts from the ground, not after a gap");
            return;
        }
        what_ = "a rail";
        for (int k = 0; k < n; ++k) {
            if (!Surface(col_, row_, rail.lower.id, Role::Rail, rail.lower.under, Role::RailUnder)) return;
            if (!Lay(col_, row_ + kRailHeight, slope.first.id, Role::Ground)) return;
            if (!Lay(col_, row_ + kRailHeight + 1, slope.first.under, Role::Under)) return;
            ++col_;
            ++row_;
            if (!Surface(col_, row_, rail.upper, Role::Rail)) return;
            if (!Lay(col_, row_ + kRailHeight, slope.second.id, Role::Ground)) return;
            ++col_;
        }
        row_ += kRailHeight;
    }

    // A rail climbing at 26 degrees, one row per two columns, up a staircase of rock: its foot
    // starts half a row above the ground line, where the rider ollies onto it; the rider grinds up
    // and flies off its top. A rider who misses it crashes into the first step. The course goes on
    // along the ground after the staircase.
    void UpRail(const ClimbingRail& rail, int n) {
        what_ = "a rail";
        const int ground = row_;
        for (int k = 0; k < n; ++k) {
            const int railRow = ground - 1 - k;
            for (const int id : {rail.lower, rail.upper}) {
                // The ground under the foot; rock under the rest of the rail, and the join that holds
                // the rider where the rail passes into this row from the row below.
                const bool foot = k == 0 && id == rail.lower;
                if (!Surface(col_, ground, foot ? kFlat : kRock, foot ? Role::Ground : Role::Crash)) return;
                if (!Lay(col_, railRow, id, Role::Rail)) return;
                for (int r = railRow + 1; r < ground; ++r) {
                    const bool join = id == rail.lower && r == railRow + 1;
                    if (!Lay(col_, r, join ? rail.join : kRock, join ? Role::RailUnder : Role::Crash)) return;
                }
                columnInfo_[static_cast<std::size_t>(col_)] = {true, railRow, Role::Rail, what_};
                ++col_;
            }
        }
    }

    // A rail falling at 26 degrees from the ground to the ground N rows lower, over a pit: the rider
    // ollies onto its top over the post, grinds down and rolls off its foot; a rider who misses the
    // rail crashes into the post or onto the pit's rock. The course goes on from the foot.
    void HandrailPiece(const Handrail& h, int n) {
        if (!pit_.empty()) {
            Fail(line_, "a handrail starts from the ground, not after a gap");
            return;
        }
        what_ = "a handrail";
        if (!Surface(col_, row_, h.top, Role::Rail)) return;
        ++col_;
        for (int k = 1; k <= n; ++k) {
            if (!Lay(col_, row_, h.rail.lower.id, Role::Rail)) return;
            if (!Lay(col_, row_ + 1, h.rail.lower.under, Role::RailUnder)) return;
            columnInfo_[static_cast<std::size_t>(col_)] = {true, row_, Role::Rail, what_};
            pit_.push_back({col_, row_});
            ++col_;
            ++row_;
            if (k == n) break;
            if (!Lay(col_, row_, h.rail.upper, Role::Rail)) return;
            columnInfo_[static_cast<std::size_t>(col_)] = {true, row_, Role::Rail, what_};
            pit_.push_back({col_, row_});
            ++col_;
        }
        // The foot: the end of the rail, then ground; it closes the pit.
        if (!Surface(col_, row_, h.foot, Role::Ground)) return;
        ++col_;
    }

    // n cells of one tile on the ground row.
    void Row(int n, int id, Role role, const char* what) {
        what_ = what;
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
        const bool inAir = m.where == Where::Air;
        const std::string form = std::string(m.word) + (inAir ? " [up N] [ahead K]" : " [ahead K]");
        for (std::size_t i = 1; i < w.size(); i += 2) {
            const bool isUp = w[i] == "up" && inAir && !sawUp;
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
            Fail(line_, "'" + std::string(m.word) + "' belongs to location " + std::to_string(m.location) +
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
        if (!errors_.empty() || !options_.wholeLevel) return;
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
        if (m.info->where == Where::OnGround) {
            const int id = grid_.At(column.row, m.column);
            if (column.surface != Role::Ground || id != kFlat) {
                const std::string on = IsMarkerId(id) ? "another marker" : column.what;
                Fail(m.line,
                     what + " must stand on flat ground; column " + std::to_string(m.column) + " is " + on);
                return;
            }
            grid_.Set(column.row, m.column, m.info->id);
            if (m.info->kind == MarkerKind::Finish) finishes_.push_back({m.column, column.row, m.line});
            return;
        }
        if (m.info->where == Where::UnderGround) {
            PlaceUnderGround(m, column, what);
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

    // In the hill's body right under a flat ground cell (one that a checkpoint, finish or ground
    // hazard may also stand on): every rider is held on the ground above it, so nothing ever touches
    // the cell.
    void PlaceUnderGround(const PlacedMarker& m, const Column& column, const std::string& what) {
        const int id = grid_.At(column.row, m.column);
        if (column.surface != Role::Ground || (id != kFlat && !IsMarkerId(id))) {
            Fail(m.line, what + " lies in the hill under flat ground; column " + std::to_string(m.column) +
                             " is " + column.what);
            return;
        }
        const int row = column.row + 1;
        if (row >= rows_ || RoleAt(m.column, row) != Role::Body) {
            const Role role = row < rows_ ? RoleAt(m.column, row) : Role::Air;
            const std::string under = row >= rows_           ? "the bottom of the level"
                                      : role == Role::Marker ? "another marker"
                                      : role == Role::Crash  ? "rock"
                                                             : "no hill";
            Fail(m.line, what + " lies in the hill under flat ground; under column " +
                             std::to_string(m.column) + " there is " + under);
            return;
        }
        grid_.Set(row, m.column, m.info->id);
        RoleAt(m.column, row) = Role::Marker;
    }

    static bool IsMarkerId(int id) {
        return std::any_of(std::begin(kMarkers), std::end(kMarkers),
                           [id](const MarkerInfo& m) { return m.where == Where::OnGround && m.id == id; });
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
    BuildOptions options_;
    std::vector<std::string> errors_;
    int line_ = 0;
    std::optional<int> location_, startRow_;
    int columns_ = 0, rows_ = 0;
    bool started_ = false;
    LevelGrid grid_;
    std::vector<Role> roles_;
    std::vector<Column> columnInfo_;
    int col_ = 0, row_ = 0;
    const char* what_ = "flat ground";  // what the piece being laid is, for messages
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

CourseResult BuildCourse(std::string_view source, const std::string& fileName, BuildOptions options) {
    return Builder(fileName, options).Run(source);
}

}  // namespace courses
