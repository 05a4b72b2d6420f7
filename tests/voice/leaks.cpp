// GLib makes its table of names while it loads, and abandons it on purpose when GStreamer's names outgrow it. Only the
// slow unwinder sees far enough through GLib to tell that allocation from a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:ld-linux\nleak:g_quark_from\nleak:g_intern_\n";
}

extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0:malloc_context_size=10";
}
