// The texts that the programs' recorded slips print, built into the program from the
// check's data (see texts_inc.cmake), so that the analysis reads no file.
#include "analysis.hpp"

namespace compare {

namespace {

struct RecordedText {
  const char* program;
  const char* slip;
  const unsigned char* bytes;
  std::size_t size;
};

#include "texts.inc"

} // namespace

bool trap_text(const std::string& program, const std::string& slip, Bytes& out) {
  for (std::size_t i = 0; i < sizeof recorded_texts / sizeof recorded_texts[0]; ++i) {
    const RecordedText& text = recorded_texts[i];
    if (program == text.program && slip == text.slip) {
      out.assign(reinterpret_cast<const char*>(text.bytes), text.size);
      return true;
    }
  }
  return false;
}

} // namespace compare
