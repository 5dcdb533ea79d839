#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogSink& Sink() {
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

}  // namespace engine
