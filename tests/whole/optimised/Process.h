#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Another program, which is killed if it is still running when this goes.
class Process {
public:
    // All that it prints goes to the file.
    Process(const std::vector<std::string>& command, std::string outputFile);
    ~Process();
    Process(const Process&) = delete;

    // Nothing while it runs; 128 and the signal's number if one ended it.
    std::optional<int> exitCode();
    std::string output() const;

private:
    std::string _outputFile;
    int _pid;
    std::optional<int> _exitCode;
};

// Asks again and again. False after minutes, which even a machine under heavy load should not need.
bool eventually(const std::function<bool()>& holds);
