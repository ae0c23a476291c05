#pragma once
// What one download transfer's outcome means for the file it wrote.

#include "install_manager/download_transfer.hpp"
#include "model/result.hpp"

namespace zl::install {

// The download error for the outcome, or success when the body was read.
// A transfer a hook stopped answers the hook's error as it is.
Status transfer_status(const TransferOutcome& outcome);

}  // namespace zl::install
