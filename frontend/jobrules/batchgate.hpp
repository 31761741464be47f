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
#include "severalnames.hpp"
#include "startgate.hpp"

namespace tessaro {

// What the app found about one recording before anything starts.
struct RecordingFacts {
    std::string sourceFile;              // a full path
    std::string problem;                 // why it cannot be converted (a refusal's reason); empty when it can
    std::uint64_t recordsToConvert = 0;  // of the range, as a one-recording plan has them
    int channels = 0;
    bool quantityExists = false;  // its text files, as named below
    bool wavelengthExists = false;
    SeveralOutput named{};  // its text files in the output folder (NameOutputs)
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

// Names every recording's text files in the output folder, once for the
// job (see NameSeveralOutputs): the app then looks for them, and the steps
// take them from the facts.
void NameOutputs(BatchFacts& facts, const std::function<std::string(const std::string&)>& identity,
                 LeadBytePredicate isLead);

// In the order of the one-recording gate: a pattern that matched nothing is
// refused; recordings that cannot be converted, a recording whose text file
// even by its whole name is another recording's file among them, are asked
// about (Yes: the others, No: nothing; a refusal when none is left);
// a missing output folder is asked about (Yes: the app creates it); text
// files that exist are asked about (Yes replaces all, No skips their
// recordings, Cancel converts nothing). End: the user said no. Start: the
// notice to show (also naming the recordings named by their whole name) and
// the plan, with every recording left out and why.
GateStep NextBatchStep(const BatchFacts& facts, const BatchAnswers& answers, LeadBytePredicate isLead);

// The refusal of a job of several recordings in which two recordings' text
// files are one file, or one's text file is another's data file, by
// `identity` (a text that two names of one file share); empty when none is.
std::string SharedFileRefusal(const std::vector<ConversionJob>& jobs,
                              const std::function<std::string(const std::string&)>& identity);

}  // namespace tessaro
