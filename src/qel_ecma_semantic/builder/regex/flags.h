// The flag letters, which follow a literal and also open a modifier group.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "qel_allocator/bits.h"

namespace qel::semantic::regex {

enum class RegexFlag : uint8_t {
  HasIndices = 1 << 0,
  Global = 1 << 1,
  IgnoreCase = 1 << 2,
  Multiline = 1 << 3,
  DotAll = 1 << 4,
  Unicode = 1 << 5,
  UnicodeSets = 1 << 6,
  Sticky = 1 << 7,
};
QEL_FLAG_ENUM(RegexFlag)
using RegexFlags = Flags<RegexFlag>;

// Nothing if a letter is unknown or stands twice.
std::optional<RegexFlags> parse_regex_flags(std::string_view letters);

}  // namespace qel::semantic::regex
