#include "gatewalk.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "givenanswers.hpp"
#include "memorydisk.hpp"
#include "outputfate.hpp"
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
    // A file the job holds is in use to a probe, as the system's sharing rules have it.
    WriteAnswer Writable(std::string_view path) override {
        return m_disk.heldByJob.count(std::string(path)) ? WriteAnswer::InUse : WriteAnswer::Writable;
    }
    std::string IdentityOf(const std::string& path) override { return path; }
    // quanrec's report as given, or "none" for each data file.
    SensorCheckRun AskSensorTables(const std::vector<std::string>& dataFiles) override {
        asked.push_back(dataFiles);
        std::string none;
        for (std::size_t i = 0; i < dataFiles.size(); ++i) none += "none\n";
        return {"D:\\app\\quanrec.exe", "C:\\temp", true, 0, report.value_or(none)};
    }

    std::optional<std::string> report;
    std::vector<std::vector<std::string>> asked;

    bool Checked(std::size_t done, std::size_t) override { return !endedAt || done < *endedAt; }

    std::optional<std::size_t> endedAt;  // the user ends the checks once they have looked at this many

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
            // Held against other programs until the converters start.
            EXPECT_EQ(disk.heldByJob, (std::set<std::string>{kJob.quantityFile, kJob.wavelengthFile})) << c.name;
            ReleaseCreatedFiles(disk, plan->recordings.front());
        }
        EXPECT_TRUE(disk.heldByJob.empty()) << c.name;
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

TEST(WalkGate, QuanrecIsAskedLastAndATableItRefusesTakesBackWhatTheGateCreated) {
    const Files data = {{kJob.sourceFile, "rec"}};
    const Folders before = {"D:\\d", "D:\\o"};
    const std::string fault = "Sensor table error in 'D:\\d\\sensors.csv' line 4: k is 0.";
    struct Case {
        const char* name;
        std::string report;
        std::optional<SensorTableUse> table;  // none: the job does not start
    };
    const std::vector<Case> cases = {
        {"a table", "table\tD:\\d\\sensors.csv\n", SensorTableUse{SensorTableKind::Table, "D:\\d\\sensors.csv", {}}},
        {"no table", "none\n", SensorTableUse{}},
        {"a table quanrec refuses", "error\tD:\\d\\sensors.csv\t" + fault + "\n", std::nullopt},
        {"a report not whole", "", std::nullopt},
    };
    for (const Case& c : cases) {
        MemoryDisk disk;
        disk.files = data;
        disk.folders = before;
        MemoryLooks looks(disk);
        looks.report = c.report;
        GivenAnswers questions({Answer::Yes});
        GateWays ways{looks, disk, questions, NoLeadBytes};
        const std::optional<JobPlan> plan = WalkGate(ways, kJob);
        EXPECT_EQ(looks.asked, std::vector<std::vector<std::string>>{{kJob.sourceFile}}) << c.name;
        ASSERT_EQ(plan.has_value(), c.table.has_value()) << c.name;
        if (plan) {
            EXPECT_EQ(plan->recordings.front().sensorTable, c.table) << c.name;
            EXPECT_EQ(questions.boxes, std::vector<Box>{Box::YesNo}) << c.name;
        } else {
            // The folder the user agreed to and the empty text files are gone.
            EXPECT_EQ(disk.files, data) << c.name;
            EXPECT_EQ(disk.folders, before) << c.name;
            EXPECT_EQ(questions.boxes, (std::vector<Box>{Box::YesNo, Box::Notice})) << c.name;
        }
    }
}

TEST(WalkSeveralGate, AsksQuanrecOnceForAllRecordingsAndTheNoticeNamesTheirTables) {
    const std::string a = "D:\\d\\a.dat", b = "D:\\d\\b.dat";
    BatchFacts facts{"D:\\d\\*.dat", "D:\\o", "0", "0", {{a, "", 100, 4, false, false}, {b, "", 100, 4, false, false}},
                     false,          "D:\\o"};
    NameOutputs(
        facts, [](const std::string& path) { return path; }, NoLeadBytes);
    for (const bool refused : {false, true}) {
        MemoryDisk disk;
        disk.files = {{a, "rec"}, {b, "rec"}};
        disk.folders = {"D:\\d", "D:\\o"};
        MemoryLooks looks(disk);
        looks.report = refused ? "none\nerror\tD:\\d\\sensors.csv\tk is 0.\n" : "table\tD:\\d\\sensors.csv\nnone\n";
        GivenAnswers questions({});
        GateWays ways{looks, disk, questions, NoLeadBytes};
        const std::optional<JobPlan> plan = WalkSeveralGate(ways, facts);
        EXPECT_EQ(looks.asked, (std::vector<std::vector<std::string>>{{a, b}}));
        ASSERT_EQ(plan.has_value(), !refused);
        if (refused) {
            EXPECT_EQ(disk.files, (Files{{a, "rec"}, {b, "rec"}})) << "the empty text files are gone";
            EXPECT_EQ(questions.boxes, std::vector<Box>{Box::Notice});
            continue;
        }
        EXPECT_EQ(plan->recordings[0].sensorTable->table, "D:\\d\\sensors.csv");
        EXPECT_EQ(plan->recordings[1].sensorTable, SensorTableUse{});
        EXPECT_EQ(questions.boxes, std::vector<Box>{Box::Information});
        const std::string& notice = questions.texts.back();
        EXPECT_TRUE(notice.ends_with(SensorTableLines({*plan->recordings[0].sensorTable, SensorTableUse{}}))) << notice;
    }
}

// Several recordings: each one's text files created under the names the
// facts gave, the whole names kept in the plan; checks the user ended
// leave nothing behind.
TEST(WalkSeveralGate, CreatesTheNamedFilesUnlessTheChecksAreEnded) {
    const Files data = {{"D:\\d\\run.1.dat", "rec"}, {"D:\\d\\run.2.dat", "rec"}, {"D:\\d\\c.dat", "rec"}};
    Files created = data;
    for (const char* name : {"run.1pv", "run.1wl", "run.2pv", "run.2wl", "cpv", "cwl"})
        created["D:\\o\\" + std::string(name) + ".txt"] = "";
    BatchFacts facts{"D:\\d\\*.dat", "D:\\o", "0", "0", {}, false, "D:\\o"};
    for (const auto& [path, bytes] : data) facts.recordings.push_back({path, "", 40, 2, false, false});
    NameOutputs(
        facts, [](const std::string& path) { return path; }, NoLeadBytes);
    struct Case {
        const char* name;
        std::optional<std::size_t> endedAt;
        const Files& files;
        std::vector<Box> boxes;
    };
    const std::vector<Case> cases = {
        {"looked at all", std::nullopt, created, {Box::Information}},
        {"ended before the second", 1, data, {}},
        {"ended before the first", 0, data, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDisk disk;
        disk.files = data;
        disk.folders = {"D:\\d", "D:\\o"};
        MemoryLooks looks(disk);
        looks.endedAt = c.endedAt;
        GivenAnswers questions({});
        GateWays ways{looks, disk, questions, NoLeadBytes};
        const std::optional<JobPlan> plan = WalkSeveralGate(ways, facts);
        EXPECT_EQ(disk.files, c.files);
        EXPECT_EQ(questions.boxes, c.boxes);
        ASSERT_EQ(plan.has_value(), !c.endedAt);
        if (!plan) continue;
        ASSERT_EQ(plan->recordings.size(), 3u);
        // c.dat comes first in the map's order, then run.1.dat and run.2.dat.
        EXPECT_FALSE(plan->recordings[0].wholeName);
        EXPECT_TRUE(plan->recordings[1].wholeName && plan->recordings[2].wholeName);
        EXPECT_EQ(plan->recordings[2].wavelength.path, "D:\\o\\run.2wl.txt");
        EXPECT_TRUE(plan->recordings[2].wavelength.createdByGate);
    }
}

}  // namespace
}  // namespace tessaro
