// The converter's files through POSIX (see systemfile.hpp).
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "datafile.hpp"
#include "systemfile-shared.hpp"
#include "systemfile.hpp"

namespace lambrec {

using systemfile::kWriterLockOffset;
using systemfile::ReadLength;

namespace {

// What the system tells of an open file: its device and inode number, and
// the facts that tell apart two files with one inode number on two file
// systems, the birth time among them where the file system tells it.
struct HandleIdentity {
    struct stat st;
    bool born = false;
    std::int64_t birthSeconds = 0;
    std::uint32_t birthNanoseconds = 0;
};

bool IdentityOf(int fd, HandleIdentity& f) {
    if (fd < 0 || fstat(fd, &f.st) != 0) return false;
#ifdef STATX_BTIME
    struct statx x;
    f.born = statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &x) == 0 && (x.stx_mask & STATX_BTIME) != 0;
    if (f.born) {
        f.birthSeconds = x.stx_btime.tv_sec;
        f.birthNanoseconds = x.stx_btime.tv_nsec;
    }
#endif
    return true;
}

// One file reached through two mounts (an overlay's upper folder and its
// merged view) keeps its inode number but not its device: then every other
// fact must agree. Two different files that share an inode number on two file
// systems are taken for one when all of these agree too.
bool SameFacts(const HandleIdentity& x, const HandleIdentity& y) {
    const struct stat &a = x.st, &b = y.st;
    return a.st_size == b.st_size && a.st_nlink == b.st_nlink && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec &&
           (!x.born || !y.born || (x.birthSeconds == y.birthSeconds && x.birthNanoseconds == y.birthNanoseconds));
}

bool SameFile(const HandleIdentity& x, const HandleIdentity& y) {
    const struct stat &a = x.st, &b = y.st;
    return a.st_ino == b.st_ino &&
           (a.st_dev == b.st_dev || ((a.st_mode & S_IFMT) == (b.st_mode & S_IFMT) && SameFacts(x, y)));
}

bool SameFile(const HandleIdentity& x, int fd, bool onlyRegular) {
    HandleIdentity y;
    return IdentityOf(fd, y) && (S_ISREG(y.st.st_mode) || !onlyRegular) && SameFile(x, y);
}

// Whether the text file is the data file, on facts of the data file that did
// not change around the text file's: one that is being written would
// otherwise never agree with itself.
bool IsDataFile(int textFd, int data) {
    HandleIdentity before, text, after;
    for (int tries = 0;; ++tries) {
        if (!IdentityOf(data, before) || !IdentityOf(textFd, text) || !IdentityOf(data, after)) return false;
        if (SameFacts(before, after) || tries == 2) return SameFile(text, after);
    }
}

// A write lock on one byte far beyond any data, without waiting: false while
// another process holds it. The Windows build under Wine places the same
// lock; readers of the text file are never in its way. File systems without
// locks let everyone in.
bool LockForWriting(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kWriterLockOffset;
    lock.l_len = 1;
    return fcntl(fd, F_SETLK, &lock) == 0 || (errno != EAGAIN && errno != EACCES);
}

// Emptying a file that is already empty makes work for the file system at
// close. Its size is asked now, under the lock.
bool Empty(int fd) {
    struct stat st;
    return (fstat(fd, &st) == 0 && st.st_size == 0) || ftruncate(fd, 0) == 0;
}

// Whether the open file starts as a data file. It is open for writing only,
// so its start is read through another descriptor of the same open file
// where the system gives one, else through its path.
bool HoldsRecording(int fd, const char* path) {
    int reader = open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC);
    if (reader < 0) reader = open(path, O_RDONLY | O_CLOEXEC);
    if (reader < 0) return false;
    unsigned char start[systemfile::kRecordingStart];
    const ssize_t got = pread(reader, start, sizeof start, 0);
    close(reader);
    return got > 0 && StartsAsAcceptedHeader(start, static_cast<std::size_t>(got));
}

}  // namespace

DataFileReader::~DataFileReader() {
    if (native_ >= 0) close(static_cast<int>(native_));
}

bool DataFileReader::Open(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    native_ = fd;
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) return false;
    regular_ = S_ISREG(st.st_mode);
    return true;
}

std::ptrdiff_t DataFileReader::ReadSome(unsigned char* p, std::size_t n) {
    for (;;) {
        const ssize_t got = read(static_cast<int>(native_), p, ReadLength(n));
        if (got >= 0 || errno != EINTR) return got;
    }
}

std::ptrdiff_t DataFileReader::ReadAt(unsigned char* p, std::size_t n, std::uint64_t offset) {
    for (;;) {
        const ssize_t got = pread(static_cast<int>(native_), p, ReadLength(n), static_cast<off_t>(offset));
        if (got >= 0 || errno != EINTR) return got;
    }
}

TextFileOpen OpenTextFile(const char* path, const DataFileReader& data, std::FILE* standardOutput, TextFile& text) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return TextFileOpen::CannotOpen;
    HandleIdentity own;
    const struct stat& st = own.st;
    TextFileOpen result = TextFileOpen::Opened;
    if (!IdentityOf(fd, own))
        result = TextFileOpen::CannotOpen;
    else if (IsDataFile(fd, static_cast<int>(data.Native())))
        result = TextFileOpen::IsTheDataFile;
    else if (SameFile(own, fileno(standardOutput), true))  // a pipe or terminal may well be both
        result = TextFileOpen::IsStandardOutput;
    else if (S_ISREG(st.st_mode) && HoldsRecording(fd, path))  // before the lock, which a close would drop
        result = TextFileOpen::HoldsRecording;
    else if (S_ISREG(st.st_mode) && !LockForWriting(fd))
        result = TextFileOpen::InUse;
    else if (S_ISREG(st.st_mode) && !Empty(fd))
        result = TextFileOpen::CannotOpen;
    if (result == TextFileOpen::Opened) text.stream = fdopen(fd, "wb");
    if (!text.stream) {
        close(fd);
        return result == TextFileOpen::Opened ? TextFileOpen::CannotOpen : result;
    }
    text.regular = S_ISREG(st.st_mode);
    return result;
}

bool ReserveFileSpace(std::FILE* text, std::uint64_t from, std::uint64_t length) {
#ifdef __linux__
    return fallocate(fileno(text), FALLOC_FL_KEEP_SIZE, static_cast<off_t>(from), static_cast<off_t>(length)) == 0;
#else
    (void)text, (void)from, (void)length;
    return false;
#endif
}

std::uint64_t FreeSpace(std::FILE* text) {
    struct statvfs fs;
    if (fstatvfs(fileno(text), &fs) != 0) return 0;
    return static_cast<std::uint64_t>(fs.f_bavail) * static_cast<std::uint64_t>(fs.f_frsize);
}

bool CutToWritten(std::FILE* text) {
    const int fd = fileno(text);
    const off_t at = lseek(fd, 0, SEEK_CUR);
    return at >= 0 && ftruncate(fd, at) == 0;
}

WholeFile ReadWholeFile(const char* path, std::string& bytes) {
    // Without waiting for a writer where the path is a FIFO: only a file on
    // disk is read.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? WholeFile::Missing : WholeFile::CannotRead;
    struct stat st;
    WholeFile result = WholeFile::Read;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) result = WholeFile::CannotRead;
    bytes.clear();
    char buf[65536];
    while (result == WholeFile::Read) {
        const ssize_t got = read(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) result = WholeFile::CannotRead;
        if (got <= 0) break;
        bytes.append(buf, static_cast<std::size_t>(got));
        if (bytes.size() > systemfile::kMaxWholeFile) result = WholeFile::TooLarge;
    }
    close(fd);
    return result;
}

void OpenMissingStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number, which is fd itself: those below are open.
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
}

int UsableProcessors() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
#endif
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

}  // namespace lambrec
