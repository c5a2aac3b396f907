// Placeholder until the file and program-start work lands.
#include "platform/dos.h"

#include "platform/errors.h"
#include "platform/machine.h"

namespace platform {

RecordFile::RecordFile(Machine& machine, std::string_view, int record_length)
    : machine_(machine), record_length_(record_length) {}
RecordFile::~RecordFile() = default;
int RecordFile::Count() const { return 0; }
std::string RecordFile::Get(int) { return std::string(record_length_, ' '); }
void RecordFile::Put(int, std::string_view) {}
void RecordFile::Close() {}

TextReader::TextReader(Machine& machine, std::string_view) : machine_(machine) {
  throw BasicError(ErrorCode::kFileNotFound);
}
TextReader::~TextReader() = default;
std::string TextReader::ReadField() { throw BasicError(ErrorCode::kInputPastEnd); }
bool TextReader::AtEnd() const { return true; }
void TextReader::Close() {}

TextWriter::TextWriter(Machine& machine, std::string_view) : machine_(machine) {}
TextWriter::~TextWriter() = default;
void TextWriter::WriteLine(std::string_view) {}
void TextWriter::Close() {}

Dos::Dos(Machine& machine) : machine_(machine) {}
std::string Dos::HostPath(std::string_view name) const { return std::string(name); }
bool Dos::Exists(std::string_view) const { return false; }
void Dos::Rename(std::string_view, std::string_view) {}
void Dos::Kill(std::string_view) {}
void Dos::Files(std::string_view) { throw BasicError(ErrorCode::kFileNotFound); }
void Dos::Run(std::string_view) { throw BasicError(ErrorCode::kFileNotFound); }
void Dos::Shell(std::string_view) {}

}  // namespace platform
