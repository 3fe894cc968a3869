// The syntax tree of one source text, and the typed way to build and read it.
#pragma once

#include <bit>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "qel_allocator/bits.h"
#include "qel_allocator/vec/arena_vec.h"
#include "qel_ecma_ast/comment.h"
#include "qel_ecma_ast/diagnostic.h"
#include "qel_ecma_ast/extra_data.h"
#include "qel_ecma_ast/node_store.h"
#include "qel_ecma_ast/nodes/javascript.h"
#include "qel_ecma_ast/nodes/jsx.h"
#include "qel_ecma_ast/nodes/typescript.h"
#include "qel_ecma_ast/source_kind.h"
#include "qel_ecma_ast/strings.h"

namespace qel {

// Holds the tree as flat tables in one arena: each node has a kind, a span and a payload of fixed
// size, and what doesn't fit goes to `extra_data` as 32-bit words. Building goes through `push`,
// `push_record` and `push_list`, which return ids or ranges in place of pointers, so these stay
// valid when a table grows. Reading turns them back into values with `get`, `record` and `list`.
// The arena isn't owned and must outlive the tree.
struct Ast {
  Ast(BumpArena& call_arena, std::string_view source, SourceType source_type, Lang lang)
      : arena(&call_arena),
        comment_list(call_arena),
        nodes(call_arena),
        extra_data(call_arena),
        string_pool(call_arena, source),
        source_type_code(source_type),
        lang_code(lang) {}

  NodeKind kind(NodeId id) const { return nodes.kind(id); }
  Span span(NodeId id) const { return nodes.span(id); }

  // Whether the node is of any of the given kinds.
  template <typename... Nodes>
  bool is(NodeId id) const {
    const NodeKind actual = kind(id);
    return ((actual == Nodes::node_kind) || ...);
  }

  // Copies the node out of its payload. The caller must know the kind already; `get_if` is for
  // when it doesn't.
  template <typename Node>
  Node get(NodeId id) const {
    QEL_DEBUG_CHECK(is<Node>(id));
    return load<Node>(&nodes.payload(id));
  }

  template <typename Node>
  std::optional<Node> get_if(NodeId id) const {
    if (!is<Node>(id)) return std::nullopt;
    return get<Node>(id);
  }

  template <typename Record>
  Record record(ExtraDataId<Record> id) const {
    // The id is the index of the first word, and the size of the type gives the end. A record of 3
    // words at id 10 covers words 10 to 12.
    return load<Record>(words({.start = id.index, .end = id.index + words_in<Record>}).data());
  }

  // The list is a view of `extra_data`. If a later push makes that grow, the view keeps showing
  // the old block.
  NodeList<NodeId> list(ExtraRange range) const { return NodeList<NodeId>(words(range)); }
  // Takes one step more: the id leads to a record, which holds the range of the list.
  NodeList<NodeId> list(ExtraDataId<RangeRecord> id) const { return list(record(id)); }
  // For lists in which an entry may be absent. The words are the same, only read as optional ids.
  NodeList<OptionalNodeId> list_with_holes(ExtraRange range) const {
    return NodeList<OptionalNodeId>(words(range));
  }

  std::string_view source() const { return string_pool.source(); }
  std::string_view text(StringRef ref) const { return string_pool.string_ref_text(ref); }
  std::string_view source_text(Span span) const { return text(StringRef::to_source(span)); }

  // The name of an identifier of any kind, or the value of a string: all keep it first.
  StringRef name_ref(NodeId id) const { return load<StringRef>(&nodes.payload(id)); }

  // Empty unless the node is a `StringLiteral`, an `IdentifierReference` or an `IdentifierName`.
  std::string_view node_name_text(NodeId id) const {
    return is<StringLiteral, IdentifierReference, IdentifierName>(id) ? text(name_ref(id)) : "";
  }

  bool string_refs_equal(NodeId a, NodeId b) const {
    // Compares characters and not references, because one name written at two places in the source
    // has two different references.
    return text(name_ref(a)) == text(name_ref(b));
  }

  template <typename Node>
  [[gnu::always_inline]] NodeId push(Span span, const Node& node) {
    // `bit_cast` compiles only if the node type is trivially copyable and exactly as large as
    // `Payload`.
    return nodes.push_node(Node::node_kind, span, std::bit_cast<Payload>(node));
  }

  // Goes directly before the push of the node that points to it.
  template <typename Record>
  ExtraDataId<Record> push_record(const Record& record) {
    // Without padding, every bit that is copied belongs to a field, so no undefined bytes end up
    // in the table. An alignment of 4 also makes the size a whole number of words.
    static_assert(std::has_unique_object_representations_v<Record> && alignof(Record) == 4);
    // Read before the append, when the size is still the index of the first new word.
    const ExtraDataId<Record> id{extra_data.size()};
    std::memcpy(extra_data.append_uninitialized(words_in<Record>), &record, sizeof record);
    return id;
  }

  ExtraRange push_list(std::span<const OptionalNodeId> ids) {
    // With 5 words present, three ids give the range 5 to 8, its end excluded. An empty list gives
    // a range whose start and end are equal.
    const uint32_t start = extra_data.size();
    uint32_t* word = extra_data.append_uninitialized(ids.size());
    for (const OptionalNodeId id : ids) *word++ = std::bit_cast<uint32_t>(id);
    return {.start = start, .end = extra_data.size()};
  }

  OptionalNodeId root;
  BumpArena* arena;
  ArenaVec<Comment> comment_list;
  NodeStore nodes;
  ArenaVec<uint32_t> extra_data;
  StringPool string_pool;
  SourceType source_type_code;
  Lang lang_code;

 private:
  template <typename Record>
  static constexpr uint32_t words_in = sizeof(Record) / sizeof(uint32_t);

  std::span<const uint32_t> words(ExtraRange range) const {
    // The end is exclusive and may equal the size, so an empty range at the very end is accepted.
    QEL_CHECK(range.start <= range.end && range.end <= extra_data.size(), "index out of bounds");
    return {extra_data.data() + range.start, range.size()};
  }
};

// The diagnostics have their own heap memory, but the tree lives in the arena of the call. So the
// result must be written out before that arena goes.
struct ParseResult {
  std::vector<Diagnostic> diagnostic_list;
  Ast ast;
};

}  // namespace qel
