// Files and folders. Paths are UTF-8; folder strings end with "/".
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/rtl/strumien.h"

namespace rtl {

bool fileExists(const std::string& path);
bool directoryExists(const std::string& path);
bool forceDirectories(const std::string& path);
bool deleteFile(const std::string& path);
bool renameFile(const std::string& from, const std::string& to); // replaces `to`

// What a whole-file read found.
enum class ReadResult { ok, missing, notRegular, tooLarge, failed };
// The most a reader takes when it names no bound of its own.
inline constexpr std::uint64_t defaultReadLimit = std::uint64_t{64} << 20;
// Reads a whole regular file of at most `limit` bytes into one buffer sized once from the
// file's size. The file is opened without blocking, so a named pipe or a device is refused
// (notRegular) instead of hanging the program; a larger file is refused before anything is
// allocated (tooLarge); running out of memory is a failed read. `out` changes only on ok.
ReadResult readWholeFile(const std::string& path, std::string& out, std::uint64_t limit);
// The same, true only on ok.
bool readFile(const std::string& path, std::string& out, std::uint64_t limit = defaultReadLimit);

// A regular file read piece by piece, for readers that judge a file's first bytes before
// they read the rest and never hold it whole: a read-only stream over the bytes the file had
// when it was opened. Writing fails; a file cut short meanwhile ends early.
class FileReader : public Stream {
  public:
    ~FileReader() override;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;
    std::size_t read(void* buf, std::size_t n) override;
    std::size_t write(const void*, std::size_t) override { return 0; }
    std::uint64_t position() const override { return pos_; }
    std::uint64_t size() const override { return size_; }
    bool seek(std::uint64_t pos) override;

  private:
    friend ReadResult openFileReader(const std::string&, std::uint64_t, std::unique_ptr<FileReader>&);
    FileReader(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    int fd_;
    std::uint64_t size_;
    std::uint64_t pos_ = 0;
};
// Opens a file as readWholeFile does (without blocking, only a regular file of at most
// `limit` bytes) and reads nothing yet; `out` is set only on ok.
ReadResult openFileReader(const std::string& path, std::uint64_t limit, std::unique_ptr<FileReader>& out);

// Saves the bytes as the file `path`, whole or not at all:
// - a symbolic link is followed to its final target, which is replaced; the link stays;
// - only a regular file that the user may write is replaced: a file without any write
//   permission (the user protected it, which the system does not enforce for root), a device,
//   a pipe, a folder or another special file fails with nothing touched;
// - the bytes go into an unnamed temporary file in the target's folder (a named one where the
//   file system has no unnamed ones) that gets a name only just before it is renamed over
//   the target, so a killed save leaves at most one leftover, which the next save of the same
//   file removes; a file of this program's leftover pattern that another save still holds
//   open, or that is not the user's, is never removed; where the file system keeps no locks,
//   so that a save cannot tell a leftover from a file another save is writing, only leftovers
//   last written over an hour ago (longer than any save takes) are removed;
// - the new file keeps the old one's mode and, where the user may set it, its group (and, for
//   root, its owner); a new file gets 0666 less the umask;
// - the file is synced before the rename and its folder after it, so a save reported done
//   survives a crash of the machine; a folder that cannot be opened to be synced fails the
//   save before anything is written, except one the user may write but not read, where the
//   save goes ahead without that sync.
// False on any failure; the previous file is then left as it was, unless only the sync of
// the folder after the rename failed (the new file is in place, but may not last).
bool writeFileAtomic(const std::string& path, std::string_view bytes);
// Where a save made piece by piece puts its bytes, in order.
class WriteSink {
  public:
    virtual bool write(std::string_view bytes) = 0;

  protected:
    ~WriteSink() = default;
};
// The same save with the bytes made while they are written: `produce` hands them to the sink
// in order, so that no buffer of the whole file is needed. False from `produce` or from the
// sink fails the save as a failed write does.
bool writeFileAtomic(const std::string& path, const std::function<bool(WriteSink&)>& produce);
// Whether a system error number says there is no room: none left on the file system, or the
// user's quota spent.
bool isNoRoom(int errorNumber);
// How a save went.
enum class WriteResult {
    written,
    noRoom, // the file system said it has no room (or the user's quota is spent)
    failed, // any other failure
};
// The same save, telling a save that found no room from one that failed otherwise, whichever
// thread wrote the bytes the sink took.
WriteResult writeFileAtomicResult(const std::string& path, const std::function<bool(WriteSink&)>& produce);
// Removes what killed saves of the file at the path left in its folder, by the rule every save
// of it keeps before it writes (above); true when anything was removed.
bool removeSaveLeftovers(const std::string& path);
// Removes the user's own regular file at the path (never a link) where it was last written
// over an hour ago, longer than any save takes, so that no save in progress still writes it;
// a file put there meanwhile stays. True when it was removed.
bool removeAbandonedFile(const std::string& path);
// The file a path finally names: symbolic links followed (relative ones against the link's
// own folder); a link to nothing gives the missing target's path. The path itself when it is
// no link; "" for a loop of links.
std::string linkTarget(const std::string& path);
// Syncs the folder, so that names made, moved or removed in it survive a crash of the
// machine; true also where the file system cannot sync a folder.
bool syncFolder(const std::string& folder);
// True for a folder (not a link to one) owned by the user, with no permission for others
// (mode 0700 or less).
bool isPrivateFolder(const std::string& folder);
// What stands at a path, for a writer that must not write through what others may have put
// there: nothing, a regular file of the user's, anything else of the user's (a folder), or a
// symbolic link or anything not the user's (also what cannot be looked at).
enum class Occupant { none, ownFile, ownOther, linkOrForeign };
Occupant occupantOf(const std::string& path);
// Free bytes for the user in the folder's file system; 0 when unknown.
std::uint64_t freeSpace(const std::string& folder);
// Free inodes for the user in the folder's file system, where it has a fixed number of them;
// none where it has no such limit (btrfs) or nothing can be told.
std::optional<std::uint64_t> freeInodes(const std::string& folder);
// The size of a regular file; 0 when there is none.
std::uint64_t fileSize(const std::string& path);
// The bytes that removing the file at the path (not a link's target) gives back to its file
// system, which also gets its inode back: on a file system kept in memory (tmpfs, ramfs),
// which shares no blocks, all its blocks; elsewhere the blocks that are its own, read from its
// extent map, as blocks shared with a snapshot or another file (a reflink copy) stay. None
// where removing it gives nothing back, the system will not let it go, or that cannot be shown:
// there is nothing there, the file has other names that keep it, it carries the immutable or
// append-only flag, or, but on a file system kept in memory, it has no block of its own or the
// file system gives no extent map of it (also where the user may not open it).
std::optional<std::uint64_t> roomGivenBack(const std::string& path);
// The room a file of `bytes` bytes takes in the folder's file system: the bytes rounded up to
// its blocks.
std::uint64_t spaceFor(const std::string& folder, std::uint64_t bytes);
// When the file at the path (not a link's target) was last written, in nanoseconds since
// 1970; false when nothing can be looked at there.
bool modificationTime(const std::string& path, std::int64_t& nanoseconds);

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
// The per-user folder inside the system temp folder, made private (mode 0700) when it does not
// exist yet; "" when it cannot be made. A folder already there is taken as found, never
// repaired: whoever writes into it checks isPrivateFolder first.
std::string privateTempFolder();

} // namespace rtl
