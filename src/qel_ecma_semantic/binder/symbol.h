// Symbols, the flags that say what declared them, and which declarations may share a name.
#pragma once

#include <cstdint>

#include "qel_allocator/bits.h"
#include "qel_ecma_ast/node_id.h"
#include "qel_ecma_semantic/ids.h"

namespace qel::semantic {

enum class SymbolFlag : uint32_t {
  VarBinding = 1 << 0,  // Parameters of both kinds have it too.
  LexicalBinding = 1 << 1,
  FunctionBinding = 1 << 2,
  ClassBinding = 1 << 3,
  RegularEnumBinding = 1 << 4,
  ConstEnumBinding = 1 << 5,
  ValueNamespaceBinding = 1 << 6,
  InterfaceBinding = 1 << 7,
  TypeAliasBinding = 1 << 8,
  TypeParameterBinding = 1 << 9,
  NamespaceBinding = 1 << 10,
  ImportBinding = 1 << 11,
  TypeImportBinding = 1 << 12,
  ConstBinding = 1 << 13,
  AmbientBinding = 1 << 14,
  ParameterBinding = 1 << 15,
  CatchParameterBinding = 1 << 16,
  ExportedBinding = 1 << 17,
  DefaultExportBinding = 1 << 18,
  EnumMemberBinding = 1 << 19,
  AsyncOrGeneratorBinding = 1 << 20,
  ConstEnumOnlyNamespaceBinding = 1 << 21,
  GlobalExportAliasBinding = 1 << 22,
  ImportEqualsBinding = 1 << 23,
  FunctionExpressionNameBinding = 1 << 24,
  ClassExpressionNameBinding = 1 << 25,
  IfBodyFunctionBinding = 1 << 26,
  FunctionBodyBinding = 1 << 27,
  ConcreteClassBinding = 1 << 28,  // A class that isn't ambient.
};
QEL_FLAG_ENUM(SymbolFlag)
using SymbolFlags = Flags<SymbolFlag>;
using enum SymbolFlag;

constexpr SymbolFlags variable_bindings = VarBinding | LexicalBinding;
constexpr SymbolFlags parameter_bindings = ParameterBinding | CatchParameterBinding;
constexpr SymbolFlags enum_bindings = RegularEnumBinding | ConstEnumBinding;
constexpr SymbolFlags import_bindings = ImportBinding | TypeImportBinding;
constexpr SymbolFlags own_name_bindings =
    FunctionExpressionNameBinding | ClassExpressionNameBinding | IfBodyFunctionBinding;

// The three spaces that TypeScript keeps names in. JavaScript has only the first.
constexpr SymbolFlags value_bindings = variable_bindings | FunctionBinding | ClassBinding |
                                       enum_bindings | ValueNamespaceBinding | EnumMemberBinding;
constexpr SymbolFlags type_bindings = enum_bindings | ClassBinding | InterfaceBinding |
                                      TypeAliasBinding | TypeParameterBinding | EnumMemberBinding;
constexpr SymbolFlags namespace_bindings = enum_bindings | ValueNamespaceBinding | NamespaceBinding;

// The earlier declarations that each kind can't share a scope with: those of its own spaces, but
// for the ones it merges with.
constexpr SymbolFlags var_excludes = value_bindings.without(VarBinding);
constexpr SymbolFlags lexical_excludes = value_bindings;
constexpr SymbolFlags function_excludes =
    value_bindings.without(FunctionBinding | ValueNamespaceBinding);
constexpr SymbolFlags class_excludes =
    (value_bindings | type_bindings).without(InterfaceBinding | ValueNamespaceBinding);
// Whether a function and a class clash in TypeScript takes more than this to tell.
constexpr SymbolFlags ts_function_excludes = function_excludes.without(ClassBinding);
constexpr SymbolFlags ts_class_excludes = class_excludes.without(FunctionBinding);
constexpr SymbolFlags interface_excludes = type_bindings.without(InterfaceBinding | ClassBinding);
constexpr SymbolFlags type_alias_excludes = type_bindings;
constexpr SymbolFlags type_parameter_excludes = type_bindings.without(TypeParameterBinding);
constexpr SymbolFlags enum_member_excludes = value_bindings | type_bindings;
constexpr SymbolFlags regular_enum_excludes =
    enum_member_excludes.without(RegularEnumBinding | ValueNamespaceBinding);
constexpr SymbolFlags const_enum_excludes = enum_member_excludes.without(ConstEnumBinding);
constexpr SymbolFlags value_namespace_excludes =
    variable_bindings | ConstEnumBinding | EnumMemberBinding;

// A `var` proper, as opposed to a parameter.
constexpr bool is_var(SymbolFlags flags) {
  return flags.has(VarBinding) && !flags.has_any(parameter_bindings);
}

constexpr SymbolFlags merge_symbol_flags(SymbolFlags earlier, SymbolFlags later) {
  const auto has_runtime_object = [](SymbolFlags flags) {
    return flags.has_any(FunctionBinding | ClassBinding | RegularEnumBinding) ||
           (flags.has(ValueNamespaceBinding) && !flags.has(ConstEnumOnlyNamespaceBinding));
  };
  const SymbolFlags merged =
      (earlier | later).with(AmbientBinding, (earlier & later).has(AmbientBinding));
  return has_runtime_object(earlier) || has_runtime_object(later)
             ? merged.without(ConstEnumOnlyNamespaceBinding)
             : merged;
}

enum class SymbolMeaning : uint8_t { Value = 1 << 0, Type = 1 << 1, Namespace = 1 << 2 };
using SymbolMeanings = Flags<SymbolMeaning>;

// An import has none of its own.
constexpr SymbolMeanings symbol_meanings(SymbolFlags flags) {
  return SymbolMeanings()
      .with(SymbolMeaning::Value, flags.has_any(value_bindings))
      .with(SymbolMeaning::Type, flags.has_any(type_bindings.without(TypeParameterBinding)))
      .with(SymbolMeaning::Namespace, flags.has_any(namespace_bindings));
}

// All the declarations of one name in one scope.
struct Symbol {
  NameId name;
  ScopeId scope;
  NodeId first_node;
  // Of the declarations that were allowed to merge.
  SymbolFlags flags;
  // Of all declarations but default exports, so that no test has to go through them one by one.
  SymbolFlags local_flags;
  SymbolFlags exported_flags;
  SymbolId previous_in_scope;
};

struct Declaration {
  SymbolId symbol;
  NodeId node;
  SymbolFlags flags;
};

}  // namespace qel::semantic
