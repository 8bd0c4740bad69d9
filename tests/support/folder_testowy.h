// A fresh folder of a test's own inside the system temp folder, for tests that write files.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

// Makes a new, empty folder whose name starts with `przedrostek`; its path ends with "/".
// "" when it cannot be made. The test removes it when done.
inline std::string nowy_folder_testowy(std::string_view przedrostek) {
    std::string wzor =
        (std::filesystem::temp_directory_path() / (std::string(przedrostek) + "XXXXXX")).string();
    if (!mkdtemp(wzor.data())) return {};
    return wzor + "/";
}
