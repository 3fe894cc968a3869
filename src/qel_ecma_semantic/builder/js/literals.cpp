// Checks strings, numbers, regular expressions and directives.
#include "qel_ecma_semantic/builder/js/literals.h"

#include <string_view>

#include "qel_ecma_parser/util/characters.h"
#include "qel_ecma_semantic/builder/regex/regex.h"
#include "qel_ecma_semantic/builder/report.h"
#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

// Reports literals that strict code forbids or that are malformed in themselves. Strings and
// numbers are examined in their raw source text, since the value doesn't show how it was written,
// and they pass outside strict code. Regular expressions go to the validator whatever the mode.
// Directives are taken in order, and a "use strict" among them turns strictness on for what is
// checked after it.
bool is_strict_code(const SemanticBuilder& b);
const char* find_legacy_escape(std::string_view raw);

}  // namespace

void check_octal_escapes(SemanticBuilder& b, OptionalNodeId node) {
  if (!node || !b.ast.is<StringLiteral>(*node)) return;
  const auto literal = b.ast.get<StringLiteral>(*node);
  // A value without escapes is a slice of the source that starts right after the opening quote. A
  // value that starts elsewhere isn't that slice, so just those strings are searched.
  const bool is_value_as_written = literal.value.start == literal.raw.start + 1;
  if (is_value_as_written || !is_strict_code(b)) return;
  if (const char* message = find_legacy_escape(b.ast.text(literal.raw))) {
    report(b, Check::StrictOctalEscape, *node, message)
        .help("Use \\xHH (hex) or \\uHHHH (unicode) escape instead");
  }
}

void check_numeric_literal(SemanticBuilder& b, NodeId node) {
  const std::string_view raw = b.ast.text(b.ast.get<NumericLiteral>(node).raw);
  // `0`, `0.5` and `0x10` stop here, as no digit follows their leading zero.
  if (raw.size() < 2 || raw[0] != '0' || !is_decimal_digit(raw[1]) || !is_strict_code(b)) return;
  // A single 8 or 9 makes the number decimal: `089` gets this message, `017` the one below.
  if (raw.find_first_of("89") != std::string_view::npos) {
    report(b, Check::StrictOctalLiteral, node,
           "Decimals with leading zeros are not allowed in strict mode")
        .help(
            "Remove the leading zero, or use 0o for octal, 0x for hex, or 0b for binary notation");
  } else {
    report(b, Check::StrictOctalLiteral, node, "Octal literals are not allowed in strict mode")
        .help("Use the 0o prefix for octal literals (e.g., 0o77), or a decimal equivalent");
  }
}

QEL_FRAME_OFF_RECURSION void check_regex_literal(SemanticBuilder& b, NodeId node) {
  const auto literal = b.ast.get<RegExpLiteral>(node);
  const RegexVerdict verdict =
      validate_regex(b.ast.text(literal.pattern), b.ast.text(literal.flags), b.stack);
  // Nesting that is too deep says nothing about the syntax, so it isn't reported as an invalid
  // pattern.
  if (verdict == RegexVerdict::NestedTooDeeply) b.give_up(node);
  if (verdict == RegexVerdict::Invalid) {
    report(b, Check::RegexSyntax, node, "Invalid regular expression literal");
  }
}

void visit_directives(SemanticBuilder& b, ExtraRange directives,
                      OptionalNodeId non_simple_parameter) {
  for (const NodeId directive : b.ast.list(directives)) {
    check_octal_escapes(b, b.ast.get<Directive>(directive).expression);
    if (!is_use_strict(b.ast, directive)) continue;
    // Comes before the parameter check, so the code turns strict even if the directive itself is
    // reported.
    b.make_strict();
    if (non_simple_parameter) {
      report(b, Check::UseStrictNonSimpleParameters, directive,
             "Illegal 'use strict' directive in function with non-simple parameter list")
          .label(*non_simple_parameter, "non-simple parameter");
    }
  }
}

namespace {

// Literals inside types are exempt, even where the code around them is strict.
bool is_strict_code(const SemanticBuilder& b) {
  return !b.surroundings.has(InType) && b.is_strict();
}

// The message for the last one, or null. `raw` ends with its quote, which is no digit.
const char* find_legacy_escape(std::string_view raw) {
  const char* message = nullptr;
  // The search resumes behind the escaped character, so in `\\1` the second backslash starts no
  // escape. The bound keeps `at + 2` inside `raw`, and `npos`, the largest value there is, ends
  // the loop.
  for (size_t at = raw.find('\\'); at < raw.size() - 2; at = raw.find('\\', at + 2)) {
    const char escaped = raw[at + 1];
    // `\0` on its own is the null character and passes, while `\01` and `\08` don't.
    if (!is_decimal_digit(escaped) || (escaped == '0' && !is_decimal_digit(raw[at + 2]))) continue;
    message = is_octal_digit(escaped) ? "Octal escape sequences are not allowed in strict mode."
                                      : "\\8 and \\9 are not allowed in strict mode.";
  }
  return message;
}

}  // namespace
}  // namespace qel::semantic
