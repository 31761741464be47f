// The checks before a job of several recordings starts, free of any window
// system: from what the app found about each recording, the next refusal or
// question, or the plan to run.
//
// Texts are byte strings in the ANSI code page; messages are in code page
// 936.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ansichars.hpp"
#include "jobplan.hpp"
#include "jobrules.hpp"
#include "startgate.hpp"

namespace tessaro {

// What the app found about one recording before anything starts.
struct RecordingFacts {
    std::string sourceFile;              // a full path
    std::string problem;                 // why it cannot be converted (a refusal's reason); empty when it can
    std::uint64_t recordsToConvert = 0;  // of the range, as a one-recording plan has them
    int channels = 0;
    bool quantityExists = false;  // the text files its name gives, in the output folder
    bool wavelengthExists = false;
};

struct BatchFacts {
    std::string sourceText;  // field 1001: a list or a pattern
    std::string folderText;  // field 1002; empty: the first recording's folder
    std::string startLine, lineCount;
    std::vector<RecordingFacts> recordings;  // in name order; none when a pattern matched nothing
    bool folderMissing = false;              // the output folder does not exist
    std::string folderShown;                 // and its full name
};

enum class ReplaceAnswer { All, Skip, Nothing };

// The answers given so far, each to its question.
struct BatchAnswers {
    std::optional<bool> convertOthers;
    std::optional<bool> createFolder;
    std::optional<ReplaceAnswer> replace;
};

// The output folder of a job of several recordings.
std::string BatchOutputFolder(const BatchFacts& facts, LeadBytePredicate isLead);

// In the order of the one-recording gate: two recordings whose text files
// are one (or one's text file the other's data file) and a pattern that
// matched nothing are refused; recordings that cannot be converted are
// asked about (Yes: the others, No: nothing; a refusal when none is left);
// a missing output folder is asked about (Yes: the app creates it); text
// files that exist are asked about (Yes replaces all, No skips their
// recordings, Cancel converts nothing). End: the user said no. Start: the
// notice to show and the plan, with every recording left out and why.
GateStep NextBatchStep(const BatchFacts& facts, const BatchAnswers& answers, std::string_view currentFolder,
                       LeadBytePredicate isLead);

// The refusal of a job of several recordings in which two recordings' text
// files are one file, or one's text file is another's data file, by
// `identity` (a text that two names of one file share); empty when none is.
std::string SharedFileRefusal(const std::vector<ConversionJob>& jobs,
                              const std::function<std::string(const std::string&)>& identity);

// A list of files, one a line: the first `shown`, then how many more.
std::string ListedLines(const std::vector<std::string>& lines, std::size_t shown);

}  // namespace tessaro
