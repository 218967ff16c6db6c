#pragma once

namespace musictidy {

// Named points in the work that changes files on disk (each state a move or an undo
// passes through), where the tests that kill a run at every step in turn stop it.
// Nothing happens at them unless a test has set a hook.
using StepHook = void (*)(const char* step);

// Sets the hook (nullptr: none), before any command runs.
void SetStepHook(StepHook hook) noexcept;

// One step is done: the hook, if any, is told.
void PassStep(const char* step) noexcept;

}  // namespace musictidy
