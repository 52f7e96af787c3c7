/*
 * Sends a line to stderr while echo is on, then to the registered sinks in the order they were
 * added. The sinks, the id counter and the echo flag sit in one process-wide state made on first
 * use. A LogCapture is such a sink: it registers when built, gathers what Write passes on, and
 * removes itself by id when destroyed.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (state.echo) {
        // The precision bounds the output by length, as a string_view need not end in a null
        // character.
        std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    // A sink may remove itself while being called: iterate over a copy.
    auto sinks = state.sinks;
    for (auto& entry : sinks) entry.sink(level, text);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    // Ids count up from 1 and are not reused after a removal, so a stale id does not hit a later
    // sink.
    int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const SinkEntry& e) { return e.id == id; }),
                sinks.end());
}

void Log::SetEcho(bool echo) { State().echo = echo; }
bool Log::Echo() { return State().echo; }

// The sink writes to lines_, which is declared before sinkId_ and so exists before the sink is
// registered.
LogCapture::LogCapture()
    : sinkId_(Log::AddSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [level](const LogLine& l) { return l.level == level; }));
}

std::size_t LogCapture::CountContaining(std::string_view fragment) const {
    // A line counts once, however often the fragment occurs in it.
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [fragment](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
