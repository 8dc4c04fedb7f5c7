#pragma once

#include <cstdint>
#include <type_traits>

namespace platform {

class Object;

namespace detail {
/// Resolves a handle to its object; null once the object was removed or when the handle is stale.
Object* ResolveHandle(std::uint32_t index, std::uint32_t generation);
} // namespace detail

/// Base of everything a scene holds (game objects and components). Each object owns a handle slot
/// so that references to it can notice when it is gone.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint32_t handleIndex() const { return handleIndex_; }
    std::uint32_t handleGeneration() const { return handleGeneration_; }

private:
    std::uint32_t handleIndex_;
    std::uint32_t handleGeneration_;
};

/// Untyped part of `Ref`; what the field visitors and the cloner work on.
class RefBase {
public:
    Object* GetObject() const { return index_ ? detail::ResolveHandle(index_, generation_) : nullptr; }
    void SetObject(const Object* o) {
        index_ = o ? o->handleIndex() : 0;
        generation_ = o ? o->handleGeneration() : 0;
    }
    /// True when `o` has the type this reference may hold (used by loaders and the cloner).
    virtual bool Accepts(const Object* o) const = 0;

protected:
    RefBase() = default;
    RefBase(const RefBase&) = default;
    RefBase& operator=(const RefBase&) = default;
    ~RefBase() = default;

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

/// A non-owning reference to a scene object or component that reads as null once the object was
/// destroyed (at the end of the frame of the `Destroy`). Use it for every reference a component keeps.
template <class T>
class Ref final : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { SetObject(p); }
    Ref(const Ref&) = default;
    Ref& operator=(const Ref&) = default;
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) {
        SetObject(other.Get());
    }

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    bool Accepts(const Object* o) const override { return o == nullptr || dynamic_cast<const T*>(o) != nullptr; }
};

} // namespace platform
