#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// An event of an outside service: a list of handlers, run in the order they were added. Services
/// raise their events only on the main loop, so handlers may touch scene objects and the preference
/// store. A handler may add handlers while it runs; those run from the next raise on.
template <class... Args>
class ServiceEvent {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds `handler` and returns its number for `Remove`. The event keeps the handler, and what it
    /// captures, until it is removed or the service ends.
    int Add(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    /// Adds a handler for good, as `event += handler`.
    ServiceEvent& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    /// Removes the handler numbered `id`; unknown numbers are ignored.
    void Remove(int id) {
        for (std::size_t i = 0; i < handlers_.size(); ++i)
            if (handlers_[i].id == id) {
                handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    int handlerCount() const { return static_cast<int>(handlers_.size()); }

    /// Runs every handler with `args`. For the service's own use, on the main loop only.
    void Raise(Args... args) const {
        // Copied one by one: a handler may add to (and so reallocate) the list while it runs.
        std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count && i < handlers_.size(); ++i) {
            Handler h = handlers_[i].handler;
            if (h) h(args...);
        }
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

} // namespace platform
