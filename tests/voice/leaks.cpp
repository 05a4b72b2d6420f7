// GLib makes its table of names while it loads, and abandons it on purpose when GStreamer's names outgrow it. Only the
// slow unwinder sees far enough through GLib to tell that allocation from a leak of ours.
// OpenSSL keeps an error queue and random generators for each thread that uses it, and frees them when the thread
// ends. The DTLS of a WebRTC connection runs on GStreamer's threads, and one that ends after OpenSSL's own clean-up at
// exit has no one left to free them, nor what hangs from them. Those allocations have no stack of their own to tell
// them by, so all that OpenSSL allocates is let go here: this program's signalling is plain WebSocket, and our own use
// of OpenSSL is checked by the network tests.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's runtime calls it by this name
extern "C" const char* __lsan_default_suppressions() {
    return "leak:ld-linux\nleak:g_quark_from\nleak:g_intern_\nleak:CRYPTO_zalloc\n";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): as above
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0:malloc_context_size=10";
}
