#include "app/FileIo.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

namespace app {
namespace {

namespace fs = std::filesystem;

// Temporary files of a save: short, so that a target name of up to 255 bytes
// still has one beside it, and recognisable, so that a later save can remove
// what an interrupted one left.
constexpr std::string_view TempPrefix = ".sadesati-save-";
constexpr std::string_view TempSuffix = ".tmp";
constexpr int TempNameLetters = 10;
// The kernel's own limit on nested links.
constexpr int MaxLinkHops = 40;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now, reporting a failed close (a delayed write error).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Leaves errno set on failure (ENOSPC for a write that made no progress).
bool WriteAll(int fd, const std::string& content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The system's message for an error number.
std::string ErrorText(int error) { return std::system_category().message(error); }

WriteResult Failed(std::string reason) { return {false, std::move(reason)}; }

// A folder that anyone may write to and in which only an entry's owner may
// remove or rename it: /tmp, /var/tmp.
bool SharedFolder(const struct stat& folder) { return (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH); }

// The file a save replaces: the path with the symbolic links at its end
// followed, to a file that need not exist yet. A link in a shared folder is
// followed only when the caller or the folder's owner owns it, the rule the
// kernel keeps for the links it follows itself (fs.protected_symlinks), and
// never when the links end at nothing: a link another user planted there
// would otherwise choose the file that is replaced, or where a new one is
// made. Links elsewhere are followed as they are. Empty, with the reason,
// when the path is refused.
std::optional<fs::path> FinalTarget(fs::path path, std::string& reason) {
    bool throughSharedFolder = false;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0) {
            if (throughSharedFolder && errno == ENOENT) {
                reason = "The path is a link in a shared folder to a file that does not exist; it is not followed.";
                return std::nullopt;
            }
            return path;  // anything else the save itself reports
        }
        if (!S_ISLNK(link.st_mode)) return path;
        const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
        struct stat dir {};
        if (::stat(folder.c_str(), &dir) != 0) {
            reason = ErrorText(errno);
            return std::nullopt;
        }
        if (SharedFolder(dir)) {
            if (link.st_uid != ::geteuid() && link.st_uid != dir.st_uid) {
                reason = "The path is a link in a shared folder that another user made; it is not followed.";
                return std::nullopt;
            }
            throughSharedFolder = true;
        }
        std::error_code ec;
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) {
            reason = ErrorText(ec.value());
            return std::nullopt;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    reason = ErrorText(ELOOP);
    return std::nullopt;
}

bool IsTempName(std::string_view name) {
    return name.size() == TempPrefix.size() + TempNameLetters + TempSuffix.size() && name.starts_with(TempPrefix) &&
           name.ends_with(TempSuffix);
}

// A save holds a lock on its temporary file while it writes; one that can be
// locked belongs to a save that was killed, and goes.
void RemoveAbandonedTempFiles(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path entry = it->path();
        if (!IsTempName(entry.filename().string())) continue;
        FileDescriptor fd(::open(entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) ::unlink(entry.c_str());
    }
}

// Creates and locks a new temporary file in the folder.
int CreateTempFile(const fs::path& folder, mode_t mode, std::string& name) {
    static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string file(TempPrefix);
        for (int i = 0; i < TempNameLetters; ++i) file += Letters[pick(random)];
        file += TempSuffix;
        name = (folder / file).string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // Another save may have taken the file for abandoned between its
        // creation and the lock: then it is gone, and another name is tried.
        struct stat st {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        ::close(fd);
    }
    return -1;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Looked at before opening, so that no device is opened; looked at again
    // on the open file, which may have been swapped in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) > MaxReadFileBytes)
        return std::nullopt;
    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
        if (content.size() > MaxReadFileBytes) return std::nullopt;  // grew while being read
    }
    return content;
}

WriteResult WriteFileAtomicallyWithReason(const std::string& path, const std::string& content) {
    std::string refused;
    const std::optional<fs::path> target = FinalTarget(path, refused);
    if (!target) return Failed(refused);
    if (target->filename().empty()) return Failed("The path names a folder, not a file.");
    fs::path folder = target->parent_path();
    if (folder.empty()) folder = ".";

    struct stat existing {};
    const bool exists = ::stat(target->c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return Failed(ErrorText(errno));
    if (exists) {
        if (!S_ISREG(existing.st_mode)) return Failed("The target is not a regular file.");
        // Root may write anything: a file without any write permission is
        // read-only for it too.
        if ((existing.st_mode & 0222) == 0) return Failed("The file is read-only.");
        if (::access(target->c_str(), W_OK) != 0) return Failed(ErrorText(errno));
    }

    RemoveAbandonedTempFiles(folder);
    std::string temp;
    // A new file is created with 0666, which the umask narrows.
    FileDescriptor fd(CreateTempFile(folder, exists ? 0600 : 0666, temp));
    if (fd.Get() < 0) return Failed(ErrorText(errno));

    // The first failure's errno, before the clean-up calls change it.
    int error = 0;
    const auto step = [&error](bool ok) {
        if (!ok && error == 0) error = errno != 0 ? errno : EIO;
        return ok;
    };
    bool ok = step(WriteAll(fd.Get(), content));
    if (ok && exists) {
        // The owner first: a change of owner clears the set-id bits. Only
        // root may give a file away; anyone else keeps it as their own.
        if ((existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
            ::fchown(fd.Get(), existing.st_uid, existing.st_gid) != 0) {
            // Not allowed: the new file is ours, as any save by this user makes it.
        }
        ok = step(::fchmod(fd.Get(), existing.st_mode & 07777) == 0);
    }
    ok = ok && step(::fsync(fd.Get()) == 0);
    ok = ok && step(::rename(temp.c_str(), target->c_str()) == 0);
    ok = step(fd.Close()) && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        return Failed(ErrorText(error));
    }
    // The new name on disk too.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
    return {true, {}};
}

bool WriteFileAtomically(const std::string& path, const std::string& content) {
    return WriteFileAtomicallyWithReason(path, content).Ok;
}

namespace {

// A file by its device and inode; one not there yet by its folder's and its name.
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    std::string Name;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(fs::path path) {
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0) return FileIdentity{st.st_dev, st.st_ino, {}};
        if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            std::error_code ec;
            const fs::path target = fs::read_symlink(path, ec);
            if (ec) return std::nullopt;
            path = target.is_absolute() ? target : path.parent_path() / target;
            continue;
        }
        const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
        if (path.filename().empty() || ::stat(folder.c_str(), &st) != 0) return std::nullopt;
        return FileIdentity{st.st_dev, st.st_ino, path.filename().string()};
    }
    return std::nullopt;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
    const auto first = IdentityOf(a);
    return first && first == IdentityOf(b);
}

}  // namespace app
