/*
 * Reads whole files into memory, and replaces a file by writing a draft beside it, syncing that
 * and renaming it over the old one.
 */
#include "realm/state/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace realm {

namespace {

bool writeAll(int file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A short write drops only the bytes taken, so the loop goes on from there: 10 of 30
        // written leaves 20.
        if (written > 0)
            bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return ::fsync(file) == 0;
}

} // namespace

std::optional<Bytes> readFile(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream in(path, std::ios::binary);
    // A directory may open as a stream, so the kind is checked too; an empty file gives empty
    // bytes, not none.
    if (!in || !std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);

    const std::string draft = path.string() + ".new";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    const bool written = writeAll(file, bytes);
    // Close comes first so that the descriptor is released even when the write failed.
    if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    // A draft that could not be written whole would only take room that the disk may lack.
    ::unlink(draft.c_str());
    return false;
}

} // namespace realm
