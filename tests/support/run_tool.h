// Running a command-line tool from a test and reading what it prints.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modian::test {

// Runs `command` (a program, looked up on PATH, then its arguments) with no
// input and gives what it wrote to its standard output; its standard error
// is dropped. Nothing when it could not start, ended other than with exit
// code 0, or was still running after `limit` (it is killed then).
std::optional<std::string> RunTool(
    const std::vector<std::string>& command,
    std::chrono::milliseconds limit = std::chrono::seconds(10));

// The same, with `input` on the tool's standard input.
std::optional<std::string> RunToolWithInput(
    const std::vector<std::string>& command, std::string_view input,
    std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace modian::test
