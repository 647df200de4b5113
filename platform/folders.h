// Paths as text and the few folder operations the game needs, over POSIX
// calls alone, which the browser's WASI layer gives too. Errors are answers
// (false, nothing, empty), never exceptions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The folder part of a path ("runs" of "runs/a.skrun"); empty for a bare name.
std::string ParentFolder(std::string_view path);
// The last part of a path ("a.skrun" of "runs/a.skrun").
std::string_view FileName(std::string_view path);
// `name` in `folder`; `name` alone when the folder is empty.
std::string JoinPath(std::string_view folder, std::string_view name);
// The path from the working folder when it is relative; empty when that is unknown.
std::string AbsolutePath(std::string_view path);

bool PathExists(const std::string& path);
bool IsFolder(const std::string& path);
bool IsRegularFile(const std::string& path);
// The size of a regular file, or nothing with why not in strerror's words
// (a folder "Is a directory", any other kind of file "Operation not supported").
std::optional<std::uintmax_t> FileSize(const std::string& path, std::string& why);

// The names in a folder, without "." and ".."; empty when it cannot be read.
std::vector<std::string> FolderEntries(const std::string& folder);

// The working folder; empty when it cannot be told.
std::string CurrentFolder();
bool EnterFolder(const std::string& folder);

// A copy of `from` at `to`, replacing what was there.
bool CopyFile(const std::string& from, const std::string& to);
bool RemovePath(const std::string& path);
// The folder and everything in it.
void RemoveTree(const std::string& path);
// A new empty folder of the process's own under the temporary folder
// ($TMPDIR, else /tmp), named PREFIX and six random characters.
std::optional<std::string> MakeTempFolder(std::string_view prefix);

// Makes the folder and its missing parents, each new one open to its owner
// only; false when the path is not a folder afterwards.
bool MakeUserFolder(const std::string& folder);

}  // namespace platform
