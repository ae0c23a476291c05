#pragma once
// Presses take turns by key: a press starts once no press that arrived
// before it and shares one of its keys is still under way, so two presses of
// one key never overlap (each gets its own down and up, in arrival order);
// presses of other keys run beside each other. Safe from any thread.

#include <cstdint>
#include <list>
#include <vector>

namespace zl::keys {

class PressTurn {
 public:
  // Waits for the turn of a press of these scan codes.
  explicit PressTurn(std::vector<std::uint16_t> codes);
  ~PressTurn();  // hands the turn on
  PressTurn(const PressTurn&) = delete;
  PressTurn& operator=(const PressTurn&) = delete;

 private:
  std::list<std::vector<std::uint16_t>>::iterator entry_;
};

}  // namespace zl::keys
