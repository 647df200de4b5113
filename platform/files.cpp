// Byte-level files.
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "platform/folders.h"

namespace platform {

// The self-check keeps a file moved onto itself from closing its own handle. Otherwise the held
// file is closed first, with its result dropped, and the other is left empty so that its
// destructor does nothing.
File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

File::~File() { Close(); }

bool File::Close() {
    if (!handle_) return false;
    // The handle is cleared even when fclose fails, so a second Close or the destructor never
    // closes it twice; a second call answers false.
    bool closed = std::fclose(handle_) == 0;
    handle_ = nullptr;
    return closed;
}

namespace {

std::optional<File> Open(std::string_view path, const char* mode) {
    std::FILE* handle = std::fopen(std::string(path).c_str(), mode);
    if (!handle) return std::nullopt;
    return File(handle);
}

}  // namespace

std::optional<File> OpenReadFile(std::string_view path) { return Open(path, "rb"); }

std::optional<File> OpenWriteFile(std::string_view path) { return Open(path, "wb"); }

std::optional<std::int32_t> ReadInt32(File& file) {
    unsigned char bytes[4];
    if (!file.Handle() || std::fread(bytes, 1, 4, file.Handle()) != 4) return std::nullopt;
    // The top byte is widened to unsigned before its shift so the shift stays in range; bytes 01
    // 00 00 80 give 0x80000001, which the cast reads as -2147483647.
    std::uint32_t value =
        bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return static_cast<std::int32_t>(value);
}

bool WriteInt32(File& file, std::int32_t value) {
    if (!file.Handle()) return false;
    auto bits = static_cast<std::uint32_t>(value);
    // The inverse of ReadInt32: -2 gives bits 0xFFFFFFFE and bytes FE FF FF FF.
    unsigned char bytes[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                              static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
    return std::fwrite(bytes, 1, 4, file.Handle()) == 4;
}

std::string ReadTextLine(File& file, std::size_t maxLength) {
    std::string line;
    if (!file.Handle()) return line;
    // The ending line feed or zero byte is consumed but not stored, and characters past maxLength
    // are still read, so the next call starts on the next line.
    for (int c = std::fgetc(file.Handle()); c != EOF && c != '\n' && c != 0; c = std::fgetc(file.Handle()))
        if (c != '\r' && line.size() < maxLength) line.push_back(static_cast<char>(c));
    return line;
}

bool WriteTextLine(File& file, std::string_view text) {
    if (!file.Handle()) return false;
    return std::fwrite(text.data(), 1, text.size(), file.Handle()) == text.size() &&
           std::fwrite("\r\n", 1, 2, file.Handle()) == 2;
}

bool CloseFile(File& file) { return file.Close(); }

namespace {

// The rename is only durable once the folder's entry is on disk too; a folder
// that cannot be synced leaves the file as safe as the file system keeps it.
void SyncFolderOf(const std::string& path) {
    const std::string folder = ParentFolder(path);
    // An empty parent means a bare name in the working folder, hence ".".
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<FileReplacement> FileReplacement::Begin(std::string_view path) {
    // One process saves one file at a time, so its id keeps the new file's
    // name apart from another copy of the game saving beside it.
    std::string newPath = std::string(path) + "." + std::to_string(::getpid()) + ".new";
    int fd = ::open(newPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return std::nullopt;
    std::FILE* handle = ::fdopen(fd, "wb");
    // When fdopen fails the descriptor is still held here, so it is closed and the empty new file
    // removed.
    if (!handle) {
        ::close(fd);
        ::unlink(newPath.c_str());
        return std::nullopt;
    }
    return FileReplacement(File(handle), std::move(newPath), std::string(path));
}

FileReplacement::FileReplacement(File file, std::string newPath, std::string path)
    : file_(std::move(file)), newPath_(std::move(newPath)), path_(std::move(path)) {}

// The moved-from newPath_ is emptied so that its destructor's Discard does nothing to the file now
// owned here.
FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : file_(std::move(other.file_)),
      newPath_(std::exchange(other.newPath_, std::string())),
      path_(std::move(other.path_)) {}

FileReplacement::~FileReplacement() { Discard(); }

void FileReplacement::Discard() {
    if (newPath_.empty()) return;
    file_.Close();
    ::unlink(newPath_.c_str());
    newPath_.clear();
}

bool FileReplacement::Commit() {
    std::FILE* handle = file_.Handle();
    if (!handle || newPath_.empty()) return false;
    // Flushing and fsync come before the rename so the path never names bytes held only in memory;
    // ferror also reports a failure from any earlier write.
    const bool synced = std::fflush(handle) == 0 && !std::ferror(handle) && ::fsync(::fileno(handle)) == 0;
    // Close runs first whatever the sync gave, then any failure discards the new file and leaves
    // the old one as it was.
    if (!file_.Close() || !synced || std::rename(newPath_.c_str(), path_.c_str()) != 0) {
        Discard();
        return false;
    }
    // Cleared so that the destructor's Discard no longer closes or unlinks anything.
    newPath_.clear();
    SyncFolderOf(path_);
    return true;
}

}  // namespace platform
