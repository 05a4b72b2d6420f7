#pragma once

#include "platform/scene/engine.h"

namespace mg::rummy {

// Writes one text file into the module's data folder.
class FileLogger {
public:
    explicit FileLogger(Engine& engine) : engine_(engine) {}

    void CreateFile(std::string_view data);
    void WriteToFile(const std::string& path, std::string_view data) const;

    std::string filePath;

private:
    Engine& engine_;
};

}  // namespace mg::rummy
