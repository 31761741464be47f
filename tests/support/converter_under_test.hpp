// The converter that a test program runs: --converter=PATH names it,
// --runner=WORD (repeated) the command that starts it, such as Wine, and
// --reference=PATH a native build of the same program whose output it must
// match byte for byte.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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
    return std::string(quantity ? "Physical quantity Convert" : "Wavelength Convert") + "\nLine: " +
           std::to_string(lines) + ", Byte: " + std::to_string(bytes) + "\n";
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

    std::filesystem::path dir_;

private:
    std::string folderName_;
};

}  // namespace convtest
