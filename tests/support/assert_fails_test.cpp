// Linked into every test binary: a failed DORVEL_ASSERT fails the test that ran into it, with the
// place of the check, instead of aborting the binary or passing with a log line.

#include "platform/assert.h"

#include <gtest/gtest.h>

namespace {

void FailTheTest(const char* condition, const char* message, const char* file, int line) {
    ADD_FAILURE_AT(file, line) << "DORVEL_ASSERT(" << condition << ") failed: " << message;
}

const bool kInstalled = (platform::SetAssertHandler(&FailTheTest), true);

} // namespace
