// Buffers that begin on a page, so that their bytes can sit at the same
// offset within a page as in the file they are read from or written to.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace lambrec {

inline constexpr std::size_t kPage = 4096;

struct PageFree {
    void operator()(void* p) const { ::operator delete[](p, std::align_val_t(kPage)); }
};

template <class T>
using PageBuffer = std::unique_ptr<T[], PageFree>;

template <class T>
PageBuffer<T> NewPages(std::size_t bytes) {
    return PageBuffer<T>(static_cast<T*>(::operator new[](bytes, std::align_val_t(kPage))));
}

}  // namespace lambrec
