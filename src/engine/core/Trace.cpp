/*
 * Hands each line to the installed sink, or prints it to standard error while there is none.
 */
#include "engine/core/Trace.h"

#include <cstdio>

namespace {
std::function<void(std::string_view)> traceSink;
} // namespace

void trace(std::string_view line) {
    if (traceSink)
        traceSink(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setTraceSink(std::function<void(std::string_view)> sink) {
    traceSink = std::move(sink);
}
