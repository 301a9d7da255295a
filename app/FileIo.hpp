#pragma once
// Whole-file reading and writing for the saved readings.

#include <cstddef>
#include <optional>
#include <string>

namespace app {

// A saved reading is a few bytes; anything larger than this is not one.
inline constexpr std::size_t MaxReadFileBytes = std::size_t{1} << 20;

// The file's bytes, or nothing when it cannot be opened or read, is not a
// regular file (a folder, a pipe, a device, also behind a link), or holds
// more than MaxReadFileBytes. Never waits for a writer.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes to a temporary file in the target's folder, flushes it to disk and
// renames it over the target, so the target is either the old file or the
// whole new one. A symbolic link is followed: its target is replaced and the
// link stays. In a shared folder (sticky and writable by all, as /tmp) a
// link is followed only when the caller or the folder's owner owns it, and
// only to a file that exists; any other is refused. An existing file keeps its mode (and, when allowed, its owner);
// a new one gets the mode the umask gives. Only a regular file is replaced,
// and one that is read-only is refused. Temporary files that an interrupted
// save left in the folder are removed first. On failure the temporary file
// is removed and the result says why: the system's message for the call
// that failed ("Permission denied", "No space left on device") or one of
// this program's for a target it will not replace.
struct WriteResult {
    bool Ok = false;
    std::string Reason;  // empty when Ok
};
WriteResult WriteFileAtomicallyWithReason(const std::string& path, const std::string& content);

// The same, true when written; the reason is dropped.
bool WriteFileAtomically(const std::string& path, const std::string& content);

// Whether two paths name one file: the same device and inode, links
// followed, so that a link to the file or a hard link of it is the same
// file too. A path to no file yet (also through a link) stands for the name
// it would be made under in its folder.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace app
