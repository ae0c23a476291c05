/*
 * Stands in for the desktop's hotkeys in memory. Registered chords and their callbacks sit in a
 * list that press searches, while refuse and fail_clear prepare the failures that later calls
 * return. One mutex guards all of it, and callbacks run on the thread that calls press, after the
 * mutex is released.
 */
#pragma once
// Global-hotkey double: keeps the registered chords, refuses chosen keys, and
// lets a test press a chord.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/global_hotkeys.hpp"

namespace zl::platform {

class FakeGlobalHotkeys final : public GlobalHotkeys {
 public:
  Status unregister_all() override {
    std::lock_guard lock(mutex_);
    ++clears_;
    // Emptied before the failure is answered, as the interface requires callbacks to be forgotten
    // even then.
    registered_.clear();
    if (clear_failure_) return fail(*clear_failure_);
    return {};
  }
  Status register_hotkey(const HotkeyChord& chord, HotkeyCallback callback) override {
    std::lock_guard lock(mutex_);
    // Recorded before the refusal check, so attempts() lists refused keys too; unregister_all does
    // not clear it.
    attempts_.push_back(chord.key_code);
    if (auto it = refused_.find(chord.key_code); it != refused_.end()) return fail(it->second);
    registered_.push_back({chord, std::move(callback)});
    return {};
  }

  // Makes registrations of `key_code` fail with `text`.
  void refuse(std::string key_code, std::string text) {
    // Applies to the key under any modifiers; a second call for the same key replaces the text.
    std::lock_guard lock(mutex_);
    refused_[std::move(key_code)] = std::move(text);
  }
  void fail_clear(std::string text) {
    // Stays in force: every later unregister_all fails with this text.
    std::lock_guard lock(mutex_);
    clear_failure_ = std::move(text);
  }
  // Press and release of a chord, as the desktop would report them.
  void press(std::uint8_t modifiers, const std::string& key_code) {
    // Copied so that the callbacks run without the mutex; one that registers or clears hotkeys
    // would otherwise deadlock.
    std::vector<HotkeyCallback> callbacks;
    {
      std::lock_guard lock(mutex_);
      for (const auto& entry : registered_) {
        if (entry.chord.modifiers == modifiers && entry.chord.key_code == key_code) {
          callbacks.push_back(entry.callback);
        }
      }
    }
    // Every match gets the press before any gets the release; a chord registered twice is called
    // twice.
    for (auto& callback : callbacks) callback(KeyState::pressed);
    for (auto& callback : callbacks) callback(KeyState::released);
  }
  std::vector<HotkeyChord> registered() const {
    std::lock_guard lock(mutex_);
    std::vector<HotkeyChord> chords;
    for (const auto& entry : registered_) chords.push_back(entry.chord);
    return chords;
  }
  std::vector<std::string> attempts() const {
    std::lock_guard lock(mutex_);
    return attempts_;
  }
  int clears() const {
    std::lock_guard lock(mutex_);
    return clears_;
  }

 private:
  struct Entry {
    HotkeyChord chord;
    HotkeyCallback callback;
  };
  // Mutable because the const accessors lock it as well.
  mutable std::mutex mutex_;
  std::vector<Entry> registered_;
  std::vector<std::string> attempts_;
  std::map<std::string, std::string> refused_;
  std::optional<std::string> clear_failure_;
  int clears_ = 0;
};

}  // namespace zl::platform
