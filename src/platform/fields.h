#pragma once

#include "platform/geometry.h"
#include "platform/object_handle.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

struct Sprite;
struct AudioClip;
struct AnimationClip;

/// Visitor over a component's described members and operations. One `fields` function per component
/// serves cloning (references re-pointed), loading from content files, debug dumps, buttons and
/// animation events (operations by name). A visitor overrides only what it cares about.
class Fields {
public:
    virtual ~Fields() = default;

    virtual void Field(const char* /*name*/, bool& /*v*/) {}
    virtual void Field(const char* /*name*/, int& /*v*/) {}
    virtual void Field(const char* /*name*/, float& /*v*/) {}
    virtual void Field(const char* /*name*/, std::string& /*v*/) {}
    virtual void Field(const char* /*name*/, Vector2& /*v*/) {}
    virtual void Field(const char* /*name*/, Vector3& /*v*/) {}
    virtual void Field(const char* /*name*/, Color& /*v*/) {}
    /// A reference to a scene object or component (`Ref<T>`); `index` is its place in a list, or -1.
    virtual void Field(const char* /*name*/, RefBase& /*ref*/, int /*index*/) {}
    /// Assets live for the whole process and are never re-pointed.
    virtual void Field(const char* /*name*/, const Sprite*& /*v*/, int /*index*/) {}
    virtual void Field(const char* /*name*/, const AudioClip*& /*v*/, int /*index*/) {}

    /// An operation buttons, animation events and scenarios may call by name.
    virtual void Operation(const char* /*name*/, const std::function<void()>& /*call*/) {}
    virtual void Operation(const char* /*name*/, const std::function<void(int)>& /*call*/) {}

    template <class T>
    void Field(const char* name, Ref<T>& ref) {
        Field(name, static_cast<RefBase&>(ref), -1);
    }
    template <class T>
    void Field(const char* name, std::vector<Ref<T>>& list) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i) Field(name, static_cast<RefBase&>(list[i]), i);
    }
    void Field(const char* name, const Sprite*& v) { Field(name, v, -1); }
    void Field(const char* name, const AudioClip*& v) { Field(name, v, -1); }
    void Field(const char* name, std::vector<const Sprite*>& list) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i) Field(name, list[i], i);
    }
    void Field(const char* name, std::vector<const AudioClip*>& list) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i) Field(name, list[i], i);
    }
    template <class E>
    requires std::is_enum_v<E>
    void Field(const char* name, E& value) {
        int raw = static_cast<int>(value);
        Field(name, raw);
        value = static_cast<E>(raw);
    }

    /// Binds a member function as an operation: `f.Operation("TimeLaser", this, &laser::TimeLaser)`.
    template <class C>
    void Operation(const char* name, C* self, void (C::*fn)()) {
        Operation(name, std::function<void()>([self, fn] { (self->*fn)(); }));
    }
    template <class C>
    void Operation(const char* name, C* self, void (C::*fn)(int)) {
        Operation(name, std::function<void(int)>([self, fn](int v) { (self->*fn)(v); }));
    }
};

} // namespace platform
