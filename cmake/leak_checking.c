// Linked into sanitizer builds only, so that LeakSanitizer reports our leaks and not those of the system's libraries.

// SDL unloads Mesa when the last window closes, and all that Mesa's own globals still held would then look lost.
int dlclose(void* library) {
    (void)library;
    return 0;
}

// One block is lost inside libdbus when SDL starts on a machine without a session bus.
const char* __lsan_default_suppressions(void) {
    return "leak:libdbus-1.so\n";
}

// LeakSanitizer's tracer can crash at exit on a stale entry of dynamic thread-local storage, so those entries are not
// followed; the rest of each thread's storage still is.
const char* __asan_default_options(void) {
    return "intercept_tls_get_addr=0";
}
