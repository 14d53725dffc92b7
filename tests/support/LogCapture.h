#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace Testing {

/// Takes the log's lines for as long as it lives.
class LogCapture {
public:
    using Level = Platform::Log::Level;

    LogCapture() {
        previous = Platform::Log::Redirect([this](Level level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { Platform::Log::Redirect(std::move(previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(Level level) const { return static_cast<int>(std::ranges::count(lines, level, &Line::level)); }

    /// The text of the first line at that level, or an empty one.
    std::string First(Level level) const {
        const auto line = std::ranges::find(lines, level, &Line::level);
        return line == lines.end() ? std::string() : line->text;
    }

    /// Whether `part` occurs in any line.
    bool Contains(std::string_view part) const {
        return std::ranges::any_of(lines, [&](const Line& line) { return line.text.find(part) != std::string::npos; });
    }

    /// How many lines hold `part`.
    int Count(std::string_view part) const {
        return static_cast<int>(
            std::ranges::count_if(lines, [&](const Line& line) { return line.text.find(part) != std::string::npos; }));
    }

    size_t LongestLine() const {
        size_t longest = 0;
        for (const Line& line : lines) longest = std::max(longest, line.text.size());
        return longest;
    }

private:
    struct Line {
        Level level;
        std::string text;
    };

    std::vector<Line> lines;
    Platform::Log::Sink previous;
};

}  // namespace Testing
