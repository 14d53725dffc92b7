// What the OpenGL driver keeps in its globals looks leaked once it has been unloaded, and cannot be suppressed by
// name, for by then it has none. So nothing is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL leaves a little behind in the message bus's library when it has had a real window.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
