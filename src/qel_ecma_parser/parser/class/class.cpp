// Class declarations and expressions: the head, and the loop over the body.
#include "qel_ecma_parser/parser/class/class.h"

#include "qel_ecma_parser/parser/class/element.h"
#include "qel_ecma_parser/parser/expression/chain.h"
#include "qel_ecma_parser/parser/expression/primary.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/ts/heritage.h"
#include "qel_ecma_parser/parser/ts/type_arguments.h"
#include "qel_ecma_parser/parser/ts/type_parameters.h"

namespace qel::parser {
namespace {

// Reads a class from its leftover modifiers to its closing brace and builds one `Class` node. The
// head is taken strictly from left to right: prefixes, keyword, name, type parameters, then the
// extends and implements clauses, whose results gather in a `ClassRecord` that is pushed once the
// body is done. Slips that leave the reading clear are reported and parsing goes on, while a
// failed `expect` leaves at once through QEL_TRY. Words such as `abstract` and `declare` count as
// modifiers only after a peek has found `class` behind them.
Parsed<> parse_class_prefixes(Parser& p, ClassFlags& flags, ExtraRange decorators);
QEL_FRAME_OFF_RECURSION Parsed<bool> peek_declare_class(Parser& p);
Parsed<OptionalNodeId> parse_class_name(Parser& p, ClassFlags flags);
Parsed<> parse_super_class(Parser& p, ClassRecord& record);
Parsed<NodeId> parse_class_body(Parser& p);

}  // namespace

// declare? abstract? class BindingIdentifier? TypeParameters? Extends? Implements? ClassBody
Parsed<NodeId> parse_class(Parser& p, ClassFlags flags, uint32_t start, ExtraRange decorators) {
  if (p.is_typescript && !p.at(ClassKeyword)) QEL_TRY(parse_class_prefixes(p, flags, decorators));
  // Has to follow the prefixes, which may still turn `is_declare` on. The scope lasts to the end
  // of the function, so the heritage clauses and the body are read as ambient too.
  const ContextScope ambient(p, {.set = Context().with(Ambient, flags.is_declare)});

  QEL_TRY(p.expect(ClassKeyword, "Expected 'class' keyword"));
  // Reported only, since the class itself still reads well. In `if (x) class C {}` the current
  // token is already the name, so the span covers `class C`.
  if (!flags.is_expression && p.context.has_any(SubStatement)) {
    p.report({.start = start, .end = p.token().span.end},
             "Class declarations are not allowed in single-statement contexts",
             "Wrap the class declaration in a block: { class C {} }");
  }
  const OptionalNodeId id = QEL_TRY(parse_class_name(p, flags));
  const OptionalNodeId type_parameters = QEL_TRY(parse_optional_type_parameters(p, BindingRole));

  ClassRecord record{.decorators = decorators};
  if (QEL_TRY(p.eat(ExtendsKeyword))) QEL_TRY(parse_super_class(p, record));
  if (p.is_typescript && QEL_TRY(p.eat(ImplementsKeyword))) {
    record.implements = QEL_TRY(parse_heritage_list(p, HeritageKind::Implements));
  }
  record.body = QEL_TRY(parse_class_body(p));

  return p.finish(start, Class{.id = id,
                               .type_parameters = type_parameters,
                               .is_expression = flags.is_expression,
                               .is_abstract = flags.is_abstract,
                               .is_declare = flags.is_declare,
                               .record = p.ast.push_record(record)});
}

// A line break between the two words makes `abstract` an ordinary identifier that ends its own
// statement.
Parsed<bool> peek_abstract_class(Parser& p) {
  return p.at_ts(AbstractKeyword) && QEL_TRY(peek(p)).is_on_same_line(ClassKeyword);
}

namespace {

// Those that stand after decorators; the others have been read by the caller.
Parsed<> parse_class_prefixes(Parser& p, ClassFlags& flags, ExtraRange decorators) {
  if (flags.is_expression) return success;
  // `declare` goes first, because `abstract` is the current token only once it has been passed, as
  // in `@d declare abstract class C {}`.
  if (!decorators.empty() && !flags.is_default_export && QEL_TRY(peek_declare_class(p))) {
    QEL_TRY(p.advance());
    flags.is_declare = true;
  }
  if (!flags.is_abstract && QEL_TRY(peek_abstract_class(p))) {
    QEL_TRY(p.advance());
    flags.is_abstract = true;
  }
  return success;
}

// Looks up to two tokens ahead, for `declare class` and `declare abstract class`, with no line
// break before either word. The caller does the advancing.
Parsed<bool> peek_declare_class(Parser& p) {
  if (!p.at(DeclareKeyword)) return false;
  Lookahead ahead(p);
  Token next = QEL_TRY(ahead.next());
  if (next.is_on_same_line(AbstractKeyword)) next = QEL_TRY(ahead.next());
  return next.is_on_same_line(ClassKeyword);
}

Parsed<OptionalNodeId> parse_class_name(Parser& p, ClassFlags flags) {
  // In `class extends B {}` the word after `class` opens a clause and isn't a name. `implements`
  // is less clear: in `class implements I {}` it opens a clause, but in `class implements {}` no
  // word follows, so it is read as the name.
  const bool at_clause =
      p.at(ExtendsKeyword) || (p.at_ts(ImplementsKeyword) && QEL_TRY(peek(p)).has(WordClass));
  if (p.token().has(WordClass) && !at_clause) return QEL_TRY(parse_binding_identifier(p));
  if (!flags.is_expression && !flags.is_default_export) {
    p.report(p.token().span, "Class declaration requires a name");
  }
  return no_node;
}

// LeftHandSideExpression TypeArguments?
Parsed<> parse_super_class(Parser& p, ClassRecord& record) {
  const NodeId super_class = QEL_TRY(parse_call_member_chain(p, QEL_TRY(parse_member_operand(p))));
  record.super_class = super_class;
  // The chain may already have taken `<T>` as part of the expression. `extends B<T>` is then
  // unwrapped, so that the record holds `B` and its type arguments apart in either case.
  if (const auto instantiation = p.ast.get_if<TsInstantiationExpression>(super_class)) {
    record.super_class = instantiation->expression;
    record.super_type_arguments = instantiation->type_arguments;
  } else if (p.at_ts(LtToken, LtLtToken)) {
    record.super_type_arguments = QEL_TRY(parse_type_arguments_in_expression(p));
  }

  // Only a comma with nothing more to list is dropped, as in `extends B, {`. In `extends B, C {`
  // it stays, and the body's `expect` fails on it.
  if (!p.at_ts(CommaToken) || !QEL_TRY(peek(p)).is(ImplementsKeyword, LBraceToken)) return success;
  p.report(p.token().span, "A class extends clause cannot have a trailing comma");
  return p.advance();
}

// { (ClassElement | ;)* }
Parsed<NodeId> parse_class_body(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.expect(LBraceToken, "Expected '{' to start class body",
                   "Class body must be enclosed in braces: class Name { ... }"));
  const ContextScope inside(p, {.set = ArrowReturnTypeAllowed});
  ScratchList elements(p.list_scratch);
  // Stopping at the end of the file as well lets an unclosed body end in the error about the
  // missing brace.
  while (!p.at(RBraceToken, EndOfFileToken)) {
    // A stray `;` is eaten and leaves no node in the list.
    if (!QEL_TRY(p.eat(SemicolonToken))) elements.push(QEL_TRY(parse_class_element(p)));
  }
  QEL_TRY(p.expect(
      RBraceToken, "Expected '}' to close class body",
      "Add a closing brace '}' to complete the class, or check for unbalanced braces inside."));
  return p.finish(start, ClassBody{.body = p.finish_scratch_list(elements)});
}

}  // namespace
}  // namespace qel::parser
