// Stand-in for the shell's taskbar list, registered in place of the real one
// while a scenario runs: Wine's own takes every call and shows nothing. Each
// call that sets the taskbar button's progress appends one line to the file
// that TESSARO_FAKE_TASKBAR_LOG names:
//   init | state <flags> | value <done> <total>
#include <windows.h>
// After windows.h, which it needs.
#include <shobjidl.h>

#include <cstdio>
#include <new>

namespace {

// COM gets the static factory from DllGetClassObject; its CreateInstance makes a reference-counted
// list object, and that object's HrInit and two progress calls go through Log. The other taskbar
// calls return S_OK and leave no trace, so a caller meets no failure from them. This counter joins
// the two ends: the list's constructor and destructor move it, and DllCanUnloadNow answers from
// it.
LONG g_objects = 0;

// Opens and closes the file for each line, so a reader can see the line once the call that caused
// it returns. Without the variable, or when the file cannot be opened, the line is dropped and the
// taskbar call still succeeds. fprintf ignores surplus arguments, so "init" can leave both numbers
// at their defaults.
void Log(const char* format, unsigned long long a = 0, unsigned long long b = 0) {
    char path[MAX_PATH] = {};
    if (!GetEnvironmentVariableA("TESSARO_FAKE_TASKBAR_LOG", path, MAX_PATH)) return;
    // Binary append keeps the earlier lines and ends each with a bare \n, not \r\n.
    if (std::FILE* log = std::fopen(path, "ab")) {
        std::fprintf(log, format, a, b);
        std::fputc('\n', log);
        std::fclose(log);
    }
}

class TaskbarList final : public ITaskbarList3 {
public:
    TaskbarList() { InterlockedIncrement(&g_objects); }
    ~TaskbarList() { InterlockedDecrement(&g_objects); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_ITaskbarList || iid == IID_ITaskbarList2 || iid == IID_ITaskbarList3) {
            *out = static_cast<ITaskbarList3*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_refs); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because m_refs no longer exists after the delete.
        const LONG left = InterlockedDecrement(&m_refs);
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE HrInit() override {
        Log("init");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE AddTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DeleteTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ActivateTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetActiveAlt(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE MarkFullscreenWindow(HWND, BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetProgressValue(HWND, ULONGLONG done, ULONGLONG total) override {
        Log("value %llu %llu", done, total);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetProgressState(HWND, TBPFLAG flags) override {
        // The flags are logged as one decimal number: TBPF_NORMAL gives "state 2", TBPF_PAUSED
        // "state 8".
        Log("state %llu", static_cast<unsigned long long>(flags));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE RegisterTab(HWND, HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE UnregisterTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetTabOrder(HWND, HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetTabActive(HWND, HWND, DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ThumbBarSetImageList(HWND, HIMAGELIST) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND, HICON, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetThumbnailTooltip(HWND, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetThumbnailClip(HWND, RECT*) override { return S_OK; }

private:
    // Starts at one for the creator, so the object survives until CreateInstance has queried it.
    LONG m_refs = 1;
};

class Factory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *out = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The factory is a static object that is never deleted, so both counts are constants and its
    // QueryInterface need not call AddRef.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        // A failed allocation has to come back as an HRESULT, since a C++ exception must not cross
        // a COM call.
        auto* list = new (std::nothrow) TaskbarList;
        if (!list) return E_OUTOFMEMORY;
        const HRESULT result = list->QueryInterface(iid, out);
        // Gives back the creator's reference. After a successful query the count goes 1, 2, 1 and
        // the caller owns the object; after a refused interface it goes 1, 0 and the object
        // deletes itself here.
        list->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

Factory g_factory;

}  // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    if (clsid != CLSID_TaskbarList) {
        *out = nullptr;
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return g_factory.QueryInterface(iid, out);
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow() { return g_objects == 0 ? S_OK : S_FALSE; }
