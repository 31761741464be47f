/*
 * Turns names from outside into either the text of a dialog field or a notice saying why they were
 * not taken, never both. ReadCommandLine and ReadDrop work in the same order: an empty list gives
 * an empty result, one name the code page cannot hold refuses the whole list, and only then are
 * the callbacks asked about files or folders. Accepted data files pass through SourceFieldText; a
 * single folder is taken as it stands.
 */
#include "handover.hpp"

#include "jobrules.hpp"
#include "pathlist.hpp"
#include "usertexts.hpp"

namespace tessaro {

namespace {

// The notice naming the names that the code page cannot hold, one a line;
// empty when it holds them all.
std::string OutsideCodePageNotice(const texts::UserText& notice, const std::vector<HandedName>& names) {
    std::vector<std::string> outside;
    for (const HandedName& name : names)
        if (!name.exact) outside.push_back(name.ansi);
    return outside.empty() ? std::string() : texts::Filled(notice, {{"names", texts::OneALine(outside)}});
}

std::vector<std::string> AnsiNames(const std::vector<HandedName>& names) {
    std::vector<std::string> ansi;
    for (const HandedName& name : names) ansi.push_back(name.ansi);
    return ansi;
}

}  // namespace

CommandLineFile ReadCommandLine(const std::vector<HandedName>& arguments,
                                const std::function<bool(const std::string&)>& isExistingFile,
                                LeadBytePredicate isLead) {
    CommandLineFile file;
    if (arguments.empty()) return file;
    // Must come before isExistingFile is asked: an inexact name holds "?" in place of characters,
    // so it no longer names what was handed over.
    file.notice = OutsideCodePageNotice(texts::kArgumentsOutsideCodePage, arguments);
    if (!file.notice.empty()) return file;
    bool allFiles = true;
    // One argument that is no existing file makes the whole list ignored, and the callback is not
    // asked about those after it.
    for (const HandedName& argument : arguments) allFiles = allFiles && isExistingFile(argument.ansi);
    if (allFiles) {
        file.dataFile = SourceFieldText(AnsiNames(arguments), isLead);
        return file;
    }
    std::string ignored;
    for (const HandedName& argument : arguments) {
        if (!ignored.empty()) ignored += ' ';
        ignored += QuoteArgument(argument.ansi, isLead);
    }
    file.notice = texts::Filled(texts::kArgumentsIgnored, {{"arguments", ignored}});
    return file;
}

DroppedItems ReadDrop(const std::vector<HandedName>& items, const std::function<bool(const std::string&)>& isFolder,
                      LeadBytePredicate isLead) {
    DroppedItems dropped;
    if (items.empty()) return dropped;
    dropped.notice = OutsideCodePageNotice(texts::kDropOutsideCodePage, items);
    if (!dropped.notice.empty()) return dropped;
    // A folder is accepted only alone, so any folder met in the loop below is one among several.
    if (items.size() == 1 && isFolder(items.front().ansi)) {
        dropped.into = DropInto::OutputFolder;
        dropped.text = items.front().ansi;
        return dropped;
    }
    for (const HandedName& item : items) {
        if (isFolder(item.ansi)) {
            dropped.notice = texts::kDropWithFolder.cp936;
            return dropped;
        }
    }
    // Whatever isFolder denies counts as a data file; nothing here asks whether it exists.
    dropped.into = DropInto::SourceFile;
    dropped.text = SourceFieldText(AnsiNames(items), isLead);
    return dropped;
}

}  // namespace tessaro
