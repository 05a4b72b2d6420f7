/*
 * Builds ZIP archives in memory, stores them in a temporary file and opens them as a Bundle,
 * either directly or through a BundleLoad in the background. One good set of files is the base,
 * and the failing cases are made by editing its contents before packing or its bytes afterwards.
 * That decides which check is reached: an edit before packing gets a matching checksum, one made
 * afterwards does not. The picture tests at the end work on bytes alone, without an archive.
 */
#include "platform/content/bundle.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/base/strings.h"
#include "platform/content/bitmap.h"

namespace mg {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Files = std::map<std::string, std::string>;

// Low byte first, as ZIP stores its numbers: little(258, 2) gives the bytes 2 and 1.
std::string little(uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
    return text;
}

// The CRC-32 that ZIP uses, worked out bit by bit. It has to be right, or every archive built here
// would be refused as corrupt.
uint32_t checksum(std::string_view bytes) {
    uint32_t sum = ~0u;
    for (const uint8_t byte : bytes) {
        sum ^= byte;
        for (int bit = 0; bit < 8; ++bit) sum = sum >> 1 ^ (sum & 1 ? 0xEDB88320 : 0);
    }
    return ~sum;
}

// Written by hand, so that it can lie about what each file unpacks to.
std::string zip(const Files& files, std::optional<uint32_t> claimedSize = {}) {
    std::string body, directory;
    for (const auto& [name, bytes] : files) {
        // These fields are the same in a file's local header and in its directory record, so they
        // are built once. The eight zero bytes cover flags, method (0 means stored, not
        // compressed), time and date. Only the unpacked size can be falsified. The name's length
        // is written as four bytes, whose upper two serve as an extra-field length of zero.
        const std::string entry = little(10, 2) + std::string(8, '\0') + little(checksum(bytes), 4) +
                                  little(bytes.size(), 4) + little(claimedSize.value_or(bytes.size()), 4) +
                                  little(name.size(), 4);
        // The directory record needs the offset of the local header, which is the size of body
        // before this file is appended; the record therefore has to be written first.
        directory.append("PK\1\2").append(little(10, 2)).append(entry).append(10, '\0').append(little(body.size(), 4));
        directory.append(name);
        body.append("PK\3\4").append(entry).append(name).append(bytes);
    }
    return body + directory + "PK\5\6" + little(0, 4) + little(files.size(), 2) + little(files.size(), 2) +
           little(directory.size(), 4) + little(body.size(), 4) + little(0, 2);
}

std::string png() {
    return Bitmap(4, 2, {128, 0, 0, 128}).toPng();
}

// The manifest gives ui/b a size of 120 by 60 while the picture has 4 by 2 pixels, so a test can
// tell which of the two a sprite reports.
Files goodFiles() {
    return {{"manifest.json", R"({"name":"demo","scenes":["scenes/A.xml"],"sounds":{"click":"click.wav"},
                "images":{"ui/b":{"file":"b.png","width":120,"height":60,"slice":[1,2,3,4]}}})"},
            {"scenes/A.xml", "<scene/>"},
            {"b.png", png()},
            {"click.wav", "RIFF"}};
}

class Bundles : public testing::Test {
protected:
    ~Bundles() override { std::remove(path.c_str()); }

    const std::string& store(const std::string& bytes) {
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the path is handed out.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    const std::string path = testing::TempDir() + "bundle_test_" + std::to_string(getpid());
};

TEST_F(Bundles, GivesWhatTheManifestLists) {
    auto bundle = Bundle::open(store(zip(goodFiles())));
    EXPECT_EQ(bundle->name(), "demo");
    EXPECT_EQ(bundle->file(bundle->scenes().at(0)), "<scene/>");
    EXPECT_EQ(bundle->clip("click")->wav, "RIFF");
    EXPECT_FALSE(bundle->file("x") || bundle->sprite("x") || bundle->clip("x"));

    const Sprite sprite = bundle->sprite("ui/b");
    // A sprite has to stay usable after its bundle is gone.
    bundle.reset();
    EXPECT_EQ(sprite->size(), (Vec2{120, 60}));
    EXPECT_EQ(sprite->slice().top, 2);
    EXPECT_EQ(Bitmap::decode(sprite->bytes()).at(3, 1), (Pixel{128, 0, 0, 128}));
}

TEST_F(Bundles, SaysWhatIsWrongWithABadOne) {
    const std::string good = zip(goodFiles());
    const auto edited = [](const std::string& name, std::string_view from, std::string_view to) {
        Files files = goodFiles();
        files[name] = replaceAll(files[name], from, to);
        return zip(files);
    };
    Files crowd = goodFiles();
    // Indexing alone adds an empty file. With the good files already there, the total exceeds the
    // limit.
    for (int i = 0; i < Bundle::kMaxFiles; ++i) crowd[std::to_string(i)];

    // Each edit breaks one thing. "<scane/>" keeps the length, so only the checksum fails. Borders
    // of 100 and 100 exceed the picture's 120. The PNG signature is changed before packing, so the
    // archive is sound and the picture is not.
    const std::pair<std::string, const char*> cases[] = {
        {"", "truncated"},
        {good.substr(0, good.size() / 2), "truncated"},
        {replaceAll(good, "<scene/>", "<scane/>"), "scenes/A.xml is corrupt"},
        {zip(goodFiles(), 3), "corrupt"},
        {zip(goodFiles(), Bundle::kMaxBytes / 2), "too large"},
        {zip(crowd), "too many files"},
        {zip({{"a", "b"}}), "manifest.json is missing"},
        {edited("manifest.json", "{", "["), "manifest is bad"},
        {edited("manifest.json", "[1,2,3,4]", "[1]"), "manifest is bad"},
        {edited("manifest.json", "[1,2,3,4]", "[100,2,100,4]"), "borders"},
        {edited("manifest.json", "A.xml", "B.xml"), "scenes/B.xml is missing"},
        {edited("b.png", "PNG", "GIF"), "ui/b is not"},
    };
    for (const auto& [bytes, reason] : cases) {
        store(bytes);
        EXPECT_THAT([&] { Bundle::open(path); }, ThrowsMessage<ContentError>(HasSubstr(reason)));
    }
    // Growing the file to one byte over the limit needs no data to be written.
    ASSERT_EQ(truncate(path.c_str(), Bundle::kMaxBytes + 1), 0);
    EXPECT_THAT([&] { Bundle::open(path); }, ThrowsMessage<ContentError>(HasSubstr("too large")));
}

TEST_F(Bundles, AnyDamagedByteIsHarmlessOrAContentError) {
    const std::string good = zip(goodFiles());
    for (size_t i = 0; i < good.size(); ++i) {
        std::string damaged = good;
        // Flips the highest and the lowest bit of one byte. An exception of another type than
        // ContentError fails the test.
        damaged[i] ^= 0x81;
        try {
            EXPECT_EQ(Bundle::open(store(damaged))->file("scenes/A.xml"), "<scene/>") << i;
        } catch (const ContentError&) {
        }
    }
}

TEST_F(Bundles, LoadsInTheBackground) {
    const BundleLoad good(store(zip(goodFiles())));
    const BundleLoad missing(path + "x");
    { const BundleLoad abandoned(path); }
    while (!good.done() || !missing.done()) std::this_thread::yield();

    EXPECT_EQ(good.bundle()->name(), "demo");
    EXPECT_EQ(good.progress(), 1);
    EXPECT_FALSE(missing.bundle());
    EXPECT_THAT(missing.error(), HasSubstr(path + "x: there is no such file"));
}

TEST(Pictures, DownloadsAreBoundedBeforeAnyPixelIsDecoded) {
    // Only headers, with no pixel data; the size is height first, then width, so "\0\2\1\0" means
    // 2 high and 256 wide. The s suffix keeps the zero bytes.
    const auto jpeg = [](std::string size) {
        return "\xFF\xD8\xFF\xE0\0\4ab\xFF\xC0\0\x08\x08"s + size + "\3\xFF\xD9";
    };
    EXPECT_EQ(decodePicture("a", png())->size(), (Vec2{4, 2}));
    EXPECT_EQ(decodePicture("a", jpeg("\0\2\1\0"s))->size(), (Vec2{256, 2}));
    EXPECT_TRUE(Bitmap::decode(jpeg("\0\2\1\0"s)).empty());

    // Bytes 16 to 19 of a PNG hold its width, set here to 65536 and to 0. The last entry is the
    // accepted JPEG without its two-byte end marker.
    const std::string bad[] = {"",
                               "<html>Not found</html>",
                               png().substr(0, png().size() - 20),
                               png().replace(16, 4, "\0\1\0\0"s),
                               png().replace(16, 4, "\0\0\0\0"s),
                               png() + std::string(kMaxDownloadedPictureBytes, ' '),
                               jpeg("\xFF\xFF\xFF\xFF"),
                               jpeg("\0\2\1\0"s).substr(0, 18)};
    for (const std::string& bytes : bad) EXPECT_THROW(decodePicture("a", bytes), ContentError) << &bytes - bad;
}

TEST(Pictures, ReducingAveragesWholeAreas) {
    Bitmap stripes(9, 3);
    for (int i = 0; i < 27; i += 3) stripes.pixels[i] = {255, 255, 255, 255};
    // Each new pixel covers three columns, one of them white: 255 / 3 = 85. It also covers one and
    // a half rows, so the middle row is shared.
    EXPECT_THAT(stripes.resized(3, 2).pixels, testing::Each(Pixel{85, 85, 85, 85}));
}

}  // namespace
}  // namespace mg
