// Bytes by key, kept in one file that is replaced whole. Keys can come from a server, so they never name a file.
#pragma once

#include "host/HostTypes.h"

#include <filesystem>
#include <map>

class PreferenceStore {
public:
    // A missing or damaged file gives what could be read of it.
    explicit PreferenceStore(std::filesystem::path file);

    Bytes read(std::string_view key) const;
    void write(std::string_view key, ByteView bytes);
    bool remove(std::string_view key);

    // Writes the file if anything changed since it was last written.
    void flush();
    // Whether something is still to be written: a change since the last flush, or one that the flush could not write.
    bool unwritten() const { return changed_; }

private:
    std::filesystem::path file_;
    std::map<std::string, Bytes, std::less<>> items_;
    bool changed_ = false;
    bool failing_ = false;
};
