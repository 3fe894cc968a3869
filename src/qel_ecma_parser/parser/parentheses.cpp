// Takes the parenthesis nodes out of a finished tree, for callers that don't want them.
#include "qel_ecma_parser/parser/parentheses.h"

#include <algorithm>
#include <vector>

namespace qel::parser {
namespace {

// The comments that are anchored to a parenthesis on one side of it, ordered by that anchor.
class AnchoredComments {
 public:
  void add(Comment& comment) {
    entries_.push_back({.anchor = comment.attached_to, .comment = &comment});
  }

  void move_anchor(uint32_t from, uint32_t to) const {
    for (const Entry& entry : std::ranges::equal_range(entries_, from, {}, &Entry::anchor)) {
      entry.comment->attached_to = to;
    }
  }

 private:
  struct Entry {
    uint32_t anchor;
    Comment* comment;
  };

  std::vector<Entry> entries_;
};

}  // namespace

void remove_parentheses(Ast& ast) {
  AnchoredComments leading;
  AnchoredComments trailing;
  for (Comment& comment : ast.comment_list) {
    if (comment.is_trailing && ast.source()[comment.attached_to - 1] == ')') trailing.add(comment);
    if (!comment.is_trailing && ast.source()[comment.attached_to] == '(') leading.add(comment);
  }

  for (uint32_t index = 0; index < ast.nodes.size(); ++index) {
    const NodeId id{index};
    if (!ast.is<ParenthesizedExpression, TsParenthesizedType>(id)) continue;
    // Inner parentheses have smaller ids, so they are gone already.
    const NodeId content = ast.is<ParenthesizedExpression>(id)
                               ? ast.get<ParenthesizedExpression>(id).expression
                               : ast.get<TsParenthesizedType>(id).type;
    leading.move_anchor(ast.span(id).start, ast.span(content).start);
    trailing.move_anchor(ast.span(id).end, ast.span(content).end);
    ast.nodes.overwrite(id, content);
  }
}

}  // namespace qel::parser
