/*
 * Turns wide names from the system into code page bytes and notes for each whether those bytes are
 * exact. Names handed over and folder entries that do not fit are kept in a form for showing, with
 * the flag false, so that later rules can refuse them by name. The dialog's path fields are
 * checked the same way, but there the first misfit becomes a refusal text.
 */
#include "handednames.hpp"

#include "ansicodepage.hpp"
#include "files.hpp"
#include "resource.h"
#include "usertexts.hpp"
#include "widenames.hpp"

namespace tessaro {

std::vector<HandedName> HandedNamesOf(const std::vector<std::wstring>& names) {
    std::vector<HandedName> handed;
    for (const std::wstring& name : names) {
        std::wstring full = platform::FullWidePath(name);
        if (full.empty()) full = name;  // no name at all: left for the notice to show
        const auto exact = platform::ExactAnsi(full);
        handed.push_back({exact ? *exact : platform::ShownAnsi(full), exact.has_value()});
    }
    return handed;
}

Sources SourcesOfField(const std::string& sourceText) {
    const FolderLister list = [](const std::string& folder) -> std::optional<std::vector<FolderEntry>> {
        const auto items = platform::ListFolder(folder);
        // A folder that cannot be listed stays distinct from an empty one.
        if (!items) return std::nullopt;
        std::vector<FolderEntry> entries;
        for (const platform::FolderItem& item : *items) {
            const auto exact = platform::ExactAnsi(item.name);
            entries.push_back({exact ? *exact : platform::ShownAnsi(item.name), item.folder, exact.has_value()});
        }
        return entries;
    };
    return SourcesOf(sourceText, platform::CurrentFolder(), list, platform::IsAnsiLeadByte);
}

std::string CodePageRefusal(HWND dialog) {
    struct Field {
        int id;
        const texts::UserText& label;
    };
    const Field fields[] = {{IDC_SOURCE_FILE, texts::kSourceLabel},
                            {IDC_OUTPUT_DIR, texts::kOutputFolderLabel},
                            {IDC_PV_FILE, texts::kQuantityLabel},
                            {IDC_WL_FILE, texts::kWavelengthLabel}};
    for (const Field& field : fields) {
        // Read wide, because an ANSI read would already have replaced what does not fit.
        const std::wstring text = platform::WideWindowText(::GetDlgItem(dialog, field.id));
        if (!platform::ExactAnsi(text))
            return texts::Filled(texts::kNameOutsideCodePage,
                                 {{"field", field.label.cp936}, {"name", platform::ShownAnsi(text)}});
    }
    // Empty means that no field stands in the way.
    return {};
}

}  // namespace tessaro
