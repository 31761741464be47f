// Message maps: a table per class of the messages it handles, each bound to
// a handler method, looked up in the class's table first and then in the
// tables of its base classes.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <span>

namespace platform {

class CCmdTarget;

struct MessageMapEntry {
    UINT message = 0;     // WM_COMMAND, WM_PAINT, WM_QUERYDRAGICON, ...
    WORD notifyCode = 0;  // WM_COMMAND only: BN_CLICKED, EN_CHANGE, ...
    WORD id = 0;          // WM_COMMAND only: control or command ID
    void (CCmdTarget::*handler)() = nullptr;
    HCURSOR (CCmdTarget::*cursorHandler)() = nullptr;  // WM_QUERYDRAGICON
    void (CCmdTarget::*dropHandler)(HDROP) = nullptr;  // WM_DROPFILES
    // A message registered at run time (RegisterWindowMessage): its number is
    // read from here when a message arrives, and message is 0.
    const UINT* registered = nullptr;
    LRESULT (CCmdTarget::*paramHandler)(WPARAM, LPARAM) = nullptr;
};

struct MessageMap {
    const MessageMap* base = nullptr;
    std::span<const MessageMapEntry> entries;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    virtual const MessageMap* GetMessageMap() const;

    // Calls the first handler bound to the message in this object's map or a
    // base map. False when no entry matches.
    bool DispatchMapped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    static const MessageMap kBaseMap;
};

// Map entries. The handler is a method of a class derived from CCmdTarget;
// it is only ever called on an object of that class.
template <class T>
constexpr MessageMapEntry MapMessage(UINT message, void (T::*handler)()) {
    return {message, 0, 0, static_cast<void (CCmdTarget::*)()>(handler)};
}

template <class T>
constexpr MessageMapEntry MapQueryDragIcon(HCURSOR (T::*handler)()) {
    return {WM_QUERYDRAGICON, 0, 0, nullptr, static_cast<HCURSOR (CCmdTarget::*)()>(handler)};
}

// The handler takes the drop and must release it (DragFinish).
template <class T>
constexpr MessageMapEntry MapDropFiles(void (T::*handler)(HDROP)) {
    MessageMapEntry entry{WM_DROPFILES};
    entry.dropHandler = static_cast<void (CCmdTarget::*)(HDROP)>(handler);
    return entry;
}

template <class T>
constexpr MessageMapEntry MapRegisteredMessage(const UINT* message, LRESULT (T::*handler)(WPARAM, LPARAM)) {
    MessageMapEntry entry{};
    entry.registered = message;
    entry.paramHandler = static_cast<LRESULT (CCmdTarget::*)(WPARAM, LPARAM)>(handler);
    return entry;
}

// A message whose parameters the handler reads; it returns the result.
template <class T>
constexpr MessageMapEntry MapMessageParams(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM)) {
    MessageMapEntry entry{message};
    entry.paramHandler = static_cast<LRESULT (CCmdTarget::*)(WPARAM, LPARAM)>(handler);
    return entry;
}

template <class T>
constexpr MessageMapEntry MapCommand(WORD notifyCode, WORD id, void (T::*handler)()) {
    return {WM_COMMAND, notifyCode, id, static_cast<void (CCmdTarget::*)()>(handler)};
}

}  // namespace platform
