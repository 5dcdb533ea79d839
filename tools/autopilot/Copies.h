// Copies of a running game made by forking, and the little they need to talk to the process that
// made them: a block of shared memory, words to wait on and wake each other through, a tally of
// reports, and the reaping of copies that have ended.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace autopilot {

// A word in shared memory that processes wait on (a futex).
using Word = std::atomic<std::uint32_t>;
static_assert(Word::is_always_lock_free);

void Wake(Word& w);
// Waits, for about a second at most, while `w` still holds `seen`.
void WaitWhile(Word& w, std::uint32_t seen);

// Copies count their reports here; the report that makes the count what was expected wakes the
// waiting process.
struct Tally {
    Word reported, expected, complete;

    // Starts a round of `n` reports; returns what to wait from.
    std::uint32_t Expect(std::uint32_t n);
    void Report();
    // Waits for the round that began with `from`. False when no report came for `stallSeconds`.
    bool Wait(std::uint32_t from, double stallSeconds);
};

// Memory shared with every copy forked after it is made.
class SharedBlock {
public:
    explicit SharedBlock(std::size_t bytes);
    ~SharedBlock();
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;
    void* data() const { return data_; }
    bool ok() const { return data_ != nullptr; }

private:
    void* data_ = nullptr;
    std::size_t bytes_ = 0;
};

// While it lives, copies that end are reaped by the system, also those whose parent copy ended
// first (they are handed to this process, which ignores their end).
class ReapEndedCopies {
public:
    ReapEndedCopies();
    ~ReapEndedCopies();
    ReapEndedCopies(const ReapEndedCopies&) = delete;
    ReapEndedCopies& operator=(const ReapEndedCopies&) = delete;

private:
    struct Saved;
    Saved* saved_;
};

// True while process `pid` exists.
bool Alive(pid_t pid);

}  // namespace autopilot
