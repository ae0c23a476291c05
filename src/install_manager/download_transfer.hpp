#pragma once
// One GET through libcurl, with the body handed over chunk by chunk as it
// arrives. The caller's hooks see the final answer's headers (after any
// redirects) before the first body byte, every chunk, and a periodic check
// that also runs while no bytes arrive; any hook can end the transfer with
// an error text.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/curl_handles.hpp"
#include "install_manager/download_response_head.hpp"
#include "model/result.hpp"

namespace zl::install {

struct TransferHooks {
  // The answer's headers, before any body byte; an error ends the transfer.
  std::function<Status(const ResponseHead&)> on_head;
  // Each chunk of the body, in order; an error ends the transfer.
  std::function<Status(std::string_view chunk)> on_chunk;
  // Polled while the transfer runs, at least about once a second even when
  // no bytes arrive; an error ends the transfer.
  std::function<Status()> on_check;
  // True: end the transfer right after the headers, never reading the body.
  bool headers_only = false;
};

struct TransferOutcome {
  enum class Kind {
    completed,        // the whole body was read
    headers_only,     // stopped after the headers as asked
    no_response,      // nothing answered: connection, name, TLS or redirect failure
    stopped_by_hook,  // a hook answered an error; `text` holds it
    broken_body,      // the body broke off; `text` is the client's error text
  };
  Kind kind = Kind::no_response;
  std::string text;       // the hook's error or the client's error text
  int os_code = 0;        // the hook's error's system code, if any
  std::string code_text;  // no_response, broken_body: the client's text for its code alone
  ResponseHead head;
};

// Sends GET url on the handle (which carries the client's settings), with
// "Range: bytes=<range>" when a range is given (e.g. "0-0").
TransferOutcome run_transfer(CURL* handle, const std::string& url,
                             const std::optional<std::string>& range, const TransferHooks& hooks);

}  // namespace zl::install
