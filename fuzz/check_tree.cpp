// Walks the tree with no table of layouts: the payload structs themselves tell their fields' types.
#include "check_tree.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace qel {
namespace {

struct Walk {
  const Ast& ast;
  std::vector<NodeId> pending;
  bool allows_holes = false;
};

enum class Visit : uint8_t { Unseen, Open, Done };

void check_node(Walk& walk, NodeId id);
template <typename Struct, typename... Probes>
void check_fields(Walk& walk, const std::byte* bytes, Probes... probes);

}  // namespace

void check_tree(const Ast& ast) {
  QEL_CHECK(ast.root && index_of(*ast.root) == ast.nodes.size() - 1 && ast.is<Program>(*ast.root),
            "the last node is not the root");

  // A node stays on the stack, open, until its children are done. It may have two parents.
  std::vector<Visit> visits(ast.nodes.size(), Visit::Unseen);
  Walk walk{.ast = ast, .pending = {*ast.root}};
  while (!walk.pending.empty()) {
    const NodeId id = walk.pending.back();
    Visit& visit = visits[index_of(id)];
    if (visit != Visit::Unseen) {
      visit = Visit::Done;
      walk.pending.pop_back();
      continue;
    }
    visit = Visit::Open;
    const size_t first_child = walk.pending.size();
    check_node(walk, id);
    for (const NodeId child : std::span(walk.pending).subspan(first_child)) {
      QEL_CHECK(index_of(child) < visits.size(), "a child's id is out of bounds");
      QEL_CHECK(visits[index_of(child)] != Visit::Open, "a node is its own ancestor");
    }
  }
}

namespace {

void check_node(Walk& walk, NodeId id) {
  walk.allows_holes = walk.ast.is<ArrayExpression, ArrayPattern>(id);
  const auto* payload = reinterpret_cast<const std::byte*>(&walk.ast.nodes.payload(id));
  switch (walk.ast.kind(id)) {
#define QEL_CASE(Name) \
  case NodeKind::Name: return check_fields<Name>(walk, payload);
    QEL_NODE_KINDS(QEL_CASE)
#undef QEL_CASE
  }
  fatal("a node is of no known kind");
}

// The accessors of `Ast` check the bounds. Loading a `bool` that is neither 0 nor 1 is for the
// sanitizer to catch.
void check_field(Walk& /*walk*/, auto scalar) {
  static_assert(std::is_scalar_v<decltype(scalar)>, "this type of field needs a check");
}

void check_field(Walk& walk, NodeId child) {
  walk.pending.push_back(child);
}

void check_field(Walk& walk, OptionalNodeId child) {
  if (child) check_field(walk, *child);
}

void check_field(Walk& walk, ExtraRange range) {
  for (const OptionalNodeId child : walk.ast.list_with_holes(range)) {
    QEL_CHECK(child || walk.allows_holes, "a list has a hole");
    check_field(walk, child);
  }
}

void check_field(Walk& walk, StringRef ref) {
  static_cast<void>(walk.ast.text(ref));
}

template <size_t count>
void check_field(Walk& /*walk*/, Zeros<count> unused) {
  QEL_CHECK(unused == Zeros<count>{}, "an unused byte is not zero");
}

template <typename Record>
void check_field(Walk& walk, ExtraDataId<Record> id) {
  const Record record = walk.ast.record(id);
  if constexpr (std::is_same_v<Record, RangeRecord>) {
    check_field(walk, record);
  } else {
    check_fields<Record>(walk, reinterpret_cast<const std::byte*>(&record));
  }
}

// Stands for one field in the initialiser of a struct, and so learns the type of that field.
// Structs of the tree have no padding: each field starts where the one before it ends.
struct Probe {
  template <typename Field>
  operator Field() const {
    const auto field = load<Field>(*cursor);
    *cursor += sizeof field;
    check_field(*walk, field);
    return field;
  }

  Walk* walk;
  const std::byte** cursor;
};

// Adds probes until the struct takes no more, and then runs them.
template <typename Struct, typename... Probes>
void check_fields(Walk& walk, const std::byte* bytes, Probes... probes) {
  if constexpr (requires { Struct{probes..., Probe{}}; }) {
    check_fields<Struct>(walk, bytes, probes..., Probe{});
  } else {
    static_cast<void>(Struct{Probes{.walk = &walk, .cursor = &bytes}...});
  }
}

}  // namespace
}  // namespace qel
