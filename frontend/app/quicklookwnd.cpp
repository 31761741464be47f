/*
 * Draws a recording's channels as lanes in a window of its own, first from a sample and then from
 * a scan of every record. Open creates the window and Load reads the header and starts the scan
 * thread. That thread leaves its results in m_firstPicture and m_scannedSummary under the
 * m_scanned lock and posts kScanned, upon which OnScanned takes them on the window's thread.
 * Zooming, moving and resizing go through ShowView, which redraws m_picture, while Paint lays
 * shading, selection, lanes and axis out from it. StopScan must have joined the old thread before
 * another starts or the window goes.
 */
#include "quicklookwnd.hpp"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "placement.hpp"
#include "winapp.hpp"
#include "winfile.hpp"

namespace tessaro {

namespace {

constexpr char kClassName[] = "TessaroQuickLook";
// Posted by the scan thread: a first picture or the summary is waiting.
constexpr UINT kScanned = WM_APP + 1;
// Its wParam when the scan found the file shorter than at the start.
constexpr WPARAM kFileCut = 1;
// WM_COMMAND tells the two buttons apart by these.
constexpr int kUseRangeId = 1, kAllId = 2;

// Layout, PlotWidth, VisibleLanes and Paint all reckon with these sizes, so that the mouse, the
// picture and the painted lanes agree on where things are.
constexpr int kMargin = 8;
constexpr int kLaneMinHeight = 56;
constexpr int kAxisHeight = 34;
constexpr int kBarHeight = 32;
constexpr int kButtonWidth = 96;
// A wheel notch zooms in or out by this much.
constexpr double kNotchZoom = 0.75;
// The window's size when the screen has room, and the least it takes.
constexpr quicklook::WindowSize kWantedSize{960, 640};
// Comes to 456 by 182; WM_GETMINMAXINFO holds the user to the same limit when resizing.
constexpr quicklook::WindowSize kLeastSize{3 * kButtonWidth + 6 * kMargin + 120,
                                           kLaneMinHeight + kAxisHeight + kBarHeight + 60};

const COLORREF kShadedColour = RGB(221, 233, 250);
const COLORREF kSelectedColour = RGB(255, 226, 170);
const COLORREF kLaneColours[] = {RGB(31, 119, 180), RGB(214, 39, 40), RGB(44, 160, 44),   RGB(148, 103, 189),
                                 RGB(255, 127, 14), RGB(140, 86, 75), RGB(227, 119, 194), RGB(23, 190, 207)};

void RegisterOnce(HINSTANCE instance) {
    WNDCLASSEXA windowClass{};
    // The class outlives the window, so a second Open finds it registered already.
    if (::GetClassInfoExA(instance, kClassName, &windowClass)) return;
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    // Open puts WindowProc in its place once the window can be traced back to its object.
    windowClass.lpfnWndProc = ::DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_CROSS));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    ::RegisterClassExA(&windowClass);
}

void TextAt(HDC dc, int x, int y, const std::string& text) {
    ::TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

// Beside the owner on the owner's screen, leaving its fields in sight.
quicklook::ScreenRect BesideOwner(HWND ownerWindow) {
    RECT owner{};
    ::GetWindowRect(ownerWindow, &owner);
    MONITORINFO monitor{};
    // GetMonitorInfo fails unless the size is filled in first.
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoA(::MonitorFromWindow(ownerWindow, MONITOR_DEFAULTTONEAREST), &monitor);
    // The work area leaves out the taskbar.
    const RECT& work = monitor.rcWork;
    return quicklook::PlaceBeside({static_cast<int>(owner.left), static_cast<int>(owner.top),
                                   static_cast<int>(owner.right), static_cast<int>(owner.bottom)},
                                  {static_cast<int>(work.left), static_cast<int>(work.top),
                                   static_cast<int>(work.right), static_cast<int>(work.bottom)},
                                  kWantedSize, kLeastSize);
}

// A step of 1, 2 or 5 times a power of ten, at least `least`.
std::uint64_t RoundStep(double least) {
    // Tries 1, 2, 5, 10, 20, 50 and so on: a least of 130 passes 100 and gives 200, and a least
    // below 1 gives 1.
    std::uint64_t step = 1;
    while (true) {
        for (std::uint64_t m : {1, 2, 5})
            if (static_cast<double>(step * m) >= least) return step * m;
        step *= 10;
    }
}

}  // namespace

QuickLookWnd::QuickLookWnd(QuickLookOwner& owner) : m_owner(owner) {}

QuickLookWnd::~QuickLookWnd() {
    // Destroying sends WM_DESTROY and WM_NCDESTROY before it returns, so the scan is stopped and
    // m_hWnd cleared while the object still exists.
    if (m_hWnd) ::DestroyWindow(m_hWnd);
    StopScan();
}

QuickLookWnd::Opened QuickLookWnd::Open(HWND ownerWindow, const std::string& path, tessaro::LineRange shaded) {
    m_path = platform::FilePath(path);
    m_shaded = shaded;
    // With a window already open, this Load does all the work; if it fails it has destroyed the
    // window, m_hWnd is null and nothing is brought to the front. Without one, it only checks the
    // file and sets the layout, so that no window appears for a file that cannot be shown. The
    // scan starts with the second Load below.
    if (const Opened loaded = Load(); loaded != Opened::Yes || m_hWnd) {
        if (m_hWnd) ::ShowWindow(m_hWnd, SW_RESTORE);
        if (m_hWnd) ::SetForegroundWindow(m_hWnd);
        return loaded;
    }
    platform::CWinApp* app = platform::AfxGetApp();
    const HINSTANCE instance = app ? app->InstanceHandle() : ::GetModuleHandleA(nullptr);
    RegisterOnce(instance);
    // The font stays the owner's and is not deleted here; Paint falls back to a stock font when
    // there is none.
    m_font = reinterpret_cast<HFONT>(::SendMessageA(ownerWindow, WM_GETFONT, 0, 0));
    const quicklook::ScreenRect place = BesideOwner(ownerWindow);
    // Created with the default procedure, then taken over: the object is
    // known to the window before its first message of interest.
    m_hWnd = ::CreateWindowExA(0, kClassName, m_owner.Title(m_layout, true).c_str(),
                               WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_CLIPCHILDREN, place.left, place.top, place.Width(),
                               place.Height(), ownerWindow, nullptr, instance, nullptr);
    if (!m_hWnd) return Opened::CannotOpen;
    ::SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&QuickLookWnd::WindowProc));
    // Made at 0, 0; Layout moves the buttons to their places.
    auto button = [&](const std::string& text, int id) {
        const HWND made = ::CreateWindowExA(0, "BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0,
                                            kButtonWidth, 24, m_hWnd, reinterpret_cast<HMENU>(id), instance, nullptr);
        ::SendMessageA(made, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        return made;
    };
    m_useRange = button(m_owner.UseRangeButton(), kUseRangeId);
    m_all = button(m_owner.AllButton(), kAllId);
    m_status = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, 0, 0, 10, 10, m_hWnd,
                                 nullptr, instance, nullptr);
    ::SendMessageA(m_status, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    // Needs all three child windows, since it moves them.
    Layout();
    ShowStatus();
    ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
    ::SetFocus(m_hWnd);
    // The scan's first picture wants the width the window has now.
    return Load();
}

void QuickLookWnd::Shade(tessaro::LineRange shaded) {
    // The picture itself does not depend on the shading, so repainting is enough and no record is
    // read again.
    m_shaded = shaded;
    if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

QuickLookWnd::Opened QuickLookWnd::Load() {
    // Must come first: the old thread shares m_cancel and the result slots with the new one, and
    // assigning to m_scan while it is still joinable would end the program.
    StopScan();
    // A file gone or no longer a recording closes an open window.
    auto fail = [this](Opened why) {
        if (m_hWnd) ::DestroyWindow(m_hWnd);
        return why;
    };
    m_reader = m_path && m_path->Valid() ? quicklook::OpenWinFile(*m_path) : nullptr;
    if (!m_reader) return fail(Opened::CannotOpen);
    std::string head(static_cast<std::size_t>(tessaro::kRecordingHeaderSize), '\0');
    // Cut to the bytes really read, so that the header of a short file is not judged by the zeros
    // of the buffer.
    head.resize(m_reader->ReadAt(0, head.data(), head.size()));
    const tessaro::RecordingHeader header(head);
    if (!header.IsRecording()) return fail(Opened::NotRecording);
    // The record count is fixed here; records added later show only after another Load, as by F5.
    const quicklook::RecordLayout layout = quicklook::RecordLayout::Of(header, m_reader->Size());
    m_channels.clear();
    for (int i = 0; i < header.Channels(); ++i) m_channels.push_back(header.Channel(i));
    // A grown recording keeps its view unless it showed every record.
    const bool whole = !m_pictured || m_picture.view.Span() >= m_layout.records;
    // Replaced only now, because the test above compares the old view with the old count. A view
    // of all 1000 records becomes one of all 1500 after growth, while a view of 200 keeps its
    // place.
    m_layout = layout;
    // Summary and selection describe the file as it was before.
    m_summary.reset();
    m_selected.reset();
    // The first Load of Open ends here: there is no width to draw for and no window to post to
    // yet.
    if (!m_hWnd) return Opened::Yes;

    const quicklook::ViewMap view =
        whole ? quicklook::ViewMap::Whole(layout.records, PlotWidth())
              : quicklook::ViewMap(m_picture.view.First(), m_picture.view.Span(), PlotWidth());
    // Lets OnScanned accept the new sample. Until it arrives no lanes are painted, and dragging
    // and zooming do nothing.
    m_pictured = false;
    ::SetWindowTextA(m_hWnd, m_owner.Title(m_layout, true).c_str());
    ShowStatus();  // no selection, and no word of the file as it was
    ::SetScrollPos(m_hWnd, SB_VERT, 0, FALSE);
    m_firstLane = 0;
    Layout();
    // Only after the join in StopScan; cleared earlier, the old scan could miss its cancelling.
    m_cancel = false;
    // The thread works on copies of path, layout, view and window, since the members belong to the
    // window's thread and may change under it.
    const platform::FilePath path = *m_path;
    const HWND window = m_hWnd;
    m_scan = std::thread([this, path, layout, view, window] {
        // The thread opens readers of its own and never touches m_reader, which the window's
        // thread reads from at the same time.
        const quicklook::ReaderOpener open = [path] { return quicklook::OpenWinFile(path); };
        // A sample first, then every record.
        if (const auto reader = open()) {
            quicklook::Picture first = quicklook::Draw(view, layout, nullptr, *reader);
            {
                // Held only for the handover, not for the drawing, so that the window's thread
                // does not wait for file reads.
                const std::lock_guard lock(m_scanned);
                m_firstPicture = std::move(first);
            }
            ::PostMessageA(window, kScanned, 0, 0);
        }
        auto summary = quicklook::Summarise(open, layout, quicklook::ScanReaders(), m_cancel);
        // Not cancelled, yet no summary: the file was cut (or removed) meanwhile.
        if (!summary && !m_cancel) ::PostMessageA(window, kScanned, kFileCut, 0);
        if (!summary) return;
        {
            const std::lock_guard lock(m_scanned);
            m_scannedSummary = std::make_shared<const quicklook::BlockSummary>(std::move(*summary));
        }
        ::PostMessageA(window, kScanned, 0, 0);
    });
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    return Opened::Yes;
}

void QuickLookWnd::StopScan() {
    // Set before the join, so that Summarise can end early; the drawing of the sample does not
    // look at it and is waited for. The wait cannot lock up on the thread's messages, because they
    // are posted and not sent.
    m_cancel = true;
    if (m_scan.joinable()) m_scan.join();
    // With the thread gone, what it left behind is dropped, or the next file could be shown with
    // this one's results.
    const std::lock_guard lock(m_scanned);
    m_firstPicture.reset();
    m_scannedSummary.reset();
}

void QuickLookWnd::OnScanned() {
    std::optional<quicklook::Picture> first;
    std::shared_ptr<const quicklook::BlockSummary> summary;
    {
        const std::lock_guard lock(m_scanned);
        // Taking the results empties the slots. One message may find both of them, and the next
        // then finds none, so either may be missing here.
        first = std::exchange(m_firstPicture, std::nullopt);
        summary = std::exchange(m_scannedSummary, nullptr);
    }
    if (first && !m_pictured) {
        m_picture = std::move(*first);
        m_pictured = true;
        // Resized meanwhile: the sample is drawn again at the new width.
        if (m_picture.view.Width() != PlotWidth()) ShowView(m_picture.view);
    }
    if (summary) {
        // Stored before ShowView, which hands it to Draw; the same view is then drawn from every
        // record, and the title no longer speaks of a sample.
        m_summary = std::move(summary);
        ::SetWindowTextA(m_hWnd, m_owner.Title(m_layout, false).c_str());
        ShowView(m_picture.view);
    }
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

// The number of picture columns: a client width of 960 gives 944. At least 1, also without a
// window or with one too narrow, as a view is divided into this many columns.
int QuickLookWnd::PlotWidth() const {
    RECT client{};
    if (m_hWnd) ::GetClientRect(m_hWnd, &client);
    return std::max(1, static_cast<int>(client.right) - 2 * kMargin);
}

int QuickLookWnd::VisibleLanes() const {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const int height = static_cast<int>(client.bottom) - kAxisHeight - kBarHeight;
    // Never 0, since PaintLanes divides by it. A client height of 640 leaves 574 for lanes, which
    // is 10 of them, but a recording with 3 channels gets 3 taller ones.
    return std::clamp(height / kLaneMinHeight, 1, std::max(m_layout.channels, 1));
}

void QuickLookWnd::Layout() {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    // Placed from the right edge: at a client width of 960 the All button starts at 856, the other
    // at 752, and the status text has 648 from the left margin on.
    const int barTop = static_cast<int>(client.bottom) - kBarHeight + 4;
    const int right = static_cast<int>(client.right) - kMargin;
    ::MoveWindow(m_all, right - kButtonWidth, barTop, kButtonWidth, 24, TRUE);
    ::MoveWindow(m_useRange, right - 2 * kButtonWidth - kMargin, barTop, kButtonWidth, 24, TRUE);
    ::MoveWindow(m_status, kMargin, barTop + 4, std::max(0, right - 3 * kButtonWidth - 2 * kMargin), 18, TRUE);
    // More channels than fit: the scroll bar moves the lanes.
    SCROLLINFO scroll{};
    scroll.cbSize = sizeof scroll;
    scroll.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The largest position counts from 0 and the page is taken off it by the scroll bar: with 20
    // channels and 10 visible lanes the thumb stops at 19 - 10 + 1 = 10, the same limit
    // ScrollLanes keeps.
    scroll.nMax = std::max(m_layout.channels - 1, 0);
    scroll.nPage = static_cast<UINT>(VisibleLanes());
    // A taller window shows more lanes, so the first one may have to move back to leave no empty
    // space below.
    m_firstLane = std::clamp(m_firstLane, 0, std::max(0, m_layout.channels - VisibleLanes()));
    scroll.nPos = m_firstLane;
    ::SetScrollInfo(m_hWnd, SB_VERT, &scroll, TRUE);
}

void QuickLookWnd::ShowView(const quicklook::ViewMap& view) {
    if (!m_reader) return;
    // Keeps the view's records but takes the window's present width. Callers pass m_picture.view
    // itself, which works because the new picture is complete before it replaces the old. Without
    // a summary yet, the drawing is again a sample.
    m_picture = quicklook::Draw(quicklook::ViewMap(view.First(), view.Span(), PlotWidth()), m_layout, m_summary.get(),
                                *m_reader);
    m_pictured = true;
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void QuickLookWnd::ZoomAt(int x, double factor) {
    if (!m_pictured || m_layout.records == 0) return;
    ShowView(m_picture.view.Zoomed(x, factor, m_layout.records));
}

void QuickLookWnd::ScrollLanes(int first) {
    m_firstLane = std::clamp(first, 0, std::max(0, m_layout.channels - VisibleLanes()));
    ::SetScrollPos(m_hWnd, SB_VERT, m_firstLane, TRUE);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

// Counts by the size the file has now, while m_layout.records stays the count at loading.
std::uint64_t QuickLookWnd::RecordsNow() const { return m_reader ? m_layout.RecordsIn(m_reader->Size()) : 0; }

// The selection as the file is now, which may have been cut since it was read.
std::string QuickLookWnd::UseSelection() {
    // A recording without records goes on with an empty run instead, so that the owner can answer
    // by the fault CheckSelection finds.
    if (!m_selected && m_layout.records > 0) return {};  // nothing selected yet
    const quicklook::RecordRun selected = m_selected.value_or(quicklook::RecordRun{});
    // Asked once, so that the check and the count given to the owner speak of the same size.
    const std::uint64_t sizeNow = m_reader ? m_reader->Size() : 0;
    return m_owner.UseRecords(selected, quicklook::CheckSelection(selected, m_layout, sizeNow),
                              m_layout.RecordsIn(sizeNow));
}

void QuickLookWnd::ShowStatus() {
    std::string text = m_owner.Hint();
    // The times are read from the file for each new selection; without a selection the hint comes
    // back.
    if (m_selected && m_reader) {
        quicklook::RecordBuffer records(*m_reader, m_layout);
        std::int32_t firstTime = 0, lastTime = 0;
        records.RecordTime(m_selected->first, firstTime);
        records.RecordTime(m_selected->end - 1, lastTime);
        text = m_owner.Selected(*m_selected, firstTime, lastTime);
    }
    ::SetWindowTextA(m_status, text.c_str());
}

void QuickLookWnd::Paint(HDC target) {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const int width = static_cast<int>(client.right), height = static_cast<int>(client.bottom) - kBarHeight;
    // A minimised window has no area to draw in.
    if (width <= 0 || height <= 0) return;
    const RECT bar{0, height, width, client.bottom};
    ::FillRect(target, &bar, ::GetSysColorBrush(COLOR_BTNFACE));
    // Drawn off screen and copied at once: no flicker while dragging.
    const HDC dc = ::CreateCompatibleDC(target);
    const HBITMAP bitmap = ::CreateCompatibleBitmap(target, width, height);
    // The old bitmap and font are kept to be selected again at the end, because a bitmap still
    // selected into a device context cannot be deleted properly.
    const HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    const HGDIOBJ oldFont =
        ::SelectObject(dc, m_font ? static_cast<HGDIOBJ>(m_font) : ::GetStockObject(DEFAULT_GUI_FONT));
    const RECT all{0, 0, width, height};
    ::FillRect(dc, &all, ::GetSysColorBrush(COLOR_WINDOW));
    ::SetBkMode(dc, TRANSPARENT);
    // As wide as PlotWidth, so that column x of the picture lies at plot.left + x.
    const RECT plot{kMargin, 0, width - kMargin, height - kAxisHeight};
    // The reason for an empty plot goes before any picture. With neither, as while the sample is
    // being drawn, only the background is shown.
    const std::string nothing = m_owner.NothingToDraw(m_layout);
    if (!nothing.empty()) {
        TextAt(dc, kMargin, kMargin, nothing);
    } else if (m_pictured) {
        PaintLanes(dc, plot);
        PaintAxis(dc, RECT{kMargin, plot.bottom, plot.right, height});
    }
    ::BitBlt(target, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}

void QuickLookWnd::PaintLanes(HDC dc, const RECT& plot) {
    const quicklook::ViewMap& view = m_picture.view;
    auto fillRecords = [&](quicklook::RecordRun run, COLORREF colour) {
        // Clipped to the view: of records 50 to 150, a view from 100 to 200 fills 100 to 150. A
        // run wholly outside fills nothing.
        run.end = std::min(run.end, view.End());
        run.first = std::max(run.first, view.First());
        if (run.first >= run.end) return;
        // Zoomed in, one record may cover several columns, hence the first column of the first and
        // the last of the last; the 1 is added because a rectangle's right edge is not filled.
        const RECT area{plot.left + view.FirstColumnOf(run.first), plot.top,
                        plot.left + view.LastColumnOf(run.end - 1) + 1, plot.bottom};
        const HBRUSH brush = ::CreateSolidBrush(colour);
        ::FillRect(dc, &area, brush);
        ::DeleteObject(brush);
    };
    // A count of 0 means up to the last record. With 1000 records, 900 skipped and a count of 300,
    // the shading covers 900 to 1000; skipping more than there are shades nothing.
    const std::uint64_t skipped = std::min<std::uint64_t>(m_shaded.skipped, m_layout.records);
    fillRecords({skipped, m_shaded.count ? std::min(m_layout.records, skipped + m_shaded.count) : m_layout.records},
                kShadedColour);
    // Laid over the shading and under the lanes, so that the curves stay visible.
    if (m_dragFrom)
        fillRecords(view.Selection(*m_dragFrom, m_dragTo), kSelectedColour);
    else if (m_selected)
        fillRecords(*m_selected, kSelectedColour);

    const int lanes = VisibleLanes();
    const int laneHeight = static_cast<int>(plot.bottom - plot.top) / lanes;
    const HPEN border = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    for (int i = 0; i < lanes && m_firstLane + i < m_layout.channels; ++i) {
        const int channel = m_firstLane + i;
        const int top = static_cast<int>(plot.top) + i * laneHeight;
        // Gives both the lane's scale and its label, so the values named are those at the lane's
        // top and bottom.
        const quicklook::Extent& whole = m_picture.whole[static_cast<std::size_t>(channel)];
        ::SelectObject(dc, border);
        ::MoveToEx(dc, plot.left, top + laneHeight - 1, nullptr);
        ::LineTo(dc, plot.right, top + laneHeight - 1);
        // Values from the lane's largest at its top to its smallest at its
        // bottom, below the label.
        const int valueTop = top + 18, valueHeight = std::max(1, laneHeight - 18 - 4);
        // Subtracted as doubles, since the difference of two 32-bit values may not fit into 32
        // bits.
        const double range = whole.HasValue() ? static_cast<double>(whole.max) - whole.min : 0;
        // Equal values give a range of 0 and a line halfway down, which also avoids dividing by 0.
        // In a lane 56 high the values have 34 rows: between 0 and 100, the value 100 falls on row
        // 0, 25 on row 25 and 0 on row 33.
        auto y = [&](std::int32_t value) {
            if (range <= 0) return valueTop + valueHeight / 2;
            return valueTop +
                   static_cast<int>(std::lround((whole.max - static_cast<double>(value)) / range * (valueHeight - 1)));
        };
        // Channels beyond the eighth start over with the first colour.
        const HPEN pen = ::CreatePen(PS_SOLID, 1, kLaneColours[channel % std::size(kLaneColours)]);
        ::SelectObject(dc, pen);
        for (int x = 0; x < view.Width(); ++x) {
            // Each column is a vertical line from its largest value to its smallest. LineTo leaves
            // out its end point, so the 1 added below still gives one pixel where both are equal.
            const quicklook::Extent& column = m_picture.At(channel, x);
            if (!column.HasValue()) continue;  // nothing measured: a gap
            ::MoveToEx(dc, plot.left + x, y(column.max), nullptr);
            ::LineTo(dc, plot.left + x, y(column.min) + 1);
        }
        ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
        ::DeleteObject(pen);
        ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
        TextAt(dc, plot.left + 4, top + 2, m_owner.LaneLabel(m_channels[static_cast<std::size_t>(channel)], whole));
    }
    ::DeleteObject(border);
}

void QuickLookWnd::PaintAxis(HDC dc, const RECT& axis) {
    const quicklook::ViewMap& view = m_picture.view;
    // Labels lie at least 130 pixels apart: 10000 records over 944 columns need 1377 records or
    // more, which RoundStep makes 2000.
    const std::uint64_t step = RoundStep(static_cast<double>(view.Span()) * 130 / view.Width());
    quicklook::RecordBuffer records(*m_reader, m_layout);
    ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
    // Starts at the first multiple of the step in the view: from record 1500 with a step of 1000
    // that is 2000. The marks thus stay on the same records while the view moves.
    for (std::uint64_t record = (view.First() + step - 1) / step * step; record < view.End(); record += step) {
        const int x = axis.left + view.FirstColumnOf(record);
        ::MoveToEx(dc, x, axis.top, nullptr);
        ::LineTo(dc, x, axis.top + 4);
        std::int32_t time = 0;
        TextAt(dc, x + 2, axis.top + 2, std::to_string(record));
        // A record whose time cannot be read keeps its number alone.
        if (records.RecordTime(record, time)) TextAt(dc, x + 2, axis.top + 16, std::to_string(time));
    }
}

LRESULT CALLBACK QuickLookWnd::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<QuickLookWnd*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    // Cleared in WM_NCDESTROY, so that no later message reaches the object.
    if (!self) return ::DefWindowProcA(window, message, wParam, lParam);
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT QuickLookWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The picture column for messages carrying a client position, and unused by the others. It can
    // be negative when a captured drag leaves the window on the left.
    const int x = GET_X_LPARAM(lParam) - kMargin;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        const HDC dc = ::BeginPaint(m_hWnd, &paint);
        Paint(dc);
        ::EndPaint(m_hWnd, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;  // the painting covers all
    case WM_SIZE:
        Layout();
        // The same records, drawn again for the new width.
        if (m_pictured) ShowView(m_picture.view);
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
        return 0;
    case kScanned:
        if (wParam == kFileCut) {
            ::SetWindowTextA(m_status, m_owner.FileCut(RecordsNow()).c_str());
            return 0;
        }
        OnScanned();
        return 0;
    case WM_LBUTTONDOWN:
        ::SetFocus(m_hWnd);
        // Nothing to select in a recording without a whole record.
        if (!m_pictured || m_layout.records == 0) return 0;
        ::SetCapture(m_hWnd);
        m_dragFrom = m_dragTo = x;
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
        return 0;
    case WM_MOUSEMOVE:
        // Set only while a drag is under way; other movement is ignored.
        if (!m_dragFrom) return 0;
        m_dragTo = x;
        m_selected = m_picture.view.Selection(*m_dragFrom, m_dragTo);
        ShowStatus();
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONUP:
        if (!m_dragFrom) return 0;
        // Worked out before the capture is released, because releasing it sends WM_CAPTURECHANGED,
        // which clears m_dragFrom.
        m_selected = m_picture.view.Selection(*m_dragFrom, x);
        m_dragFrom.reset();
        ::ReleaseCapture();
        ShowStatus();
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
        return 0;
    case WM_CAPTURECHANGED:
        // Another window may take the mouse in mid-drag; the selection of the last movement then
        // stays.
        m_dragFrom.reset();
        return 0;
    case WM_MOUSEWHEEL: {
        // The wheel gives screen coordinates, unlike the other mouse messages, so x above does not
        // serve here.
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ::ScreenToClient(m_hWnd, &at);
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        // Two notches forward give a factor of 0.5625, one back gives 1.33.
        ZoomAt(static_cast<int>(at.x) - kMargin, std::pow(kNotchZoom, notches));
        return 0;
    }
    case WM_VSCROLL: {
        int first = m_firstLane;
        switch (LOWORD(wParam)) {
        case SB_LINEUP:
            --first;
            break;
        case SB_LINEDOWN:
            ++first;
            break;
        case SB_PAGEUP:
            first -= VisibleLanes();
            break;
        case SB_PAGEDOWN:
            first += VisibleLanes();
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // The bar's range counts channels, so the thumb's position is directly the first lane.
            first = HIWORD(wParam);
            break;
        default:
            break;
        }
        // Limits the result, so the steps above may run past either end.
        ScrollLanes(first);
        return 0;
    }
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_ESCAPE:
            ::DestroyWindow(m_hWnd);
            return 0;
        case VK_F5:
            // Its result is not needed: on failure it has already closed the window.
            Load();
            return 0;
        case VK_LEFT:
        case VK_RIGHT:
            if (m_pictured) ShowView(m_picture.view.Moved(wParam == VK_LEFT ? -0.25 : 0.25, m_layout.records));
            return 0;
        case VK_PRIOR:
            ScrollLanes(m_firstLane - VisibleLanes());
            return 0;
        case VK_NEXT:
            ScrollLanes(m_firstLane + VisibleLanes());
            return 0;
        default:
            break;
        }
        break;
    case WM_COMMAND:
        if (LOWORD(wParam) == kUseRangeId || LOWORD(wParam) == kAllId) {
            // An empty answer leaves the status as it is; otherwise it holds the owner's refusal.
            const std::string refused = LOWORD(wParam) == kAllId ? m_owner.UseAll() : UseSelection();
            if (!refused.empty()) ::SetWindowTextA(m_status, refused.c_str());
        }
        // Keys go to the window again, not to the button.
        ::SetFocus(m_hWnd);
        return 0;
    case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {kLeastSize.width, kLeastSize.height};
        return 0;
    }
    case WM_DESTROY:
        // Done while the window still exists, because the thread posts to it.
        StopScan();
        return 0;
    case WM_NCDESTROY: {
        // The last message of the window. Clearing m_hWnd lets the next Open create a new one, and
        // m_pictured makes that start with all records. The handle is kept in a local for the
        // calls that still need it.
        const HWND window = std::exchange(m_hWnd, nullptr);
        ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        m_useRange = m_all = m_status = nullptr;
        m_pictured = false;
        m_reader.reset();
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
    default:
        break;
    }
    // m_hWnd is still set here, as the message that clears it returns by itself above.
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

}  // namespace tessaro
