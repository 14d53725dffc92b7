#pragma once

#include <concepts>
#include <memory>

namespace Engine {

/// The base of everything that a Ref can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *exists = false; }

    /// True from Destroy on. The thing is silent at once, and stays in memory until the frame ends.
    bool IsDestroyed() const { return destroyed; }

protected:
    void MarkDestroyed() { destroyed = true; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> exists = std::make_shared<bool>(true);
    bool destroyed = false;
};

[[noreturn]] void FailOnEmptyRef();

/// A weak pointer that reads empty once its target is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), exists(pointer ? pointer->Tracked::exists : nullptr) {}
    Ref(T& reference) : Ref(&reference) {}

    T* Get() const { return exists && *exists ? target : nullptr; }
    explicit operator bool() const { return Get(); }
    /// There, and not waiting for the end of the frame to go.
    bool IsAlive() const { return Get() && !target->IsDestroyed(); }

    T* operator->() const {
        if (!Get()) FailOnEmptyRef();
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> exists;
};

}  // namespace Engine
