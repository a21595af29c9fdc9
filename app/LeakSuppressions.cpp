// Built into the program only with the sanitizers: the system's D-Bus library, which Qt uses
// on X11, keeps allocations until the process ends, and LeakSanitizer would otherwise turn a
// clean exit into a failing one.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
