// Writes that fail as on a full disk or in a folder that cannot be written, without filling the real disk.
#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

/// While it lives, no file of this process grows beyond `bytes`: a write past that fails part-way.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 100) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit small{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    void (*m_handler)(int);
};

/// A folder beneath a plain file, in `folder`: no one can make it or write in it, not even root, for whom a
/// folder without write permission is writable all the same.
inline std::filesystem::path unwritableFolder(const std::filesystem::path& folder) {
    std::ofstream(folder / "a file") << "in the way";
    return folder / "a file" / "data";
}
