/*
 * Keeps track of the context in use: building a Context makes it current, and destroying it puts
 * back the one before, so nested contexts must go in reverse order.
 */
#include "engine/core/Context.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/services/LocalAdvertService.h"

namespace engine {

namespace {
Context* g_current = nullptr;
}

Context::Context()
    : preferences_(std::make_unique<MemoryPreferencesStore>()),
      audio_(MakeSilentAudioBackend()),
      services_(std::make_unique<RecordingServices>()),
      adverts_(std::make_unique<LocalAdvertService>(*this)) {
    // Runs after the members are built, so Context::Get() does not give this context during their
    // construction.
    previous_ = g_current;
    g_current = this;
}

Context::~Context() {
    // Scenes hold components that may reach the context while they are destroyed.
    scenes.Clear();
    g_current = previous_;
}

Context& Context::Get() {
    if (!g_current) {
        Log("No engine context");
        std::abort();
    }
    return *g_current;
}

bool Context::Exists() {
    return g_current != nullptr;
}

Context& Component::context() const {
    return Context::Get();
}

}  // namespace engine
