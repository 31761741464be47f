/*
 * Finds the handler for a window message by walking the linked message maps, and calls it through
 * the member pointer its entry holds. GetMessageMap is virtual, so the walk starts at the table of
 * the object's own class, and an entry there hides a base entry for the same message. The empty
 * base map ends the chain.
 */
#include "cmdtarget.hpp"

namespace platform {

const MessageMap CCmdTarget::kBaseMap{};

const MessageMap* CCmdTarget::GetMessageMap() const { return &kBaseMap; }

bool CCmdTarget::DispatchMapped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
        for (const MessageMapEntry& entry : map->entries) {
            if (entry.registered) {
                // 0 until registered, which no message is.
                if (*entry.registered == 0 || *entry.registered != message) continue;
                result = (this->*entry.paramHandler)(wParam, lParam);
                return true;
            }
            if (entry.message != message) continue;
            // A command must also match the notification code in wParam's high word and the ID in
            // its low word.
            if (message == WM_COMMAND && (entry.notifyCode != HIWORD(wParam) || entry.id != LOWORD(wParam))) continue;
            // Whichever pointer is set decides the signature; the plain handler is the fallback,
            // so an entry with no pointer set would call null.
            if (entry.cursorHandler) {
                result = reinterpret_cast<LRESULT>((this->*entry.cursorHandler)());
            } else if (entry.paramHandler) {
                result = (this->*entry.paramHandler)(wParam, lParam);
            } else if (entry.dropHandler) {
                (this->*entry.dropHandler)(reinterpret_cast<HDROP>(wParam));
                result = 0;
            } else {
                (this->*entry.handler)();
                result = 0;
            }
            return true;
        }
    }
    return false;
}

}  // namespace platform
