/*
 * Gives a test its own folder under the system's temporary directory, deleted with the object. The
 * free functions read a file whole and turn names into paths below the build and source
 * directories.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "shell/shell.h"

namespace mg::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "minigames-XXXXXX") {
    // mkdtemp fills in the X's in place, so path_ holds the real name from here on.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = fs::path(path_) / name;
    fs::create_directories(file.parent_path());
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

void TempFolder::storeBundles() const {
    const fs::path stored = fs::path(path_) / shell::kBundleFolder;
    fs::create_directories(stored);
    std::error_code noneBuilt;
    // If there is no bundles folder, the iterator starts at its end and nothing is linked.
    for (const auto& bundle : fs::directory_iterator(buildPath("bundles"), noneBuilt)) {
        fs::create_symlink(bundle, stored / bundle.path().filename());
    }
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string buildPath(std::string_view name) {
    return fs::path(MINIGAMES_BUILD_DIR) / name;
}

std::string sourcePath(std::string_view name) {
    return fs::path(MINIGAMES_SOURCE_DIR) / name;
}

}  // namespace mg::test
