#pragma once

#include <string>
#include <string_view>

namespace mg::test {

// A fresh folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }
    // Makes the folders on the way, and replaces a link instead of writing through it. Gives the whole path.
    std::string write(std::string_view name, std::string_view bytes) const;
    // Links every bundle that the build has made to where the launcher looks for it.
    void storeBundles() const;

private:
    std::string path_;
};

std::string readFile(const std::string& path);
std::string buildPath(std::string_view name);
std::string sourcePath(std::string_view name);

}  // namespace mg::test
