// The expressions that start with `new`.
#include "qel_ecma_parser/parser/expression/new_expression.h"

#include "qel_ecma_parser/parser/expression/chain.h"
#include "qel_ecma_parser/parser/expression/meta_property.h"
#include "qel_ecma_parser/parser/expression/primary.h"
#include "qel_ecma_parser/parser/module_detection.h"

namespace qel::parser {
namespace {

// After `new`, a dot leads to `new.target`, and anything else is a constructor call. The callee is
// an operand with its member links, read only up to the `(`, which belongs to this `new` and is
// parsed afterwards. Errors about the callee or a misplaced `new.target` are reported without
// giving up, so a node is still built.
Parsed<NodeId> parse_new_target(Parser& p, NodeId keyword);
NodeId first_operand(const Ast& ast, NodeId callee);

}  // namespace

// new . target
// new MemberExpression TypeArguments? Arguments?
Parsed<NodeId> parse_new_expression(Parser& p) {
  const uint32_t start = p.token_start();
  const NodeId keyword = QEL_TRY(parse_meta_keyword(p));
  if (QEL_TRY(p.eat(DotToken))) return parse_new_target(p, keyword);

  // Noted before the callee is read, because parentheses make the difference: `new import(a)` is
  // an error, while `new (import(a))` starts with `(` and is allowed.
  const bool starts_with_import = p.at(ImportKeyword);
  const auto [callee, type_arguments] =
      QEL_TRY(parse_new_callee(p, QEL_TRY(parse_member_operand(p))));
  // Only a bare `super` is caught; in `new super.x()` the callee is a member expression.
  if (p.ast.is<Super>(callee)) {
    p.report(
        p.ast.span(callee), "'super' cannot be used as the target of 'new'",
        "Call the parent constructor with 'super()', or construct a parent member with 'new super.prop()'.");
  }
  // The import may lie below links, as in `new import(a).b()`, so the test looks at the innermost
  // operand.
  if (starts_with_import && p.ast.is<ImportExpression>(first_operand(p.ast, callee))) {
    p.report(p.ast.span(callee), "Dynamic import cannot be used as the target of 'new'",
             "Parenthesize the import call if its result should be constructed");
  }

  // Stays empty for `new A`, where the parentheses are left out.
  ExtraRange arguments;
  if (p.at(LParenToken)) {
    arguments = QEL_TRY(parse_arguments(p, "Expected ')' after constructor arguments",
                                        "Constructor calls must end with ')'."));
  }
  return p.finish(
      start,
      NewExpression{.arguments = arguments, .callee = callee, .type_arguments = type_arguments});
}

namespace {

Parsed<NodeId> parse_new_target(Parser& p, NodeId keyword) {
  if (!is_spelled(p, "target")) {
    p.report(p.token().span, "The only valid meta property for 'new' is 'new.target'");
  } else if (!p.context.has(NewTargetAllowed)) {
    report_top_level_return(p, FunctionOnlySyntax::NewTarget,
                            {.start = p.ast.span(keyword).start, .end = p.token().span.end});
  }
  return parse_meta_property_name(p, keyword);
}

// What the links of the callee hang on.
NodeId first_operand(const Ast& ast, NodeId callee) {
  // Each turn goes one link inwards: `import(a).b!.c` passes the access to `c`, the `!` and the
  // access to `b`, then returns the import call.
  for (;;) {
    switch (ast.kind(callee)) {
      case NodeKind::MemberExpression: callee = ast.get<MemberExpression>(callee).object; break;
      case NodeKind::TaggedTemplateExpression:
        callee = ast.get<TaggedTemplateExpression>(callee).tag;
        break;
      case NodeKind::TsNonNullExpression:
        callee = ast.get<TsNonNullExpression>(callee).expression;
        break;
      default: return callee;
    }
  }
}

}  // namespace
}  // namespace qel::parser
