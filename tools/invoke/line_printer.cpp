/*
 * Builds each line in full, then writes and flushes it under one shared mutex, so lines from
 * different threads do not mix.
 */
#include "line_printer.hpp"

#include <cstdio>
#include <mutex>
#include <string>

namespace zl::invoke {
namespace {

std::mutex& output_mutex() {
  // Allocated once and never freed, so a thread still printing during process exit finds a live
  // mutex.
  static auto* const instance = new std::mutex();
  return *instance;
}

void write_line(const std::string& line) {
  std::lock_guard lock(output_mutex());
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace

void print_event(std::string_view name, std::string_view payload_json) {
  std::string line = "event ";
  line += name;
  line += ' ';
  line += payload_json;
  write_line(line);
}

void print_line(std::string_view word, std::string_view command, std::string_view rest) {
  std::string line(word);
  if (!command.empty()) {
    line += ' ';
    line += command;
  }
  line += ' ';
  line += rest;
  write_line(line);
}

}  // namespace zl::invoke
