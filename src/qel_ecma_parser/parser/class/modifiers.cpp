// The words in front of a class element. Each of them can also be the element's key.
#include "qel_ecma_parser/parser/class/modifiers.h"

#include "qel_ecma_parser/parser/expression/property_key.h"
#include "qel_ecma_parser/parser/lookahead.h"

namespace qel::parser {
namespace {

// Reads the run of words before a class member's key and stores them in a MemberModifiers, one
// word per turn of the loop in parse_member_modifiers. Each turn looks one token past the word to
// tell a modifier from a key, so a word that is itself the key is left unconsumed. What was
// gathered so far feeds back into that choice and into the check for duplicates and wrong order. A
// wrong modifier is reported but still recorded and consumed, so parsing goes on.
bool at_modifier_word(const Parser& p);
bool acts_as_modifier(TokenKind word, const Token& next, const MemberModifiers& earlier);
bool conflicts(TokenKind word, const MemberModifiers& earlier);
void take_modifier(TokenKind word, MemberModifiers& modifiers);

}  // namespace

Parsed<AfterModifiers> parse_member_modifiers(Parser& p, MemberModifiers& modifiers) {
  while (at_modifier_word(p)) {
    const TokenKind word = p.token().kind();
    const Token next = QEL_TRY(peek(p));
    // Must come before acts_as_modifier, which doesn't accept `{` as the start of a member and
    // would end the loop with Member. Modifiers read earlier stay set.
    if (word == StaticKeyword && next.is(LBraceToken)) return AfterModifiers::StaticBlock;
    if (!acts_as_modifier(word, next, modifiers)) break;

    if (word == ConstKeyword || word == ExportKeyword) {
      p.report(p.token().span, "Invalid class member modifier");
    } else if (conflicts(word, modifiers)) {
      p.report(p.token().span, "Duplicate or incompatible class member modifier");
    }
    // Runs after the conflict check, or a single `static` would count as its own duplicate.
    take_modifier(word, modifiers);
    QEL_TRY(p.advance());
  }
  return AfterModifiers::Member;
}

Accessibility accessibility_of(TokenKind word) {
  switch (word) {
    case PublicKeyword: return Accessibility::Public;
    case PrivateKeyword: return Accessibility::Private;
    case ProtectedKeyword: return Accessibility::Protected;
    default: return Accessibility::None;
  }
}

namespace {

// `const` and `export` are never right, but they are plainly meant as modifiers.
bool at_modifier_word(const Parser& p) {
  // A word spelled with an escape is left to be the key.
  if (p.token().has(HasEscape)) return false;
  return p.at(StaticKeyword, AsyncKeyword, GetKeyword, SetKeyword, AccessorKeyword) ||
         p.at_ts(DeclareKeyword, AbstractKeyword, OverrideKeyword, ReadonlyKeyword, PublicKeyword,
                 PrivateKeyword, ProtectedKeyword, ConstKeyword, ExportKeyword);
}

bool acts_as_modifier(TokenKind word, const Token& next, const MemberModifiers& earlier) {
  // Accessors can't be generators, so before `*` the word `get` or `set` is a key, as in a field
  // `get` with `*x() {}` on the next line.
  const bool is_get_or_set = word == GetKeyword || word == SetKeyword;
  const bool member_follows = starts_literal_key(next) ||
                              next.is(PrivateNameToken, LBracketToken) ||
                              (next.is(StarToken) && !is_get_or_set);
  if (!member_follows) return false;
  if (!next.has(NewlineBefore)) return true;
  // Only these three reach across a line break, and only where they can be modifiers at all.
  return (is_get_or_set || word == StaticKeyword) && !conflicts(word, earlier) &&
         !earlier.is_accessor;
}

bool conflicts(TokenKind word, const MemberModifiers& earlier) {
  // `async`, `get` and `set` come last.
  if (earlier.is_async || earlier.kind != MethodKind::Method) return true;
  // Only earlier words count, so `static accessor x` passes while `accessor static x` is reported
  // at `static`.
  switch (word) {
    case StaticKeyword: return earlier.is_static || earlier.is_accessor;
    case AccessorKeyword: return earlier.is_accessor;
    case DeclareKeyword: return earlier.is_declare;
    case AbstractKeyword: return earlier.is_abstract;
    case OverrideKeyword: return earlier.is_override;
    case ReadonlyKeyword: return earlier.is_readonly;
    case PublicKeyword:
    case PrivateKeyword:
    case ProtectedKeyword: return earlier.accessibility != Accessibility::None;
    default: return false;
  }
}

void take_modifier(TokenKind word, MemberModifiers& modifiers) {
  // Set for `const` and `export` too, which leave no other trace in the result.
  modifiers.modifier_seen = true;
  switch (word) {
    case GetKeyword: modifiers.kind = MethodKind::Get; break;
    case SetKeyword: modifiers.kind = MethodKind::Set; break;
    case StaticKeyword: modifiers.is_static = true; break;
    case AsyncKeyword: modifiers.is_async = true; break;
    case AccessorKeyword: modifiers.is_accessor = true; break;
    case DeclareKeyword: modifiers.is_declare = true; break;
    case AbstractKeyword: modifiers.is_abstract = true; break;
    case OverrideKeyword: modifiers.is_override = true; break;
    case ReadonlyKeyword: modifiers.is_readonly = true; break;
    case PublicKeyword:
    case PrivateKeyword:
    case ProtectedKeyword: modifiers.accessibility = accessibility_of(word); break;
    default: break;
  }
}

}  // namespace
}  // namespace qel::parser
