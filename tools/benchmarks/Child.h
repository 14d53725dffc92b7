#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Bench {

/// A program started by the benchmarks, with its standard input and output on pipes. It dies with this object.
class Child {
public:
    Child(std::vector<std::string> command, const std::map<std::string, std::string>& environment = {}) {
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0) return;
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        std::fflush(nullptr);
        if ((id = fork()) == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            if (std::getenv("BENCHMARK_CHILD_ERRORS") == nullptr) freopen("/dev/null", "w", stderr);
            for (const int end : {input[0], input[1], output[0], output[1]}) close(end);
            execvp(arguments[0], arguments.data());
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        toChild = fdopen(input[1], "w");
        fromChild = fdopen(output[0], "r");
    }

    ~Child() {
        Stop();
        if (toChild) std::fclose(toChild);
        if (fromChild) std::fclose(fromChild);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Id() const { return id; }

    /// Writes a line to it and reads the line it answers; empty once it has ended.
    std::string Ask(const std::string& line) {
        std::fputs((line + "\n").c_str(), toChild);
        std::fflush(toChild);
        return ReadLine();
    }

    std::string ReadLine() {
        std::string line;
        for (int c; (c = std::fgetc(fromChild)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }

    /// A line of /proc/ID/status, such as "VmHWM", in kilobytes.
    long Status(const std::string& key) const {
        std::ifstream status("/proc/" + std::to_string(id) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(key + ":")) return std::stol(line.substr(key.size() + 1));
        }
        return -1;
    }

    /// Seconds of processor time, its own and that of its threads, from /proc/ID/stat.
    double ProcessorSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        long user = 0, system = 0;
        for (int index = 3; fields >> field; ++index) {
            if (index == 14) user = std::stol(field);
            if (index == 15) {
                system = std::stol(field);
                break;
            }
        }
        return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    /// Waits for it to end, and gives its exit code; -1 if a signal ended it.
    int Wait() {
        int status = 0;
        if (id > 0) waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Asks it to end, and waits.
    void Stop() {
        if (id <= 0) return;
        kill(id, SIGTERM);
        waitpid(std::exchange(id, 0), nullptr, 0);
    }

private:
    pid_t id = 0;
    std::FILE* toChild = nullptr;
    std::FILE* fromChild = nullptr;
};

}  // namespace Bench
