// The quick look window: one lane per channel with its envelope over the
// records, the converter's range shaded, a drag that selects records, the
// wheel that zooms, and the file read by a thread of its own. Its owner
// words its texts and takes the selected records.
#pragma once

#include <windows.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "envelope.hpp"
#include "files.hpp"
#include "jobrules.hpp"

namespace tessaro {

// What the window asks of its owner. Texts are in the ANSI code page.
class QuickLookOwner {
public:
    virtual ~QuickLookOwner() = default;
    virtual std::string Title(const quicklook::RecordLayout& layout, bool sampled) = 0;
    // Shown instead of the lanes; empty when there is something to draw.
    virtual std::string NothingToDraw(const quicklook::RecordLayout& layout) = 0;
    virtual std::string LaneLabel(const tessaro::RecordingChannel& channel, const quicklook::Extent& view) = 0;
    // The selection's first and last record with their Record Times.
    virtual std::string Selected(quicklook::RecordRun records, std::int32_t firstTime, std::int32_t lastTime) = 0;
    virtual std::string Hint() = 0;
    virtual std::string UseRangeButton() = 0;
    virtual std::string AllButton() = 0;
    // The buttons. Why the records cannot be used, or empty when they were;
    // the fault is that of the file as it is now, which holds recordsNow.
    virtual std::string UseRecords(quicklook::RecordRun records, quicklook::SelectionFault fault,
                                   std::uint64_t recordsNow) = 0;
    virtual std::string UseAll() = 0;
    // The file holds fewer records than when it was read.
    virtual std::string FileCut(std::uint64_t recordsNow) = 0;
};

class QuickLookWnd {
public:
    explicit QuickLookWnd(QuickLookOwner& owner);
    ~QuickLookWnd();
    QuickLookWnd(const QuickLookWnd&) = delete;
    QuickLookWnd& operator=(const QuickLookWnd&) = delete;

    // Opens the window on the recording, owned by ownerWindow, or brings it
    // to the front there and reads the recording anew.
    enum class Opened { Yes, CannotOpen, NotRecording };
    Opened Open(HWND ownerWindow, const std::string& path, tessaro::LineRange shaded);
    bool IsOpen() const { return m_hWnd != nullptr; }
    // The converter's range, shaded.
    void Shade(tessaro::LineRange shaded);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Reads the header and the size again and starts a new scan.
    Opened Load();
    void StopScan();
    void OnScanned();
    void Layout();
    void Paint(HDC dc);
    void PaintLanes(HDC dc, const RECT& plot);
    void PaintAxis(HDC dc, const RECT& axis);
    void ShowStatus();
    std::uint64_t RecordsNow() const;
    // "使用此范围": what the owner says of the selection.
    std::string UseSelection();
    void ZoomAt(int x, double factor);
    void ShowView(const quicklook::ViewMap& view);
    void ScrollLanes(int first);
    int PlotWidth() const;
    int VisibleLanes() const;

    QuickLookOwner& m_owner;
    HWND m_hWnd = nullptr;
    HWND m_useRange = nullptr, m_all = nullptr, m_status = nullptr;
    HFONT m_font = nullptr;

    std::optional<platform::FilePath> m_path;
    tessaro::LineRange m_shaded;
    quicklook::RecordLayout m_layout;
    std::vector<tessaro::RecordingChannel> m_channels;
    std::unique_ptr<quicklook::FileReader> m_reader;  // this thread's
    std::shared_ptr<const quicklook::BlockSummary> m_summary;
    quicklook::Picture m_picture;
    bool m_pictured = false;

    // The scan: its result waits here until this thread takes it.
    std::thread m_scan;
    std::atomic<bool> m_cancel{false};
    std::mutex m_scanned;
    std::optional<quicklook::Picture> m_firstPicture;
    std::shared_ptr<const quicklook::BlockSummary> m_scannedSummary;

    int m_firstLane = 0;
    std::optional<int> m_dragFrom;
    int m_dragTo = 0;
    std::optional<quicklook::RecordRun> m_selected;
};

}  // namespace tessaro
