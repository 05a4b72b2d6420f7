/*
 * Replaces a file's contents with the given text and a newline; a failure is logged and not
 * returned to the caller.
 */
#include "games/rummy/state/file_logger.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace mg::rummy {

void FileLogger::CreateFile(std::string_view data) {
    filePath = engine_.options().dataPath + "/example.txt";
    WriteToFile(filePath, data);
}

void FileLogger::WriteToFile(const std::string& path, std::string_view data) const {
    std::ofstream file(path);
    file << data << '\n' << std::flush;
    // The flush comes first, so a failed open and a failed write both show here.
    if (!file) engine_.log().error(std::string("Error writing to file: ") + std::strerror(errno));
}

}  // namespace mg::rummy
