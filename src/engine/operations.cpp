/*
 * Calls a component's operation by name: OperationFinder goes through fields() as a visitor and
 * keeps the matching callback, and CallOperation runs it once the listing is over.
 */
#include "engine/operations.h"

namespace engine {
namespace {

class OperationFinder final : public platform::Fields {
public:
    explicit OperationFinder(std::string_view wanted) : wanted_(wanted) {}

    void Operation(const char* name, const std::function<void()>& call) override {
        // The first match of each form wins; a later operation with the same name is ignored.
        if (!plain && wanted_ == name) plain = call;
    }
    void Operation(const char* name, const std::function<void(int)>& call) override {
        if (!withInt && wanted_ == name) withInt = call;
    }

    std::function<void()> plain;
    std::function<void(int)> withInt;

private:
    std::string_view wanted_;
};

} // namespace

bool CallOperation(platform::Component& c, std::string_view name) {
    OperationFinder finder(name);
    c.fields(finder);
    if (finder.plain) {
        finder.plain();
        return true;
    }
    if (finder.withInt) {
        // An operation that takes an integer gets 0 when the caller gave none.
        finder.withInt(0);
        return true;
    }
    return false;
}

bool CallOperation(platform::Component& c, std::string_view name, int argument) {
    OperationFinder finder(name);
    c.fields(finder);
    // The integer form is tried first here, the reverse of the overload above; with only the plain
    // form, the argument is dropped.
    if (finder.withInt) {
        finder.withInt(argument);
        return true;
    }
    if (finder.plain) {
        finder.plain();
        return true;
    }
    return false;
}

bool CallOperationOn(platform::GameObject& object, std::string_view name) {
    // Index loop: an operation may add components.
    for (size_t i = 0; i < object.components().size(); ++i)
        if (CallOperation(*object.components()[i], name)) return true;
    return false;
}

} // namespace engine
