#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace ashfall {

enum class LogLevel {
    debug,
    warning,
    error,  ///< Something failed that the game knows how to do without.
    fault,  ///< A defect in our code or content. The game goes on; tests and the play driver fail.
};

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log somewhere else and returns where it went before. At first, everything but debug
/// lines goes to standard error.
LogSink set_log_sink(LogSink sink);

void log_line(LogLevel level, std::string_view line);

template <class... Args>
void log_debug(fmt::format_string<Args...> pattern, Args&&... args) {
    log_line(LogLevel::debug, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void log_warning(fmt::format_string<Args...> pattern, Args&&... args) {
    log_line(LogLevel::warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void log_error(fmt::format_string<Args...> pattern, Args&&... args) {
    log_line(LogLevel::error, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void log_fault(fmt::format_string<Args...> pattern, Args&&... args) {
    log_line(LogLevel::fault, fmt::format(pattern, std::forward<Args>(args)...));
}

/// Runs `work`. An exception that leaves it is logged as a fault of `culprit`, and the game goes on.
template <class Work>
void guarded(std::string_view culprit, Work&& work) {
    try {
        work();
    } catch (const std::exception& exception) {
        log_fault("exception in {}: {}", culprit, exception.what());
    }
}

}  // namespace ashfall
