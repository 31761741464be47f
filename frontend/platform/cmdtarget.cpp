#include "cmdtarget.hpp"

namespace platform {

const MessageMap CCmdTarget::kBaseMap{};

const MessageMap* CCmdTarget::GetMessageMap() const { return &kBaseMap; }

bool CCmdTarget::DispatchMapped(UINT message, WPARAM wParam, LRESULT& result) {
    for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
        for (const MessageMapEntry& entry : map->entries) {
            if (entry.message != message) continue;
            if (message == WM_COMMAND && (entry.notifyCode != HIWORD(wParam) || entry.id != LOWORD(wParam))) continue;
            if (entry.cursorHandler) {
                result = reinterpret_cast<LRESULT>((this->*entry.cursorHandler)());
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
