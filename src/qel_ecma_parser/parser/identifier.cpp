// Words used as names, and which words may be used for what.
#include "qel_ecma_parser/parser/identifier.h"

#include <string_view>

#include "qel_ecma_parser/lexer/identifier.h"

namespace qel::parser {
namespace {

// Decides whether a word may serve as a name in a given role, and builds name nodes.
// check_identifier_role settles non-words and reserved words itself, and hands `yield` and `await`
// on to checks that depend on the parser's context and goal. An unfit word is reported and still
// becomes a name; parse_identifier gives up only on a token that is no word. Among arrow
// parameters an `await` may be noted in p.pending_await rather than reported.
void check_yield(Parser& p, Span span, IdentifierRole role);
void check_await(Parser& p, Span span, IdentifierRole role);
std::string_view noun(IdentifierRole role);
[[gnu::cold]] void report_word(Parser& p, Span span,
                               std::initializer_list<std::string_view> message);

}  // namespace

void check_identifier_role(Parser& p, const Token& word, IdentifierRole role) {
  if (!word.has(WordClass)) {
    p.report_expected("Expected an identifier",
                      "Identifiers must start with a letter, underscore (_), or dollar sign ($)");
  } else if (role == AnyNameRole) {
    // Comes before the reserved test, so that a keyword such as `class` passes where any name will
    // do.
    return;
  } else if (word.has(ReservedClass)) {
    report_word(p, word.span,
                {"'", token_text(word.kind()), "' is reserved and cannot be used as ", noun(role)});
  } else if (word.is(YieldKeyword)) {
    check_yield(p, word.span, role);
  } else if (word.is(AwaitKeyword)) {
    check_await(p, word.span, role);
  }
}

void report_role_error(Parser& p, Span span, IdentifierRole role) {
  report_word(p, span, {"'await' cannot be used as ", noun(role), " in this context"});
}

StringRef escaped_identifier_value(Parser& p, Span word) {
  // The value of an escaped word doesn't stand in the source as such, so it is interned instead of
  // being referred to by span.
  return p.ast.string_pool.intern(UnescapedWord(p.ast.source_text(word)).text());
}

Parsed<NodeId> parse_identifier_reference(Parser& p) {
  return parse_identifier<IdentifierReference>(p, ReferenceRole);
}

Parsed<NodeId> parse_binding_identifier(Parser& p, IdentifierRole role) {
  return parse_identifier<BindingIdentifier>(p, role);
}

// # IdentifierName
Parsed<NodeId> parse_private_identifier(Parser& p) {
  Token name = p.token();
  // Steps over the `#` in the copied token only. For `#ab` at offset 10, `start` stays 10 and the
  // name begins at 11, so the node covers the `#` and its name does not.
  const uint32_t start = name.span.start++;
  QEL_TRY(p.advance_token());
  return p.finish(start, PrivateIdentifier{.name = identifier_string_ref(p, name)});
}

namespace {

void check_yield(Parser& p, Span span, IdentifierRole role) {
  if (role == ReservedCheckRole || role == AwaitCheckRole) return;
  if (!p.context.has(InGenerator) || p.context.has(InParameters)) return;
  report_word(p, span,
              {"'yield' is reserved in a generator context and cannot be used as ", noun(role)});
}

void check_await(Parser& p, Span span, IdentifierRole role) {
  if (role == ReservedCheckRole) return;
  // A binding in a type ignores async functions and arrow parameters around it, but the module
  // goal still counts.
  const bool sees_function = role != AwaitCheckRole;
  const bool in_module = p.goal == SourceType::Module && !p.context.has(InNamespace);
  const bool in_async = sees_function && p.context.has(InAsync) && !p.context.has(InParameters);
  if (in_module || in_async) {
    // Ambient code may use the name. The test is nested so that such an `await` isn't noted as
    // pending either.
    if (!p.context.has(Ambient)) report_role_error(p, span, role);
  } else if (sees_function && p.context.has(InArrowParameters) && !p.pending_await) {
    // Keeps the first `await` only; later ones don't replace it.
    p.pending_await = span;
  }
}

std::string_view noun(IdentifierRole role) {
  switch (role) {
    case AnyNameRole: return "an identifier name";
    case ReferenceRole:
    case ReservedCheckRole: return "an identifier";
    case BindingRole:
    case AwaitCheckRole: return "a binding identifier";
    case LabelRole: return "a label";
  }
  QEL_UNREACHABLE();
}

void report_word(Parser& p, Span span, std::initializer_list<std::string_view> message) {
  p.report({.span = span, .message = DiagnosticText::join(message)});
}

}  // namespace
}  // namespace qel::parser
