#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "engine/motion/Tween.h"

namespace Engine {

/// Waits that long, and at least until the next frame.
struct Seconds {
    constexpr explicit Seconds(float duration) : value(duration) {}
    float value;
};

inline constexpr Seconds NextFrame{0};

/// Not derived_from: g++ 12 passes a method's own object as a reference type, and a lambda's while it is incomplete.
template <class T>
concept TrackedArgument = requires(std::add_pointer_t<T> argument, const Tracked* base) {
    base = argument;
};

/// A coroutine that a component starts. It can await Seconds, NextFrame, a Tween (until that completes or
/// is killed) or another Routine. Take parameters by value, and hold other objects by Ref across a wait.
/// It also ends with the object that it is a method of, or else takes first; one that awaits it then goes on.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Where a started routine, or the innermost one it awaits, stands waiting.
    struct Suspension {
        Handle resume;
        double until = 0;
        uint64_t frame = 0;
        Tween tween;

        void Hold(Handle coroutine, float seconds, Tween awaited);
    };

    struct Waiting : std::suspend_always {
        float seconds;
        Tween tween;
        void await_suspend(Handle self) const { self.promise().suspension->Hold(self, seconds, tween); }
    };

    struct Calling : std::suspend_always {
        Handle callee;
        Handle await_suspend(Handle caller) const {
            callee.promise().suspension = caller.promise().suspension;
            callee.promise().caller = caller;
            return callee;
        }
    };

    struct Returning : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle self) const noexcept {
            if (const Handle caller = self.promise().caller) return caller;
            return std::noop_coroutine();
        }
    };

    struct promise_type {
        Suspension* suspension = nullptr;
        Handle caller;
        std::optional<Ref<const Tracked>> subject;

        promise_type() = default;
        template <TrackedArgument Subject, class... Others>
        explicit promise_type(Subject& first, Others&...) : subject(first) {}

        bool IsOrphaned() const { return subject && !subject->IsAlive(); }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Returning final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        Waiting await_transform(Seconds seconds) { return {{}, seconds.value, {}}; }
        Waiting await_transform(Tween tween) { return {{}, 0, tween}; }
        Calling await_transform(Routine&& routine) { return {{}, routine.handle}; }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// A handle to a started routine; harmless once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class RoutineRunner;

    explicit RoutineHandle(uint64_t number) : serial(number) {}

    uint64_t serial = 0;
};

}  // namespace Engine
