// Message maps: a table per class of the messages it handles, each bound to
// a handler method, looked up in the class's table first and then in the
// tables of its base classes.
#pragma once

#include <windows.h>

#include <span>

namespace platform {

class CCmdTarget;

struct MessageMapEntry {
    UINT message = 0;       // WM_COMMAND, WM_PAINT, WM_QUERYDRAGICON, ...
    WORD notifyCode = 0;    // WM_COMMAND only: BN_CLICKED, EN_CHANGE, ...
    WORD id = 0;            // WM_COMMAND only: control or command ID
    void (CCmdTarget::*handler)() = nullptr;
    HCURSOR (CCmdTarget::*cursorHandler)() = nullptr;  // WM_QUERYDRAGICON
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
    bool DispatchMapped(UINT message, WPARAM wParam, LRESULT& result);

protected:
    static const MessageMap kBaseMap;
};

// Map entries. The handler is a method of a class derived from CCmdTarget;
// it is only ever called on an object of that class.
template <class T>
constexpr MessageMapEntry MapMessage(UINT message, void (T::*handler)()) {
    return {message, 0, 0, static_cast<void (CCmdTarget::*)()>(handler), nullptr};
}

template <class T>
constexpr MessageMapEntry MapQueryDragIcon(HCURSOR (T::*handler)()) {
    return {WM_QUERYDRAGICON, 0, 0, nullptr, static_cast<HCURSOR (CCmdTarget::*)()>(handler)};
}

template <class T>
constexpr MessageMapEntry MapCommand(WORD notifyCode, WORD id, void (T::*handler)()) {
    return {WM_COMMAND, notifyCode, id, static_cast<void (CCmdTarget::*)()>(handler), nullptr};
}

}  // namespace platform
