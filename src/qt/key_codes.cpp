/*
 * Turns Qt key codes into Windows virtual-key codes: letters and digits pass unchanged, function
 * keys move by a fixed offset, and the rest come from a small table.
 */
#include "qt/key_codes.h"

#include "app/window_events.h"

#include <array>
#include <utility>

unsigned int VirtualKeyFromQt(int qtKey) {
    // Qt numbers letters and digits by their upper-case ASCII codes, as Windows does.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<unsigned int>(qtKey);
    // The offset from F1 carries over: Key_F5 gives VkF1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VkF1 + static_cast<unsigned int>(qtKey - Qt::Key_F1);
    // Return and the keypad's Enter share one code, so callers cannot tell them apart.
    static constexpr std::array<std::pair<int, unsigned int>, 16> keys{{
        {Qt::Key_Return, VkReturn},
        {Qt::Key_Enter, VkReturn},
        {Qt::Key_Escape, VkEscape},
        {Qt::Key_Tab, VkTab},
        {Qt::Key_Backspace, VkBack},
        {Qt::Key_Space, VkSpace},
        {Qt::Key_PageUp, VkPrior},
        {Qt::Key_PageDown, VkNext},
        {Qt::Key_End, VkEnd},
        {Qt::Key_Home, VkHome},
        {Qt::Key_Left, VkLeft},
        {Qt::Key_Up, VkUp},
        {Qt::Key_Right, VkRight},
        {Qt::Key_Down, VkDown},
        {Qt::Key_Insert, VkInsert},
        {Qt::Key_Delete, VkDelete},
    }};
    for (const auto& [qt, code] : keys) {
        if (qt == qtKey) return code;
    }
    return 0;
}
