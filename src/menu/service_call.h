#pragma once

namespace platform {
class Component;
}

namespace menu {

/// Calls the operation `operation` that `service` lists in its fields(). Used for the services the
/// menu reaches without depending on their subsystem (the ad and purchase services). Returns false,
/// with one log line, when the service is missing or has no such operation.
bool CallServiceOperation(platform::Component* service, const char* operation);

} // namespace menu
