// Fontconfig links its tables by offsets, which the leak checker cannot follow, so it takes them all for lost.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
