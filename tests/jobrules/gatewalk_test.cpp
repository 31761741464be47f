#include "gatewalk.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "givenanswers.hpp"
#include "memorydisk.hpp"
#include "wellsource.hpp"

namespace tessaro {
namespace {

using testing::GivenAnswers;
using testing::MemoryDisk;
using Files = MemoryDisk::Files;
using Folders = std::set<std::string>;

bool NoLeadBytes(unsigned char) { return false; }

const ConversionJob kJob{"D:\\d\\run1.dat", "D:\\o\\new\\run1pv.txt", "D:\\o\\new\\run1wl.txt", "0", "0"};

// The looks at a disk in memory: the data file a well recording, each text
// file writable.
class MemoryLooks : public JobLooks {
public:
    explicit MemoryLooks(MemoryDisk& disk) : m_disk(disk) {}

    JobFacts FactsOf(const ConversionJob& job) override {
        JobFacts facts;
        facts.currentFolder = "D:\\d";
        facts.source = testing::WellSource();
        int number = 1;
        for (OutputKind output : kOutputKinds) {
            const std::string path(TextFileOf(job, output));
            OutputFacts& out = facts.Output(output);
            out.found = m_disk.WhatIsAt(path);
            if (out.found == PathFound::File) out.fileNumber = number++;
            if (m_disk.WhatIsAt(m_disk.ParentOf(path)) != PathFound::Folder) out.missingFolder = m_disk.ParentOf(path);
        }
        return facts;
    }
    WriteAnswer Writable(std::string_view) override { return WriteAnswer::Writable; }
    std::string IdentityOf(const std::string& path) override { return path; }

private:
    MemoryDisk& m_disk;
};

TEST(WalkGate, TheAnswersDecideWhatIsCreatedAndWhatIsTakenBack) {
    const Files data = {{kJob.sourceFile, "rec"}};
    const Files created = {{kJob.sourceFile, "rec"}, {kJob.quantityFile, ""}, {kJob.wavelengthFile, ""}};
    const Folders before = {"D:\\d", "D:\\o"};
    const Folders made = {"D:\\d", "D:\\o", "D:\\o\\new"};
    struct Case {
        const char* name;
        std::deque<Answer> answers;
        std::string refused;  // a text file that cannot be created
        bool starts;
        Files files;
        Folders folders;
        std::vector<Box> boxes;
    };
    const std::vector<Case> cases = {
        {"No to the folder", {Answer::No}, "", false, data, before, {Box::YesNo}},
        {"Yes to the folder", {Answer::Yes}, "", true, created, made, {Box::YesNo}},
        {"a text file that cannot be created",
         {Answer::Yes},
         kJob.wavelengthFile,
         false,
         data,
         before,
         {Box::YesNo, Box::Notice}},
    };
    for (const Case& c : cases) {
        MemoryDisk disk;
        disk.files = data;
        disk.folders = before;
        if (!c.refused.empty()) disk.refused = {c.refused};
        MemoryLooks looks(disk);
        GivenAnswers questions(c.answers);
        GateWays ways{looks, disk, questions, NoLeadBytes};
        const std::optional<JobPlan> plan = WalkGate(ways, kJob);
        EXPECT_EQ(plan.has_value(), c.starts) << c.name;
        EXPECT_EQ(disk.files, c.files) << c.name;
        EXPECT_EQ(disk.folders, c.folders) << c.name;
        EXPECT_EQ(questions.boxes, c.boxes) << c.name;
        if (plan) {
            EXPECT_TRUE(plan->recordings.front().quantity.createdByGate) << c.name;
        }
    }
}

TEST(WalkGate, EarlierTextFilesAreReplacedOnlyAfterYesAndNeverTouchedBefore) {
    const Files existing = {{kJob.sourceFile, "rec"}, {kJob.quantityFile, "old"}, {kJob.wavelengthFile, "old"}};
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        MemoryDisk disk;
        disk.files = existing;
        disk.folders = {"D:\\d", "D:\\o", "D:\\o\\new"};
        MemoryLooks looks(disk);
        GivenAnswers questions({answer});
        GateWays ways{looks, disk, questions, NoLeadBytes};
        const std::optional<JobPlan> plan = WalkGate(ways, kJob);
        EXPECT_EQ(disk.files, existing);
        EXPECT_EQ(questions.boxes, std::vector<Box>{Box::YesNoDefaultNo});
        ASSERT_EQ(plan.has_value(), answer == Answer::Yes);
        if (plan) {
            EXPECT_TRUE(plan->recordings.front().quantity.replaces);
        }
    }
}

}  // namespace
}  // namespace tessaro
