// A file of the program's own in the system's temp folder, for handing
// bytes to a program it starts and reading what that program wrote.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TempFile {
public:
    // An empty file under a name of its own; not Valid when none could be
    // made, or when its name (also its short one) is outside the ANSI code
    // page, so that a program handed the name could not open it.
    TempFile();
    // Removes the file.
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool Valid() const { return !m_ansi.empty(); }
    // Its full name in the ANSI code page.
    const std::string& Name() const { return m_ansi; }
    // Replaces its bytes; false when they could not all be written.
    bool Write(std::string_view bytes) const;
    // Its bytes; none when it cannot be read.
    std::optional<std::string> Read() const;

    // The temp folder as a notice names it.
    static std::string Folder();

private:
    std::wstring m_wide;
    std::string m_ansi;
};

}  // namespace platform
