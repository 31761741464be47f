/*
 * Serves positional reads from one descriptor: OpenPosixFile opens the path read-only and hands
 * the descriptor to a PosixFile, which owns it and closes it when destroyed. Copies are deleted
 * because a second owner would close the same descriptor again.
 */
#include "posixfile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quicklook {

namespace {

class PosixFile : public FileReader {
public:
    explicit PosixFile(int fd) : m_fd(fd) {}
    ~PosixFile() override { ::close(m_fd); }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    std::uint64_t Size() override {
        struct stat facts {};
        return ::fstat(m_fd, &facts) == 0 ? static_cast<std::uint64_t>(facts.st_size) : 0;
    }

    std::size_t ReadAt(std::uint64_t offset, void* into, std::size_t bytes) override {
        std::size_t done = 0;
        // pread may deliver less than asked, so the loop goes on from done; end of file (0) or an
        // error (-1) ends it with the shorter count.
        while (done < bytes) {
            const ssize_t got =
                ::pread(m_fd, static_cast<char*>(into) + done, bytes - done, static_cast<off_t>(offset + done));
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

private:
    int m_fd;
};

}  // namespace

std::unique_ptr<FileReader> OpenPosixFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixFile>(fd);
}

}  // namespace quicklook
