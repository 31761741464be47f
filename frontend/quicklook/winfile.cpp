/*
 * Puts a platform::OpenFile behind FileReader, so that record walks work on it unchanged;
 * OpenWinFile checks the file before wrapping it.
 */
#include "winfile.hpp"

namespace quicklook {

namespace {

class WinFile : public FileReader {
public:
    explicit WinFile(platform::OpenFile file) : m_file(std::move(file)) {}
    // A size that cannot be asked becomes 0, for which RecordsIn gives no records.
    std::uint64_t Size() override { return m_file.Size().value_or(0); }
    std::size_t ReadAt(std::uint64_t offset, void* into, std::size_t bytes) override {
        return m_file.ReadInto(offset, into, bytes);
    }

private:
    platform::OpenFile m_file;
};

}  // namespace

std::unique_ptr<FileReader> OpenWinFile(const platform::FilePath& path) {
    platform::OpenFile file = platform::OpenFile::ToLook(path);
    if (!file.Valid()) return nullptr;
    return std::make_unique<WinFile>(std::move(file));
}

}  // namespace quicklook
