// The words in front of a class element.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

struct MemberModifiers {
  bool modifier_seen = false;
  MethodKind kind = MethodKind::Method;
  Accessibility accessibility = Accessibility::None;
  bool is_static = false;
  bool is_async = false;
  bool is_accessor = false;
  bool is_declare = false;
  bool is_abstract = false;
  bool is_override = false;
  bool is_readonly = false;
};

// What the modifiers stopped at.
enum class AfterModifiers : uint8_t { Member, StaticBlock };

// Stops in front of the key, or of the `static` of a static block.
Parsed<AfterModifiers> parse_member_modifiers(Parser& p, MemberModifiers& modifiers);

// `None` for any other word.
Accessibility accessibility_of(TokenKind word);

}  // namespace qel::parser
