/*
 * Lets forked game copies and their coordinator signal each other through futex words in shared
 * memory. A round starts with Tally::Expect before its copies may Report; the report that fills
 * the count advances complete, and Wait watches for that change. The reaper and Alive deal with
 * copies that have ended.
 */
#include "Copies.h"

#include <linux/futex.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <ctime>

namespace autopilot {

void Wake(Word& w) {
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&w), FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

void WaitWhile(Word& w, std::uint32_t seen) {
    // The one-second limit makes callers look again, so Wait can notice silence as well as
    // reports.
    timespec second{1, 0};
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&w), FUTEX_WAIT, seen, &second, nullptr, 0);
}

std::uint32_t Tally::Expect(std::uint32_t n) {
    reported.store(0);
    expected.store(n);
    return complete.load();
}

void Tally::Report() {
    // fetch_add returns the old count: with 3 expected, the report that sees 2 closes the round.
    if (reported.fetch_add(1) + 1 == expected.load()) {
        complete.fetch_add(1);
        Wake(complete);
    }
}

bool Tally::Wait(std::uint32_t from, double stallSeconds) {
    // A round of no reports would never advance complete.
    if (expected.load() == 0) return true;
    auto last = std::chrono::steady_clock::now();
    std::uint32_t count = reported.load();
    while (complete.load() == from) {
        WaitWhile(complete, from);
        const std::uint32_t now = reported.load();
        if (now != count) {
            count = now;
            last = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - last > std::chrono::duration<double>(stallSeconds)) {
            return complete.load() != from;
        }
    }
    return true;
}

SharedBlock::SharedBlock(std::size_t bytes) : bytes_(bytes) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    data_ = p == MAP_FAILED ? nullptr : p;
}

SharedBlock::~SharedBlock() {
    if (data_) munmap(data_, bytes_);
}

struct ReapEndedCopies::Saved {
    struct sigaction previous {};
};

ReapEndedCopies::ReapEndedCopies() : saved_(new Saved) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGCHLD, &ignore, &saved_->previous);
    prctl(PR_SET_CHILD_SUBREAPER, 1);
}

ReapEndedCopies::~ReapEndedCopies() {
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    sigaction(SIGCHLD, &saved_->previous, nullptr);
    delete saved_;
}

bool Alive(pid_t pid) {
    // A refusal for lack of permission still means the process exists; only ESRCH denies it.
    return kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace autopilot
