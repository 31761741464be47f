/*
 * Names the text files of several recordings in two passes. The first gives each the short base
 * name and finds which share a file with another; those get the whole base name, and a second
 * search marks what still clashes. Both searches rebuild an Owners index from the current
 * identities.
 */
#include "severalnames.hpp"

#include <cstddef>
#include <map>

namespace tessaro {

namespace {

// For each file identity, the recordings whose text files it is; and the
// recording whose data file it is.
struct Owners {
    std::map<std::string, std::vector<std::size_t>> outputs;
    std::map<std::string, std::size_t> sources;

    // Whether recording i's text files are any other recording's files.
    bool Shared(std::size_t i, const std::vector<std::string>& ids) const {
        // The ids must be those the index was built from, or at() throws. A recording's own data
        // file does not count against it here.
        for (const std::string& id : ids) {
            for (std::size_t owner : outputs.at(id))
                if (owner != i) return true;
            const auto source = sources.find(id);
            if (source != sources.end() && source->second != i) return true;
        }
        return false;
    }
};

}  // namespace

std::vector<SeveralOutput> NameSeveralOutputs(const std::vector<std::string>& sources, std::string_view folder,
                                              const std::function<std::string(const std::string&)>& identity,
                                              LeadBytePredicate isLead) {
    std::vector<SeveralOutput> named(sources.size());
    std::vector<std::vector<std::string>> ids(sources.size());
    const auto name = [&](std::size_t i, std::string_view base) {
        named[i].paths = OutputPathsOfBase(base, folder, isLead);
        ids[i] = {identity(named[i].paths.quantityPath), identity(named[i].paths.wavelengthPath)};
    };
    const auto owners = [&] {
        Owners found;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            found.sources.emplace(identity(sources[i]), i);
            for (const std::string& id : ids[i]) {
                std::vector<std::size_t>& owning = found.outputs[id];
                // Since i only rises, looking at the last entry is enough to list a recording once
                // when both its text files have one identity.
                if (owning.empty() || owning.back() != i) owning.push_back(i);
            }
        }
        return found;
    };

    for (std::size_t i = 0; i < sources.size(); ++i) name(i, OutputBaseName(sources[i], isLead));
    const Owners first = owners();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // The first index is not updated by renaming, so all sharers are renamed, not just the
        // earlier ones.
        if (!first.Shared(i, ids[i])) continue;
        const std::string whole = WholeBaseName(sources[i], isLead);
        named[i].wholeName = whole != OutputBaseName(sources[i], isLead);
        if (named[i].wholeName) name(i, whole);
    }
    // Built anew because a whole name can meet a file that was free before.
    const Owners second = owners();
    for (std::size_t i = 0; i < sources.size(); ++i) named[i].clashes = second.Shared(i, ids[i]);
    return named;
}

}  // namespace tessaro
