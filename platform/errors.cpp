/*
 * Gives each ErrorCode its message as a string literal, so the pointer stays valid for the whole
 * run; BasicError passes it to std::runtime_error, and what() returns the same text.
 */
#include "platform/errors.h"

namespace platform {

const char* ErrorText(ErrorCode code) {
  switch (code) {
    case ErrorCode::kIllegalFunctionCall: return "Illegal function call";
    case ErrorCode::kOverflow: return "Overflow";
    case ErrorCode::kTypeMismatch: return "Type mismatch";
    case ErrorCode::kFileNotFound: return "File not found";
    case ErrorCode::kBadFileMode: return "Bad file mode";
    case ErrorCode::kFileAlreadyOpen: return "File already open";
    case ErrorCode::kFileAlreadyExists: return "File already exists";
    case ErrorCode::kDiskFull: return "Disk full";
    case ErrorCode::kInputPastEnd: return "Input past end of file";
    case ErrorCode::kBadRecordNumber: return "Bad record number";
    case ErrorCode::kBadFileName: return "Bad file name";
    case ErrorCode::kPermissionDenied: return "Permission denied";
    case ErrorCode::kPathFileAccessError: return "Path/File access error";
  }
  // Reached only by a number cast to ErrorCode that no case names, so the result is never null.
  return "Unprintable error";
}

}  // namespace platform
