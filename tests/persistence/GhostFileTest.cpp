// The ghost files: the recording file and the ghost resource byte for byte, what the reader makes
// of short, cut, oversized and broken files, where each level's demo and best run are found, and
// that no failed write loses the file it was to replace.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "game/persistence/GlobalSettings.h"
#include "persistence/PersistenceTestSupport.h"
#include "support/GhostBytes.h"

namespace {

namespace fs = std::filesystem;
using persistence_test::ReadFile;
using persistence_test::WriteFile;

using ghostbytes::Floats;

// Reads a file's bytes back as 32-bit floats, lowest byte first. The shifts give the same answer
// whatever byte order the machine has. One to three bytes left over at the end are dropped by the
// division by 4.
std::vector<float> FloatsOf(const std::string& bytes) {
    std::vector<float> out(bytes.size() / 4);
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::uint32_t bits = 0;
        // Byte b goes to bits 8*b and up. Each char passes through unsigned char first, since a
        // plain char of 0x80 or more can be negative and would fill the higher bits with ones.
        for (int b = 0; b < 4; ++b)
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[4 * i + b])) << (8 * b);
        // The bit pattern is copied, not the value converted: 0x42020000 has to come out as 32.5,
        // where a cast would give 1107427328.
        std::memcpy(&out[i], &bits, 4);
    }
    return out;
}

// A record of the given x; the rest plain.
std::string Record(float x, float time = 0.5f, float frame = 3) {
    // The order is that of the file: x, y, angle, time, animation frame, 20 bytes in all.
    return Floats({x, -6, 0, time, frame});
}

// Joins n records whose x counts up by one. From the default start of 1, the last of k frames kept
// has x = k, which lets a test read from x alone where the reader stopped.
std::string Records(int n, float firstX = 1) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += Record(firstX + static_cast<float>(i), 0.01f * static_cast<float>(i + 1));
    return out;
}

// Gives each test its own data folder and asset folder. The settings under test are static and
// outlive the fixture, so they are reset both before and after each test.
class GhostFiles : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalSettings::ResetToDefaults();
        // A folder inside the scratch folder, so that a test can delete the whole data folder and
        // leave the scratch folder standing.
        ctx.dataFolder = data.path() / "data";
        ctx.resources.SetRoots({assets.path()});
    }
    void TearDown() override { GlobalSettings::ResetToDefaults(); }

    // Frame i of the recording at x, with angle, time and animation frame.
    static void RecordFrame(int i, double x, double y, double angle, float time, int frame) {
        // Call this with i rising from 0: the frame count is set to i + 1 each time, so a smaller
        // index given last would cut the recording short. The z of -0.5 never reaches the file,
        // which has no field for it.
        const auto k = static_cast<std::size_t>(i);
        GlobalSettings::recordGhostPositions[k] = {x, y, -0.5};
        GlobalSettings::recordGhostRotations[k] = engine::AngleAxisZ(angle);
        GlobalSettings::recordGhostTimeSlices[k] = time;
        GlobalSettings::recordGhostFrameIndex[k] = frame;
        GlobalSettings::ghostFrameCount = i + 1;
    }
    // Hands the bytes to the reader from memory, with the frame count expected in front, so broken
    // contents can be tried without a file.
    bool Load(const std::string& bytes) {
        return GlobalSettings::LoadGhostResource(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                 bytes.size());
    }
    fs::path Recording() const { return ctx.dataFolder / "recordfile.bytes"; }

    // The folders are declared before the context, so they are destroyed after it.
    persistence_test::ScratchFolder data, assets;
    engine::Context ctx;
};

// Frame 0 fills f[0] to f[4] and frame 1 f[5] to f[9]. The second angle is negative to show the
// wrap: -90 is written as 270.
TEST_F(GhostFiles, ARecordingIsFiveLittleEndianFloatsAFrameAndNothingElse) {
    RecordFrame(0, 32.5, -6.25, 30, 0.0625f, 17);
    RecordFrame(1, 40, -7, -90, 0.125f, 120);
    ASSERT_TRUE(GlobalSettings::SaveGhost(7));
    const std::string bytes = ReadFile(Recording());
    // 2 frames of 5 floats of 4 bytes; a count in front would make it 44.
    ASSERT_EQ(bytes.size(), 40u);
    // 32.5 is 0x42020000: its lowest byte first.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x00\x02\x42", 4));
    const std::vector<float> f = FloatsOf(bytes);
    EXPECT_FLOAT_EQ(f[1], -6.25f);
    // The angle has been turned into a rotation and back, so it is compared with a tolerance.
    EXPECT_NEAR(f[2], 30, 1e-3);
    EXPECT_FLOAT_EQ(f[3], 0.0625f);
    EXPECT_FLOAT_EQ(f[4], 17);
    EXPECT_FLOAT_EQ(f[5], 40);
    EXPECT_NEAR(f[7], 270, 1e-3) << "the angle is written from 0 up to 360";
    EXPECT_FLOAT_EQ(f[9], 120);
    EXPECT_TRUE(GlobalSettings::hasGhostRecording);
    // Saved, the buffers are cleared.
    EXPECT_EQ(GlobalSettings::recordGhostPositions[0], engine::Vector3(0, 0, 0));
    EXPECT_EQ(GlobalSettings::recordGhostFrameIndex[1], 0);

    // A resource is the same records with the count in front.
    RecordFrame(0, 32.5, -6.25, 30, 0.0625f, 17);
    // The save above emptied the buffers, which is why the frame is recorded a second time. One
    // record with its count is 4 + 20 = 24 bytes.
    const std::string resource = GlobalSettings::RecordedGhostBytes(true);
    ASSERT_EQ(resource.size(), 24u);
    EXPECT_FLOAT_EQ(FloatsOf(resource)[0], 1);
    EXPECT_EQ(resource.substr(4), bytes.substr(0, 20));
}

// An x of 0 in the first frame means that nothing was recorded. SaveGhost then reports success,
// but touches neither the file nor the flag, whichever of the four starting states it meets.
TEST_F(GhostFiles, ARecordingWhoseFirstFrameIsAtXZeroWritesNothingAndLeavesTheOldFile) {
    for (const bool oldFile : {false, true})
        for (const bool hadRecording : {false, true}) {
            SCOPED_TRACE(std::string(oldFile ? "an old file" : "no file") +
                         (hadRecording ? ", had one" : ""));
            // Each combination starts without a data folder, so a file from an earlier one cannot
            // be taken for its own.
            std::error_code ec;
            fs::remove_all(ctx.dataFolder, ec);
            if (oldFile) WriteFile(Recording(), "the last run");
            GlobalSettings::hasGhostRecording = hadRecording;
            RecordFrame(0, 0, -6, 0, 0.1f, 1);
            // The second frame has a real x: the first frame alone decides that nothing is
            // written, and the 50 gives the check on the cleared buffers something to find.
            RecordFrame(1, 50, -6, 0, 0.2f, 2);
            EXPECT_TRUE(GlobalSettings::SaveGhost(1));
            EXPECT_EQ(fs::exists(Recording()), oldFile);
            if (oldFile) {
                EXPECT_EQ(ReadFile(Recording()), "the last run");
            }
            EXPECT_EQ(GlobalSettings::hasGhostRecording, hadRecording);
            EXPECT_EQ(GlobalSettings::recordGhostPositions[1].x, 0) << "the buffers are cleared all the same";
        }
}

// A full buffer must be written to its last frame: 20000 frames of 20 bytes are 400000 bytes.
TEST_F(GhostFiles, ExactlyTwentyThousandFramesAreFourHundredThousandBytes) {
    // x starts at 32 because a first x of 0 would count as no recording. The animation frame stays
    // within 0 to 120.
    for (int i = 0; i < GlobalSettings::maxGhostFrames; ++i)
        RecordFrame(i, 32 + i, -6, 0, 0.01f * static_cast<float>(i + 1), i % 121);
    ASSERT_TRUE(GlobalSettings::SaveGhost(1));
    EXPECT_EQ(fs::file_size(Recording()), 400000u);
    const std::vector<float> f = FloatsOf(ReadFile(Recording()));
    // The fifth float from the end is the x of the last record, here 20031.
    EXPECT_FLOAT_EQ(f[f.size() - 5], 32 + 19999);
}

// Saving goes through a file with .tmp added to the name. When that one cannot be made, the old
// file stays whole and the buffers keep their frames, unlike after a save that worked.
TEST_F(GhostFiles, AWriteThatCannotFinishLeavesTheOldFileAndTheRecording) {
    WriteFile(Recording(), "the last run");
    // The temporary file cannot be made: a folder has its name.
    fs::create_directories(ctx.dataFolder / "recordfile.bytes.tmp");
    RecordFrame(0, 32, -6, 0, 0.1f, 1);
    persistence_test::LogCapture log;
    EXPECT_FALSE(GlobalSettings::SaveGhost(1));
    EXPECT_EQ(ReadFile(Recording()), "the last run");
    EXPECT_EQ(GlobalSettings::recordGhostPositions[0].x, 32) << "the recording is kept for another try";
    EXPECT_FALSE(GlobalSettings::hasGhostRecording);
    // Stops the test here if nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("cannot be written"), std::string::npos) << log.lines.back();

    // The same for the best run and its score.
    const fs::path best = GlobalSettings::BestGhostFile(1, 1, VehicleType::SNOWBOARD);
    WriteFile(best, "the best run");
    WriteFile(GlobalSettings::BestGhostScoreFile(1, 1, VehicleType::SNOWBOARD), "100\n");
    fs::create_directories(best.string() + ".tmp");
    // 500 beats the stored 100, so the score is no reason to refuse this run; only the blocked
    // temporary file is. The old score must stay with the old run.
    EXPECT_FALSE(GlobalSettings::KeepBestGhost(1, 1, VehicleType::SNOWBOARD, 500));
    EXPECT_EQ(ReadFile(best), "the best run");
    EXPECT_EQ(GlobalSettings::BestGhostScore(1, 1, VehicleType::SNOWBOARD), 100);
}

// The count in front is only a claim. Its fraction is dropped, then it is held to the whole
// records present and to the 20000 the buffers take. In the cut file, 47 bytes are two records of
// 20 and 7 bytes over, so a count of 5 gives 2 frames. A count that is negative or not finite
// loads as an empty ghost; only a file too short for the count itself fails.
TEST_F(GhostFiles, TheReaderHoldsTheFrameCountToTheFileAndTheBuffers) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
        int frames;
    } cases[] = {
        {"an empty file", "", false, 0},
        {"three bytes", std::string(3, '\x01'), false, 0},
        {"a count of 0", Floats({0}), true, 0},
        {"a negative count", Floats({-5}) + Records(1), true, 0},
        {"a count that is not a number", Floats({nan}) + Records(2), true, 0},
        {"an infinite count", Floats({inf}) + Records(2), true, 0},
        {"a count with a fraction", Floats({2.9f}) + Records(3), true, 2},
        {"a file cut inside its third record", Floats({5}) + Records(3).substr(0, 47), true, 2},
        {"a count far beyond the file", Floats({1e9f}) + Records(3), true, 3},
        {"more frames than the buffers hold", Floats({25000}) + Records(20001), true, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set beforehand, so that a failed load has to turn it off for the check below to pass.
        GlobalSettings::hasGhostRecording = true;
        EXPECT_EQ(Load(c.bytes), c.loads);
        EXPECT_EQ(GlobalSettings::ghostNumberOfFrames, static_cast<float>(c.frames));
        if (!c.loads) {
            EXPECT_FALSE(GlobalSettings::hasGhostRecording);
        }
        if (c.frames > 0) {
            const auto last = static_cast<std::size_t>(c.frames - 1);
            // The records count up from x = 1, so with 3 frames kept the last one has x = 3.
            EXPECT_EQ(GlobalSettings::ghostPositions[last].x, static_cast<double>(c.frames));
            // The finish time comes from the last frame kept, not from records past the limit.
            EXPECT_FLOAT_EQ(GlobalSettings::ghostFinishTimeLoaded, GlobalSettings::ghostTimeSlices[last]);
        }
        // With full buffers this index would be 20000, one past their end.
        if (c.frames < GlobalSettings::maxGhostFrames) {
            EXPECT_EQ(GlobalSettings::ghostPositions[static_cast<std::size_t>(c.frames)].x, 0)
                << "nothing past the count";
        }
    }
}

TEST_F(GhostFiles, TheReaderTurnsBrokenValuesIntoPlainOnes) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // A count of 3, then three records of five. In the first, the x, time and frame cannot be used
    // and become 0, while its y of -6 is kept. In the second, the y becomes 0 and the angle of 370
    // reads as 10. In the third, frame 130.9 becomes 130.
    ASSERT_TRUE(Load(Floats({3, nan, -6, 90, inf, 1e20f, 12.5f, inf, 370, 1.5f, -3.7f, 1, 2, 0, 2, 130.9f})));
    // The z is the reader's own value, as the file stores none.
    EXPECT_EQ(GlobalSettings::ghostPositions[0], engine::Vector3(0, -6, -1.01));
    EXPECT_FLOAT_EQ(GlobalSettings::ghostTimeSlices[0], 0);
    EXPECT_EQ(GlobalSettings::ghostFrameIndex[0], 0) << "a frame number beyond the int range";
    EXPECT_EQ(GlobalSettings::ghostPositions[1].y, 0);
    EXPECT_NEAR(engine::ToEuler(GlobalSettings::ghostRotations[1]).z, 10, 1e-4);
    EXPECT_EQ(GlobalSettings::ghostFrameIndex[1], -3) << "truncated toward zero (shown as frame 0)";
    EXPECT_EQ(GlobalSettings::ghostFrameIndex[2], 130);
}

TEST_F(GhostFiles, EachLocationHasItsOwnDemoAndLocationOneKeepsItsName) {
    EXPECT_EQ(GlobalSettings::GhostResourceName(1, 7), "RecordingsBIN/Record7");
    EXPECT_EQ(GlobalSettings::GhostResourceName(3, 7), "RecordingsBIN/Location3/Record7");
    WriteFile(assets.path() / "RecordingsBIN/Record7.bytes", Floats({1}) + Record(100));
    WriteFile(assets.path() / "RecordingsBIN/Location3/Record7.bytes", Floats({1}) + Record(300));
    struct Case {
        int location;
        bool found;
        double x;
    } cases[] = {{1, true, 100}, {3, true, 300}, {2, false, 0}, {4, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        // Locations 2 and 4 have no demo file and must fail rather than borrow the one of location
        // 1.
        EXPECT_EQ(GlobalSettings::LoadGhost(c.location, 7), c.found);
        // The order of the cases matters: location 2 is tried right after location 3 put 300 in
        // the buffer, so the 0 shows that a failed load leaves no old ghost behind.
        EXPECT_EQ(GlobalSettings::ghostPositions[0].x, c.x);
        // Loading a demo does not count as having a recording of one's own.
        EXPECT_EQ(GlobalSettings::hasGhostRecording, false);
    }
}

TEST_F(GhostFiles, TheBestRunOfTheRideComesBeforeTheDemo) {
    WriteFile(assets.path() / "RecordingsBIN/Record7.bytes", Floats({1}) + Record(100));
    WriteFile(GlobalSettings::BestGhostFile(1, 7, VehicleType::BMX), Floats({1}) + Record(500));
    // A recording in progress is not touched by a load.
    RecordFrame(0, 42, -6, 0, 0.1f, 1);

    // LoadGhost is given no ride: it takes the best run of whatever currentVehicleType says, so
    // this is set before each load.
    GlobalSettings::currentVehicleType = VehicleType::BMX;
    ASSERT_TRUE(GlobalSettings::LoadGhost(1, 7));
    EXPECT_EQ(GlobalSettings::ghostPositions[0].x, 500);
    EXPECT_TRUE(GlobalSettings::playbackGhostIsBest);
    EXPECT_EQ(GlobalSettings::playbackGhostRide, VehicleType::BMX);
    EXPECT_EQ(GlobalSettings::recordGhostPositions[0].x, 42);
    EXPECT_EQ(GlobalSettings::ghostFrameCount, 1);

    // Another ride has no best run of its own: the demo, drawn as its snowboarder.
    GlobalSettings::currentVehicleType = VehicleType::SKI;
    ASSERT_TRUE(GlobalSettings::LoadGhost(1, 7));
    EXPECT_EQ(GlobalSettings::ghostPositions[0].x, 100);
    EXPECT_FALSE(GlobalSettings::playbackGhostIsBest);
    EXPECT_EQ(GlobalSettings::playbackGhostRide, VehicleType::SNOWBOARD);

    // A best run that is no ghost leaves the demo to show; the demo alone ignores the best run.
    WriteFile(GlobalSettings::BestGhostFile(1, 7, VehicleType::SKI), "xy");
    ASSERT_TRUE(GlobalSettings::LoadGhost(1, 7));
    EXPECT_EQ(GlobalSettings::ghostPositions[0].x, 100);
    // Back to the BMX, which does have a best run at x = 500: getting 100 proves that the demo was
    // read past it.
    GlobalSettings::currentVehicleType = VehicleType::BMX;
    ASSERT_TRUE(GlobalSettings::LoadDemoGhost(1, 7));
    EXPECT_EQ(GlobalSettings::ghostPositions[0].x, 100);
}

// Each step records one frame at a new x, from 1 up, so the x on disk names the step whose run was
// kept. The 150 of step four leaves x = 4 there, and the -20 after it changes nothing. An equal
// score does not replace the run.
TEST_F(GhostFiles, TheBestRunIsReplacedOnlyByAHigherLevelScore) {
    const auto ride = VehicleType::SNOWBOARD;
    struct Step {
        int score;
        bool kept;
        int bestScore;
        float bestX;  // the first x of the best run on disk afterwards
    } steps[] = {
        {100, true, 100, 1}, {50, false, 100, 1},  {100, false, 100, 1},
        {150, true, 150, 4}, {-20, false, 150, 4},
    };
    float x = 1;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.score);
        RecordFrame(0, x, -6, 0, 0.1f, 1);
        EXPECT_EQ(GlobalSettings::KeepBestGhost(1, 2, ride, s.score), s.kept);
        EXPECT_EQ(GlobalSettings::BestGhostScore(1, 2, ride), s.bestScore);
        const std::vector<float> f = FloatsOf(ReadFile(GlobalSettings::BestGhostFile(1, 2, ride)));
        // One float for the count and five for the single frame.
        ASSERT_EQ(f.size(), 6u);
        EXPECT_EQ(f[0], 1) << "the frame count in front";
        EXPECT_EQ(f[1], s.bestX);
        x += 1;
    }
    // A score file that says nothing sensible keeps no run from being replaced; nor does a missing one.
    WriteFile(GlobalSettings::BestGhostScoreFile(1, 2, ride), "lots\n");
    RecordFrame(0, 9, -6, 0, 0.1f, 1);
    EXPECT_TRUE(GlobalSettings::KeepBestGhost(1, 2, ride, 1));
    // Only the score goes; the run file stays. With no score to beat, even 0 is enough. The frame
    // recorded above serves both calls, so keeping a run leaves the buffers filled.
    fs::remove(GlobalSettings::BestGhostScoreFile(1, 2, ride));
    EXPECT_TRUE(GlobalSettings::KeepBestGhost(1, 2, ride, 0));
    // Nothing recorded: nothing to keep.
    GlobalSettings::FlushRecordedGhost();
    // Level 3 has no best run yet, so 1000 points could only be refused for want of a recording.
    EXPECT_FALSE(GlobalSettings::KeepBestGhost(1, 3, ride, 1000));
    EXPECT_FALSE(fs::exists(GlobalSettings::BestGhostFile(1, 3, ride)));
}

}  // namespace
