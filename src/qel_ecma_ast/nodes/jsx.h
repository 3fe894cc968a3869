// The payloads of the JSX kinds. JavaScript code reads them by byte offset, so the order of
// the fields is part of the transfer format.
#pragma once

#include "qel_ecma_ast/nodes/fields.h"
#include "qel_ecma_ast/nodes/records.h"

namespace qel {

// Lays out the payloads of the JSX kinds, each filled up to 16 bytes with zeros. Elements and
// fragments hold their children as a range and their tags as nodes. An opening tag reaches its
// attributes through a record, since its name, type arguments and flag leave only 4 bytes.
struct JsxElement {
  static constexpr NodeKind node_kind = NodeKind::JsxElement;
  ExtraRange children;
  NodeId opening_element;
  OptionalNodeId closing_element;  // Absent when self-closing.
};

struct JsxOpeningElement {
  static constexpr NodeKind node_kind = NodeKind::JsxOpeningElement;
  NodeId name;
  OptionalNodeId type_arguments;
  // Goes with the element's `closing_element`: when this is set, that one is absent, so change
  // them together.
  bool is_self_closing = false;
  Zeros<3> unused{};
  ExtraDataId<JsxAttributesRecord> record;
};

struct JsxClosingElement {
  static constexpr NodeKind node_kind = NodeKind::JsxClosingElement;
  NodeId name;
  Zeros<12> unused{};
};

// Both tags are required, since a fragment can't close itself as an element can.
struct JsxFragment {
  static constexpr NodeKind node_kind = NodeKind::JsxFragment;
  ExtraRange children;
  NodeId opening_fragment;
  NodeId closing_fragment;
};

using JsxOpeningFragment = LeafNode<NodeKind::JsxOpeningFragment>;
using JsxClosingFragment = LeafNode<NodeKind::JsxClosingFragment>;

struct JsxIdentifier {
  static constexpr NodeKind node_kind = NodeKind::JsxIdentifier;
  StringRef name;
  Zeros<8> unused{};
};

struct JsxNamespacedName {
  static constexpr NodeKind node_kind = NodeKind::JsxNamespacedName;
  NodeId namespace_name;
  NodeId name;
  Zeros<8> unused{};
};

// Nests to the left: in `<a.b.c>` the object is `a.b` and the property `c`.
struct JsxMemberExpression {
  static constexpr NodeKind node_kind = NodeKind::JsxMemberExpression;
  NodeId object;
  NodeId property;
  Zeros<8> unused{};
};

struct JsxAttribute {
  static constexpr NodeKind node_kind = NodeKind::JsxAttribute;
  NodeId name;
  // Absent for an attribute without `=`, such as `b` in `<a b />`.
  OptionalNodeId value;
  Zeros<8> unused{};
};

struct JsxSpreadAttribute {
  static constexpr NodeKind node_kind = NodeKind::JsxSpreadAttribute;
  NodeId argument;
  Zeros<12> unused{};
};

struct JsxExpressionContainer {
  static constexpr NodeKind node_kind = NodeKind::JsxExpressionContainer;
  // Required even for `{}`, where a `JsxEmptyExpression` takes the place.
  NodeId expression;
  Zeros<12> unused{};
};

using JsxEmptyExpression = LeafNode<NodeKind::JsxEmptyExpression>;

struct JsxText {
  static constexpr NodeKind node_kind = NodeKind::JsxText;
  StringRef value;
  Zeros<8> unused{};
};

struct JsxSpreadChild {
  static constexpr NodeKind node_kind = NodeKind::JsxSpreadChild;
  NodeId expression;
  Zeros<12> unused{};
};

}  // namespace qel
