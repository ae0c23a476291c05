/*
 * Builds the JSON texts that report install and update progress. Both functions create a local
 * string, let an ObjectWriter append members to it in call order, and close the writer before
 * returning the string. For installs, the active alternative of the phase variant decides the tag
 * and which extra members follow.
 */
#include "model/progress_payloads.hpp"

#include "model/json_object_writer.hpp"

namespace zl {
namespace {

// Joins several lambdas into one callable by inheriting from each and bringing in their call
// operators, so that std::visit finds the right one by parameter type. The guide below lets the
// template arguments be deduced from the lambdas.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

std::string install_progress_payload(const InstallProgress& progress) {
  std::string out;
  out.reserve(96 + progress.gameId.size());
  json::ObjectWriter writer(out);
  // std::visit needs a match for each alternative, so a phase added to the variant without a
  // lambda here does not compile.
  std::visit(Overloaded{
                 [&](const InstallProgress::Downloading& d) {
                   writer.text("phase", "downloading")
                       .text("gameId", progress.gameId)
                       .number("received", d.received)
                       .number("total", d.total)
                       .number("bytesPerSec", d.bytesPerSec);
                 },
                 [&](const InstallProgress::Verifying&) {
                   writer.text("phase", "verifying").text("gameId", progress.gameId);
                 },
                 [&](const InstallProgress::Extracting& e) {
                   writer.text("phase", "extracting")
                       .text("gameId", progress.gameId)
                       .number("done", e.done)
                       .number("total", e.total);
                 },
                 [&](const InstallProgress::Paused&) {
                   writer.text("phase", "paused").text("gameId", progress.gameId);
                 },
                 [&](const InstallProgress::Complete&) {
                   writer.text("phase", "complete").text("gameId", progress.gameId);
                 },
                 [&](const InstallProgress::Failed& f) {
                   writer.text("phase", "failed")
                       .text("gameId", progress.gameId)
                       .text("message", f.message);
                 },
             },
             progress.phase);
  writer.close();
  return out;
}

std::string update_progress_json(const UpdateProgress& progress) {
  std::string out;
  // The temporary writer lives until the end of this whole statement, which covers the chain up to
  // close().
  json::ObjectWriter(out)
      .number("received", progress.received)
      .number("total", progress.total)
      .number("bytesPerSec", progress.bytesPerSec)
      .close();
  return out;
}

}  // namespace zl
