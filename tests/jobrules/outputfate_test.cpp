/*
 * Checks what becomes of earlier text files, and of files and folders created ahead of a start, on
 * a disk held in memory where a held file or a read-only folder is set by assignment. A typical
 * test fills the disk, moves the earlier files aside, plays the converter by writing a string, and
 * settles the text file by the outcome. Settling needs the entry that the move returned, so the
 * two cannot change places. Comparing the whole map of files makes a leftover copy fail just as a
 * lost one does.
 */
#include "outputfate.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memorydisk.hpp"

namespace tessaro {
namespace {

using testing::MemoryDisk;
using Files = MemoryDisk::Files;

// Stands for a single-byte code page, where each backslash and full stop is read as itself. That
// suits the paths here, which are plain ASCII.
bool NoLeadBytes(unsigned char) { return false; }

const std::string kData = "D:\\in\\run1.dat";
const std::string kQuantity = "D:\\out\\run1pv.txt";
const std::string kWavelength = "D:\\out\\run1wl.txt";
// Has to match the name the move builds: ".earlier" goes in before the extension. The tests below
// look for the file under exactly this name.
const std::string kQuantityAside = "D:\\out\\run1pv.earlier.txt";

// The two flags after each path say whether an earlier file is replaced and whether the gate
// created the file. For the quantity file they are opposites. The wavelength file replaces nothing
// here, so with createdWavelength false it is neither moved nor removed.
RecordingPlan Recording(bool replacesQuantity, bool createdWavelength) {
    RecordingPlan recording;
    recording.job.sourceFile = kData;
    recording.quantity = {kQuantity, replacesQuantity, !replacesQuantity};
    recording.wavelength = {kWavelength, false, createdWavelength};
    return recording;
}

// Sets only the start and the exit status; the other members keep their defaults, and the helpers
// below add one flag each.
ConverterOutcome Ended(unsigned long status) {
    ConverterOutcome outcome;
    outcome.started = true;
    outcome.exitStatus = status;
    return outcome;
}

// How the quantity converter ended, as its wait and its look at the text
// file found it.
struct End {
    const char* name;
    ConverterOutcome outcome;
    const char* writes;  // what it left at its text file, if anything
};

// The stopped flag, not the status, makes RunQuantity remove the text file before it is settled.
ConverterOutcome Stopped() {
    ConverterOutcome outcome = Ended(1);
    outcome.stopped = true;
    return outcome;
}

// A status of kConverted does not make a whole result by itself. This flag, like the one for an
// empty file, has to bring the earlier file back although the converter reported success.
ConverterOutcome Unfinished() {
    ConverterOutcome outcome = Ended(exit_status::kConverted);
    outcome.unfinished = true;
    return outcome;
}

ConverterOutcome EmptyResult() {
    ConverterOutcome outcome = Ended(exit_status::kConverted);
    outcome.textFileEmpty = true;
    return outcome;
}

// The quantity file's way from the start of its converter to its end, as the
// runner takes it: the earlier files moved aside, the converter's bytes, a
// stopped converter's file removed, then settled.
ConverterOutcome RunQuantity(MemoryDisk& disk, const RecordingPlan& recording, const End& end) {
    std::string refusal;
    // An empty optional means that the start was refused, with the reason in refusal.
    std::optional<EarlierFiles> earlier = MoveEarlierFilesAside(disk, recording, NoLeadBytes, refusal);
    // The ASSERT macros return without a value, so they cannot be used in a function that returns
    // an outcome. The failure is recorded here, and the early return below keeps the empty
    // optional from being dereferenced.
    EXPECT_TRUE(earlier) << refusal;
    if (!earlier) return {};
    // Tests the pointer, not the text: null leaves the disk as it is, while "" puts an empty file
    // at the name.
    if (end.writes) disk.files[kQuantity] = end.writes;
    ConverterOutcome outcome = end.outcome;
    // The data file is passed along so that a text file name which turns out to be the data file
    // is left alone.
    if (outcome.stopped) outcome.textFileRemoved = RemoveTextFile(disk, kQuantity, kData);
    // The first entry belongs to the quantity file. Settling also writes into the outcome, setting
    // the flags that the tests read afterwards.
    SettleTextFile(disk, outcome, earlier->front(), kQuantity, kData);
    return outcome;
}

TEST(OutputFate, AnEarlierFileGoesOnlyForAWholeResultAndComesBackByteForByteOtherwise) {
    struct Case {
        End end;
        Files after;
        bool earlierKept;
    };
    const std::vector<Case> cases = {
        {{"whole", Ended(exit_status::kConverted), "new"}, {{kData, "rec"}, {kQuantity, "new"}}, false},
        {{"failed", Ended(2), "half"}, {{kData, "rec"}, {kQuantity, "old"}}, true},
        {{"failed before writing", Ended(2), nullptr}, {{kData, "rec"}, {kQuantity, "old"}}, true},
        {{"stopped", Stopped(), "half"}, {{kData, "rec"}, {kQuantity, "old"}}, true},
        {{"status 0, unfinished", Unfinished(), "half"}, {{kData, "rec"}, {kQuantity, "old"}}, true},
        {{"status 0, empty", EmptyResult(), ""}, {{kData, "rec"}, {kQuantity, "old"}}, true},
        {{"not started", ConverterOutcome{}, nullptr}, {{kData, "rec"}, {kQuantity, "old"}}, true},
    };
    for (const Case& c : cases) {
        MemoryDisk disk;
        disk.files = {{kData, "rec"}, {kQuantity, "old"}};
        const ConverterOutcome outcome = RunQuantity(disk, Recording(true, false), c.end);
        // A copy still waiting under its aside name would be an extra entry in the map, so this
        // also proves that the aside file was moved back or deleted.
        EXPECT_EQ(disk.files, c.after) << c.end.name;
        EXPECT_EQ(outcome.earlierKept, c.earlierKept) << c.end.name;
        // Holds for each case, because either the new file or the earlier one ends up at the name.
        EXPECT_FALSE(outcome.noTextFileLeft) << c.end.name;
    }
}

TEST(OutputFate, WithoutAnEarlierFileOnlyAnEmptyFileThatIsNoResultIsRemoved) {
    struct Case {
        End end;
        Files after;
        bool noTextFileLeft;  // told in the notice
    };
    const std::vector<Case> cases = {
        {{"whole", Ended(exit_status::kConverted), "new"}, {{kData, "rec"}, {kQuantity, "new"}}, false},
        {{"failed, bytes left", Ended(2), "half"}, {{kData, "rec"}, {kQuantity, "half"}}, false},
        {{"failed, empty", Ended(2), ""}, {{kData, "rec"}}, true},
        {{"status 0, empty", EmptyResult(), ""}, {{kData, "rec"}}, true},
        {{"status 0, unfinished", Unfinished(), "half"}, {{kData, "rec"}, {kQuantity, "half"}}, false},
        {{"stopped", Stopped(), "half"}, {{kData, "rec"}}, false},
        {{"not started", ConverterOutcome{}, ""}, {{kData, "rec"}}, false},
    };
    for (const Case& c : cases) {
        MemoryDisk disk;
        disk.files = {{kData, "rec"}, {kQuantity, ""}};  // created empty by the gate
        // With replaces false the quantity file counts as created by the gate. Partial bytes of a
        // failed run stay, while an empty file goes. After a stop or a failed start the file is
        // gone too, but noTextFileLeft stays false.
        const ConverterOutcome outcome = RunQuantity(disk, Recording(false, false), c.end);
        EXPECT_EQ(disk.files, c.after) << c.end.name;
        EXPECT_EQ(outcome.noTextFileLeft, c.noTextFileLeft) << c.end.name;
        EXPECT_FALSE(outcome.earlierKept) << c.end.name;
    }
}

TEST(OutputFate, AsideNamesAlreadyTakenArePassedOverAndLeftAsTheyAre) {
    // With both ".earlier" and ".earlier-2" taken, the move has to find a further name. The test
    // does not ask which one, only that nothing remains there at the end.
    const Files kept = {{kData, "rec"}, {kQuantityAside, "older"}, {"D:\\out\\run1pv.earlier-2.txt", "oldest"}};
    struct Case {
        End end;
        std::string quantityAfter;
    };
    for (const Case& c : std::vector<Case>{{{"whole", Ended(exit_status::kConverted), "new"}, "new"},
                                           {{"failed", Ended(2), "half"}, "old"}}) {
        MemoryDisk disk;
        disk.files = kept;
        disk.files[kQuantity] = "old";
        RunQuantity(disk, Recording(true, false), c.end);
        Files after = kept;
        after[kQuantity] = c.quantityAfter;
        EXPECT_EQ(disk.files, after) << c.end.name;
    }
}

TEST(OutputFate, AfterTessaroWasEndedMidJobTheNextJobLeavesTheFileKeptAsideAlone) {
    // Ended from outside while converting: the earlier file waits under its
    // aside name and a part of the new one is at the text file's name.
    MemoryDisk disk;
    disk.files = {{kData, "rec"}, {kQuantity, "old"}};
    std::string refusal;
    // The result is never settled, which leaves the disk as a process that ended at this point
    // would.
    const std::optional<EarlierFiles> killed =
        MoveEarlierFilesAside(disk, Recording(true, false), NoLeadBytes, refusal);
    ASSERT_TRUE(killed);
    disk.files[kQuantity] = "half";
    EXPECT_EQ(disk.files, (Files{{kData, "rec"}, {kQuantity, "half"}, {kQuantityAside, "old"}}));

    // Started again, the job replaces the part; nothing brings the earlier file back.
    RunQuantity(disk, Recording(true, false), {"whole", Ended(exit_status::kConverted), "new"});
    // The second run finds the aside name taken, so "half" goes to another name and is deleted
    // once the result is whole. The "old" copy belongs to no entry of this run and therefore
    // stays.
    EXPECT_EQ(disk.files, (Files{{kData, "rec"}, {kQuantity, "new"}, {kQuantityAside, "old"}}));
}

TEST(OutputFate, AnEarlierFileThatCannotBeMovedRefusesTheStartAndUndoesTheRest) {
    struct Case {
        const char* name;
        std::string held;
        Files before, after;
    };
    const std::vector<Case> cases = {
        // The first one held: the gate's empty file of the second goes.
        {"first held",
         kQuantity,
         {{kData, "rec"}, {kQuantity, "old"}, {kWavelength, ""}},
         {{kData, "rec"}, {kQuantity, "old"}}},
        // The second held: the first, already aside, comes back.
        {"second held",
         kWavelength,
         {{kData, "rec"}, {kQuantity, "old"}, {kWavelength, "older"}},
         {{kData, "rec"}, {kQuantity, "old"}, {kWavelength, "older"}}},
    };
    for (const Case& c : cases) {
        MemoryDisk disk;
        disk.files = c.before;
        disk.held = {c.held};
        // When the quantity file is held, the wavelength file is marked as created, so its empty
        // file may be removed. When the wavelength file is held, it is marked as replacing
        // instead, so the quantity file has already been moved when the refusal comes.
        RecordingPlan recording = Recording(true, c.held == kQuantity);
        recording.wavelength.replaces = c.held == kWavelength;
        std::string refusal;
        EXPECT_FALSE(MoveEarlierFilesAside(disk, recording, NoLeadBytes, refusal)) << c.name;
        EXPECT_NE(refusal.find(c.held), std::string::npos) << c.name;
        EXPECT_EQ(disk.files, c.after) << c.name;
    }
}

TEST(OutputFate, AnEarlierFileInAReadOnlyFolderIsRefusedAsReadOnly) {
    MemoryDisk disk;
    disk.files = {{kData, "rec"}, {kQuantity, "old"}};
    disk.readOnly = {"D:\\out"};
    std::string refusal;
    EXPECT_FALSE(MoveEarlierFilesAside(disk, Recording(true, false), NoLeadBytes, refusal));
    // Compares the full text, so a refusal that blamed another program for using the file would
    // fail here.
    EXPECT_EQ(refusal, OutputRefusal(OutputKind::Quantity, OutputProblem::ReadOnly, kQuantity));
    EXPECT_EQ(disk.files, (Files{{kData, "rec"}, {kQuantity, "old"}}));
}

TEST(OutputFate, AnEarlierFileThatCannotComeBackIsNamedWhereItWaitsAndTheUnfinishedFileGoes) {
    for (const End& end : std::vector<End>{{"failed", Ended(2), "half"}, {"stopped", Stopped(), "half"}}) {
        MemoryDisk disk;
        disk.files = {{kData, "rec"}, {kQuantity, "old"}};
        std::string refusal;
        // RunQuantity cannot be used here, because the aside file must become held after the move
        // and before the settling. The stopped case therefore reaches SettleTextFile with "half"
        // still in place, and settling alone has to remove it.
        std::optional<EarlierFiles> earlier = MoveEarlierFilesAside(disk, Recording(true, false), NoLeadBytes, refusal);
        ASSERT_TRUE(earlier) << refusal;
        disk.files[kQuantity] = end.writes;
        disk.held = {kQuantityAside};  // another program opened it meanwhile
        ConverterOutcome outcome = end.outcome;
        SettleTextFile(disk, outcome, earlier->front(), kQuantity, kData);
        EXPECT_EQ(disk.files, (Files{{kData, "rec"}, {kQuantityAside, "old"}})) << end.name;
        EXPECT_FALSE(outcome.earlierKept) << end.name;
        // The 1 stands for the plain ".earlier" name, from which the notice can tell the user
        // where the file waits.
        EXPECT_EQ(outcome.earlierLeftAside, 1u) << end.name;
    }
}

TEST(OutputFate, AStoppedConvertersFileIsRemovedButNeverTheDataFileUnderAnotherName) {
    MemoryDisk disk;
    disk.files = {{kData, "rec"}};
    // Makes the text file's name lead to the data file, as a second name for the same file would.
    // Comparing the spelling of the two paths could not reveal this.
    disk.otherNames = {{kQuantity, kData}};
    EXPECT_FALSE(RemoveTextFile(disk, kQuantity, kData));
    EXPECT_EQ(disk.files, (Files{{kData, "rec"}}));
    EXPECT_TRUE(RemoveTextFile(disk, kWavelength, kData));  // nothing there
}

TEST(OutputFate, WhatTheGateCreatedGoesWhenItsRecordingDoesNotStartUnlessWrittenMeanwhile) {
    struct Case {
        const char* name;
        std::string quantity;  // the gate created it empty
        Files after;
    };
    const std::vector<Case> cases = {
        {"still empty", "", {{kData, "rec"}, {kWavelength, "other"}}},
        {"written meanwhile", "x", {{kData, "rec"}, {kQuantity, "x"}, {kWavelength, "other"}}},
    };
    for (const Case& c : cases) {
        MemoryDisk disk;
        disk.files = {{kData, "rec"}, {kQuantity, c.quantity}, {kWavelength, "other"}};
        // Two conditions guard a removal: the gate created the file, and it is still empty. The
        // wavelength file fails the first and the "x" file the second, so both stay.
        RemoveCreatedFiles(disk, Recording(false, false));
        EXPECT_EQ(disk.files, c.after) << c.name;
    }
}

TEST(GateCreations, FoldersAndFilesMadeBeforeAStartAreTakenBackUnlessItStarts) {
    for (const bool starts : {false, true}) {
        MemoryDisk disk;
        disk.folders = {"D:\\out"};
        disk.files = {{"D:\\out\\keep.txt", "k"}};
        {
            // The inner block ends the life of this object, and its destructor takes back what it
            // made unless Keep was called. The checks have to come after the block.
            GateCreations created(disk);
            EXPECT_TRUE(created.CreateFolders("D:\\out\\a\\b"));
            EXPECT_EQ(created.CreateEmptyFile("D:\\out\\a\\b\\new.txt"), NewFile::Created);
            // A file that already existed is not counted as created, so keep.txt survives even
            // when the rest is taken back.
            EXPECT_EQ(created.CreateEmptyFile("D:\\out\\keep.txt"), NewFile::Existed);
            if (starts) created.Keep();
        }
        const std::set<std::string> foldersAfter =
            starts ? std::set<std::string>{"D:\\out", "D:\\out\\a", "D:\\out\\a\\b"} : std::set<std::string>{"D:\\out"};
        EXPECT_EQ(disk.folders, foldersAfter) << starts;
        EXPECT_EQ(disk.files.count("D:\\out\\a\\b\\new.txt"), starts ? 1u : 0u);
        EXPECT_EQ(disk.files.at("D:\\out\\keep.txt"), "k");
    }
}

TEST(GateCreations, AFolderThatCannotBeMadeLeavesNoneOfThoseAboveIt) {
    MemoryDisk disk;
    disk.folders = {"D:\\out"};
    // The upper folder can be made and the lower one is refused, so the attempt fails halfway with
    // D:\out\a to be taken back.
    disk.refused = {"D:\\out\\a\\b"};
    {
        GateCreations created(disk);
        EXPECT_FALSE(created.CreateFolders("D:\\out\\a\\b"));
    }
    EXPECT_EQ(disk.folders, (std::set<std::string>{"D:\\out"}));
}

}  // namespace
}  // namespace tessaro
