#include "install_manager/download_outcome.hpp"

#include "install_manager/download_texts.hpp"

namespace zl::install {

// Maps how a transfer ended to success or one error text. The result of closing the file counts
// only when the transfer itself went well; otherwise the transfer's own error is the one reported.
Status transfer_status(const TransferOutcome& outcome, const Status& closed) {
  switch (outcome.kind) {
    case TransferOutcome::Kind::completed:
    case TransferOutcome::Kind::headers_only:
      if (!closed) return fail(download_text::cannot_write(closed.message()));
      return {};
    case TransferOutcome::Kind::no_response:
      return fail(download_text::failed(outcome.text));
    case TransferOutcome::Kind::stopped_by_hook:
      // Passed on without a prefix, so a caller can still compare the whole text with a marker.
      return fail(outcome.text);
    case TransferOutcome::Kind::broken_body:
      return fail(download_text::interrupted(outcome.text));
  }
  return fail(download_text::interrupted(outcome.text));
}

}  // namespace zl::install
