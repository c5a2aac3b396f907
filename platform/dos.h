// DOS services: files in the current directory by bare names, the pattern listing, and
// starting programs. Every failure is a BasicError with the old message.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/text_fields.h"

namespace platform {

class Machine;

// An open file of the DOS services. Every one still open is closed when the program starts
// another in its place, or on Dos::CloseAll.
class DosFile {
 public:
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;
  // Flush and close; closing a closed file does nothing.
  virtual void Close() = 0;

 protected:
  explicit DosFile(Machine& machine);
  virtual ~DosFile();
  // Called by Close: the file is no longer one of the open ones.
  void Forget();
  // Close for a destructor, which cannot throw: a failure is kept, and the next
  // Dos::CloseAll (at the latest when the program ends) reports it.
  void CloseAtDestruction();
  Machine& machine_;

 private:
  friend class Dos;
  bool listed_ = true;
};

// A file of fixed-length records, numbered from 1. Opening a missing file creates it empty;
// an existing one is opened for reading, and for writing only at the first Put. Records go
// through a buffer of whole blocks, so reading or writing them in order costs one host call a
// block.
class RecordFile : public DosFile {
 public:
  static constexpr int64_t kMaxRecord = 16777215;

  RecordFile(Machine& machine, std::string_view name, int record_length);
  ~RecordFile() override;

  // Whether this open created the file.
  bool created() const { return created_; }
  // Length / record length, rounded to the nearest whole number, halves to even.
  int64_t Count() const;
  // Record n (from 1); bytes past the end of the file read as blanks. Outside
  // 1..kMaxRecord: "Bad record number".
  std::string Get(int64_t n);
  // Write record n, cut or padded with blanks to the record length; past the end extends
  // the file (a gap before it filled with blanks). A file that may not be written:
  // "Permission denied".
  void Put(int64_t n, std::string_view data);
  // Writes what the buffer holds and closes; a failure ("Disk full") is thrown.
  void Close() override;

 private:
  void OpenForWriting();
  // Makes the block holding byte `offset` the buffered one.
  void Buffer(int64_t offset);
  void Flush();
  void Write(int64_t offset, const char* bytes, size_t count);

  std::string path_;
  std::FILE* file_ = nullptr;
  int record_length_;
  int64_t length_ = 0;  // bytes in the file, those still in the buffer included
  bool created_ = false, writable_ = false;
  std::string block_;                       // the buffered block, blanks past the end of the file
  int64_t block_start_ = -1;                // its first byte in the file; -1 while none is buffered
  size_t dirty_begin_ = 0, dirty_end_ = 0;  // the bytes of it not yet written
};

// A text file read field by field (see TextFields), a buffer at a time. Missing file: "File
// not found".
class TextReader : public DosFile {
 public:
  TextReader(Machine& machine, std::string_view name);
  ~TextReader() override;

  // The next field; past the last one throws "Input past end of file".
  std::string ReadField();
  bool AtEnd() { return !fields_ || fields_->AtEnd(); }
  void Close() override;

 private:
  std::FILE* file_ = nullptr;
  std::optional<TextFields> fields_;
};

// A text file written line by line with CR LF, replacing the old content. It is written
// under a temporary name and renamed into place when closed (also when the program leaves),
// so the old or the new file is whole, never half of one.
class TextWriter : public DosFile {
 public:
  TextWriter(Machine& machine, std::string_view name);
  ~TextWriter() override;

  void WriteLine(std::string_view line);
  // Puts the new content in place; a failed write ("Disk full") keeps the old file.
  void Close() override;

 private:
  bool Finish();  // false when the content could not be put in place
  std::string path_, temp_path_;
  std::FILE* file_ = nullptr;
};

class Dos {
 public:
  explicit Dos(Machine& machine);
  ~Dos();

  // The host path (relative to the current directory) of a bare DOS name: an existing file
  // is found whatever its case; a new one keeps the name as given; base names over 8 and
  // extensions over 3 are cut. Path separators, drives, "..", NUL, wildcards and other
  // characters DOS refused, an empty base name or a second point: "Bad file name". A name
  // taken by anything but a regular file (a link, a directory, a device): "Path/File access
  // error", so that no link is ever followed out of the directory.
  std::string HostPath(std::string_view name) const;
  // Whether anything (a link too) is there under the name.
  bool Exists(std::string_view name) const;

  // Rename ("File not found"; "File already exists" when the new name is taken).
  void Rename(std::string_view from, std::string_view to);
  // Rename over a file of the new name in one step, so that one of the two is always there
  // whole ("File not found" when `from` is missing; "Permission denied" when the old file
  // may not be written).
  void Replace(std::string_view from, std::string_view to);
  // Delete ("File not found").
  void Kill(std::string_view name);
  // Rename, Replace and Kill take only regular files, as HostPath does.

  // Print the names matching `pattern` ('*' and '?' as DOS had them, any case) from the
  // cursor: the directory row, the names sorted as 18 characters four to a row (a full row
  // ends with a line end of its own), a line end, the free-space row and a line end. Only
  // names that fit 8.3 are listed. Nothing matching: the directory row, then "File not
  // found" is thrown.
  void Files(std::string_view pattern);
  // Close every open file (the old "close all files"). The first failure is thrown, also one
  // of a file closed by its destructor since the last call.
  void CloseAll();

  // Start a program in place of this one (".EXE" added when the name has no extension):
  // every open file is closed and ProgramStart thrown with the program's absolute path. A
  // missing or non-executable file throws "File not found".
  [[noreturn]] void Run(std::string_view name);
  // Run a command through the command interpreter and wait: a program name and blank-separated
  // arguments; a ".BAT" file runs as {"/bin/sh", FILE, ARGS...}, an executable file as {FILE,
  // ARGS...}, FILE being its absolute path. A program that is not there prints "Bad command
  // or file name" on a line and returns; when the child cannot be started at all: "File not
  // found".
  void Shell(std::string_view command);

 private:
  friend class DosFile;
  Machine& machine_;
  std::vector<DosFile*> open_files_;
  std::optional<BasicError> unreported_;  // of a file closed by its destructor
};

}  // namespace platform
