// Folders over POSIX.
#include "platform/folders.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace platform {
namespace {

bool StatOf(const std::string& path, struct stat& info) { return ::stat(path.c_str(), &info) == 0; }

}  // namespace

// A slash at position 0 keeps the root: "/a" gives "/", "a/b" gives "a" and "a" gives "".
std::string ParentFolder(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return "";
    return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

std::string_view FileName(std::string_view path) {
    const auto slash = path.rfind('/');
    // A trailing slash gives an empty name: "runs/" gives "".
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string joined(folder);
    // A slash is added only when the folder lacks one, so ("runs/", "a") and ("runs", "a") both
    // give "runs/a".
    if (joined.back() != '/') joined += '/';
    return joined += name;
}

std::string AbsolutePath(std::string_view path) {
    // An absolute path comes back exactly as given, with no "." or ".." resolved.
    if (!path.empty() && path.front() == '/') return std::string(path);
    const std::string here = CurrentFolder();
    return here.empty() ? "" : JoinPath(here, path);
}

bool PathExists(const std::string& path) {
    struct stat info;
    return StatOf(path, info);
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return StatOf(path, info) && S_ISDIR(info.st_mode);
}

bool IsRegularFile(const std::string& path) {
    struct stat info;
    return StatOf(path, info) && S_ISREG(info.st_mode);
}

std::optional<std::uintmax_t> FileSize(const std::string& path, std::string& why) {
    struct stat info;
    if (!StatOf(path, info)) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        why = std::strerror(S_ISDIR(info.st_mode) ? EISDIR : ENOTSUP);
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(info.st_size);
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

std::string CurrentFolder() {
    std::string buffer(256, '\0');
    // getcwd fails with ERANGE while the buffer is too short, so the buffer doubles from 256 to
    // 512, then 1024 and on; any other error answers empty.
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return "";
        buffer.resize(buffer.size() * 2);
    }
    // Trims the buffer to the text before its first zero byte.
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

bool EnterFolder(const std::string& folder) { return ::chdir(folder.c_str()) == 0; }

bool CopyFile(const std::string& from, const std::string& to) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return false;
    std::FILE* out = std::fopen(to.c_str(), "wb");
    bool ok = out != nullptr;
    char buffer[1 << 14];
    // A short read ends the loop, whether at the end of the file or on an error, and ferror tells
    // the two apart afterwards; a file of exactly 16384 bytes takes a second read that gets and
    // writes nothing.
    while (ok) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, in);
        ok = std::fwrite(buffer, 1, got, out) == got;
        if (got < sizeof buffer) break;
    }
    ok = ok && !std::ferror(in);
    std::fclose(in);
    // The output is closed only when it opened, and its close result counts because buffered
    // writes can fail there.
    return out && std::fclose(out) == 0 && ok;
}

bool RemovePath(const std::string& path) { return std::remove(path.c_str()) == 0; }

void RemoveTree(const std::string& path) {
    struct stat info;
    // lstat rather than stat, so a symbolic link to a folder is removed as a link and not
    // descended into.
    if (::lstat(path.c_str(), &info) != 0) return;
    if (S_ISDIR(info.st_mode))
        for (const std::string& name : FolderEntries(path)) RemoveTree(JoinPath(path, name));
    // Errors are ignored, so a folder whose entries could not all be removed stays behind.
    RemovePath(path);
}

// As mkdtemp, which the browser's C library lacks: a name nobody has, made
// by the one mkdir that succeeds.
std::optional<std::string> MakeTempFolder(std::string_view prefix) {
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const char* tmp = std::getenv("TMPDIR");
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // TMPDIR counts only when it is an absolute path.
        std::string name = JoinPath(tmp && tmp[0] == '/' ? tmp : "/tmp", prefix);
        for (int i = 0; i < 6; ++i) name += kLetters[entropy() % kLetters.size()];
        if (::mkdir(name.c_str(), 0700) == 0) return name;
        // Only a name already taken leads to another draw of six characters, up to 100 attempts;
        // any other mkdir error gives up at once.
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

bool MakeUserFolder(const std::string& folder) {
    if (IsFolder(folder)) return true;
    const std::string parent = ParentFolder(folder);
    // Parents are made first, recursively: at "/" ParentFolder gives back the same path, and a
    // relative path's first part has an empty parent, so the recursion stops there. The results of
    // the parents and of mkdir are ignored, and the final IsFolder decides.
    if (!parent.empty() && parent != folder) MakeUserFolder(parent);
    ::mkdir(folder.c_str(), 0700);
    return IsFolder(folder);
}

}  // namespace platform
