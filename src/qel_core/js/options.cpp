// Decodes the options word: a marker bit, then five fields. In each field 0 leaves the option at
// its default, and k + 1 chooses the value numbered k.
#include "qel_core/js/options.h"

#include <cmath>
#include <limits>

namespace qel {
namespace {

enum class CommentMode : uint8_t { All, None };

constexpr uint32_t presence_marker = 1;

// Takes the fields off a word, lowest first.
class FieldReader {
 public:
  explicit FieldReader(uint32_t fields) : rest_(fields) {}

  // `last` is the highest value that the option has.
  template <typename Option>
  void read(Option& option, int bits, Option last) {
    const uint32_t code = rest_ & ((1U << bits) - 1);
    rest_ >>= bits;
    if (code > static_cast<uint32_t>(last) + 1) {
      in_range_ = false;
    } else if (code != 0) {
      option = static_cast<Option>(code - 1);
    }
  }

  bool was_well_formed() const { return in_range_ && rest_ == 0; }

 private:
  uint32_t rest_;
  bool in_range_ = true;
};

}  // namespace

std::optional<CallOptions> decode_options(uint32_t word) {
  if (word != 0 && (word & presence_marker) == 0) return std::nullopt;

  CallOptions options;
  CommentMode comment_mode = CommentMode::All;
  FieldReader fields(word >> 1);
  fields.read(options.parser.source_type_code, /*bits=*/3, SourceType::Unambiguous);
  fields.read(options.parser.lang_code, /*bits=*/3, Lang::Dts);
  fields.read(options.parser.keep_parens, /*bits=*/2, true);
  fields.read(comment_mode, /*bits=*/2, CommentMode::None);
  fields.read(options.run_semantic_pass, /*bits=*/2, true);
  if (!fields.was_well_formed()) return std::nullopt;

  options.parser.collect_comments = comment_mode == CommentMode::All;
  return options;
}

std::optional<uint32_t> whole_uint32(double number) {
  constexpr double largest = std::numeric_limits<uint32_t>::max();
  const bool in_range = number >= 0 && number <= largest;  // NaN is not.
  if (!in_range || std::trunc(number) != number) return std::nullopt;
  return static_cast<uint32_t>(number);
}

}  // namespace qel
