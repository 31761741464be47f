// Fault cases: the real converter (--converter, optionally through a
// --runner such as Wine) under conditions nobody plans for: a file system
// that fills up part-way, a file-size limit, files it may not read or write,
// a data file that vanishes or keeps growing while it is converted, a read
// error in the middle of the records, a reader that goes away, both
// converters on one data file, two on one text file (also a native and a
// Windows one), and spellings, long paths and aliases through other mounts
// and drives of the data file as the text file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "converter_under_test.hpp"
#include "recording.hpp"

namespace fs = std::filesystem;

namespace {

using namespace convtest;

// The other converter of the pair, built beside this one.
std::string Partner() {
    fs::path p = converter;
    const std::string ext = p.extension().string();
    return (p.parent_path() / ((IsQuantity() ? "lambrec" : "quanrec") + ext)).string();
}

std::string Sample(int channels, std::int64_t records, std::uint64_t seed = 7) {
    return sample::SampleBytes({.seed = seed, .channels = channels, .records = records});
}

// The text line that record number `record` of `data` gives.
std::string ExpectedLine(const std::string& data, std::size_t record, int channels, bool quantity = IsQuantity()) {
    auto i32 = [&](std::size_t at) {
        std::int32_t v;
        std::memcpy(&v, data.data() + at, 4);
        return v;
    };
    const std::size_t base = 2412 + record * (8 + 8 * static_cast<std::size_t>(channels));
    std::string line = std::to_string(i32(base)) + "\t" + std::to_string(i32(base + 4));
    for (int c = 0; c < channels; ++c)
        line += "\t" + std::to_string(i32(base + 8 + 8 * static_cast<std::size_t>(c) + (quantity ? 0 : 4)));
    return line;
}

class Faults : public ConverterTest {
protected:
    Faults() : ConverterTest("lambrec-faults") {}

    void TearDown() override {
        if (!ownPrefix_.empty()) {
            if (std::system(("WINEPREFIX='" + ownPrefix_.string() + "' wineserver -k 2>/dev/null").c_str()) != 0) {
                // Its server may have ended already.
            }
            runner = sharedRunner_;
        }
        for (auto m = mounts_.rbegin(); m != mounts_.rend(); ++m) umount2(m->c_str(), MNT_DETACH);
        for (const fs::path& p : outside_) fs::remove_all(p);
        ConverterTest::TearDown();
    }

    // Makes this case's mounts in a mount namespace of its own; under Wine
    // also gives it a prefix of its own (hard links of the shared one), as the
    // shared prefix's server opens files in the namespace it started in.
    // False, with the reason, where this machine does not allow it.
    bool PrivateMounts(std::string& why) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            why = std::string("no mount namespace of its own here: ") + std::strerror(errno);
            return false;
        }
        if (!UnderWine()) return true;
        if (runner.size() != 2 || !fs::is_directory(runner[1])) {
            why = "the runner does not name its Wine prefix";
            return false;
        }
        const fs::path own = Path("prefix");
        if (std::system(("cp -al '" + runner[1] + "' '" + own.string() + "'").c_str()) != 0) {
            why = "the Wine prefix cannot be linked into " + dir_.string();
            return false;
        }
        sharedRunner_ = runner;
        ownPrefix_ = own;
        runner[1] = own.string();
        return true;
    }

    // An overlay of lower/ and upper/ at merged/ in the scratch folder.
    bool MountOverlay(std::string& why) {
        for (const char* d : {"lower", "upper", "work", "merged"}) fs::create_directories(Path(d));
        const std::string options = "lowerdir=" + Path("lower").string() + ",upperdir=" + Path("upper").string() +
                                    ",workdir=" + Path("work").string();
        if (mount("overlay", Path("merged").c_str(), "overlay", 0, options.c_str()) != 0) {
            why = std::string("no overlay mount here: ") + std::strerror(errno);
            return false;
        }
        mounts_.push_back(Path("merged"));
        return true;
    }

    // The text a complete conversion of `data` gives, made by the converter itself.
    std::string Reference(const std::string& data, const std::string& name = "reference") {
        WriteFile(Path(name + ".dat"), data);
        const Result r = Run({name + ".dat", name + ".txt"});
        EXPECT_EQ(r.status, 0);
        return ReadFile(Path(name + ".txt"));
    }

    // A small tmpfs at `at`; false when this machine does not allow one.
    bool MountTmpfs(const fs::path& at, std::size_t bytes) {
        fs::create_directories(at);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        if (mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) return false;
        mounts_.push_back(at);
        return true;
    }

    // The small file systems of 40 MiB that this machine allows, in a mount
    // namespace of this case's own: an ext4 image on a loop device and a
    // tmpfs, each at a folder named after it. None, with the reasons, where
    // it allows neither.
    std::vector<fs::path> SmallFileSystems(std::string& why) {
        constexpr std::size_t kSize = std::size_t(40) << 20;
        std::vector<fs::path> mounted;
        if (!PrivateMounts(why)) return mounted;
        const fs::path image = Path("ext4.img"), ext4 = Path("ext4");
        fs::create_directories(ext4);
        std::ofstream{image};
        fs::resize_file(image, kSize);
        if (std::system(("mkfs.ext4 -q -F -m 0 '" + image.string() + "' >/dev/null 2>&1").c_str()) != 0) {
            why = "no mkfs.ext4 here";
        } else if (std::system(
                       ("mount -o loop '" + image.string() + "' '" + ext4.string() + "' 2>/dev/null").c_str()) != 0) {
            why = "no loop device mount here";
        } else {
            mounts_.push_back(ext4);
            mounted.push_back(ext4);
        }
        if (MountTmpfs(Path("tmpfs"), kSize))
            mounted.push_back(Path("tmpfs"));
        else
            why += std::string(mounted.empty() ? "; " : "") + "no tmpfs mount here: " + std::strerror(errno);
        return mounted;
    }

    std::vector<fs::path> mounts_;
    std::vector<fs::path> outside_;  // made outside the scratch folder
    std::vector<std::string> sharedRunner_;
    fs::path ownPrefix_;
};

std::string IsTheDataFile(const std::string& text, const std::string& data) {
    return "Can not open '" + text + "' to write data: it is the data file '" + data + "'.\n";
}

// A Windows path of a Unix one, through drive Z:.
std::string OnDriveZ(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return "Z:" + path;
}

std::string WriteFailed(const std::string& path) { return "Can not write data to '" + path + "'.\n"; }

// Bytes of the file's blocks past its length, beyond what rounding to the
// file system's blocks leaves: what a reservation left behind.
std::uintmax_t ReservedPastEnd(const fs::path& p) {
    struct stat st;
    if (stat(p.c_str(), &st) != 0) return 0;
    const std::uintmax_t allocated = static_cast<std::uintmax_t>(st.st_blocks) * 512;
    const std::uintmax_t rounded = (static_cast<std::uintmax_t>(st.st_size) + 65535) / 65536 * 65536;
    return allocated > rounded ? allocated - rounded : 0;
}

}  // namespace

// A text file on a file system with room for a part of it only.
TEST_F(Faults, FileSystemFullPartWay) {
    if (!MountTmpfs(Path("small"), 64 * 1024)) GTEST_SKIP() << "no tmpfs mount here: " << std::strerror(errno);
    WriteFile(Path("s.dat"), Sample(16, 3000));  // about 330 KB of text
    const Result r = Run({"s.dat", "small/s.txt"});
    EXPECT_EQ(r.status, 6);
    EXPECT_EQ(r.out, WriteFailed("small/s.txt"));
    EXPECT_LE(fs::file_size(Path("small/s.txt")), 64u * 1024);
}

// A file-size limit cuts the text file off: in the header block, among the
// records, or exactly at its end (which is no failure). Natively its signal
// is at its default, as a shell leaves it; the text file keeps no block
// reserved past its end.
TEST_F(Faults, FileSizeLimit) {
    const std::string data = Sample(4, 4000);
    const std::string full = Reference(data);
    WriteFile(Path("l.dat"), data);
    for (rlim_t limit : {rlim_t(0), rlim_t(100), rlim_t(5000), rlim_t(full.size() / 2), rlim_t(full.size() - 1),
                         rlim_t(full.size())}) {
        const bool fits = limit == full.size();
        Launch o;
        o.fileSizeLimit = limit;
        const Result r = Run({"l.dat", "l.txt"}, o);
        EXPECT_EQ(r.status, fits ? 0 : 6) << limit;
        EXPECT_EQ(r.out, fits ? Summary(4000, 4000 * 40) : WriteFailed("l.txt")) << limit;
        const std::string text = ReadFile(Path("l.txt"));
        EXPECT_EQ(text, full.substr(0, text.size())) << limit << ": what was written is a prefix of the full text";
        EXPECT_EQ(ReservedPastEnd(Path("l.txt")), 0u) << limit;
    }
}

// Two converters at once onto a small file system with room for both
// outputs: neither reservation takes the other's room.
TEST_F(Faults, TwoConvertersOntoASmallFileSystem) {
    std::string why;
    const std::vector<fs::path> systems = SmallFileSystems(why);
    if (systems.empty()) GTEST_SKIP() << why;
    const std::string data = Sample(16, 83000);  // 11.8 MB of text
    const std::string full = Reference(data);
    WriteFile(Path("d.dat"), data);
    for (const fs::path& at : systems) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(at.filename().string() + ", round " + std::to_string(round));
            fs::remove(at / "a.txt");
            fs::remove(at / "b.txt");
            ConverterProcess a = Start({"d.dat", (at / "a.txt").string()});
            ConverterProcess b = Start({"d.dat", (at / "b.txt").string()});
            EXPECT_EQ(a.Wait().status, 0);
            EXPECT_EQ(b.Wait().status, 0);
            EXPECT_TRUE(ReadFile(at / "a.txt") == full);
            EXPECT_TRUE(ReadFile(at / "b.txt") == full);
        }
    }
}

// While a converter waits for more of its data, another program fills most
// of the small file system that the text file is on.
TEST_F(Faults, AnotherWriterBesideAConverterWaitingOnItsData) {
    std::string why;
    const std::vector<fs::path> systems = SmallFileSystems(why);
    if (systems.empty()) GTEST_SKIP() << why;
    const std::string data = Sample(4, 2000);
    const std::string full = Reference(data);
    const std::size_t firstPart = 2412 + 1000 * 40;
    for (const fs::path& at : systems) {
        SCOPED_TRACE(at.filename().string());
        const fs::path fifo = Path(at.filename().string() + ".fifo");
        const int pipe = MakeFifo(fifo);
        ASSERT_GE(pipe, 0);
        ConverterProcess child = Start({fifo.string(), (at / "t.txt").string()});
        ASSERT_EQ(write(pipe, data.data(), firstPart), static_cast<ssize_t>(firstPart));
        // A data file that is not on disk has its lines shown as they come.
        EXPECT_TRUE(WaitUntil([&] { return RecordLines(ReadFile(at / "t.txt")).size() == 1000; }));

        constexpr std::size_t kOthers = std::size_t(30) << 20;
        const int other = open((at / "recording.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(other, 0);
        const std::string piece(1 << 20, 'r');
        std::size_t written = 0;
        for (ssize_t n; written < kOthers && (n = write(other, piece.data(), piece.size())) > 0;)
            written += static_cast<std::size_t>(n);
        close(other);
        EXPECT_EQ(written, kOthers) << "the other program could write " << written << " bytes";
        fs::remove(at / "recording.bin");

        ASSERT_EQ(write(pipe, data.data() + firstPart, data.size() - firstPart),
                  static_cast<ssize_t>(data.size() - firstPart));
        close(pipe);
        EXPECT_EQ(child.Wait().status, 0);
        EXPECT_TRUE(ReadFile(at / "t.txt") == full);
    }
}

// Blocks that a run killed part-way left reserved past the end of an empty
// text file are given back by the next run onto it, whatever its outcome,
// also when it writes nothing.
TEST_F(Faults, BlocksReservedBeforehandAreGivenBack) {
    std::string wrongMagic = Sample(2, 10);
    wrongMagic[0] = 'X';
    const struct {
        std::string data;
        int status;
    } cases[] = {{Sample(2, 10).substr(0, 1000), 0}, {wrongMagic, 4}, {Sample(2, 10), 0}};
    for (const auto& [data, status] : cases) {
        SCOPED_TRACE("status " + std::to_string(status) + ", " + std::to_string(data.size()) + " bytes");
        WriteFile(Path("d.dat"), data);
        const int fd = open(Path("t.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const bool reserved = fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, 32 << 20) == 0;
        close(fd);
        if (!reserved) GTEST_SKIP() << "the scratch folder's file system reserves no blocks";
        ASSERT_GT(ReservedPastEnd(Path("t.txt")), 0u);
        EXPECT_EQ(Run({"d.dat", "t.txt"}).status, status);
        EXPECT_EQ(ReservedPastEnd(Path("t.txt")), 0u);
    }
}

// Under a limit of the address space (ulimit -v) a run ends with the whole
// text, or, where even one thread cannot have its memory, with the status
// of its own, the text so far kept at its true length.
TEST_F(Faults, AddressSpaceLimits) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's shadow memory takes more address space than these limits";
#endif
    if (UnderWine()) GTEST_SKIP() << "Wine takes more address space than these limits";
    const struct {
        int channels;
        std::int64_t records;
    } shapes[] = {{1, 300000}, {16, 30000}, {127, 4000}};  // 4 to 6 MB of text each
    for (const auto& [channels, records] : shapes) {
        const std::string data = Sample(channels, records);
        const std::string full = Reference(data);
        WriteFile(Path("d.dat"), data);
        for (const int megabytes : {20, 24, 28, 32, 40, 48, 56, 64, 96, 256}) {
            SCOPED_TRACE(std::to_string(channels) + " channels, " + std::to_string(megabytes) + " MB");
            Launch o;
            o.addressSpaceLimit = rlim_t(megabytes) << 20;
            const Result r = Run({"d.dat", "t.txt"}, o);
            const std::string text = ReadFile(Path("t.txt"));
            if (r.status == 8) {
                EXPECT_EQ(r.out, "Not enough memory to convert 'd.dat'.\n");
                EXPECT_EQ(text, full.substr(0, text.size()));
                EXPECT_EQ(ReservedPastEnd(Path("t.txt")), 0u);
            } else {
                EXPECT_EQ(r.status, 0) << r.out << r.err;
                EXPECT_EQ(r.out, Summary(records, records * (8 + 8 * channels)));
                EXPECT_TRUE(text == full);
            }
            EXPECT_TRUE(megabytes < 256 || r.status == 0) << "ample room, yet status " << r.status;
        }
    }
}

// Started with standard input or output closed, the converter opens its files
// on other numbers than theirs and converts as ever.
TEST_F(Faults, ClosedStandardStreams) {
    const std::string data = Sample(2, 300);
    const std::string full = Reference(data);
    WriteFile(Path("d.dat"), data);
    for (const std::vector<int>& closed : {std::vector<int>{0}, {1}, {0, 1}}) {
        SCOPED_TRACE("closed: " + std::to_string(closed.front()) + (closed.size() > 1 ? " and 1" : ""));
        Launch o;
        o.closed = closed;
        const Result r = Run({"d.dat", "t.txt"}, o);
        EXPECT_EQ(r.status, 0) << r.out;
        const bool outputOpen = std::find(closed.begin(), closed.end(), 1) == closed.end();
        EXPECT_EQ(r.out, outputOpen ? Summary(300, 300 * 24) : "");
        EXPECT_TRUE(ReadFile(Path("t.txt")) == full);
    }
}

// Files the converter may not read or write. Root reads and writes anything,
// so the converter runs as nobody then.
TEST_F(Faults, PermissionsAreHonoured) {
    if (UnderWine()) GTEST_SKIP() << "the Wine prefix belongs to the user that runs the tests";
    Launch o;
    o.asNobody = geteuid() == 0;
    fs::permissions(dir_, fs::perms::all);
    if (o.asNobody && Run({}, o).status != 1) GTEST_SKIP() << "nobody may not run " << converter << " here";
    const std::string data = Sample(2, 10);
    WriteFile(Path("locked.dat"), data);
    fs::permissions(Path("locked.dat"), fs::perms::none);
    Result r = Run({"locked.dat", "locked.txt"}, o);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "Can not open 'locked.dat' to read data.\n");
    EXPECT_FALSE(fs::exists(Path("locked.txt")));

    WriteFile(Path("ok.dat"), data);
    fs::permissions(Path("ok.dat"), fs::perms::all);
    WriteFile(Path("kept.txt"), "keep me");
    fs::permissions(Path("kept.txt"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(Path("folder.txt"));
    fs::create_directory(Path("shut"));
    fs::permissions(Path("shut"), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    for (const std::string text : {"kept.txt", "folder.txt", "shut/new.txt"}) {
        r = Run({"ok.dat", text}, o);
        EXPECT_EQ(r.status, 3) << text;
        EXPECT_EQ(r.out, "Can not open '" + text + "' to write data.\n");
    }
    EXPECT_EQ(ReadFile(Path("kept.txt")), "keep me");
    EXPECT_FALSE(fs::exists(Path("shut/new.txt")));
}

namespace {

// The text file of a converter that the test acts on while it runs. Natively
// a pipe that the test reads, so the converter runs in step with the test and
// the test acts at a known point; under Wine a plain file that the test
// watches grow.
class WatchedText {
public:
    explicit WatchedText(const fs::path& path) : path_(path) {
        if (!UnderWine()) mkfifo(path.c_str(), 0600);
    }
    ~WatchedText() {
        if (fd_ >= 0) close(fd_);
    }
    // Blocks until the converter has written its first bytes.
    bool First(std::size_t bytes) {
        if (UnderWine()) {
            for (int waited = 0; waited < 20000; waited += 2) {
                std::error_code e;
                if (fs::file_size(path_, e) >= bytes && !e) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            return false;
        }
        fd_ = open(path_.c_str(), O_RDONLY);
        if (fd_ < 0) return false;
        char buf[65536];
        while (text_.size() < bytes) {
            const ssize_t n = read(fd_, buf, sizeof buf);
            if (n <= 0) return false;
            text_.append(buf, static_cast<std::size_t>(n));
        }
        return true;
    }
    // Waits for the converter; returns its result and the whole text.
    std::pair<Result, std::string> Finish(ConverterProcess& child) {
        if (UnderWine()) {
            Result r = child.Wait();
            return {r, ReadFile(path_)};
        }
        char buf[65536];
        for (ssize_t n; (n = read(fd_, buf, sizeof buf)) > 0;) text_.append(buf, static_cast<std::size_t>(n));
        return {child.Wait(), text_};
    }
    void CloseEarly() {
        close(fd_);
        fd_ = -1;
    }

private:
    fs::path path_;
    int fd_ = -1;
    std::string text_;
};

}  // namespace

// Unlinked while open, the data file stays readable to the end.
TEST_F(Faults, DataFileVanishesWhileConverted) {
    const std::string data = Sample(16, 60000);  // 8 MB: far more than one read
    const std::string full = Reference(data);
    WriteFile(Path("v.dat"), data);
    WatchedText text(Path("v.txt"));
    ConverterProcess child = Start({"v.dat", "v.txt"});
    ASSERT_TRUE(text.First(1));
    fs::remove(Path("v.dat"));
    const auto [r, out] = text.Finish(child);
    EXPECT_EQ(out, full);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Summary(60000, 60000LL * 136));
}

// The instrument keeps appending, in pieces that split records, while the
// file is converted: only whole records are converted, in order, and the
// summary counts exactly the lines written.
TEST_F(Faults, DataFileGrowsWhileConverted) {
    constexpr int kChannels = 8, kRecords = 40000;
    constexpr std::size_t kRecordSize = 8 + 8 * kChannels;
    const std::string data = Sample(kChannels, kRecords);
    const std::size_t initial = 2412 + 20000 * kRecordSize;
    WriteFile(Path("g.dat"), data.substr(0, initial));
    WatchedText text(Path("g.txt"));
    ConverterProcess child = Start({"g.dat", "g.txt"});
    ASSERT_TRUE(text.First(1));
    std::thread instrument([&] {
        const int fd = open(Path("g.dat").c_str(), O_WRONLY | O_APPEND);
        for (std::size_t at = initial; at < data.size();) {
            // Pieces of no whole number of records, at a pace the converter
            // overtakes, so that it meets the end of the file mid-record.
            const std::size_t piece = std::min<std::size_t>(data.size() - at, 1000);
            if (write(fd, data.data() + at, piece) != static_cast<ssize_t>(piece)) break;
            at += piece;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        close(fd);
    });
    const auto [r, out] = text.Finish(child);
    instrument.join();
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> lines = RecordLines(out);
    ASSERT_GE(lines.size(), 20000u);
    EXPECT_LE(lines.size(), static_cast<std::size_t>(kRecords));
    EXPECT_EQ(r.out, Summary(static_cast<long long>(lines.size()), static_cast<long long>(lines.size() * kRecordSize)));
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] != ExpectedLine(data, i, kChannels)) {
            ADD_FAILURE() << "line " << i << " is " << lines[i];
            break;
        }
    EXPECT_EQ(out.substr(out.size() - 2), "\r\n");
}

// A read error in the middle of the records: a terminal whose other side
// closes reports EIO. What was read whole is converted, then the failure.
TEST_F(Faults, ReadErrorAmongRecords) {
    if (UnderWine()) GTEST_SKIP() << "a Linux terminal device";
    int master = -1, slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    fcntl(master, F_SETFD, FD_CLOEXEC);  // the converter must not hold the other side open
    fcntl(slave, F_SETFD, FD_CLOEXEC);
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    const std::string device = ttyname(slave);
    const std::string data = Sample(3, 500);
    ConverterProcess child = Start({device, "r.txt"});
    // Everything is written, then read by the converter, before the other side closes.
    ASSERT_EQ(write(master, data.data(), data.size()), static_cast<ssize_t>(data.size()));
    for (int waited = 0, queued = 1; queued > 0 && waited < 5000; waited += 5) {
        ioctl(slave, FIONREAD, &queued);
        if (queued > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    close(master);
    const Result r = child.Wait();
    close(slave);
    EXPECT_EQ(r.status, 7);
    EXPECT_EQ(r.out, "Can not read data from '" + device + "'.\n");
    EXPECT_EQ(RecordLines(ReadFile(Path("r.txt"))).size(), 500u) << "the records read before the error are kept";
}

// A read error on the header: the process's own memory at address 0.
TEST_F(Faults, ReadErrorOnTheHeader) {
    if (UnderWine()) GTEST_SKIP() << "a Linux process file";
    const Result r = Run({"/proc/self/mem", "h.txt"});
    EXPECT_EQ(r.status, 7);
    EXPECT_EQ(r.out, "Can not read data from '/proc/self/mem'.\n");
    EXPECT_EQ(fs::file_size(Path("h.txt")), 0u);
}

// The text file is a pipe whose reader goes away: a write failure like any
// other, not a silent death by signal.
TEST_F(Faults, ReaderOfTheTextFileGoesAway) {
    if (UnderWine()) GTEST_SKIP() << "the text file is a pipe";
    WriteFile(Path("p.dat"), Sample(16, 60000));
    WatchedText text(Path("p.txt"));
    ConverterProcess child = Start({"p.dat", "p.txt"});
    ASSERT_TRUE(text.First(1));
    text.CloseEarly();
    const Result r = child.Wait();
    EXPECT_EQ(r.status, 6);
    EXPECT_EQ(r.out, WriteFailed("p.txt"));
}

// The front end starts both converters on one data file, one right after the
// other; neither disturbs the other, and the data file stays as it was.
TEST_F(Faults, BothConvertersReadOneDataFileAtOnce) {
    if (!fs::exists(Partner())) GTEST_SKIP() << Partner() << " is not built";
    const std::string data = Sample(16, UnderWine() ? 5000 : 40000);
    const std::string own = Reference(data, "own");
    WriteFile(Path("shared.dat"), data);
    Launch partner;
    partner.program = Partner();
    ConverterProcess first = Start({"shared.dat", "p.txt", "0", "0"}, partner);
    ConverterProcess second = Start({"shared.dat", "w.txt", "0", "0"});
    const Result a = first.Wait(), b = second.Wait();
    const long long records = UnderWine() ? 5000 : 40000;
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(b.status, 0);
    EXPECT_EQ(a.out, Summary(records, records * 136, !IsQuantity()));
    EXPECT_EQ(b.out, Summary(records, records * 136));
    EXPECT_EQ(ReadFile(Path("w.txt")), own);
    const std::vector<std::string> partnerLines = RecordLines(ReadFile(Path("p.txt")));
    ASSERT_EQ(partnerLines.size(), static_cast<std::size_t>(records));
    EXPECT_EQ(partnerLines.back(), ExpectedLine(data, records - 1, 16, !IsQuantity()));
    EXPECT_EQ(ReadFile(Path("shared.dat")), data);
}

// Other spellings of the data file as the text file: each is refused before
// the text file is opened, and the data file keeps every byte.
TEST_F(Faults, DataFileSpelledAsTheTextFileIsRefused) {
    const std::string data = Sample(2, 50);
    WriteFile(Path("ten.dat"), data);
    fs::create_directory(Path("sub"));
    fs::create_directory_symlink(dir_, Path("sub/up"));
    fs::create_symlink("ten.dat", Path("one.dat"));
    fs::create_symlink("one.dat", Path("two.dat"));  // a chain of links
    fs::create_hard_link(Path("ten.dat"), Path("hard.dat"));
    struct Case {
        std::string dataFile, textFile, cwd;
    };
    std::vector<Case> cases = {
        {"ten.dat", Path("ten.dat").string(), ""},
        {"ten.dat", "sub/up/ten.dat", ""},  // through a linked folder
        {"ten.dat", "two.dat", ""},
        {"two.dat", "ten.dat", ""},  // the data file is the link
        {"hard.dat", "ten.dat", ""},
        {"../ten.dat", "../hard.dat", "sub"},  // relative to another working folder
        {"../ten.dat", "up/ten.dat", "sub"},
    };
    if (!UnderWine()) cases.push_back({"ten.dat", "/" + Path("ten.dat").string(), ""});  // on Windows a server name
    if (UnderWine()) {  // Windows spellings: case, separators, drive, trailing dot and blank
        std::string drive = "Z:" + Path("ten.dat").string();
        std::replace(drive.begin(), drive.end(), '/', '\\');
        for (const std::string& t : std::vector<std::string>{"TEN.DAT", ".\\ten.dat", "sub\\..\\ten.dat",
                                                             "sub\\up\\ten.dat", "ten.dat.", "ten.dat ", drive})
            cases.push_back({"ten.dat", t, ""});
    }
    for (const Case& c : cases) {
        Launch o;
        o.cwd = c.cwd.empty() ? dir_ : dir_ / c.cwd;
        const Result r = Run({c.dataFile, c.textFile, "0", "0"}, o);
        EXPECT_EQ(r.status, 3) << c.dataFile << " as " << c.textFile;
        EXPECT_EQ(r.out,
                  "Can not open '" + c.textFile + "' to write data: it is the data file '" + c.dataFile + "'.\n");
        EXPECT_EQ(ReadFile(Path("ten.dat")), data) << c.dataFile << " as " << c.textFile;
    }
}

// The data file at full path lengths around MAX_PATH (260), named as the text
// file in each spelling: refused, and the data file keeps every byte.
TEST_F(Faults, DataFileWithALongPathAsTheTextFileIsRefused) {
    const std::string data = Sample(2, 50);
    // Under Wine the full path is the Unix one behind "Z:".
    auto windows = [](std::string path) {
        std::replace(path.begin(), path.end(), '/', '\\');
        return "Z:" + path;
    };
    for (const std::size_t length : {250, 259, 260, 261, 300}) {
        const std::string top = "L" + std::to_string(length);
        // Folders of at most 200 characters fill the path up to `length`.
        std::size_t rest = length - (UnderWine() ? 2 : 0) - (dir_ / top / "d.dat").string().size();
        fs::path relative = top;
        for (; rest > 0; rest -= std::min<std::size_t>(rest, 201))
            relative /= std::string(std::min<std::size_t>(rest, 201) - 1, 'f');
        relative /= "d.dat";
        fs::create_directories(Path(relative.parent_path().string()));
        WriteFile(dir_ / relative, data);
        const std::string unixPath = (dir_ / relative).string();
        const std::string absolute = UnderWine() ? windows(unixPath) : unixPath;
        ASSERT_EQ(absolute.size(), length);
        const std::string link = top + ".lnk";
        fs::create_symlink(unixPath, Path(link));
        struct Case {
            std::string dataFile, textFile;
        };
        std::vector<Case> cases = {
            {absolute, absolute}, {relative.string(), absolute}, {absolute, relative.string()}, {absolute, link}};
        if (UnderWine()) cases.push_back({absolute, "\\\\?\\" + absolute});
        for (const Case& c : cases) {
            const Result r = Run({c.dataFile, c.textFile, "0", "0"});
            EXPECT_EQ(r.status, 3) << length << ": " << c.dataFile << " as " << c.textFile;
            EXPECT_EQ(r.out,
                      "Can not open '" + c.textFile + "' to write data: it is the data file '" + c.dataFile + "'.\n");
            EXPECT_TRUE(ReadFile(dir_ / relative) == data) << length << ": " << c.dataFile << " as " << c.textFile;
        }
    }
}

// Two converters started on one text file at once: one writes it, the other
// is refused before it has changed a byte, and the file holds exactly the
// output of the one that wrote it.
TEST_F(Faults, TwoConvertersOnOneTextFile) {
    const std::string first = Sample(2, 300, 1), second = Sample(2, 300, 2);
    const std::string firstText = Reference(first, "first"), secondText = Reference(second, "second");
    WriteFile(Path("t.txt"), "an earlier result");
    const int firstPipe = MakeFifo(Path("first.fifo")), secondPipe = MakeFifo(Path("second.fifo"));
    ASSERT_GE(firstPipe, 0);
    ASSERT_GE(secondPipe, 0);
    ConverterProcess a = Start({"first.fifo", "t.txt"});
    ConverterProcess b = Start({"second.fifo", "t.txt"});
    // The one that holds the text file waits for its header meanwhile.
    EXPECT_TRUE(WaitUntil([&] { return !a.Running() || !b.Running(); }, 20)) << "neither was refused";
    EXPECT_EQ(write(firstPipe, first.data(), first.size()), static_cast<ssize_t>(first.size()));
    EXPECT_EQ(write(secondPipe, second.data(), second.size()), static_cast<ssize_t>(second.size()));
    close(firstPipe);
    close(secondPipe);
    const Result ra = a.Wait(), rb = b.Wait();
    const bool firstWrote = ra.status == 0;
    const Result& refused = firstWrote ? rb : ra;
    EXPECT_EQ((firstWrote ? ra : rb).status, 0);
    EXPECT_EQ(refused.status, 3);
    EXPECT_EQ(refused.out, "Can not open 't.txt' to write data: it is in use by another program.\n");
    EXPECT_TRUE(ReadFile(Path("t.txt")) == (firstWrote ? firstText : secondText));
}

// One file through an overlay's upper folder and through its merged view has
// one inode number but two devices (under Wine two volume serials, or none):
// refused both ways, and the file keeps every byte.
TEST_F(Faults, DataFileThroughAnOverlayAsTheTextFileIsRefused) {
    std::string why;
    if (!PrivateMounts(why) || !MountOverlay(why)) GTEST_SKIP() << why;
    const std::string data = Sample(2, 50);
    WriteFile(Path("upper/d.dat"), data);
    struct stat upper, merged;
    ASSERT_EQ(stat(Path("upper/d.dat").c_str(), &upper), 0);
    ASSERT_EQ(stat(Path("merged/d.dat").c_str(), &merged), 0);
    ASSERT_EQ(upper.st_ino, merged.st_ino);
    ASSERT_NE(upper.st_dev, merged.st_dev);
    for (const auto& [dataFile, textFile] :
         {std::pair{"upper/d.dat", "merged/d.dat"}, {"merged/d.dat", "upper/d.dat"}}) {
        const Result r = Run({dataFile, textFile, "0", "0"});
        EXPECT_EQ(r.status, 3) << dataFile << " as " << textFile;
        EXPECT_EQ(r.out, IsTheDataFile(textFile, dataFile));
        EXPECT_TRUE(ReadFile(Path("upper/d.dat")) == data) << dataFile << " as " << textFile;
    }
}

// Two different files with one inode number, each on a file system of its
// own: the text file is not the data file, and the conversion is whole.
TEST_F(Faults, TwoFilesWithOneInodeNumberOnTwoFileSystemsConvert) {
    std::string why;
    if (!PrivateMounts(why)) GTEST_SKIP() << why;
    const std::string data = Sample(2, 50);
    const std::string text = Reference(data);
    if (!MountTmpfs(Path("a"), 1 << 20) || !MountTmpfs(Path("b"), 1 << 20))
        GTEST_SKIP() << "no tmpfs mount here: " << std::strerror(errno);
    WriteFile(Path("a/d.dat"), data);
    WriteFile(Path("b/t.txt"), "an earlier result");
    struct stat d, t;
    ASSERT_EQ(stat(Path("a/d.dat").c_str(), &d), 0);
    ASSERT_EQ(stat(Path("b/t.txt").c_str(), &t), 0);
    if (d.st_ino != t.st_ino) GTEST_SKIP() << "the two file systems numbered their first files differently";
    const Result r = Run({"a/d.dat", "b/t.txt", "0", "0"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Summary(50, 50 * 24));
    EXPECT_TRUE(ReadFile(Path("b/t.txt")) == text);
    EXPECT_TRUE(ReadFile(Path("a/d.dat")) == data);
}

// Two such files that agree in size, link count, modification and change
// time, made a few clock ticks apart: their birth times tell them apart.
TEST_F(Faults, TwoFilesBornApartOnTwoFileSystemsConvert) {
    if (UnderWine()) GTEST_SKIP() << "Wine tells no birth time of its own";
    std::string why;
    if (!PrivateMounts(why)) GTEST_SKIP() << why;
    const std::string data = Sample(2, 50);
    const std::string text = Reference(data);
    if (!MountTmpfs(Path("a"), 1 << 20) || !MountTmpfs(Path("b"), 1 << 20))
        GTEST_SKIP() << "no tmpfs mount here: " << std::strerror(errno);
    WriteFile(Path("a/d.dat"), data);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    WriteFile(Path("b/t.txt"), std::string(data.size(), 'x'));  // of the same size, but no recording
    const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Path("a/d.dat").c_str(), times, 0), 0);
    ASSERT_EQ(utimensat(AT_FDCWD, Path("b/t.txt").c_str(), times, 0), 0);
    struct statx d, t;
    ASSERT_EQ(statx(AT_FDCWD, Path("a/d.dat").c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &d), 0);
    ASSERT_EQ(statx(AT_FDCWD, Path("b/t.txt").c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &t), 0);
    if (!(d.stx_mask & t.stx_mask & STATX_BTIME)) GTEST_SKIP() << "tmpfs tells no birth time here";
    if (d.stx_ino != t.stx_ino) GTEST_SKIP() << "the two file systems numbered their first files differently";
    auto same = [](const statx_timestamp& x, const statx_timestamp& y) {
        return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec;
    };
    if (!same(d.stx_ctime, t.stx_ctime)) GTEST_SKIP() << "the clock ticked between the two changes";
    ASSERT_FALSE(same(d.stx_btime, t.stx_btime));
    const Result r = Run({"a/d.dat", "b/t.txt", "0", "0"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Summary(50, 50 * 24));
    EXPECT_TRUE(ReadFile(Path("b/t.txt")) == text);
    EXPECT_TRUE(ReadFile(Path("a/d.dat")) == data);
}

// Under Wine one file in the prefix's drive C: and a hard link to it outside
// reached through Z: have one file index but two volume serials: refused
// both ways, and the file keeps every byte.
TEST_F(Faults, DataFileThroughAnotherDriveAsTheTextFileIsRefused) {
    if (!UnderWine()) GTEST_SKIP() << "drives are Wine's";
    ASSERT_EQ(runner.size(), 2u) << "the runner names its Wine prefix";
    const std::string folder = "lambrec-faults-" + std::to_string(getpid());
    const fs::path onC = fs::path(runner[1]) / "drive_c" / folder;
    fs::create_directories(onC);
    outside_.push_back(onC);
    const std::string data = Sample(2, 50);
    WriteFile(onC / "d.dat", data);
    std::error_code e;
    fs::create_hard_link(onC / "d.dat", Path("hard.dat"), e);
    if (e) GTEST_SKIP() << "no hard link from the scratch folder into the prefix: " << e.message();
    const std::string c = "C:\\" + folder + "\\d.dat", z = OnDriveZ(Path("hard.dat").string());
    for (const auto& [dataFile, textFile] : {std::pair{c, z}, {z, c}}) {
        const Result r = Run({dataFile, textFile, "0", "0"});
        EXPECT_EQ(r.status, 3) << dataFile << " as " << textFile;
        EXPECT_EQ(r.out, IsTheDataFile(textFile, dataFile));
        EXPECT_TRUE(ReadFile(onC / "d.dat") == data) << dataFile << " as " << textFile;
    }
}

// A native converter and one under Wine on one text file, each started while
// the other holds it: the second is refused before it has changed a byte,
// and the file holds exactly the first one's output.
TEST_F(Faults, NativeAndWindowsConvertersOnOneTextFile) {
    if (!UnderWine() || reference.empty()) GTEST_SKIP() << "needs the windows build under Wine beside the native one";
    const std::string data = Sample(2, 300, 1);
    const std::string text = Reference(data);
    WriteFile(Path("d.dat"), data);
    for (const bool nativeFirst : {true, false}) {
        SCOPED_TRACE(nativeFirst ? "native first" : "Wine first");
        WriteFile(Path("t.txt"), "an earlier result");
        fs::remove(Path("d.fifo"));
        const int pipe = MakeFifo(Path("d.fifo"));
        ASSERT_GE(pipe, 0);
        Launch native, wine;
        native.native = true;
        native.program = reference;
        ConverterProcess first = Start({"d.fifo", "t.txt"}, nativeFirst ? native : wine);
        // It has the file once it has emptied it; it then waits for its header.
        EXPECT_TRUE(WaitUntil([&] { return fs::file_size(Path("t.txt")) == 0 || !first.Running(); }, 30));
        const Result second = Run({"d.dat", "t.txt", "0", "0"}, nativeFirst ? wine : native);
        EXPECT_EQ(second.status, 3);
        EXPECT_EQ(second.out, "Can not open 't.txt' to write data: it is in use by another program.\n");
        EXPECT_EQ(write(pipe, data.data(), data.size()), static_cast<ssize_t>(data.size()));
        close(pipe);
        const Result r = first.Wait();
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, Summary(300, 300 * 24));
        EXPECT_TRUE(ReadFile(Path("t.txt")) == text);
    }
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    convtest::ReadOptions(argc, argv);
    signal(SIGPIPE, SIG_IGN);  // a converter that dies early must not take the test with it
    return RUN_ALL_TESTS();
}
