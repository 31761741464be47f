// Stand-in converter, installed as quanrec.exe or lambrec.exe. Logs its
// arguments and its end to <name>.log beside itself, writes its text file
// after TESSARO_FAKE_DELAY_MS (or TESSARO_FAKE_DELAY_MS_<NAME>) and exits
// with TESSARO_FAKE_EXIT_<NAME>. The text file holds as many lines as a
// converter's whole result would (a header block of 11 lines and one a
// channel, a line a record of the range), the first "fake <name>". With
// TESSARO_FAKE_COPY naming a file, it writes that file's bytes instead, in
// pieces spread over the delay, as a converter writes as it goes. With
// TESSARO_FAKE_FAIL_ON set, the exit status is given only for a data file
// whose name holds that text, and then the text file is left empty, as a
// converter leaves it when it stops at the header; other data files
// convert. Asked `--check-sensors LISTFILE REPORTFILE`, it reports no sensor
// table for each data file of the list, at once and with status 0, and
// notes the number of them in <name>.checks.log.
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Env(const std::string& name) {
    char value[MAX_PATH * 2] = {};
    const DWORD length = GetEnvironmentVariableA(name.c_str(), value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

void Append(const std::string& path, const std::string& line) {
    if (std::FILE* log = std::fopen(path.c_str(), "ab")) {
        std::fputs(line.c_str(), log);
        std::fclose(log);
    }
}

// The lines of a whole result for the data file and range: one when the
// data file is no recording.
long WholeResultLines(const char* dataFile, long startLine, long lineCount) {
    constexpr long kHeaderSize = 2412, kChannelsAt = 97;
    std::FILE* data = std::fopen(dataFile, "rb");
    if (!data) return 1;
    char head[kHeaderSize] = {};
    const std::size_t read = std::fread(head, 1, sizeof head, data);
    std::fseek(data, 0, SEEK_END);
    const long size = std::ftell(data);
    std::fclose(data);
    const int channels = static_cast<signed char>(head[kChannelsAt]);
    if (read < sizeof head || channels < 0) return 1;
    long records = (size - kHeaderSize) / (8 + 8 * channels) - (startLine > 0 ? startLine : 0);
    if (records < 0) records = 0;
    if (lineCount > 0 && lineCount < records) records = lineCount;
    return 11 + channels + records;
}

}  // namespace

int main(int argc, char** argv) {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path = self;
    const std::size_t slash = path.rfind('\\');
    const std::string folder = path.substr(0, slash);
    std::string name = path.substr(slash + 1);
    name = name.substr(0, name.rfind('.'));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    if (argc == 4 && std::string(argv[1]) == "--check-sensors") {
        std::string list, report;
        if (std::FILE* from = std::fopen(argv[2], "rb")) {
            char chunk[4096];
            for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, from)) > 0;) list.append(chunk, n);
            std::fclose(from);
        }
        int count = 0;
        for (std::size_t pos = 0, lf; pos < list.size(); pos = lf + 1) {
            lf = list.find('\n', pos);
            if (lf == std::string::npos) lf = list.size();
            if (lf > pos && list.substr(pos, lf - pos) != "\r") {
                report += "none\n";
                ++count;
            }
        }
        if (std::FILE* to = std::fopen(argv[3], "wb")) {
            std::fputs(report.c_str(), to);
            std::fclose(to);
        }
        Append(folder + "\\" + name + ".checks.log", "check\t" + std::to_string(count) + "\n");
        return 0;
    }
    const std::string log = folder + "\\" + name + ".log";
    std::string line = "start";
    for (int i = 1; i < argc; ++i) line += std::string("\t") + argv[i];
    Append(log, line + "\n");

    const std::string ownDelay = Env("TESSARO_FAKE_DELAY_MS_" + upper);
    const auto delay =
        static_cast<DWORD>(std::atoi((ownDelay.empty() ? Env("TESSARO_FAKE_DELAY_MS") : ownDelay).c_str()));
    const std::string failOn = Env("TESSARO_FAKE_FAIL_ON");
    const bool failing = !failOn.empty() && argc > 1 && std::string(argv[1]).find(failOn) != std::string::npos;
    const std::string copied = Env("TESSARO_FAKE_COPY");
    if (failing) {
        Sleep(delay);
        if (argc > 2) Append(argv[2], "");
    } else if (argc > 2 && !copied.empty()) {
        std::string text;
        if (std::FILE* from = std::fopen(copied.c_str(), "rb")) {
            char chunk[4096];
            for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, from)) > 0;) text.append(chunk, n);
            std::fclose(from);
        }
        constexpr std::size_t kPieces = 20;
        for (std::size_t i = 0; i < kPieces; ++i) {
            Sleep(delay / kPieces);
            const std::size_t from = text.size() * i / kPieces, to = text.size() * (i + 1) / kPieces;
            Append(argv[2], text.substr(from, to - from));
        }
    } else {
        Sleep(delay);
        if (argc > 2) {
            const long lines =
                WholeResultLines(argv[1], argc > 3 ? std::atol(argv[3]) : 0, argc > 4 ? std::atol(argv[4]) : 0);
            std::string text = "fake " + name + "\r\n";
            for (long i = 1; i < lines; ++i) text += "\r\n";
            Append(argv[2], text);
        }
    }
    Append(log, "end\n");
    if (!failOn.empty() && !failing) return 0;
    return std::atoi(Env("TESSARO_FAKE_EXIT_" + upper).c_str());
}
