// The comma-field text reader on a file of any bytes: the fields hold no separator and no
// blank at either end, stand in the file in their order, and past the last one comes "Input
// past end of file".
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/scratch_directory.h"
#include "platform/errors.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const kzo_fuzz::ScratchDirectory scratch("text-reader");
  const auto& dir = scratch.Fresh();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::ofstream(dir / "CARDS.FCD", std::ios::binary) << text;

  platform::HeadlessBackend hb;
  platform::Machine m(hb);
  platform::TextReader reader(m, "cards.fcd");
  size_t cursor = 0, fields = 0;
  while (!reader.AtEnd()) {
    std::string field = reader.ReadField();
    if (++fields > size + 1) __builtin_trap();  // each field passes over a byte at least
    if (field.find_first_of(",\r\n") != std::string::npos) __builtin_trap();
    if (!field.empty() && (field.front() == ' ' || field.back() == ' ')) __builtin_trap();
    size_t at = text.find(field, cursor);
    if (at == std::string_view::npos) __builtin_trap();
    cursor = at + field.size();
  }
  try {
    reader.ReadField();
    __builtin_trap();
  } catch (const platform::BasicError& e) {
    if (e.code() != platform::ErrorCode::kInputPastEnd) __builtin_trap();
  }
  reader.Close();
  return 0;
}
