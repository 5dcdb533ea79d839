// The GL driver under a real window keeps memory until the process ends; in the sanitizer build the
// leak checker would report it, so the window tests' program runs without it.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
