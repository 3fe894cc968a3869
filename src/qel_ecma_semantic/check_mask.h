// The families of early errors. Every report names its family, and is dropped if that is off.
#pragma once

#include <cstdint>

namespace qel::semantic {

// Numbers the families of early errors and keeps one bit for each in a 64-bit word. An
// enumerator's position is its bit, so inserting or moving one shifts the bits of those after it.
// Every test and change goes through the same `bit`, and no member turns a family back on.
enum class Check : uint8_t {
  StrictOctalEscape,
  StrictOctalLiteral,
  RegexSyntax,
  StrictReservedWord,
  ArgumentsInClassField,
  StrictBindingName,
  LetInLexicalDeclaration,
  Redeclaration,
  PrivateInUndeclared,
  StrictDeleteIdentifier,
  DeletePrivate,
  StrictEvalArgumentsAssignment,
  DuplicateProto,
  SuperAndPrivateAccess,
  SuperCall,
  AwaitPlacement,
  YieldPlacement,
  UsingDeclaration,
  DuplicateDefaultClause,
  ForInOfDeclaration,
  ForAwaitInStaticBlock,
  BreakTarget,
  ContinueTarget,
  DuplicateLabel,
  StrictWith,
  FunctionDeclarationPlacement,
  UseStrictNonSimpleParameters,
  DuplicateConstructor,
  DuplicatePrivateName,
  ExportNotDefined,
  ModuleItemPlacement,
  DuplicateImportAttribute,
  DuplicateExport,
  AbstractMethodBody,
  TupleRestMember,
  TupleOptionalMember,
  NamespacePlacement,
  GlobalAugmentationPlacement,
  ExportNonLocal,
  ExportAlreadyDeclared,
  ExportConflict,
  AliasRedeclaration,
  TypeOnlyImportAlias,
  ExportAssignmentExpression,
  AwaitIdentifier,
  ParameterProperty,
  StaticPrototype,
};

// Starts with every family on.
class CheckMask {
 public:
  constexpr bool has(Check check) const { return (bits_ & bit(check)) != 0; }
  constexpr void turn_off(Check check) { bits_ &= ~bit(check); }

 private:
  // The 1 is widened before the shift, since an int has no room from position 32 on.
  // `Redeclaration` is at position 7 and gets 128. The last family is at 46, and position 64 would
  // make the shift undefined.
  static constexpr uint64_t bit(Check check) { return uint64_t{1} << static_cast<int>(check); }

  // The bits past the last enumerator are set too, so a newly added family starts on without a
  // change here.
  uint64_t bits_ = UINT64_MAX;
};

}  // namespace qel::semantic
