// The converter that a test program runs: --converter=PATH names it, and
// --runner=WORD (repeated) the command that starts it, such as Wine.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace convtest {

inline std::string converter;
inline std::vector<std::string> runner;

// Takes the two options out of what GoogleTest left of the command line.
inline void ReadOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--converter=", 0) == 0) converter = arg.substr(12);
        if (arg.rfind("--runner=", 0) == 0) runner.push_back(arg.substr(9));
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

}  // namespace convtest
