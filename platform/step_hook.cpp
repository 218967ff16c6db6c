/*
 * Keeps one process-wide function pointer and calls it at each passed step; nothing happens while
 * it is null.
 */
#include "platform/step_hook.h"

namespace musictidy {

namespace {

StepHook installed_hook = nullptr;

}  // namespace

void SetStepHook(StepHook hook) noexcept {
    installed_hook = hook;
}

void PassStep(const char* step) noexcept {
    if (installed_hook != nullptr) {
        installed_hook(step);
    }
}

}  // namespace musictidy
