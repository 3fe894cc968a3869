// Records and declares identifiers, and checks the few names that can't stand everywhere.
#include "qel_ecma_semantic/builder/js/identifiers.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "qel_ecma_semantic/binder/declare.h"
#include "qel_ecma_semantic/builder/js/modules.h"
#include "qel_ecma_semantic/builder/report.h"

namespace qel::semantic {
namespace {

// Records references, declares bindings, and reports names that are reserved or restricted where
// they stand. Each name that needs a check is classified by its text, and a table built at compile
// time lets ordinary names leave after one lookup. The special ones go on to checks that weigh
// strict mode, the surroundings and the binding context. A reported name is still recorded or
// declared, so later steps find it like any other.
enum class NameClass : uint8_t { Ordinary, StrictReserved, Let, Eval, Arguments, Await };

struct SpecialName {
  std::string_view text;
  // The default serves the table entries that give only a text, which are words reserved in strict
  // mode and nothing more.
  NameClass name_class = NameClass::StrictReserved;
};

constexpr SpecialName special_names[] = {
    {"arguments", NameClass::Arguments},
    {"eval", NameClass::Eval},
    {"await", NameClass::Await},
    {"let", NameClass::Let},
    {"yield"},
    {"static"},
    {"public"},
    {"private"},
    {"package"},
    {"protected"},
    {"implements"},
    {"interface"},
};

// For each first byte, the lengths of the special names that start with it, one bit each.
using LengthSet = uint16_t;
// For the byte 'a', `await` sets bit 5 and `arguments` bit 9, which makes 0x220. A special name
// has to be shorter than 16 bytes to fit into LengthSet; the longest now is `implements` with 10.
constexpr auto special_name_lengths = [] {
  std::array<LengthSet, UINT8_MAX + 1> lengths{};
  for (const SpecialName& name : special_names) {
    lengths[static_cast<uint8_t>(name.text[0])] |= static_cast<LengthSet>(1 << name.text.size());
  }
  return lengths;
}();

constexpr bool is_eval_or_arguments(NameClass name) {
  return name == NameClass::Eval || name == NameClass::Arguments;
}

NameClass classify(std::string_view name);
bool may_be_special(std::string_view name);
QEL_FRAME_OFF_RECURSION void check_reference_name(SemanticBuilder& b, NodeId node, NameClass name);
bool may_run(const SemanticBuilder& b);
void check_strict_reserved_word(SemanticBuilder& b, NodeId node, NameClass name,
                                std::string_view noun);
void check_await_identifier(SemanticBuilder& b, NodeId node, const char* message);
QEL_FRAME_OFF_RECURSION void check_binding_name(SemanticBuilder& b, NodeId node, NameClass name);

}  // namespace

void visit_identifier_reference(SemanticBuilder& b, NodeId node, ReferenceUse use) {
  record_reference(b, node, use);
  // Classes and modules are strict, so sloppy code has no special name to look for.
  if (b.surroundings.has(InType) || !b.is_strict()) return;
  const NameClass name = classify(b.name_text(node));
  if (name != NameClass::Ordinary) check_reference_name(b, node, name);
}

QEL_FRAME_OFF_RECURSION SymbolId visit_binding_identifier(SemanticBuilder& b, NodeId node) {
  // Classified in sloppy code too, unlike a reference, because `let let` is an error there as
  // well.
  const NameClass name = classify(b.name_text(node));
  if (name != NameClass::Ordinary) check_binding_name(b, node, name);
  const SymbolId symbol = declare_binding(b, node);
  // `export default function f() {}` exports the name `default` and not `f`, so `f` can't collide
  // with another export.
  if (b.binding.includes.has(ExportedBinding) && !b.binding.includes.has(DefaultExportBinding)) {
    check_duplicate_export(b, b.symbols[symbol].name, node);
  }
  if (name == NameClass::Await) {
    check_await_identifier(b, node, "'await' cannot be used as a binding identifier here");
  }
  return symbol;
}

void visit_label_identifier(SemanticBuilder& b, NodeId node) {
  // `eval` and `arguments` are legal labels, and the check lets them pass. It also tests for
  // strict mode itself.
  check_strict_reserved_word(b, node, classify(b.name_text(node)), "a label");
}

SymbolId visit_declared_name(SemanticBuilder& b, NodeId declaration, OptionalNodeId id) {
  // A declaration without a name, as in `export default function () {}`, still gets a symbol, tied
  // to the declaration's node.
  return id ? visit_binding_identifier(b, *id) : declare_nameless(b, declaration);
}

// Doesn't test for strict mode, which is up to the caller. Only a bare name counts: `eval.x` is a
// member expression and passes.
void check_assigned_name(SemanticBuilder& b, NodeId target, NodeId culprit) {
  if (b.ast.is<IdentifierReference>(target) &&
      is_eval_or_arguments(classify(b.name_text(target)))) {
    report(b, Check::StrictEvalArgumentsAssignment, culprit,
           "Cannot assign to 'eval' or 'arguments' in strict mode");
  }
}

namespace {

NameClass classify(std::string_view name) {
  if (!may_be_special(name)) [[likely]] {
    return NameClass::Ordinary;
  }
  // The lookup can say yes to an ordinary name: `apple` has the first byte and the length of
  // `await`. Only the full comparison decides.
  for (const SpecialName& special : special_names) {
    if (special.text == name) return special.name_class;
  }
  return NameClass::Ordinary;
}

// Every identifier comes through here, and one test turns nearly all of them away.
bool may_be_special(std::string_view name) {
  // An empty name has no first byte, and a length of 16 or more has no bit in the set. Very long
  // names would also shift by more than the width of the integer, which is undefined.
  if (name.empty() || name.size() >= std::numeric_limits<LengthSet>::digits) return false;
  // `yes` is turned away because 'y' has only bit 5, from `yield`, and not bit 3. The cast keeps
  // bytes above 127 from becoming a negative index where char is signed.
  return (special_name_lengths[static_cast<uint8_t>(name[0])] >> name.size() & 1) != 0;
}

void check_reference_name(SemanticBuilder& b, NodeId node, NameClass name) {
  // Reading `eval` or `arguments` is legal in strict code, so neither is reported by this check.
  if (may_run(b)) check_strict_reserved_word(b, node, name, "an identifier");
  if (name == NameClass::Arguments && b.surroundings.has(ArgumentsForbidden)) {
    report(b, Check::ArgumentsInClassField, node,
           "'arguments' is not allowed in class field initializers or static blocks");
  }
  if (name == NameClass::Await) {
    check_await_identifier(b, node, "'await' cannot be used as an identifier here");
  }
}

// Types and ambient declarations only describe code, and may use the names that it can't.
bool may_run(const SemanticBuilder& b) {
  return !b.surroundings.has(InType) && !b.is_ambient();
}

void check_strict_reserved_word(SemanticBuilder& b, NodeId node, NameClass name,
                                std::string_view noun) {
  // `let` has a class of its own for the sake of check_binding_name, but is reserved in strict
  // code like the others.
  if ((name == NameClass::StrictReserved || name == NameClass::Let) && b.is_strict()) {
    report(b, Check::StrictReservedWord, node,
           {"'", b.name_text(node), "' is reserved in strict mode and cannot be used as ", noun});
  }
}

// In JavaScript the parser has seen to this.
void check_await_identifier(SemanticBuilder& b, NodeId node, const char* message) {
  if (b.is_typescript && b.is_module() && b.surroundings.has(AwaitNameForbidden) && may_run(b)) {
    report(b, Check::AwaitIdentifier, node, message);
  }
}

void check_binding_name(SemanticBuilder& b, NodeId node, NameClass name) {
  // Strict code that only describes types or ambient names takes the other branch, so `let` in a
  // lexical declaration is reported there too. In strict code that runs, the reserved word report
  // already covers it.
  if (b.is_strict() && may_run(b)) {
    check_strict_reserved_word(b, node, name, "a binding identifier");
    if (is_eval_or_arguments(name)) {
      report(b, Check::StrictBindingName, node,
             {"'", b.name_text(node), "' is not allowed as a binding identifier in strict mode"});
    }
  } else if (name == NameClass::Let && b.binding.includes.has(LexicalBinding)) {
    report(b, Check::LetInLexicalDeclaration, node,
           "'let' is not allowed as a variable name in a lexical declaration");
  }
}

}  // namespace
}  // namespace qel::semantic
