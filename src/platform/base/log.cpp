/*
 * Passes log lines to one process-wide sink, which prints to standard error until set_log_sink
 * swaps it; reset_process_state brings the printing back.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <utility>

#include "platform/base/process_state.h"

namespace ashfall {
namespace {

void print_problems(LogLevel level, std::string_view line) {
    if (level == LogLevel::debug) return;
    fmt::print(stderr, "{}: {}\n", level == LogLevel::warning ? "warning" : "error", line);
}

struct Sink {
    LogSink sink = print_problems;
};

LogSink& current_sink() {
    return process_wide<Sink>().sink;
}

}  // namespace

LogSink set_log_sink(LogSink sink) {
    return std::exchange(current_sink(), std::move(sink));
}

void log_line(LogLevel level, std::string_view line) {
    // An empty sink drops the line, since calling an empty std::function would throw.
    if (current_sink()) current_sink()(level, line);
}

}  // namespace ashfall
