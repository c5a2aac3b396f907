/*
 * Folds errno values into four BasicErrors; every path through the switch throws, 0 included, so
 * callers test for failure first and need no return afterwards.
 */
#include "platform/dos_errors.h"

#include <cerrno>

#include "platform/errors.h"

namespace platform {

void ThrowHostError(int error_number) {
  switch (error_number) {
    case ENOENT:
      throw BasicError(ErrorCode::kFileNotFound);
    case ENOSPC:
    case EFBIG:
      throw BasicError(ErrorCode::kDiskFull);
    case EACCES:
    case EPERM:
    case EROFS:
      throw BasicError(ErrorCode::kPermissionDenied);
    default:
      throw BasicError(ErrorCode::kPathFileAccessError);
  }
}

}  // namespace platform
