/*
 * Wraps an open file as the reader the quick look reads records through; the file is opened and
 * checked first, and moved into a reader only when valid.
 */
#include "recordreader.hpp"

namespace platform {

namespace {

class RecordReader : public quicklook::FileReader {
public:
    explicit RecordReader(OpenFile file) : m_file(std::move(file)) {}
    // A size that cannot be told counts as 0.
    std::uint64_t Size() override { return m_file.Size().value_or(0); }
    std::size_t ReadAt(std::uint64_t offset, void* into, std::size_t bytes) override {
        return m_file.ReadInto(offset, into, bytes);
    }

private:
    OpenFile m_file;
};

}  // namespace

std::unique_ptr<quicklook::FileReader> OpenRecordReader(const FilePath& path) {
    OpenFile file = OpenFile::ToLook(path);
    if (!file.Valid()) return nullptr;
    return std::make_unique<RecordReader>(std::move(file));
}

}  // namespace platform
