// The converter that a test program runs: --converter=PATH names it,
// --runner=WORD (repeated) the command that starts it, such as Wine, and
// --reference=PATH a native build of the same program whose output it must
// match byte for byte. ConverterProcess starts it.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace convtest {

inline std::string converter;
inline std::vector<std::string> runner;
inline std::string reference;

// Takes these options out of what GoogleTest left of the command line.
inline void ReadOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--converter=", 0) == 0) converter = arg.substr(12);
        if (arg.rfind("--runner=", 0) == 0) runner.push_back(arg.substr(9));
        if (arg.rfind("--reference=", 0) == 0) reference = arg.substr(12);
    }
}

inline bool IsQuantity() { return std::filesystem::path(converter).stem() == "quanrec"; }
inline bool UnderWine() { return !runner.empty(); }

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Console output of a Windows program with each CR LF read as LF: its
// console stream, in text mode, writes every LF as CR LF.
inline std::string ConsoleLines(const std::string& out) {
    std::string plain;
    for (std::size_t i = 0; i < out.size(); ++i)
        if (!(out[i] == '\r' && i + 1 < out.size() && out[i + 1] == '\n')) plain += out[i];
    return plain;
}

// The success summary of a conversion of `lines` records of `bytes` bytes.
inline std::string Summary(long long lines, long long bytes, bool quantity = IsQuantity()) {
    return std::string(quantity ? "Physical quantity Convert" : "Wavelength Convert") +
           "\nLine: " + std::to_string(lines) + ", Byte: " + std::to_string(bytes) + "\n";
}

// The record lines of a text file, after its header block; a last line
// without its CR LF is marked "<torn>".
inline std::vector<std::string> RecordLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t p = text.find("*End*\r\n");
    if (p == std::string::npos) return lines;
    for (p += 7; p < text.size();) {
        const std::size_t e = text.find("\r\n", p);
        if (e == std::string::npos) {
            lines.push_back(text.substr(p) + "<torn>");
            break;
        }
        lines.push_back(text.substr(p, e - p));
        p = e + 2;
    }
    return lines;
}

// What a converter process is given besides its arguments.
struct Launch {
    std::filesystem::path cwd;     // working folder
    std::filesystem::path output;  // a file for standard output instead of a pipe
    // RLIMIT_FSIZE. The signal it sends stays at its default for a native
    // converter, which ignores it itself; a program under Wine cannot.
    std::optional<rlim_t> fileSizeLimit;
    std::optional<rlim_t> addressSpaceLimit;  // RLIMIT_AS
    std::vector<int> closed;                  // standard descriptors closed at the start
    bool asNobody = false;                    // drop root, so that permissions apply
    std::string program;                      // another program than --converter
    bool native = false;                      // started directly, not through the --runner
};

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Polls `done` until it holds; false after `seconds`.
template <class Done>
bool WaitUntil(Done done, int seconds = 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// A new FIFO, held open for reading and writing: a converter that opens it
// finds a writer at once (Wine reads the end of the data where there is
// none), and waits in its reads until the test writes or closes.
inline int MakeFifo(const std::filesystem::path& path) {
    return mkfifo(path.c_str(), 0600) == 0 ? open(path.c_str(), O_RDWR | O_CLOEXEC) : -1;
}

// A started converter, TZ=CST-8. Its standard output and error come through
// pipes, read until the converter itself has ended: a wineserver that it
// started inherits them and keeps them open for a while.
class ConverterProcess {
public:
    ConverterProcess(const std::vector<std::string>& args, const Launch& launch) {
        windowsConsole_ = !launch.native && !runner.empty();
        std::vector<std::string> command = launch.native ? std::vector<std::string>{} : runner;
        command.push_back(launch.program.empty() ? converter : launch.program);
        command.insert(command.end(), args.begin(), args.end());
        int out[2], err[2];
        if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            if (!launch.cwd.empty() && chdir(launch.cwd.c_str()) != 0) _exit(126);
            setenv("TZ", "CST-8", 1);
            signal(SIGPIPE, SIG_DFL);  // as a shell starts a program, whatever the test ignores
            const int o =
                launch.output.empty() ? out[1] : open(launch.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (o < 0 || dup2(o, 1) < 0 || dup2(err[1], 2) < 0) _exit(126);
            if (launch.fileSizeLimit) {
                signal(SIGXFSZ, windowsConsole_ ? SIG_IGN : SIG_DFL);
                const rlimit limit{*launch.fileSizeLimit, *launch.fileSizeLimit};
                if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
            }
            if (launch.addressSpaceLimit) {
                const rlimit limit{*launch.addressSpaceLimit, *launch.addressSpaceLimit};
                if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
            }
            for (int fd : launch.closed) close(fd);
            if (launch.asNobody && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
            std::vector<char*> argv;
            for (std::string& word : command) argv.push_back(word.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
        fcntl(out_, F_SETFL, O_NONBLOCK);
        fcntl(err_, F_SETFL, O_NONBLOCK);
    }
    ConverterProcess(const ConverterProcess&) = delete;
    ConverterProcess& operator=(const ConverterProcess&) = delete;
    ~ConverterProcess() { Wait(); }

    // What has come through standard output so far.
    const std::string& OutputSoFar() {
        Drain();
        return result_.out;
    }

    bool Running() {
        Drain();
        if (!ended_ && pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
        return !ended_ && pid_ > 0;
    }

    // Waits for the end; the status and the output.
    Result Wait() {
        while (Running()) {
            pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
            poll(fds, 2, 20);
        }
        Drain();
        if (out_ >= 0) {
            close(out_);
            close(err_);
            out_ = err_ = -1;
            result_.status = WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
            if (windowsConsole_) result_.out = ConsoleLines(result_.out);
        }
        return result_;
    }

private:
    static void ReadAvailable(int fd, std::string& s) {
        char buf[4096];
        for (ssize_t n; fd >= 0 && (n = read(fd, buf, sizeof buf)) > 0;) s.append(buf, static_cast<std::size_t>(n));
    }
    void Drain() {
        ReadAvailable(out_, result_.out);
        ReadAvailable(err_, result_.err);
    }

    pid_t pid_ = -1;
    int status_ = 0;
    bool ended_ = false;
    bool windowsConsole_ = false;
    int out_ = -1, err_ = -1;
    Result result_;
};

// A test of the converter in an empty scratch folder of its own.
class ConverterTest : public ::testing::Test {
protected:
    explicit ConverterTest(std::string folderName) : folderName_(std::move(folderName)) {}

    void SetUp() override {
        ASSERT_FALSE(converter.empty()) << "--converter=PATH names the program under test";
        dir_ = std::filesystem::temp_directory_path() / (folderName_ + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Path(const std::string& name) const { return dir_ / name; }

    // Starts the converter, by default in the scratch folder.
    ConverterProcess Start(const std::vector<std::string>& args, Launch launch = {}) {
        if (launch.cwd.empty()) launch.cwd = dir_;
        return ConverterProcess(args, launch);
    }
    Result Run(const std::vector<std::string>& args, const Launch& launch = {}) { return Start(args, launch).Wait(); }

    std::filesystem::path dir_;

private:
    std::string folderName_;
};

}  // namespace convtest
