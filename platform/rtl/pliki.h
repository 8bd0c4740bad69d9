// Files and folders. Paths are UTF-8; folder strings end with "/".
#pragma once
#include <string>
#include <string_view>

namespace rtl {

bool fileExists(const std::string& path);
bool directoryExists(const std::string& path);
bool forceDirectories(const std::string& path);
bool deleteFile(const std::string& path);
bool renameFile(const std::string& from, const std::string& to); // replaces `to`
bool readFile(const std::string& path, std::string& out);
// Reads a regular file of at most `limit` bytes. The file is opened without blocking, so a
// FIFO or a device is refused at once instead of waiting for a writer; `out` is left as it
// was unless the whole file was read.
enum class ReadLimited { ok, failed, tooBig };
ReadLimited readFileLimited(const std::string& path, std::string& out, std::size_t limit);
// Writes to a temporary file in the target's folder and renames it over the target only
// when it was written whole; on failure the previous file is left as it was.
bool writeFileAtomic(const std::string& path, std::string_view bytes);

// Absolute by the platform's rule: a leading "/".
bool isAbsolutePath(std::string_view path);
std::string extractFileName(std::string_view path); // after the last "/"
std::string extractFilePath(std::string_view path); // up to and with the last "/"
std::string extractFileExt(std::string_view path);  // from the last "." of the name, with it
std::string changeFileExt(std::string_view path, std::string_view ext);
std::string withSlash(std::string_view folder); // folder + "/" unless it ends with one

// The folder of the running executable (a portable install keeps its files there).
std::string programFolder();
// The user's documents folder where it exists, else "" (callers fall back to the program folder).
std::string documentsFolder();
// A private per-user folder (mode 0700) inside the system temp folder; "" when it cannot be made.
std::string privateTempFolder();

} // namespace rtl
