// Checks for a static `prototype`, a second constructor, and private names declared twice.
#include "qel_ecma_semantic/builder/js/class_checks.h"

#include <optional>
#include <vector>

#include "qel_ecma_semantic/builder/report.h"
#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

// Does two jobs over a class's member list. `count_names` raises a count per private name when a
// class body is entered, and lowers it by as much when the body is left. `check_class_members`
// goes through the members once, and keeps for each private name the earlier members that a later
// one is compared with. A getter and a setter may share a name if both are static or neither is.
struct PrivateMember {
  bool is_like(PrivateMember other) const {
    return kind == other.kind && is_static == other.is_static;
  }
  bool pairs_with(PrivateMember other) const {
    return is_static == other.is_static &&
           ((kind == MethodKind::Get && other.kind == MethodKind::Set) ||
            (kind == MethodKind::Set && other.kind == MethodKind::Get));
  }

  NodeId node;
  MethodKind kind;  // A field counts as a method.
  bool is_static;
};

MethodKind method_kind(const Ast& ast, NodeId member);
void check_duplicate_private_name(SemanticBuilder& b, NodeId key, PrivateMember member,
                                  std::vector<PrivateMember>& earlier);

}  // namespace

void PrivateNameScope::count_names(int step) {
  for (const NodeId node : members_) {
    const std::optional<ClassMemberKey> member = class_member_key(b_.ast, node);
    if (member && b_.ast.is<PrivateIdentifier>(member->key)) {
      // A step of -1 wraps around in unsigned arithmetic and so takes one off. With `#x` in a
      // class and in another nested in it the count is 2, and leaving the inner one brings it back
      // to 1.
      b_.private_name_counts[b_.name_of(member->key)] += step;
    }
  }
}

void check_class_members(SemanticBuilder& b, NodeList<NodeId> members) {
  OptionalNodeId first_constructor;
  HashMap<NameId, std::vector<PrivateMember>> private_members;
  for (const NodeId node : members) {
    const std::optional<ClassMemberKey> member = class_member_key(b.ast, node);
    // A computed key isn't judged by its text, so `static ['prototype']` passes.
    if (!member || member->is_computed) continue;
    const NodeId key = member->key;
    const MethodKind kind = method_kind(b.ast, node);

    if (member->is_static && b.ast.node_name_text(key) == "prototype" &&
        !b.surroundings.has(UnderDeclare)) {
      report(b, Check::StaticPrototype, key,
             "Classes may not have a static property named 'prototype'");
    }
    if (kind == MethodKind::Constructor && !b.is_typescript) {
      if (first_constructor) {
        report(b, Check::DuplicateConstructor, key, "A class can only have one constructor")
            .label(*first_constructor, "first constructor defined here");
      } else {
        // This stays at the first, so a third constructor is reported against the first one too,
        // not the second.
        first_constructor = key;
      }
    }
    // Overload signatures repeat the name of their implementation.
    if (b.ast.is<PrivateIdentifier>(key) && !b.ast.is<TsMethodDefinition>(node)) {
      check_duplicate_private_name(b, key, {node, kind, member->is_static},
                                   private_members[b.name_of(key)]);
    }
  }
}

namespace {

MethodKind method_kind(const Ast& ast, NodeId member) {
  const auto method = ast.get_if<MethodDefinition>(member);
  return method ? method->kind : MethodKind::Method;
}

// `earlier` keeps no more members of each sort than a later one can be reported against.
void check_duplicate_private_name(SemanticBuilder& b, NodeId key, PrivateMember member,
                                  std::vector<PrivateMember>& earlier) {
  size_t reports = 0;
  size_t alike = 0;
  for (const PrivateMember other : earlier) {
    if (member.is_like(other)) ++alike;
    // The pair is tested first, so that it uses up none of the allowed reports. After `get #x` and
    // `set #x`, another `get #x` is reported once, against the getter, while a method `#x` is
    // reported against both.
    if (member.pairs_with(other) || ++reports > most_reports_per_duplicate) continue;
    report(b, Check::DuplicatePrivateName, member.node,
           {"Duplicate private name '#", b.name_text(key), "'"})
        .label(other.node, "first declared here");
  }
  // This keeps the list short, and with it the work for each member, however often a name is
  // repeated.
  if (alike < most_reports_per_duplicate) earlier.push_back(member);
}

}  // namespace
}  // namespace qel::semantic
