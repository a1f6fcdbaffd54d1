// Fontconfig links its tables by offsets, which the leak checker cannot follow, so it takes them all for lost.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

// Without this every run that drew a text would end with a table of them on stderr.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
