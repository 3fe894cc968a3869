// Template literals. Template literal types are the same but for what is substituted.
#include "qel_ecma_parser/parser/expression/template.h"

#include <string_view>

#include "qel_ecma_parser/lexer/cook.h"
#include "qel_ecma_parser/lexer/string.h"
#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/expression/literal.h"

namespace qel::parser {
namespace {

// Splits a template into chunks of text and the substitutions between them. parse_template_parts
// runs the loop, and its TemplateRules supply the parser for a substitution and the wording for a
// missing `}`, so that other template forms can share it. The lexer reads the `}` after a
// substitution as ordinary punctuation, so the parser has it scanned again as the start of the
// next chunk. A finished template has one more chunk than it has substitutions.
NodeId push_template_element(Parser& p, TemplateUse use, bool is_tail);
StringRef raw_value(Parser& p, Span body);

}  // namespace

// ` Chunk (${ Expression } Chunk)* `
Parsed<NodeId> parse_template_literal(Parser& p, TemplateUse use) {
  const uint32_t start = p.token_start();
  const ContextScope inside(p, inside_brackets);
  const TemplateParts parts = QEL_TRY(parse_template_parts(
      p, {.use = use,
          .parse_substitution = parse_expression,
          .if_unclosed = "Expected '}' to close template expression",
          .if_unclosed_help = "Template expressions must be closed with '}'"}));
  return p.finish(start,
                  TemplateLiteral{.quasis = parts.quasis, .expressions = parts.substitutions});
}

Parsed<TemplateParts> parse_template_parts(Parser& p, const TemplateRules& rules) {
  ScratchList quasis(p.list_scratch);
  // Both lists grow in turns, so each needs a scratch buffer of its own.
  ScratchList substitutions(p.inner_list_scratch);
  for (;;) {
    // Read before the advance replaces the token. In `a${b}c` the first chunk is not the tail and
    // the one after `}` is.
    const bool is_tail = p.at(NoSubstitutionTemplateToken, TemplateTailToken);
    quasis.push(push_template_element(p, rules.use, is_tail));
    QEL_TRY(p.advance());
    if (is_tail) break;

    substitutions.push(QEL_TRY(rules.parse_substitution(p)));
    // The `}` must remain the current token, because the scan below starts from its position.
    // Stepping over it would read the template's text as code.
    QEL_TRY(p.require(RBraceToken, rules.if_unclosed, rules.if_unclosed_help));
    QEL_TRY(check_rescan(
        p, scan_template_chunk(p.lexer, p.token_start(), TemplateTailToken, TemplateMiddleToken)));
  }
  return TemplateParts{
      .quasis = p.finish_scratch_list(quasis),
      .substitutions = substitutions.empty() ? ExtraRange{} : p.finish_scratch_list(substitutions)};
}

namespace {

// Of the current token, without its delimiters.
NodeId push_template_element(Parser& p, TemplateUse use, bool is_tail) {
  const Token& chunk = p.token();
  // One character opens a chunk, a backtick or `}`. A tail closes with one backtick, the others
  // with the two characters of `${`. So `ab` between backticks at offset 0 has the token span 0 to
  // 4 and the body 1 to 3.
  const Span body{.start = chunk.span.start + 1, .end = chunk.span.end - (is_tail ? 1 : 2)};
  const StringRef raw = chunk.has(HasEscape) ? raw_value(p, body) : StringRef::to_source(body);

  TemplateElement element{.is_tail = is_tail,
                          .has_invalid_escape = chunk.has(InvalidTemplateEscape)};
  // With an invalid escape there is no cooked value, so `cooked` stays unset. For a tagged
  // template that is no error, and the tag can still use the raw text.
  if (!element.has_invalid_escape) {
    element.cooked = chunk.has(HasEscape) ? intern_cooked(p, body) : raw;
  } else if (use == TemplateUse::Untagged) {
    p.report(body, "Bad escape sequence in untagged template literal");
  }
  element.raw = p.ast.push_record(TemplateRawRecord{.raw = raw});
  return p.ast.push(body, element);
}

StringRef raw_value(Parser& p, Span body) {
  const std::string_view text = p.ast.source_text(body);
  // The language turns CR and CRLF into LF even in raw text. Only a chunk with a `\r` differs from
  // its source and needs a string of its own.
  if (text.find('\r') == std::string_view::npos) return StringRef::to_source(body);
  return p.ast.string_pool.intern(normalize_line_breaks(text, p.cooked_text));
}

}  // namespace
}  // namespace qel::parser
