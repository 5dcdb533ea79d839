/*
 * Passes each line to the sink, or to stderr when none is set; LogSummary logs through the same
 * call.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace engine {

namespace {
LogSink& Sink() {
    // Made on first use, so logging works even while other static objects are being constructed.
    static LogSink sink;
    return sink;
}
}  // namespace

void Log(std::string_view line) {
    if (Sink()) {
        Sink()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink SetLogSink(LogSink sink) {
    LogSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

LogSummary::LogSummary(std::string more, int shown) : more_(std::move(more)), shown_(shown) {}

LogSummary::~LogSummary() {
    Finish();
}

void LogSummary::Add(std::string_view line) {
    // With shown_ at 5, eight calls log five lines and hold back three.
    if (total_ < shown_) {
        Log(line);
    } else {
        ++held_;
    }
    ++total_;
}

void LogSummary::AddUnshown(int count) {
    if (count <= 0) return;
    held_ += count;
    total_ += count;
}

void LogSummary::Finish() {
    if (held_ == 0) return;
    Log("... and " + std::to_string(held_) + " more " + more_);
    // Keeps the destructor from logging the count again.
    held_ = 0;
}

}  // namespace engine
