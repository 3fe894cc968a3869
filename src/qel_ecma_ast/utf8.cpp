// UTF-8 and WTF-8, one code point at a time.
#include "qel_ecma_ast/utf8.h"

namespace qel {
namespace {

constexpr char surrogate_lead = '\xED';

// What a lead byte allows to follow. The narrowed ranges of the second byte rule out overlong
// forms, surrogates and values past the last code point.
struct Lead {
  uint32_t length = 0;
  uint8_t second_min = 0x80;
  uint8_t second_max = 0xBF;
};

constexpr Lead classify_lead(uint8_t byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {.length = 2};
  if (byte == 0xE0) return {.length = 3, .second_min = 0xA0};
  if (byte == 0xED) return {.length = 3, .second_max = 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {.length = 3};
  if (byte == 0xF0) return {.length = 4, .second_min = 0x90};
  if (byte == 0xF4) return {.length = 4, .second_max = 0x8F};
  if (byte >= 0xF1 && byte <= 0xF3) return {.length = 4};
  return {};
}

char32_t three_byte_value(std::string_view bytes);
size_t broken_length(std::string_view bytes);

}  // namespace

template <typename Allocator>
void push_code_point_wtf8(std::basic_string<char, std::char_traits<char>, Allocator>& text,
                          char32_t code_point) {
  if (is_ascii(code_point)) {
    text.push_back(static_cast<char>(code_point));
    return;
  }
  if (is_low_surrogate(code_point) && text.size() >= 3) {
    const std::string_view last = std::string_view(text).substr(text.size() - 3);
    if (last[0] == surrogate_lead && is_high_surrogate(three_byte_value(last))) {
      code_point = combine_surrogates(three_byte_value(last), code_point);
      text.resize(text.size() - 3);
    }
  }

  const int length = 2 + int{code_point >= 0x800} + int{code_point >= 0x10000};
  int shift = 6 * (length - 1);
  text.push_back(static_cast<char>(0xFF00 >> length | code_point >> shift));
  for (shift -= 6; shift >= 0; shift -= 6) {
    text.push_back(static_cast<char>(continuation_tag | (code_point >> shift & continuation_bits)));
  }
}

template void push_code_point_wtf8(std::string& text, char32_t code_point);
template void push_code_point_wtf8(std::pmr::string& text, char32_t code_point);

bool has_lone_surrogate(std::string_view text) {
  for (size_t at = text.find(surrogate_lead); at != std::string_view::npos && at + 3 <= text.size();
       at = text.find(surrogate_lead, at + 1)) {
    const char32_t value = three_byte_value(text.substr(at));
    if (is_high_surrogate(value) || is_low_surrogate(value)) return true;
  }
  return false;
}

void append_lossy_utf8(std::string& text, std::string_view bytes) {
  size_t copied = 0;
  for (size_t offset = 0; offset < bytes.size();) {
    if (const auto decoded = decode_code_point(bytes, offset)) {
      offset += decoded->length;
    } else {
      text.append(bytes.substr(copied, offset - copied)).append("\uFFFD");
      offset += broken_length(bytes.substr(offset));
      copied = offset;
    }
  }
  text.append(bytes.substr(copied));
}

namespace {

// The value of three bytes that start with `surrogate_lead`.
char32_t three_byte_value(std::string_view bytes) {
  return 0xD000 | (bytes[1] & continuation_bits) << 6 | (bytes[2] & continuation_bits);
}

// `bytes` starts with no whole character. Gives the length of the longest start of one, or else 1.
size_t broken_length(std::string_view bytes) {
  const Lead lead = classify_lead(static_cast<uint8_t>(bytes[0]));
  size_t length = 1;
  for (Lead allowed = lead; length < lead.length && length < bytes.size(); allowed = {}) {
    const auto byte = static_cast<uint8_t>(bytes[length]);
    if (byte < allowed.second_min || byte > allowed.second_max) break;
    ++length;
  }
  return length;
}

}  // namespace
}  // namespace qel
