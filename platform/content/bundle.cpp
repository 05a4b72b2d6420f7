/*
 * Unpacks a zip into memory within limits on size and count, then builds the pictures and sounds
 * that its manifest names. Bundle::open goes through unpack and fromFiles, and gives their
 * ContentErrors the path of the bundle. BundleLoad runs the same open on a thread of its own. The
 * two threads share one Work, whose done flag is set last and is checked before the bundle or the
 * error is read.
 */
#include "platform/content/bundle.h"

#include <sys/stat.h>
#include <zip.h>

#include <atomic>
#include <thread>

#include "platform/json/json.h"

namespace mg {
namespace {

using Files = std::map<std::string, std::string, std::less<>>;
using Archive = std::unique_ptr<zip_t, decltype([](zip_t* archive) { zip_discard(archive); })>;
using ArchivedFile = std::unique_ptr<zip_file_t, decltype([](zip_file_t* file) { zip_fclose(file); })>;

// The messages thrown from here on are fragments, since Bundle::open puts the path before them.
Archive openArchive(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) throw ContentError("there is no such file");
    if (static_cast<uint64_t>(status.st_size) > Bundle::kMaxBytes) throw ContentError("it is too large");

    int code = 0;
    Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &code));
    if (!archive) throw ContentError(code == ZIP_ER_OPEN ? "it cannot be read" : "it is truncated or not an archive");
    return archive;
}

std::string readEntry(zip_t* archive, const zip_stat_t& entry) {
    const ArchivedFile file(zip_fopen_index(archive, entry.index, 0));
    // Allocates the size that the archive claims, so unpack must have checked it against the limit
    // first.
    std::string bytes(entry.size, '\0');
    // The checksum is only compared on a read past the end.
    char beyond = 0;
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw ContentError(std::string(entry.name) + " is corrupt");
    }
    return bytes;
}

Files unpack(const std::string& path, const Bundle::Progress& progress) {
    const Archive archive = openArchive(path);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > Bundle::kMaxFiles) throw ContentError("it has too many files");

    std::vector<zip_stat_t> entries(count);
    uint64_t total = 0;
    // All sizes are added up before anything is unpacked, so an oversized bundle fails early.
    for (zip_int64_t i = 0; i < count; ++i) {
        if (zip_stat_index(archive.get(), i, 0, &entries[i]) != 0) throw ContentError("its directory is corrupt");
        // total never exceeds kMaxBytes, so the subtraction cannot wrap, whereas adding a huge
        // claimed size to total could.
        if (entries[i].size > Bundle::kMaxBytes - total) throw ContentError("it is too large once unpacked");
        total += entries[i].size;
    }

    Files files;
    uint64_t read = 0;
    for (const zip_stat_t& entry : entries) {
        // The added 1 avoids 0 / 0 when all entries are empty. Progress is asked once before each
        // entry, so giving up waits for the entry being read.
        if (progress && !progress(static_cast<float>(read) / static_cast<float>(total + 1))) {
            throw ContentError("the load was given up");
        }
        // If a name occurs twice, the later entry replaces the earlier one.
        files[entry.name] = readEntry(archive.get(), entry);
        read += entry.size;
    }
    return files;
}

std::string textOf(const Json& json) {
    if (!json.isText()) throw JsonError("a name is not a text");
    return json.asText();
}

Insets sliceOf(const Json& slice) {
    if (slice.isNull()) return {};
    if (slice.size() != 4) throw JsonError("a slice is not four numbers");
    const auto& sides = slice.items();
    return {sides[0].asFloat(), sides[1].asFloat(), sides[2].asFloat(), sides[3].asFloat()};
}

}  // namespace

std::shared_ptr<const Bundle> Bundle::open(const std::string& path, const Progress& progress) {
    try {
        return fromFiles(unpack(path, progress));
    } catch (const ContentError& error) {
        throw ContentError("Cannot load the bundle " + path + ": " + error.what());
    }
}

std::shared_ptr<const Bundle> Bundle::fromFiles(Files files) {
    auto bundle = std::make_shared<Bundle>();
    bundle->files_ = std::move(files);
    try {
        bundle->readManifest();
    } catch (const JsonError& error) {
        throw ContentError(std::string("its manifest is bad: ") + error.what());
    }
    return bundle;
}

void Bundle::readManifest() {
    // Gives an iterator, so that callers can use the key, read the value or extract the entry.
    const auto require = [this](const std::string& path) {
        const auto found = files_.find(path);
        if (found == files_.end()) throw ContentError(path + " is missing");
        return found;
    };
    // Moves the bytes out and drops the entry, so a picture or sound is not held twice. A path can
    // therefore be taken only once: a second image or sound that names it fails as missing.
    const auto take = [&](const Json& path) { return std::move(files_.extract(require(textOf(path))).mapped()); };

    const Json manifest = Json::parse(require("manifest.json")->second);
    name_ = textOf(manifest.at("name"));
    // Only checks that the scene is there; its text stays in files_ for file() to give.
    for (const Json& scene : manifest.at("scenes")) scenes_.push_back(require(textOf(scene))->first);
    if (const Json* images = manifest.find("images")) {
        for (const auto& [name, image] : images->members()) {
            const Vec2 size{image.at("width").asFloat(), image.at("height").asFloat()};
            sprites_[name] = std::make_shared<Picture>(name, take(image.at("file")), size, sliceOf(image["slice"]));
        }
    }
    if (const Json* sounds = manifest.find("sounds")) {
        for (const auto& [name, path] : sounds->members())
            clips_[name] = std::make_shared<SoundData>(SoundData{name, take(path)});
    }
}

std::optional<std::string_view> Bundle::file(std::string_view path) const {
    const auto found = files_.find(path);
    if (found == files_.end()) return {};
    // The view points into files_ and is good only while the bundle lives. Sprites and clips are
    // shared and may outlive it.
    return found->second;
}

Sprite Bundle::sprite(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : found->second;
}

Clip Bundle::clip(std::string_view name) const {
    const auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : found->second;
}

// Lives on the heap so that its address holds when the BundleLoad is moved, as the thread keeps a
// plain pointer to it.
struct BundleLoad::Work {
    std::shared_ptr<const Bundle> bundle;
    std::string error;
    std::atomic<float> progress = 0;
    std::atomic<bool> done = false;  // publishes the bundle or the error
    std::jthread thread;             // last, so that it is joined while the rest is whole
};

BundleLoad::BundleLoad(std::string path) : work_(std::make_unique<Work>()) {
    // Started only once Work is whole, because the thread may write to it at once.
    work_->thread = std::jthread([work = work_.get(), path = std::move(path)](std::stop_token stop) {
        try {
            work->bundle = Bundle::open(path, [&](float progress) {
                work->progress = progress;
                // Destroying the jthread requests a stop, which makes unpack throw before its next
                // entry.
                return !stop.stop_requested();
            });
            // Reached only on success; a failed load keeps the last progress it reported.
            work->progress = 1;
        } catch (const std::exception& error) {
            // An exception that left the thread's function would end the program, so it is kept as
            // text.
            work->error = error.what();
        }
        work->done = true;
    });
}

// These are defined here because deleting a Work needs its full type, which the header does not
// have. A moved-from BundleLoad has no Work and must not be asked for anything.
BundleLoad::BundleLoad(BundleLoad&&) noexcept = default;
BundleLoad& BundleLoad::operator=(BundleLoad&&) noexcept = default;
// Waits for the thread to finish, so it can block while an entry is read or the manifest is
// parsed.
BundleLoad::~BundleLoad() = default;

bool BundleLoad::done() const {
    return work_->done;
}

float BundleLoad::progress() const {
    return work_->progress;
}

std::shared_ptr<const Bundle> BundleLoad::bundle() const {
    // Checking done first keeps this from reading the pointer while the thread writes it. Null may
    // also mean that the load is still running.
    return done() ? work_->bundle : nullptr;
}

std::string BundleLoad::error() const {
    // Empty while loading as well as after success, so it tells of success only once done() is
    // true.
    return done() ? work_->error : "";
}

}  // namespace mg
