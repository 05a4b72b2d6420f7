#include "platform/content/bundle.h"

#include <sys/mman.h>
#include <unistd.h>

using namespace std::string_literals;

// The input is tried as a bundle file, as a manifest and as a picture: inside a zip, its checksums would stop most
// changes to the last two.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const int file = memfd_create("bundle", 0);
    try {
        if (write(file, data, size) >= 0) mg::Bundle::open("/proc/self/fd/" + std::to_string(file));
    } catch (const mg::ContentError&) {
    }
    close(file);

    // The header of a PNG of 9 by 9 pixels, so that a manifest's pictures are measured against it.
    const std::string picture = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x09\0\0\0\x09\0\0\0\0IEND"s;
    try {
        mg::Bundle::fromFiles({{"manifest.json", {data, size}}, {"a", picture}, {"b", picture}});
    } catch (const mg::ContentError&) {
    }

    try {
        mg::decodePicture("a", {data, size});
    } catch (const mg::ContentError&) {
    }
    return 0;
}
