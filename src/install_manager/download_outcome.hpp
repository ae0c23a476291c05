#pragma once
// What one download transfer's outcome means for the file it wrote.

#include "install_manager/download_transfer.hpp"
#include "model/result.hpp"

namespace zl::install {

// The download error for the outcome, or success when the body was read and
// the file (`closed`: the result of closing it) was written in full.
Status transfer_status(const TransferOutcome& outcome, const Status& closed);

}  // namespace zl::install
