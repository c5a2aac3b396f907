// Errors and ways out of a program, as the old runtime had them.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The runtime's error numbers; the message text is the old one.
enum class ErrorCode {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kTypeMismatch = 13,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kFileAlreadyOpen = 55,
  kFileAlreadyExists = 58,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadRecordNumber = 63,
  kBadFileName = 64,
  kPermissionDenied = 70,
  kPathFileAccessError = 75,
};

// Text of an error number: "File not found", "Input past end of file", ...
const char* ErrorText(ErrorCode code);

// A run-time error the program can catch (its error trap); uncaught, it ends the
// program with an error report that names it.
class BasicError : public std::runtime_error {
 public:
  explicit BasicError(ErrorCode code) : std::runtime_error(ErrorText(code)), code_(code) {}
  ErrorCode code() const { return code_; }

 private:
  ErrorCode code_;
};

// Thrown to leave the program: not derived from std::exception, so a program's own
// error handling never swallows it. Machine::Run catches both.
struct ProgramEnd {
  int status = 0;
};

// Start `path` (already checked to exist and be executable) in place of the program.
struct ProgramStart {
  std::string path;
};

// The host ends the run: the window was closed, the process told to end, or (under test)
// the script ran dry while the program still waited.
struct HostAbort {
  std::string why;
};

// A state that cannot occur: the program stops with a report naming it.
struct ProgramStop {
  std::string what;
};

}  // namespace platform
