// Finds and chooses the declarations that only TypeScript has. Their keywords are all plain names
// in JavaScript, so it takes a look at what follows to know one.
#include "qel_ecma_parser/parser/ts/declaration.h"

#include "qel_ecma_parser/parser/class/class.h"
#include "qel_ecma_parser/parser/function/function.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/statement/variable.h"
#include "qel_ecma_parser/parser/ts/enum.h"
#include "qel_ecma_parser/parser/ts/import_equals.h"
#include "qel_ecma_parser/parser/ts/interface.h"
#include "qel_ecma_parser/parser/ts/namespace.h"
#include "qel_ecma_parser/parser/ts/type_alias.h"

namespace qel::parser {
namespace {

// Tells TypeScript declarations from plain uses of the same words, and then parses them.
// is_ts_declaration_start only looks ahead, and parse_ts_declaration reads the prefix words and
// picks a parser by the keyword after them. The second does not repeat the tests of the first, so
// it must be called only once a declaration is known to start here. The prefix carries the start
// position, so that nodes cover `declare` and the other prefix words.
QEL_FRAME_OFF_RECURSION Parsed<bool> look_for_declaration(Parser& p);
bool is_name_on_same_line(const Token& token);
Parsed<NodeId> parse_ambient_variables(Parser& p, VariableKind kind, uint32_t start);

}  // namespace

// `const` is not in this list: a `const enum` is found by parse_const_statement.
Parsed<bool> is_ts_declaration_start(Parser& p) {
  if (!p.at_ts(DeclareKeyword, AbstractKeyword, TypeKeyword, InterfaceKeyword, EnumKeyword,
               NamespaceKeyword, ModuleKeyword, GlobalKeyword)) {
    return false;
  }
  return look_for_declaration(p);
}

// declare? (abstract | const)? Declaration
Parsed<NodeId> parse_ts_declaration(Parser& p) {
  DeclarationPrefix prefix{.start = p.token_start()};
  prefix.is_declare = QEL_TRY(p.eat(DeclareKeyword));
  const bool is_abstract = QEL_TRY(p.eat(AbstractKeyword));
  // `const` is a prefix only before `enum`. In `declare const x` it stays the current token and
  // selects the variable case below.
  prefix.is_const = p.at(ConstKeyword) && QEL_TRY(peek(p)).is(EnumKeyword);
  if (prefix.is_const) QEL_TRY(p.advance());

  // Lasts until the declaration is parsed, so that nested parsers see Ambient after `declare`.
  const ContextScope ambient(p, {.set = Context().with(Ambient, prefix.is_declare)});
  switch (p.token().kind()) {
    case TypeKeyword: return parse_type_alias_declaration(p, prefix);
    case InterfaceKeyword: return parse_interface_declaration(p, prefix);
    case EnumKeyword: return parse_enum_declaration(p, prefix);
    case NamespaceKeyword:
    case ModuleKeyword: return parse_ts_module_declaration(p, prefix);
    case GlobalKeyword: return parse_global_declaration(p, prefix);
    case ClassKeyword:
      return parse_class(p, {.is_declare = prefix.is_declare, .is_abstract = is_abstract},
                         prefix.start);
    case VarKeyword: return parse_ambient_variables(p, VariableKind::Var, prefix.start);
    case LetKeyword: return parse_ambient_variables(p, VariableKind::Let, prefix.start);
    case ConstKeyword: return parse_ambient_variables(p, VariableKind::Const, prefix.start);
    case ImportKeyword: QEL_TRY(p.advance()); return parse_import_equals(p, {}, prefix.start);
    // What remains is a function, perhaps with `async` in front, which is consumed while the
    // options are built.
    default:
      return parse_function(
          p, {.is_async = QEL_TRY(p.eat(AsyncKeyword)), .is_declare = prefix.is_declare},
          prefix.start);
  }
}

namespace {

Parsed<bool> look_for_declaration(Parser& p) {
  Lookahead ahead(p);
  const bool is_declared = p.at(DeclareKeyword);
  // Moves onto the word after `declare`, which the switch then judges. A line break between them
  // makes `declare` a name.
  if (is_declared && QEL_TRY(ahead.next()).has(NewlineBefore)) return false;

  switch (p.token().kind()) {
    case AbstractKeyword: return QEL_TRY(ahead.next()).is_on_same_line(ClassKeyword);
    case NamespaceKeyword:
    case TypeKeyword:
    // `type A` starts a declaration, but `type = 1` or a name on the next line does not.
    case InterfaceKeyword: return is_name_on_same_line(QEL_TRY(ahead.next()));
    case ModuleKeyword: {
      const Token name = QEL_TRY(ahead.next());
      // A module, unlike a namespace, may also be named by a string.
      return is_name_on_same_line(name) || name.is_on_same_line(QuotedStringToken);
    }
    // A line break is allowed before the brace here, and before the name of an enum.
    case GlobalKeyword: return QEL_TRY(ahead.next()).is(LBraceToken);
    case EnumKeyword: return QEL_TRY(ahead.next()).has(IdentifierUsableClass);
    // The rest are reached only after `declare`.
    case VarKeyword:
    case LetKeyword:
    case ConstKeyword:
    case FunctionKeyword:
    case ClassKeyword: return true;
    case ImportKeyword:
      // Each call moves one token further, so the order matters: first the name, then the `=`, as
      // in `declare import a = b`.
      return is_name_on_same_line(QEL_TRY(ahead.next())) &&
             QEL_TRY(ahead.next()).is_on_same_line(EqToken);
    case AsyncKeyword:
      return QEL_TRY(ahead.next()).is_on_same_line(FunctionKeyword) &&
             is_name_on_same_line(QEL_TRY(ahead.next()));
    default: return false;
  }
}

bool is_name_on_same_line(const Token& token) {
  return token.has(IdentifierUsableClass) && !token.has(NewlineBefore);
}

// Called with the variable keyword as the current token, and with Ambient set by
// parse_ts_declaration if `declare` was read.
Parsed<NodeId> parse_ambient_variables(Parser& p, VariableKind kind, uint32_t start) {
  QEL_TRY(p.advance());
  return parse_variable_declaration(p, {.kind = kind, .is_declare = true}, start);
}

}  // namespace
}  // namespace qel::parser
