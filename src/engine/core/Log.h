// The engine's log: free-text diagnostic lines. Game code logs here; the command line decides where
// the lines go (stderr by default, or a capture in tests).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view)>;

void Log(std::string_view line);
// Replaces the sink; an empty sink restores the default (stderr). Returns the previous sink.
LogSink SetLogSink(LogSink sink);

// A run of warnings of one kind, logged in short: the first few lines as they come, then only a
// count, which the last line gives when the run ends ("... and 9995 more like these").
class LogSummary {
public:
    static constexpr int kShown = 5;
    // `more` ends the count line: "... and N more " + more.
    explicit LogSummary(std::string more = "like these", int shown = kShown);
    ~LogSummary();
    LogSummary(const LogSummary&) = delete;
    LogSummary& operator=(const LogSummary&) = delete;

    void Add(std::string_view line);
    // Counts warnings whose lines were never made (a reader that kept only the first few).
    void AddUnshown(int count);
    // Logs the count line now (once), if any line was held back.
    void Finish();
    int total() const { return total_; }

private:
    std::string more_;
    int shown_;
    int total_ = 0;
    int held_ = 0;
};

}  // namespace engine
