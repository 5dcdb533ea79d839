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

}  // namespace engine
