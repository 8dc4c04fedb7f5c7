#pragma once

// Checks of what the code itself guarantees (never of outside input, which gets a message instead).
// A failed check goes to the handler in force: by default one "[assert]" error line, and in debug
// builds an abort; tests install a handler that fails the test.

namespace platform {

using AssertHandler = void (*)(const char* condition, const char* message, const char* file, int line);

/// Replaces the handler; null puts the default back. Returns the one it replaced.
AssertHandler SetAssertHandler(AssertHandler handler);
void AssertFailed(const char* condition, const char* message, const char* file, int line);

} // namespace platform

#define DORVEL_ASSERT(condition, message)                                                                              \
    ((condition) ? static_cast<void>(0) : ::platform::AssertFailed(#condition, message, __FILE__, __LINE__))
