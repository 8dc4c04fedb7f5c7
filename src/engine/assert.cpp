/*
 * Sends a failed assertion to the installed handler, or else to a default that logs it and, unless
 * NDEBUG is defined, aborts. When a handler returns, the program goes on after the failed check.
 */
#include "platform/assert.h"

#include "platform/log.h"

#include <cstdlib>
#include <string>

namespace platform {
namespace {

void DefaultHandler(const char* condition, const char* message, const char* file, int line) {
    LogError("assert", std::string(file) + ":" + std::to_string(line) + ": " + condition + " (" + message + ")");
#ifndef NDEBUG
    std::abort();
#endif
}

AssertHandler gHandler = nullptr;

} // namespace

// Passing null brings the default back; the result may itself be null and can be passed in later
// to restore the earlier state.
AssertHandler SetAssertHandler(AssertHandler handler) {
    AssertHandler old = gHandler;
    gHandler = handler;
    return old;
}

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    (gHandler ? gHandler : DefaultHandler)(condition, message, file, line);
}

} // namespace platform
