// What payloads are made of, besides ids and texts. Every value here is part of the transfer
// format.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "qel_ecma_ast/extra_data.h"
#include "qel_ecma_ast/node_id.h"
#include "qel_ecma_ast/node_kind.h"
#include "qel_ecma_ast/strings.h"

namespace qel {

// The bytes that a kind doesn't use. They are spelled out because padding has no value, and
// JavaScript must find zeros there.
template <size_t count>
using Zeros = std::array<uint8_t, count>;

// The payload of a kind that says everything by its kind and span.
template <NodeKind kind>
struct LeafNode {
  static constexpr NodeKind node_kind = kind;
  Zeros<16> unused{};
};

// The bytes of a double are not unique to its value, so one kind can't be checked this way.
template <typename Node>
constexpr bool is_payload = sizeof(Node) == 16 && (std::has_unique_object_representations_v<Node> ||
                                                   Node::node_kind == NodeKind::NumericLiteral);

enum class BinaryOperator : uint8_t {
  Equal,
  NotEqual,
  StrictEqual,
  StrictNotEqual,
  LessThan,
  LessEqual,
  GreaterThan,
  GreaterEqual,
  Add,
  Subtract,
  Multiply,
  Divide,
  Remainder,
  Exponent,
  BitwiseOr,
  BitwiseXor,
  BitwiseAnd,
  ShiftLeft,
  ShiftRight,
  ShiftRightUnsigned,
  In,
  InstanceOf,
};

enum class LogicalOperator : uint8_t { LogicalAnd, LogicalOr, NullishCoalescing };

enum class UnaryOperator : uint8_t {
  UnaryMinus,
  UnaryPlus,
  LogicalNot,
  BitwiseNot,
  Typeof,
  Void,
  Delete
};

enum class UpdateOperator : uint8_t { Increment, Decrement };

enum class AssignmentOperator : uint8_t {
  Assign,
  AddAssign,
  SubtractAssign,
  MultiplyAssign,
  DivideAssign,
  RemainderAssign,
  ExponentAssign,
  ShiftLeftAssign,
  ShiftRightAssign,
  ShiftRightUnsignedAssign,
  BitwiseOrAssign,
  BitwiseXorAssign,
  BitwiseAndAssign,
  LogicalOrAssign,
  LogicalAndAssign,
  NullishAssign,
};

enum class VariableKind : uint8_t { Var, Let, Const, Using, AwaitUsing };

constexpr bool is_using(VariableKind kind) {
  return kind == VariableKind::Using || kind == VariableKind::AwaitUsing;
}

enum class PropertyKind : uint8_t { Init, Get, Set };

enum class MethodKind : uint8_t { Constructor, Method, Get, Set };

enum class Accessibility : uint8_t { None, Public, Private, Protected };

enum class FormalParameterKind : uint8_t {
  FunctionParams,
  MethodParams,
  ArrowParams,
  SignatureParams
};

// A whole word, since it is stored in records.
enum class ImportPhase : uint32_t { SourcePhase = 0, DeferPhase = 1, None = 255 };

enum class MethodSignatureKind : uint8_t { Method, Get, Set };

enum class TypeOperatorKind : uint8_t { Keyof, Unique, Readonly };

enum class MappedTypeModifier : uint8_t { Absent, Present, Plus, Minus };

enum class ModuleDeclarationKeyword : uint8_t { Namespace, Module };

}  // namespace qel
