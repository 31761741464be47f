#include "handover.hpp"

#include "jobrules.hpp"
#include "usertexts.hpp"

namespace tessaro {

CommandLineFile ReadCommandLine(const std::vector<std::string>& arguments,
                                const std::function<bool(const std::string&)>& isExistingFile,
                                LeadBytePredicate isLead) {
    CommandLineFile file;
    if (arguments.empty()) return file;
    if (arguments.size() == 1 && isExistingFile(arguments.front())) {
        file.dataFile = arguments.front();
        return file;
    }
    for (const std::string& argument : arguments) {
        if (!file.ignored.empty()) file.ignored += ' ';
        file.ignored += QuoteArgument(argument, isLead);
    }
    return file;
}

std::string IgnoredCommandLineNotice(const std::string& ignored) {
    return texts::Joined({texts::kArgumentsIgnored.cp936, ignored});
}

}  // namespace tessaro
