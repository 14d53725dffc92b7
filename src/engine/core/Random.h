#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

namespace Engine {

/// The game's one source of chance. Every draw is uniform, and the same seed gives the same draws.
class Random {
public:
    explicit Random(uint64_t seed);
    virtual ~Random();

    /// From 0 up to, not including, `count`, which must be positive.
    int64_t Below(int64_t count);
    /// Both ends are possible.
    float Between(float least, float most);

    /// A position in `list`, which must not be empty.
    template <class List>
    size_t IndexIn(const List& list) {
        return Choose(std::data(list), std::size(list));
    }

    template <class List>
    const auto& OneOf(const List& list) {
        return list[IndexIn(list)];
    }

protected:
    /// Every choice from a list ends here, so a scripted source can tell which list is asked.
    virtual size_t Choose(const void* elements, size_t count);

private:
    struct Generator;
    std::unique_ptr<Generator> generator;
};

}  // namespace Engine
