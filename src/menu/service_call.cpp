/*
 * Calls a component's operation by name, using its fields() listing as the lookup table. A
 * collector that ignores everything but the wanted name is passed through the listing, and the
 * call it captured is run afterwards.
 */
#include "menu/service_call.h"

#include "platform/component.h"
#include "platform/log.h"

#include <cstring>
#include <functional>
#include <string>

namespace menu {
namespace {

class OperationFinder final : public platform::Fields {
public:
    explicit OperationFinder(const char* name) : name_(name) {}
    using Fields::Operation;
    void Operation(const char* name, const std::function<void()>& call) override {
        // The first match wins; later operations with the same name are ignored.
        if (!found && std::strcmp(name, name_) == 0) found = call;
    }
    std::function<void()> found;

private:
    const char* name_;
};

} // namespace

bool CallServiceOperation(platform::Component* service, const char* operation) {
    if (!service) {
        platform::LogInfo("menu", std::string("no service in this scene for ") + operation);
        return false;
    }
    OperationFinder finder(operation);
    service->fields(finder);
    if (!finder.found) {
        platform::LogWarning("menu", std::string(service->TypeName()) + " has no operation " + operation);
        return false;
    }
    // Runs only after fields() has returned, so the operation never executes in the middle of the
    // listing.
    finder.found();
    return true;
}

} // namespace menu
