#pragma once
// Events from the core to the page. emit_event hands one event to the
// installed sink, which delivers it to every window; the shell installs its
// sink at start-up, the harness and tests install their own. With no sink
// installed an event is dropped, as a refused emission is. Every function is
// safe from any thread; the sink is called without any lock held.

#include <functional>
#include <string>
#include <string_view>

namespace zl::core {

// Receives each event: its name ("zolvex://install-progress") and its payload
// as JSON text. Called on the emitting thread.
using EventSink = std::function<void(std::string_view event_name, const std::string& payload_json)>;

// Sends one event to every window. Never fails: a refused emission is dropped.
void emit_event(std::string_view event_name, std::string payload_json);

// Installs the sink that emit_event uses from now on (an empty one drops
// events) and answers the one it replaces.
EventSink set_event_sink(EventSink sink);

}  // namespace zl::core
