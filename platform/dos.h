// DOS services: files in the current directory by bare names, the pattern listing, and
// starting programs. Every failure is a BasicError with the old message.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Machine;

// A file of fixed-length records, numbered from 1. Opening a missing file creates it empty.
class RecordFile {
 public:
  RecordFile(Machine& machine, std::string_view name, int record_length);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Whether this open created the file.
  bool created() const { return created_; }
  // Length / record length, rounded to the nearest whole number, halves to even.
  int Count() const;
  // Record n (from 1); bytes past the end of the file read as blanks.
  std::string Get(int n);
  // Write record n, cut or padded with blanks to the record length; past the end extends.
  void Put(int n, std::string_view data);
  void Close();

 private:
  Machine& machine_;
  std::string path_;
  int record_length_;
  bool created_ = false;
  std::FILE* file_ = nullptr;
};

// A text file read field by field: a field ends at a comma or the line end (CR LF or LF),
// leading blanks skipped, trailing blanks dropped. Missing file: "File not found".
class TextReader {
 public:
  TextReader(Machine& machine, std::string_view name);
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // The next field; past the last one throws "Input past end of file".
  std::string ReadField();
  bool AtEnd() const;
  void Close();

 private:
  Machine& machine_;
  std::string data_;
  size_t pos_ = 0;
  bool open_ = false;
};

// A text file written line by line with CR LF, replacing the old content. It is written
// under a temporary name and renamed into place when closed (also when the program leaves),
// so the old or the new file is whole, never half of one.
class TextWriter {
 public:
  TextWriter(Machine& machine, std::string_view name);
  ~TextWriter();
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  void WriteLine(std::string_view line);
  void Close();

 private:
  Machine& machine_;
  std::string path_, temp_path_;
  std::FILE* file_ = nullptr;
};

class Dos {
 public:
  explicit Dos(Machine& machine);

  // The host path of a bare DOS name in the current directory: an existing file is found
  // whatever its case; a new one keeps the name as given; base names over 8 and extensions
  // over 3 are cut. Path separators, drives, "..", NUL, wildcards and other characters DOS
  // refused: "Bad file name".
  std::string HostPath(std::string_view name) const;
  bool Exists(std::string_view name) const;

  // Rename ("File not found"; "File already exists" when the new name is taken).
  void Rename(std::string_view from, std::string_view to);
  // Delete ("File not found").
  void Kill(std::string_view name);
  // Print the names matching `pattern` from the cursor: the directory row, the names as 18
  // characters four to a row, a line end, the free-space row and a line end. Nothing
  // matching: the directory row, then "File not found" is thrown.
  void Files(std::string_view pattern);

  // Start a program in place of this one (".EXE" added when the name has no extension).
  // A missing or non-executable file throws "File not found"; otherwise never returns.
  [[noreturn]] void Run(std::string_view name);
  // Run a command through the command interpreter and wait: a program name and blank-separated
  // arguments; a ".BAT" file runs as /bin/sh FILE ARGS, anything else as the file itself.
  // A program that is not there prints "Bad command or file name".
  void Shell(std::string_view command);

 private:
  Machine& machine_;
};

}  // namespace platform
