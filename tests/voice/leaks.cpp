// GLib makes its table of names while it loads, and abandons it on purpose when GStreamer's names outgrow it. Only the
// slow unwinder sees far enough through GLib to tell that allocation from a leak of ours.
// OpenSSL keeps an error queue and random generators for each thread that uses it, and frees them when the thread
// ends; the DTLS of a WebRTC connection runs on GStreamer's threads, which may still be there at exit. Our own use of
// OpenSSL is checked by the network tests.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:ld-linux\nleak:g_quark_from\nleak:g_intern_\nleak:CRYPTO_zalloc\n";
}

extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0:malloc_context_size=10";
}
