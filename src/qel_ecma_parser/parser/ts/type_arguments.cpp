// Lists of type arguments. In an expression a `<` is more often a comparison, so there the list is
// only tried; and while it is, the lists inside it fail silently and remember that they did.
#include "qel_ecma_parser/parser/ts/type_arguments.h"

#include <span>
#include <vector>

#include "qel_allocator/scoped_value.h"
#include "qel_ecma_parser/parser/attempt.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/speculation.h"
#include "qel_ecma_parser/parser/ts/angle_brackets.h"
#include "qel_ecma_parser/parser/ts/angle_scan.h"
#include "qel_ecma_parser/parser/ts/primary_type.h"
#include "qel_ecma_parser/parser/ts/type.h"
#include "qel_ecma_parser/parser/ts/type_reference.h"

namespace qel::parser {
namespace {

// A list of a type reference whose `>` is still to come.
struct OpenList {
  SpeculationKey key;
  NodeId type_name;
  uint32_t first_argument;  // Its place among the arguments of all open lists.
};

// `a < b < c < ...` is a fair expression of any length, so trying it as types must take no stack.
struct NestedLists {
  std::vector<OpenList> open;
  std::vector<OptionalNodeId> arguments;
};

Parsed<NodeId> parse_type_argument_list(Parser& p, CloseMode mode);
QEL_FRAME_OFF_RECURSION Parsed<NodeId> try_parse_type_arguments(Parser& p);
bool can_follow_type_arguments(const Token& next);
Parsed<NodeId> parse_nested_lists(Parser& p, NestedLists& lists, NodeId type_name);
Parsed<OptionalNodeId> parse_argument_or_open_list(Parser& p, NestedLists& lists);
Parsed<> begin_type_argument_attempt(Parser& p, NestedLists& lists, NodeId type_name);
Parsed<NodeId> close_list(Parser& p, NestedLists& lists);

}  // namespace

Parsed<NodeId> parse_type_arguments(Parser& p) {
  return parse_type_argument_list(p, CloseMode::Report);
}

Parsed<NodeId> parse_type_arguments_in_expression(Parser& p) {
  return p.speculation_depth == 0 ? parse_type_arguments(p) : try_parse_type_arguments(p);
}

Parsed<OptionalNodeId> try_parse_call_type_arguments(Parser& p) {
  MemoTables& memos = p.memos;
  if (memos.type_argument_memo.contains(speculation_key(p, Speculation::TypeArgumentList))) {
    return no_node;
  }
  if (memos.not_type_argument_starts.contains(p.token_start())) return no_node;
  if (const Token next = QEL_TRY(peek(p)); !next.is(GtToken) && !can_start_type(next)) {
    return no_node;
  }
  if (p.speculation_depth > 0 && !can_start_type_arguments(p)) return no_node;

  return attempt(p, memos.type_argument_memo, Speculation::CallTypeArguments,
                 [&]() -> Parsed<NodeId> {
                   const ScopedValue trying(p.speculation_depth, p.speculation_depth + 1);
                   const NodeId list =
                       QEL_TRY(parse_type_argument_list(p, CloseMode::FailSilentlyUnlessAlone));
                   if (!can_follow_type_arguments(p.token())) return failure;
                   return list;
                 });
}

Parsed<NodeId> try_parse_nested_type_arguments(Parser& p, NodeId type_name) {
  const ContextScope delimited(p, {.clear = NoConditionalTypes});
  NestedLists lists;
  const Parsed<NodeId> reference = parse_nested_lists(p, lists, type_name);
  // Those still open have failed, and would again as the comparisons are read one by one.
  for (const OpenList& list : lists.open) p.memos.type_argument_memo.insert(list.key);
  return reference;
}

namespace {

// < (Type ,)* Type? >
Parsed<NodeId> parse_type_argument_list(Parser& p, CloseMode mode) {
  const uint32_t start = p.token_start();
  const ExtraRange arguments = QEL_TRY(parse_angle_list(p, ListKind::Arguments, mode, expect_type));
  return p.finish(start, TsTypeParameterInstantiation{.arguments = arguments});
}

Parsed<NodeId> try_parse_type_arguments(Parser& p) {
  const SpeculationKey key = speculation_key(p, Speculation::TypeArgumentList);
  if (p.memos.type_argument_memo.contains(key)) return failure;
  const Parsed<NodeId> list =
      can_start_type_arguments(p) ? parse_type_argument_list(p, CloseMode::FailSilently) : failure;
  if (!list.is_ok()) p.memos.type_argument_memo.insert(key);
  return list;
}

// Where an operand follows, `a < b > c` is two comparisons; but `a<b>(c)` is always a call.
bool can_follow_type_arguments(const Token& next) {
  if (next.is(PlusToken, MinusToken, LtToken, GtToken)) return false;
  if (next.has(NewlineBefore) || next.has(InfixOperator) || next.is(AsKeyword, SatisfiesKeyword)) {
    return true;
  }
  if (next.has(NumericBit | PrefixUnaryClass | IdentifierUsableClass)) return false;
  return !next.is(QuotedStringToken, PrivateNameToken, LBraceToken, LBracketToken, DotDotDotToken,
                  AtToken, PlusPlusToken, MinusMinusToken, TrueKeyword, FalseKeyword, NullKeyword,
                  ThisKeyword, SuperKeyword, NewKeyword, FunctionKeyword, ClassKeyword,
                  ImportKeyword);
}

Parsed<NodeId> parse_nested_lists(Parser& p, NestedLists& lists, NodeId type_name) {
  QEL_TRY(begin_type_argument_attempt(p, lists, type_name));
  for (;;) {
    if (!at_list_end(p, ListKind::Arguments,
                     lists.arguments.size() == lists.open.back().first_argument)) {
      const OptionalNodeId argument = QEL_TRY(parse_argument_or_open_list(p, lists));
      if (!argument) continue;
      lists.arguments.push_back(argument);
      if (QEL_TRY(p.eat(CommaToken))) continue;
    }
    // A list that ends completes an argument of the list around it, which may end there too.
    do {
      const NodeId reference = QEL_TRY(close_list(p, lists));
      if (lists.open.empty()) return reference;
      lists.arguments.emplace_back(QEL_TRY(parse_type_suffixes(p, reference)));
    } while (!QEL_TRY(p.eat(CommaToken)));
  }
}

// None when the argument has opened a list of its own.
Parsed<OptionalNodeId> parse_argument_or_open_list(Parser& p, NestedLists& lists) {
  if (!is_plain_type_name(p.token())) return QEL_TRY(expect_type(p));
  const NodeId name = QEL_TRY(parse_entity_name(p));
  if (!at_type_arguments(p)) {
    return QEL_TRY(parse_type_suffixes(p, QEL_TRY(finish_type_reference(p, name))));
  }
  QEL_TRY(begin_type_argument_attempt(p, lists, name));
  return no_node;
}

Parsed<> begin_type_argument_attempt(Parser& p, NestedLists& lists, NodeId type_name) {
  const SpeculationKey key = speculation_key(p, Speculation::TypeArgumentList);
  if (p.memos.type_argument_memo.contains(key)) return failure;
  lists.open.push_back({.key = key,
                        .type_name = type_name,
                        .first_argument = static_cast<uint32_t>(lists.arguments.size())});
  return eat_less_than(p);
}

// Builds the innermost open list, and returns the type reference that it belongs to.
Parsed<NodeId> close_list(Parser& p, NestedLists& lists) {
  QEL_TRY(expect_closing_angle(p, ListKind::Arguments, CloseMode::FailSilently));
  const OpenList list = lists.open.back();
  const ExtraRange range = p.ast.push_list(std::span(lists.arguments).subspan(list.first_argument));
  lists.arguments.resize(list.first_argument);
  lists.open.pop_back();
  const NodeId arguments =
      p.finish(list.key.position, TsTypeParameterInstantiation{.arguments = range});
  return p.finish(p.ast.span(list.type_name).start,
                  TsTypeReference{.type_name = list.type_name, .type_arguments = arguments});
}

}  // namespace
}  // namespace qel::parser
