#include "platform/content/bundle.h"

#include <sys/mman.h>
#include <unistd.h>

// The input is tried as a bundle file, and as a manifest: the zip's checksums would stop most changes to one.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const int file = memfd_create("bundle", 0);
    try {
        if (write(file, data, size) >= 0) mg::Bundle::open("/proc/self/fd/" + std::to_string(file));
    } catch (const mg::ContentError&) {
    }
    close(file);

    try {
        mg::Bundle::fromFiles({{"manifest.json", {data, size}}, {"a", ""}});
    } catch (const mg::ContentError&) {
    }
    return 0;
}
