// The payloads of the JavaScript kinds. JavaScript code reads them by byte offset, so the order of
// the fields is part of the transfer format.
#pragma once

#include "qel_ecma_ast/nodes/fields.h"
#include "qel_ecma_ast/nodes/records.h"

namespace qel {

// Lays out the 16 payload bytes of each JavaScript kind, with `node_kind` tying a struct to its
// kind. Ids of nodes and of extra data take 4 bytes, ranges and texts 8, flags and operators 1,
// and `Zeros` fills the rest, so a new field must take its bytes from `unused` without moving the
// others. Children that don't fit go to a record reached through an `ExtraDataId`: here
// `directives` and `hashbang` use 12 bytes, which leaves 4 for the id of the body's range.
struct Program {
  static constexpr NodeKind node_kind = NodeKind::Program;
  ExtraRange directives;
  OptionalNodeId hashbang;
  ExtraDataId<RangeRecord> body;
};

using Super = LeafNode<NodeKind::Super>;
using ThisExpression = LeafNode<NodeKind::ThisExpression>;

// Both texts are needed: `'a'` and `"a"` have the same value and differ in `raw`.
struct StringLiteral {
  static constexpr NodeKind node_kind = NodeKind::StringLiteral;
  StringRef value;
  StringRef raw;  // With its quotes.
};

// Different spellings give the same double, as `0x10` and `16` do, so `raw` keeps the one that was
// written. For this kind `is_payload` checks the size alone.
struct NumericLiteral {
  static constexpr NodeKind node_kind = NodeKind::NumericLiteral;
  double value;
  StringRef raw;
};

// A BigInt has no upper limit, so its value stays a text and is not turned into a number.
struct BigIntLiteral {
  static constexpr NodeKind node_kind = NodeKind::BigIntLiteral;
  StringRef value;  // Without the `n`.
  Zeros<8> unused{};
};

struct BooleanLiteral {
  static constexpr NodeKind node_kind = NodeKind::BooleanLiteral;
  bool value = false;
  Zeros<15> unused{};
};

using NullLiteral = LeafNode<NodeKind::NullLiteral>;

struct RegExpLiteral {
  static constexpr NodeKind node_kind = NodeKind::RegExpLiteral;
  StringRef pattern;
  StringRef flags;
};

// By the grammar a text, even an empty one, stands on both sides of each expression, so there is
// one more quasi than expressions: `a${x}b` has two quasis and one expression.
struct TemplateLiteral {
  static constexpr NodeKind node_kind = NodeKind::TemplateLiteral;
  ExtraRange quasis;
  ExtraRange expressions;
};

// An empty `cooked` can be a valid empty text or an invalid escape, so look at
// `has_invalid_escape` before using it.
struct TemplateElement {
  static constexpr NodeKind node_kind = NodeKind::TemplateElement;
  StringRef cooked;  // Empty when an escape is invalid.
  bool is_tail = false;
  bool has_invalid_escape = false;
  Zeros<2> unused{};
  // After `cooked` and the flags only 4 bytes are left, too few for a second text, so it sits in a
  // record.
  ExtraDataId<TemplateRawRecord> raw;
};

// The other name kinds down to `LabelIdentifier` have this same layout, so only the kind tells a
// use of a variable from a binding, a property name or a label.
struct IdentifierReference {
  static constexpr NodeKind node_kind = NodeKind::IdentifierReference;
  StringRef name;
  Zeros<8> unused{};
};

// `#x` and `x` have the same `name`, so comparing names without the kind would mix them up.
struct PrivateIdentifier {
  static constexpr NodeKind node_kind = NodeKind::PrivateIdentifier;
  StringRef name;  // Without the `#`.
  Zeros<8> unused{};
};

struct BindingIdentifier {
  static constexpr NodeKind node_kind = NodeKind::BindingIdentifier;
  StringRef name;
  Zeros<8> unused{};
};

// By the grammar this may be a reserved word, such as `if` in `a.if`, which a reference or a
// binding may not be.
struct IdentifierName {
  static constexpr NodeKind node_kind = NodeKind::IdentifierName;
  StringRef name;
  Zeros<8> unused{};
};

struct LabelIdentifier {
  static constexpr NodeKind node_kind = NodeKind::LabelIdentifier;
  StringRef name;
  Zeros<8> unused{};
};

// A target with its default value: for `a = 1` inside `[a = 1]`, `left` is the `a` and `right` the
// `1`.
struct AssignmentPattern {
  static constexpr NodeKind node_kind = NodeKind::AssignmentPattern;
  NodeId left;
  NodeId right;
  Zeros<8> unused{};
};

struct BindingRestElement {
  static constexpr NodeKind node_kind = NodeKind::BindingRestElement;
  NodeId argument;
  Zeros<12> unused{};
};

struct ArrayPattern {
  static constexpr NodeKind node_kind = NodeKind::ArrayPattern;
  ExtraRange elements;  // May have holes.
  // Kept apart from `elements`, so a walk over the elements alone misses it: `[a, ...b]` has one
  // element and a rest.
  OptionalNodeId rest;
  Zeros<4> unused{};
};

struct ObjectPattern {
  static constexpr NodeKind node_kind = NodeKind::ObjectPattern;
  ExtraRange properties;
  // At offset 8, as in `ArrayPattern`.
  OptionalNodeId rest;
  Zeros<4> unused{};
};

// Neither id is optional, so `{ a }` has a key and a value too, and `is_shorthand` tells it from
// `{ a: a }`.
struct BindingProperty {
  static constexpr NodeKind node_kind = NodeKind::BindingProperty;
  NodeId key;
  NodeId value;
  bool is_shorthand = false;
  bool is_computed = false;
  Zeros<6> unused{};
};

struct BinaryExpression {
  static constexpr NodeKind node_kind = NodeKind::BinaryExpression;
  NodeId left;
  NodeId right;
  // Stored as its position in the enum, so reordering `BinaryOperator` changes what JavaScript
  // reads: `Add` is 8. If an initializer leaves it out it becomes 0, which is `Equal`.
  BinaryOperator op;
  Zeros<7> unused{};
};

// These operators may skip the right operand, which those of `BinaryExpression` never do, so the
// two kinds can't be treated alike when order of evaluation matters.
struct LogicalExpression {
  static constexpr NodeKind node_kind = NodeKind::LogicalExpression;
  NodeId left;
  NodeId right;
  LogicalOperator op;
  Zeros<7> unused{};
};

struct ConditionalExpression {
  static constexpr NodeKind node_kind = NodeKind::ConditionalExpression;
  NodeId test;
  NodeId consequent;
  NodeId alternate;
  Zeros<4> unused{};
};

struct UnaryExpression {
  static constexpr NodeKind node_kind = NodeKind::UnaryExpression;
  NodeId argument;
  UnaryOperator op;
  Zeros<11> unused{};
};

struct UpdateExpression {
  static constexpr NodeKind node_kind = NodeKind::UpdateExpression;
  NodeId argument;
  UpdateOperator op;
  // Tells `++a` from `a++`, which have the same argument and operator.
  bool is_prefix = false;
  Zeros<10> unused{};
};

struct AssignmentExpression {
  static constexpr NodeKind node_kind = NodeKind::AssignmentExpression;
  // By the grammar a plain `=` may have a destructuring pattern here, so don't assume a name or a
  // member.
  NodeId left;
  NodeId right;
  AssignmentOperator op;
  Zeros<7> unused{};
};

struct VariableDeclaration {
  static constexpr NodeKind node_kind = NodeKind::VariableDeclaration;
  // The declarators share the one `kind` below: `let a, b` has two of them.
  ExtraRange declarations;
  VariableKind kind;
  bool is_declare = false;  // The keyword was written.
  Zeros<6> unused{};
};

struct VariableDeclarator {
  static constexpr NodeKind node_kind = NodeKind::VariableDeclarator;
  NodeId id;
  OptionalNodeId type_annotation;
  // Absent for `let a;`, but also in `for (const a of b)`, so even a `const` may have none.
  OptionalNodeId init;
  // Set by the `!` in `let a!: T`.
  bool is_definite = false;
  Zeros<3> unused{};
};

struct IfStatement {
  static constexpr NodeKind node_kind = NodeKind::IfStatement;
  NodeId test;
  NodeId consequent;
  // Absent without an `else`. An `else if` is an `IfStatement` in this place, so long chains nest
  // deeply.
  OptionalNodeId alternate;
  Zeros<4> unused{};
};

struct SwitchStatement {
  static constexpr NodeKind node_kind = NodeKind::SwitchStatement;
  ExtraRange cases;
  // Stored after the cases though it is written before them, so the order of the fields is not the
  // order of the source.
  NodeId discriminant;
  Zeros<4> unused{};
};

// By the language `default` may stand between other cases, so the one without a test need not be
// the last.
struct SwitchCase {
  static constexpr NodeKind node_kind = NodeKind::SwitchCase;
  ExtraRange consequent;
  OptionalNodeId test;  // Absent for `default`.
  Zeros<4> unused{};
};

// `for (;;)` leaves the three ids of the header absent, and only the body is required.
struct ForStatement {
  static constexpr NodeKind node_kind = NodeKind::ForStatement;
  OptionalNodeId init;
  OptionalNodeId test;
  OptionalNodeId update;
  NodeId body;
};

struct ForInStatement {
  static constexpr NodeKind node_kind = NodeKind::ForInStatement;
  NodeId left;
  NodeId right;
  NodeId body;
  Zeros<4> unused{};
};

// Laid out like `ForInStatement`, with the first filler byte, at offset 12, used for `is_await`.
struct ForOfStatement {
  static constexpr NodeKind node_kind = NodeKind::ForOfStatement;
  NodeId left;
  NodeId right;
  NodeId body;
  bool is_await = false;
  Zeros<3> unused{};
};

// Each of the handler and the finalizer may be absent, but the grammar requires at least one of
// them.
struct TryStatement {
  static constexpr NodeKind node_kind = NodeKind::TryStatement;
  NodeId block;
  OptionalNodeId handler;
  OptionalNodeId finalizer;
  Zeros<4> unused{};
};

struct CatchClause {
  static constexpr NodeKind node_kind = NodeKind::CatchClause;
  // Absent for `catch {`, which binds nothing.
  OptionalNodeId param;
  OptionalNodeId type_annotation;
  NodeId body;
  Zeros<4> unused{};
};

struct BreakStatement {
  static constexpr NodeKind node_kind = NodeKind::BreakStatement;
  // When absent, the innermost loop or `switch` is left.
  OptionalNodeId label;
  Zeros<12> unused{};
};

struct ContinueStatement {
  static constexpr NodeKind node_kind = NodeKind::ContinueStatement;
  // When absent, the innermost loop goes on. A `switch` doesn't count, unlike for `break`.
  OptionalNodeId label;
  Zeros<12> unused{};
};

struct LabeledStatement {
  static constexpr NodeKind node_kind = NodeKind::LabeledStatement;
  NodeId label;
  NodeId body;
  Zeros<8> unused{};
};

struct ExpressionStatement {
  static constexpr NodeKind node_kind = NodeKind::ExpressionStatement;
  NodeId expression;
  Zeros<12> unused{};
};

struct ReturnStatement {
  static constexpr NodeKind node_kind = NodeKind::ReturnStatement;
  // Absent for a plain `return;`, whereas `throw` always needs a value.
  OptionalNodeId argument;
  Zeros<12> unused{};
};

struct ThrowStatement {
  static constexpr NodeKind node_kind = NodeKind::ThrowStatement;
  NodeId argument;
  Zeros<12> unused{};
};

using DebuggerStatement = LeafNode<NodeKind::DebuggerStatement>;
using EmptyStatement = LeafNode<NodeKind::EmptyStatement>;

// The spelling counts, not the value: by the language `'use\x20strict'` does not turn on strict
// mode, though its value equals `use strict`.
struct Directive {
  static constexpr NodeKind node_kind = NodeKind::Directive;
  StringRef text;  // Between the quotes, with escapes as written.
  NodeId expression;
  Zeros<4> unused{};
};

struct Decorator {
  static constexpr NodeKind node_kind = NodeKind::Decorator;
  NodeId expression;
  Zeros<12> unused{};
};

struct Class {
  static constexpr NodeKind node_kind = NodeKind::Class;
  OptionalNodeId id;
  OptionalNodeId type_parameters;
  // Declarations and expressions share this kind, so this flag is what tells them apart.
  bool is_expression = false;
  bool is_abstract = false;
  bool is_declare = false;
  Zeros<1> unused{};
  // Leads to the decorators, the superclass, the implemented interfaces and the body, so visiting
  // a class takes the payload and then the record.
  ExtraDataId<ClassRecord> record;
};

struct ClassBody {
  static constexpr NodeKind node_kind = NodeKind::ClassBody;
  ExtraRange body;
  Zeros<8> unused{};
};

// The key takes 4 bytes, the kind, the flags, the accessibility and one zero take 8, and the
// record id takes the last 4.
struct MethodDefinition {
  static constexpr NodeKind node_kind = NodeKind::MethodDefinition;
  NodeId key;
  MethodKind kind;
  bool is_computed = false;
  bool is_static = false;
  bool is_override = false;
  bool is_optional = false;
  bool is_abstract = false;
  Accessibility accessibility;
  Zeros<1> unused{};
  ExtraDataId<MethodRecord> member;
};

// Nine flags and the accessibility take 10 bytes, two zeros follow and the record id ends the
// payload. No room is left for the key, so it is in the record, unlike that of a
// `MethodDefinition`.
struct PropertyDefinition {
  static constexpr NodeKind node_kind = NodeKind::PropertyDefinition;
  bool is_computed = false;
  bool is_static = false;
  bool is_accessor = false;
  bool is_declare = false;
  bool is_override = false;
  bool is_optional = false;
  bool is_definite = false;
  bool is_readonly = false;
  bool is_abstract = false;
  Accessibility accessibility;
  Zeros<2> unused{};
  ExtraDataId<PropertyRecord> record;
};

struct StaticBlock {
  static constexpr NodeKind node_kind = NodeKind::StaticBlock;
  ExtraRange body;
  Zeros<8> unused{};
};

struct Function {
  static constexpr NodeKind node_kind = NodeKind::Function;
  // Absent for an anonymous function.
  OptionalNodeId id;
  OptionalNodeId type_parameters;
  bool is_expression = false;  // Also set for the value of a method.
  bool is_generator = false;
  bool is_async = false;
  Zeros<1> unused{};
  // The body in this record is required. A function without one is a `TsFunction`, whose record
  // has no such field.
  ExtraDataId<FunctionRecord> record;
};

// Directives have a range of their own, so code that walks `statements` alone does not see a `'use
// strict'`.
struct FunctionBody {
  static constexpr NodeKind node_kind = NodeKind::FunctionBody;
  ExtraRange directives;
  ExtraRange statements;
};

struct BlockStatement {
  static constexpr NodeKind node_kind = NodeKind::BlockStatement;
  ExtraRange body;
  Zeros<8> unused{};
};

struct WhileStatement {
  static constexpr NodeKind node_kind = NodeKind::WhileStatement;
  NodeId test;
  NodeId body;
  Zeros<8> unused{};
};

// The body comes first, the reverse of `WhileStatement`. Both fields are a `NodeId`, so the
// compiler doesn't catch a swap.
struct DoWhileStatement {
  static constexpr NodeKind node_kind = NodeKind::DoWhileStatement;
  NodeId body;
  NodeId test;
  Zeros<8> unused{};
};

struct WithStatement {
  static constexpr NodeKind node_kind = NodeKind::WithStatement;
  NodeId object;
  NodeId body;
  Zeros<8> unused{};
};

struct FormalParameters {
  static constexpr NodeKind node_kind = NodeKind::FormalParameters;
  ExtraRange items;
  // Not among the `items`: `(a, ...b)` has one item and a rest, so a count of parameters must look
  // at both.
  OptionalNodeId rest;
  FormalParameterKind kind;
  Zeros<3> unused{};
};

struct FormalParameter {
  static constexpr NodeKind node_kind = NodeKind::FormalParameter;
  NodeId binding;
  OptionalNodeId type_annotation;
  bool is_optional = false;
  Zeros<3> unused{};
  // Leads to the default value and the decorators, for which the payload has no room.
  ExtraDataId<ParameterRecord> record;
};

// With no flag and no default value to hold, the decorators fit in the payload and no record is
// needed.
struct FormalParameterRest {
  static constexpr NodeKind node_kind = NodeKind::FormalParameterRest;
  ExtraRange decorators;
  NodeId argument;
  OptionalNodeId type_annotation;
};

// Has no `rest`, unlike `ArrayPattern`: the `...a` in `[...a]` is a `SpreadElement` among the
// elements.
struct ArrayExpression {
  static constexpr NodeKind node_kind = NodeKind::ArrayExpression;
  ExtraRange elements;  // May have holes.
  Zeros<8> unused{};
};

struct ObjectExpression {
  static constexpr NodeKind node_kind = NodeKind::ObjectExpression;
  ExtraRange properties;
  Zeros<8> unused{};
};

struct SpreadElement {
  static constexpr NodeKind node_kind = NodeKind::SpreadElement;
  NodeId argument;
  Zeros<12> unused{};
};

// Accessors and methods are marked in different fields: `kind` for `{ get a() {} }`, `is_method`
// for `{ a() {} }`.
struct ObjectProperty {
  static constexpr NodeKind node_kind = NodeKind::ObjectProperty;
  NodeId key;
  NodeId value;
  PropertyKind kind;
  bool is_method = false;
  bool is_shorthand = false;
  bool is_computed = false;
  Zeros<4> unused{};
};

// Parentheses are a node of their own, so code that tests the kind of an operand must look through
// this one first.
struct ParenthesizedExpression {
  static constexpr NodeKind node_kind = NodeKind::ParenthesizedExpression;
  NodeId expression;
  Zeros<12> unused{};
};

struct ArrowFunctionExpression {
  static constexpr NodeKind node_kind = NodeKind::ArrowFunctionExpression;
  OptionalNodeId type_parameters;
  NodeId parameters;
  bool is_expression = false;  // The body is concise.
  bool is_async = false;
  Zeros<2> unused{};
  // Read the body in this record together with `is_expression`, which says which of its two forms
  // it has.
  ExtraDataId<ArrowRecord> record;
};

struct SequenceExpression {
  static constexpr NodeKind node_kind = NodeKind::SequenceExpression;
  ExtraRange expressions;
  Zeros<8> unused{};
};

struct MemberExpression {
  static constexpr NodeKind node_kind = NodeKind::MemberExpression;
  NodeId object;
  NodeId property;
  // Tells `a[b]` from `a.b`. Only when it is set is `property` an expression to evaluate.
  bool is_computed = false;
  // Set on the link that has the `?.` itself: in `a?.b.c` that is the access to `b`, not the one
  // to `c`.
  bool is_optional = false;
  Zeros<6> unused{};
};

struct CallExpression {
  static constexpr NodeKind node_kind = NodeKind::CallExpression;
  NodeId callee;
  OptionalNodeId type_arguments;
  bool is_optional = false;
  Zeros<3> unused{};
  // The callee, the type arguments and the flag leave 4 bytes, too few for a range, so the range
  // sits in a record. `NewExpression` has no flag and holds its range directly.
  ExtraDataId<RangeRecord> arguments;
};

// Marks how far a `?.` reaches: when it finds null or undefined, the rest of the chain inside this
// node is skipped.
struct ChainExpression {
  static constexpr NodeKind node_kind = NodeKind::ChainExpression;
  NodeId expression;
  Zeros<12> unused{};
};

struct TaggedTemplateExpression {
  static constexpr NodeKind node_kind = NodeKind::TaggedTemplateExpression;
  NodeId tag;
  OptionalNodeId type_arguments;
  NodeId quasi;
  Zeros<4> unused{};
};

struct NewExpression {
  static constexpr NodeKind node_kind = NodeKind::NewExpression;
  ExtraRange arguments;
  NodeId callee;
  OptionalNodeId type_arguments;
};

struct AwaitExpression {
  static constexpr NodeKind node_kind = NodeKind::AwaitExpression;
  NodeId argument;
  Zeros<12> unused{};
};

struct YieldExpression {
  static constexpr NodeKind node_kind = NodeKind::YieldExpression;
  // Absent for a plain `yield`. By the grammar `yield*` needs an operand, so it is present when
  // `is_delegate` is set.
  OptionalNodeId argument;
  bool is_delegate = false;
  Zeros<11> unused{};
};

struct MetaProperty {
  static constexpr NodeKind node_kind = NodeKind::MetaProperty;
  NodeId meta;
  NodeId property;
  Zeros<8> unused{};
};

struct ImportExpression {
  static constexpr NodeKind node_kind = NodeKind::ImportExpression;
  NodeId module_specifier;
  OptionalNodeId import_options;
  bool is_sync = false;
  Zeros<3> unused{};
  // The last word is the id of a record and not the phase itself, so reading the phase takes one
  // more step. It is 255 when there is none.
  ExtraDataId<ImportPhaseRecord> phase;
};

struct ImportDeclaration {
  static constexpr NodeKind node_kind = NodeKind::ImportDeclaration;
  NodeId module_specifier;
  bool is_type_only = false;
  Zeros<7> unused{};
  // The record has one range for default, namespace and named specifiers, so readers must look at
  // the kind of each.
  ExtraDataId<ImportRecord> record;
};

// `local` is not optional, so it is there for `import { a }` too.
struct ImportSpecifier {
  static constexpr NodeKind node_kind = NodeKind::ImportSpecifier;
  NodeId imported;
  NodeId local;
  // For the single name, as in `import { type A, b }`. The declaration has a flag of its own.
  bool is_type_only = false;
  Zeros<7> unused{};
};

struct ImportDefaultSpecifier {
  static constexpr NodeKind node_kind = NodeKind::ImportDefaultSpecifier;
  NodeId local;
  Zeros<12> unused{};
};

struct ImportNamespaceSpecifier {
  static constexpr NodeKind node_kind = NodeKind::ImportNamespaceSpecifier;
  NodeId local;
  Zeros<12> unused{};
};

struct ImportAttribute {
  static constexpr NodeKind node_kind = NodeKind::ImportAttribute;
  NodeId key;
  NodeId value;
  Zeros<8> unused{};
};

// `export const a = 1` uses `declaration`, `export { a }` uses the specifiers in the record, and
// `module_specifier` is present only with a `from`.
struct ExportNamedDeclaration {
  static constexpr NodeKind node_kind = NodeKind::ExportNamedDeclaration;
  OptionalNodeId declaration;
  OptionalNodeId module_specifier;
  bool is_type_only = false;
  Zeros<3> unused{};
  ExtraDataId<ExportRecord> record;
};

struct ExportDefaultDeclaration {
  static constexpr NodeKind node_kind = NodeKind::ExportDefaultDeclaration;
  NodeId declaration;
  Zeros<12> unused{};
};

struct ExportAllDeclaration {
  static constexpr NodeKind node_kind = NodeKind::ExportAllDeclaration;
  // Present for `export * as a from 'b'`, absent for `export * from 'b'`.
  OptionalNodeId exported;
  NodeId module_specifier;
  bool is_type_only = false;
  Zeros<3> unused{};
  ExtraDataId<RangeRecord> attributes;
};

// For `export { a }` both ids name one node, so a walk that follows both visits it twice, and a
// change through one shows in the other.
struct ExportSpecifier {
  static constexpr NodeKind node_kind = NodeKind::ExportSpecifier;
  NodeId local;
  NodeId exported;  // The same node as `local` when there is no `as`.
  bool is_type_only = false;
  Zeros<7> unused{};
};

struct Hashbang {
  static constexpr NodeKind node_kind = NodeKind::Hashbang;
  StringRef value;  // Without the `#!`.
  Zeros<8> unused{};
};

}  // namespace qel
