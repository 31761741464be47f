// The converter that a test program runs: --converter=PATH names it,
// --runner=WORD (repeated) the command that starts it, such as Wine, and
// --reference=PATH a native build of the same program whose output it must
// match byte for byte.
#pragma once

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

}  // namespace convtest
