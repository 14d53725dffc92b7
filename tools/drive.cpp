/*
 * Plays the game by script: each line on standard input is one command, answered by one line of
 * JSON on standard output. The options make the Driver, which executes the commands in order until
 * the input ends. A Platform::StartupError that reaches main is logged and makes the exit code 1.
 */
#include <iostream>
#include <nlohmann/json.hpp>
#include <span>

#include "driver/Driver.h"
#include "driver/Parse.h"
#include "platform/Log.h"
#include "platform/StartupError.h"

namespace {

constexpr const char* Usage =
    "usage: blackjack-drive [--data-dir DIR] [--seed N] [--size WxH] [--set KEY=VALUE]... [--marketing] [--demo]";

Engine::Vec2 ParseSize(std::string_view text) {
    const size_t x = text.find('x');
    Engine::Require(x != text.npos, Usage);
    const auto side = [](std::string_view digits) { return static_cast<float>(Drive::Parse<int>(digits, 16, 8192)); };
    // "1280x720" splits at index 4 into 1280 and 720; a second "x" would be left in the height's
    // digits.
    return {side(text.substr(0, x)), side(text.substr(x + 1))};
}

Drive::Options ParseOptions(std::span<char*> arguments) {
    Drive::Options options;
    while (!arguments.empty()) {
        const std::string_view option = arguments[0];
        if (option == "--marketing" || option == "--demo") {
            (option == "--demo" ? options.Demo : options.Marketing) = true;
            arguments = arguments.subspan(1);
            continue;
        }
        // The options from here on come in pairs, so one at the very end without its value is
        // refused.
        Engine::Require(arguments.size() >= 2, Usage);
        const std::string_view value = arguments[1];
        arguments = arguments.subspan(2);
        if (option == "--data-dir") {
            options.DataDir = value;
        } else if (option == "--seed") {
            options.Seed = Drive::Parse<uint64_t>(value);
        } else if (option == "--size") {
            options.Size = ParseSize(value);
        } else {
            Engine::Require(option == "--set", Usage);
            options.Sets.emplace_back(value);
        }
    }
    return options;
}

}  // namespace

int main(int argumentCount, char** arguments) try {
    Drive::Driver driver(ParseOptions(std::span(arguments, argumentCount).subspan(1)));
    for (std::string line; std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // std::endl flushes, so a script waiting at a pipe sees the answer before it sends more.
        // Invalid UTF-8 is replaced, where dump would otherwise throw.
        std::cout << driver.Execute(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }
    return 0;
} catch (const Platform::StartupError& error) {
    Platform::Log::Error("{}", error.what());
    return 1;
}
