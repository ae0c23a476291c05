/*
 * Asks the server for one byte and decides from the answer's headers how large the download is and
 * whether to fetch it in segments. probe_range sends the request and reduces the outcome to a
 * ProbeAnswer, or to nullopt on failure; decide_from_probe then chooses without any network
 * access. Whatever goes wrong ends in a single stream, not in an error.
 */
#include "install_manager/download_probe.hpp"

#include <algorithm>
#include <charconv>

#include "install_manager/download_plan.hpp"
#include "install_manager/download_transfer.hpp"

namespace zl::install {
namespace {

bool visible_ascii_or_tab(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == '\t' || (c >= 0x20 && c <= 0x7e); });
}

std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

ProbeDecision single_stream(std::uint64_t size, std::string reason) {
  return ProbeDecision{size, false, std::move(reason)};
}

}  // namespace

std::optional<std::uint64_t> content_range_total(std::string_view value) {
  if (!visible_ascii_or_tab(value)) return std::nullopt;
  const auto slash = value.rfind('/');
  std::string_view total =
      trim_blanks(slash == std::string_view::npos ? value : value.substr(slash + 1));
  // std::from_chars accepts no plus sign, so one is removed here; a second one fails the digit
  // check.
  if (total.starts_with('+')) total.remove_prefix(1);
  if (total.empty() ||
      !std::all_of(total.begin(), total.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(total.data(), total.data() + total.size(), number);
  // With digits alone left, this turns away a number too large for 64 bits, and 0.
  if (error != std::errc() || end != total.data() + total.size() || number == 0)
    return std::nullopt;
  return number;
}

ProbeDecision decide_from_probe(const std::optional<ProbeAnswer>& answer,
                                std::uint64_t announced_size) {
  if (!answer) return single_stream(announced_size, "range probe could not connect");
  const long status = answer->status;
  if (status == 206) {
    std::uint64_t size = announced_size;
    if (answer->content_range)
      size = content_range_total(*answer->content_range).value_or(announced_size);
    if (size >= kSegmentThreshold) return ProbeDecision{size, true, ""};
    return single_stream(size, "too small to segment (" + std::to_string(size) + " bytes)");
  }
  if (status >= 200 && status <= 299) {
    // The server is sending the whole file, so Content-Length is its size; in a 206 answer it
    // would cover just the requested range.
    return single_stream(answer->content_length.value_or(announced_size),
                         "server ignored Range and answered " + std::to_string(status));
  }
  return single_stream(announced_size, "range probe returned " + std::to_string(status));
}

ProbeDecision probe_range(const DownloadClient& client, const std::string& url,
                          std::uint64_t announced_size) {
  core::CurlEasy handle = client.new_handle();
  if (!handle) return decide_from_probe(std::nullopt, announced_size);
  TransferHooks hooks;
  // Without this, a server that ignores Range would send the whole file as the body.
  hooks.headers_only = true;
  const TransferOutcome outcome = run_transfer(handle.get(), url, std::string("0-0"), hooks);
  if (outcome.kind != TransferOutcome::Kind::headers_only &&
      outcome.kind != TransferOutcome::Kind::completed) {
    // A transfer that failed for another reason also gets the "could not connect" text.
    return decide_from_probe(std::nullopt, announced_size);
  }
  return decide_from_probe(
      ProbeAnswer{outcome.head.status, outcome.head.content_range, outcome.head.content_length},
      announced_size);
}

}  // namespace zl::install
