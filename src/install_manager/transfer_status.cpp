/*
 * Maps the way a transfer ended to success or to the error text for the download.
 */
#include "install_manager/transfer_status.hpp"

#include "install_manager/download_texts.hpp"

namespace zl::install {

Status transfer_status(const TransferOutcome& outcome) {
  switch (outcome.kind) {
    case TransferOutcome::Kind::completed:
    case TransferOutcome::Kind::headers_only:
      return {};
    case TransferOutcome::Kind::no_response:
      return fail(download_text::failed(outcome.text));
    case TransferOutcome::Kind::stopped_by_hook:
      return fail(outcome.text, outcome.os_code);
    case TransferOutcome::Kind::broken_body:
      return fail(download_text::interrupted(outcome.text));
  }
  // Reached only when kind holds none of the listed values, which then counts as an interruption,
  // not as success.
  return fail(download_text::interrupted(outcome.text));
}

}  // namespace zl::install
