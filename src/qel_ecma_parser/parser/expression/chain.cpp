// The links that can follow an operand: member accesses, calls, templates, and in TypeScript `!`
// and type arguments. One loop reads them for expressions, for `new` and for decorators.
#include "qel_ecma_parser/parser/expression/chain.h"

#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/expression/template.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/speculation.h"
#include "qel_ecma_parser/parser/ts/type_arguments.h"

namespace qel::parser {
namespace {

// Extends an operand link by link: each link wraps the expression so far in a new node, so
// `a.b(c)` becomes a call whose callee is the member access. The entry points differ in their
// ChainMode, which decides at which brackets parse_links stops. Type arguments are read before it
// is known what they belong to, so they go to a call or template, are wrapped in an instantiation,
// or stay in the chain for the entry point to deal with. If a `?.` occurred, one wrapper is added
// after the loop.
enum class ChainMode : uint8_t {
  Expression,
  New,        // Stops at `(`, which opens the arguments of `new`.
  Decorator,  // Stops at `[`, which opens the key of the decorated element.
};

// The working state of one chain. Links replace `expression`, while `start` stays at the operand,
// so that every node built spans from there. Once set, `optional_seen` holds for the rest of the
// chain.
struct Chain {
  NodeId expression;
  uint32_t start;
  ChainMode mode;
  bool optional_seen = false;
  // Those that end the chain, with no call to take them.
  OptionalNodeId bare_type_arguments;
};

// How a link hangs on the chain.
struct Link {
  // Read by member accesses and calls, but not by tagged templates.
  bool is_optional = false;
  // Read by calls and tagged templates, but not by member accesses.
  OptionalNodeId type_arguments;
};

Parsed<NodeId> parse_chain(Parser& p, NodeId operand, ChainMode mode);
NodeId close_optional_chain(Parser& p, const Chain& chain);
[[gnu::always_inline]] inline Parsed<> parse_links(Parser& p, Chain& chain);
bool at_call(const Parser& p, const Chain& chain);
bool at_computed_member(const Parser& p, const Chain& chain);
bool at_template(const Parser& p);
Parsed<> parse_named_member(Parser& p, Chain& chain, Link link);
Parsed<> parse_computed_member(Parser& p, Chain& chain, Link link);
Parsed<> parse_call(Parser& p, Chain& chain, Link link);
Parsed<> parse_tagged_template(Parser& p, Chain& chain, Link link);
Parsed<> open_optional_link(Parser& p, Chain& chain);
Parsed<> parse_optional_chain(Parser& p, Chain& chain);
bool at_member_name(const Parser& p);
QEL_FRAME_OFF_RECURSION Parsed<OptionalNodeId> try_parse_optional_call_type_arguments(Parser& p);
QEL_FRAME_OFF_RECURSION Parsed<bool> try_parse_type_argument_link(Parser& p, Chain& chain);
Parsed<bool> parse_after_type_arguments(Parser& p, Chain& chain, NodeId type_arguments);
void instantiate(Parser& p, Chain& chain, NodeId type_arguments);
void report_instantiation_member_access(Parser& p);

}  // namespace

Parsed<NodeId> parse_call_member_chain(Parser& p, NodeId operand) {
  return parse_chain(p, operand, ChainMode::Expression);
}

Parsed<NodeId> parse_decorator_chain(Parser& p, NodeId operand) {
  return parse_chain(p, operand, ChainMode::Decorator);
}

Parsed<NewCallee> parse_new_callee(Parser& p, NodeId operand) {
  Chain chain{.expression = operand, .start = p.ast.span(operand).start, .mode = ChainMode::New};
  QEL_TRY(parse_links(p, chain));
  // Bare type arguments are not wrapped here as they are in parse_chain: in `new A<T>(x)` they
  // belong to the `new`, so they are returned beside the callee.
  return NewCallee{.callee = close_optional_chain(p, chain),
                   .type_arguments = chain.bare_type_arguments};
}

Parsed<NodeId> parse_member_name(Parser& p) {
  if (p.token().has(WordClass)) return parse_word<IdentifierName>(p);
  if (p.at(PrivateNameToken)) return parse_private_identifier(p);
  return p.report_expected("Expected property name after '.'",
                           "Use an identifier or private identifier (#name) for member access.");
}

// ( (...? AssignmentExpression ,)* )
Parsed<ExtraRange> parse_arguments(Parser& p, const char* if_unclosed, const char* help) {
  // Kept so that an unclosed list can be reported with a label on its `(`.
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  const ContextScope inside(p, inside_brackets);
  ScratchList arguments(p.list_scratch);
  // Stopping at the end of the file as well leaves the error to expect_closing, which knows where
  // the list was opened.
  while (!p.at(RParenToken, EndOfFileToken)) {
    arguments.push(QEL_TRY(p.at(DotDotDotToken)
                               ? parse_spread_element(p, parse_assignment_expression)
                               : parse_assignment_expression(p)));
    // After a comma the loop tests for `)` again, so `f(a,)` is accepted with one argument.
    if (!QEL_TRY(p.eat(CommaToken))) break;
  }
  const ExtraRange range = p.finish_scratch_list(arguments);
  QEL_TRY(expect_closing(p, RParenToken, start, if_unclosed, help));
  return range;
}

namespace {

Parsed<NodeId> parse_chain(Parser& p, NodeId operand, ChainMode mode) {
  // The start comes from the operand's node, since the current token is already past it.
  Chain chain{.expression = operand, .start = p.ast.span(operand).start, .mode = mode};
  QEL_TRY(parse_links(p, chain));
  // Outside `new` nothing else claims leftover type arguments, so `f<T>` becomes an instantiation.
  // This comes before closing, so that in `a?.b<T>` the ChainExpression encloses the instantiation
  // too.
  if (chain.bare_type_arguments) instantiate(p, chain, *chain.bare_type_arguments);
  return close_optional_chain(p, chain);
}

// One `ChainExpression` marks how far a `?.` cuts the evaluation short.
NodeId close_optional_chain(Parser& p, const Chain& chain) {
  if (!chain.optional_seen) return chain.expression;
  return p.ast.push(p.ast.span(chain.expression), ChainExpression{.expression = chain.expression});
}

Parsed<> parse_links(Parser& p, Chain& chain) {
  // A bracket that the chain's mode refuses matches none of the later branches either, and so ends
  // the loop.
  for (;;) {
    if (p.at(DotToken)) {
      QEL_TRY(p.advance());
      QEL_TRY(parse_named_member(p, chain, {}));
    } else if (at_call(p, chain)) {
      QEL_TRY(parse_call(p, chain, {}));
    } else if (at_computed_member(p, chain)) {
      QEL_TRY(parse_computed_member(p, chain, {}));
    } else if (p.at(QuestionDotToken)) {
      QEL_TRY(open_optional_link(p, chain));
      QEL_TRY(parse_optional_chain(p, chain));
    } else if (at_template(p)) {
      QEL_TRY(parse_tagged_template(p, chain, {}));
    } else if (p.is_typescript && p.token().is_on_same_line(BangToken)) {
      // A `!` on a new line never gets here, since it starts the next statement, as in `a`
      // followed by `!b`.
      QEL_TRY(p.advance());
      chain.expression = p.finish(chain.start, TsNonNullExpression{.expression = chain.expression});
    } else if (p.at_ts(LtToken, LtLtToken)) {
      // `<<` counts as well, because in `f<<T>(x: T) => void>(g)` the lexer joins the two opening
      // brackets into one token.
      if (!QEL_TRY(try_parse_type_argument_link(p, chain))) return success;
    } else {
      return success;
    }
  }
}

bool at_call(const Parser& p, const Chain& chain) {
  // In `new a.b(c)` the callee is `a.b`, and `(c)` is left for the `new`.
  return p.at(LParenToken) && chain.mode != ChainMode::New;
}

bool at_computed_member(const Parser& p, const Chain& chain) {
  // In `@dec [key]() {}` the bracket starts the element's key. After a `?.` it is read as an
  // access again, so `@a?.b[c]` takes `[c]` into the chain.
  return p.at(LBracketToken) && (chain.mode != ChainMode::Decorator || chain.optional_seen);
}

bool at_template(const Parser& p) {
  return p.at(NoSubstitutionTemplateToken, TemplateHeadToken);
}

// IdentifierName | PrivateIdentifier
Parsed<> parse_named_member(Parser& p, Chain& chain, Link link) {
  const NodeId property = QEL_TRY(parse_member_name(p));
  chain.expression = p.finish(chain.start, MemberExpression{.object = chain.expression,
                                                            .property = property,
                                                            .is_optional = link.is_optional});
  return success;
}

// [ Expression ]
Parsed<> parse_computed_member(Parser& p, Chain& chain, Link link) {
  const uint32_t bracket = p.token_start();
  QEL_TRY(p.advance());
  // Makes `in` an operator again, so that `x[a in b]` can stand in the head of a `for`.
  const ContextScope inside(p, inside_brackets);
  const NodeId property = QEL_TRY(parse_expression(p));
  QEL_TRY(expect_closing(p, RBracketToken, bracket, "Expected ']' after computed property",
                         "Computed member access must end with ']'."));
  chain.expression = p.finish(chain.start, MemberExpression{.object = chain.expression,
                                                            .property = property,
                                                            .is_computed = true,
                                                            .is_optional = link.is_optional});
  return success;
}

Parsed<> parse_call(Parser& p, Chain& chain, Link link) {
  const ExtraRange arguments = QEL_TRY(parse_arguments(
      p, "Expected ')' after function arguments",
      "Function calls must end with ')'. Check for missing commas or unclosed parentheses."));
  chain.expression =
      p.finish(chain.start, CallExpression{.callee = chain.expression,
                                           .type_arguments = link.type_arguments,
                                           .is_optional = link.is_optional,
                                           .arguments = p.ast.push_record(arguments)});
  return success;
}

Parsed<> parse_tagged_template(Parser& p, Chain& chain, Link link) {
  // The flag covers the whole chain, so a template after `a?.b.c` is reported too, not just one
  // right after the `?.`. The template is parsed all the same.
  if (chain.optional_seen) {
    p.report(p.token().span, "Tagged template expressions are not permitted in an optional chain",
             "Parenthesize the optional chain before the template literal.");
  }
  const NodeId quasi = QEL_TRY(parse_template_literal(p, TemplateUse::Tagged));
  chain.expression =
      p.finish(chain.start,
               TaggedTemplateExpression{
                   .tag = chain.expression, .type_arguments = link.type_arguments, .quasi = quasi});
  return success;
}

// ?.
Parsed<> open_optional_link(Parser& p, Chain& chain) {
  if (chain.mode == ChainMode::New) {
    p.report(p.token().span, "Optional chaining is not allowed in new expression");
  }
  // Set before the link is read, so that a template directly after `?.` is reported as well.
  chain.optional_seen = true;
  return p.advance();
}

// The link after `?.`.
Parsed<> parse_optional_chain(Parser& p, Chain& chain) {
  Link link{.is_optional = true};
  // These tests don't ask for the mode: right after `?.`, a `(` is a call even under `new`, and a
  // `[` is an access even in a decorator.
  if (at_member_name(p)) return parse_named_member(p, chain, link);
  if (p.at(LBracketToken)) return parse_computed_member(p, chain, link);
  if (p.at_ts(LtToken, LtLtToken)) {
    // If none are taken, the parser still stands at the `<`, and the error at the end is reported
    // there.
    link.type_arguments = QEL_TRY(try_parse_optional_call_type_arguments(p));
  }
  if (p.at(LParenToken)) return parse_call(p, chain, link);
  if (at_template(p)) return parse_tagged_template(p, chain, link);
  return p.report_expected(
      "Expected property name, '[', or '(' after '?.'",
      "Optional chaining must be followed by property access (.x), computed access ([x]), or a call (()).");
}

bool at_member_name(const Parser& p) {
  return p.token().has(WordClass) || p.at(PrivateNameToken);
}

// After `?.` they are taken only together with a call.
Parsed<OptionalNodeId> try_parse_optional_call_type_arguments(Parser& p) {
  const Checkpoint before = checkpoint(p);
  const OptionalNodeId type_arguments = QEL_TRY(try_parse_call_type_arguments(p));
  if (p.at(LParenToken) || at_template(p)) return type_arguments;
  // Type arguments without a call or template after them are given back, which puts the parser in
  // front of the `<` again.
  QEL_TRY(rewind(p, before));
  return no_node;
}

// Whether the chain goes on. It ends at a comparison, and with type arguments that nothing follows.
Parsed<bool> try_parse_type_argument_link(Parser& p, Chain& chain) {
  OptionalNodeId type_arguments = QEL_TRY(try_parse_call_type_arguments(p));
  if (!type_arguments) return false;
  // Handles lists that stand in a row. With `f<A><B>(x)`, once both lists are accepted, `f<A>`
  // becomes an instantiation and only `<B>` is left for the call.
  while (p.at(LtToken, LtLtToken)) {
    const OptionalNodeId next = QEL_TRY(try_parse_call_type_arguments(p));
    if (!next) break;
    // Waits until the next list has parsed; otherwise the current one must stay free for whatever
    // follows it.
    instantiate(p, chain, *type_arguments);
    type_arguments = next;
  }
  return parse_after_type_arguments(p, chain, *type_arguments);
}

Parsed<bool> parse_after_type_arguments(Parser& p, Chain& chain, NodeId type_arguments) {
  // Under `new` this fails at a `(`, so in `new A<T>(x)` the arguments fall through to the last
  // branch and end the chain as bare ones.
  if (at_call(p, chain)) {
    QEL_TRY(parse_call(p, chain, {.type_arguments = type_arguments}));
  } else if (at_template(p)) {
    QEL_TRY(parse_tagged_template(p, chain, {.type_arguments = type_arguments}));
  } else if (p.at(QuestionDotToken)) {
    QEL_TRY(open_optional_link(p, chain));
    if (at_member_name(p)) report_instantiation_member_access(p);
    // The arguments belong to what stands before the `?.`. In `f<T>?.(x)` the callee is thus the
    // instantiation `f<T>`, and the optional call has no type arguments of its own.
    instantiate(p, chain, type_arguments);
    QEL_TRY(parse_optional_chain(p, chain));
  } else if (p.at(DotToken) || at_computed_member(p, chain)) {
    // Only a dot is reported here, not a `[`. Neither is consumed: the result is true, and the
    // next turn of parse_links reads the link.
    if (p.at(DotToken)) report_instantiation_member_access(p);
    instantiate(p, chain, type_arguments);
  } else {
    chain.bare_type_arguments = type_arguments;
  }
  // Only the last branch fills the field, so an empty one means that a link was read or is still
  // waiting.
  return !chain.bare_type_arguments;
}

void instantiate(Parser& p, Chain& chain, NodeId type_arguments) {
  // The end is given explicitly, because the parser may already be past a `?.` or a further list,
  // which must not count towards this node.
  chain.expression = p.ast.push(
      {.start = chain.start, .end = p.ast.span(type_arguments).end},
      TsInstantiationExpression{.expression = chain.expression, .type_arguments = type_arguments});
}

void report_instantiation_member_access(Parser& p) {
  // Points at the dot in `a<T>.b`, but at the name in `a<T>?.b`, where the `?.` is already
  // consumed.
  p.report(p.token().span, "An instantiation expression cannot be followed by property access",
           "Parenthesize the instantiation expression before accessing a property.");
}

}  // namespace
}  // namespace qel::parser
