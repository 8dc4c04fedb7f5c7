// services.json from anyone: every problem is a message, never a crash.

#include "backends/sim/service_config.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sim::ServiceConfig config;
    sim::ParseServiceConfig(std::string(reinterpret_cast<const char*>(data), size), "services.json", config);
    return 0;
}
