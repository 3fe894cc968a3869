// What `import.meta` and `new.target` have in common.
#include "qel_ecma_parser/parser/expression/meta_property.h"

#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/identifier.h"

namespace qel::parser {

// Both halves of a meta property become name nodes, and the whole starts where the keyword's node
// does, so callers pass only that node.
Parsed<NodeId> parse_meta_keyword(Parser& p) {
  check_keyword_spelling(p, p.token());
  return parse_word<IdentifierName>(p);
}

Parsed<NodeId> parse_meta_property_name(Parser& p, NodeId meta) {
  // Without a word there is nothing to make a name of, so `new.` before a number fails here.
  if (!p.token().has(WordClass)) return p.report_expected("Expected an identifier name after '.'");
  const NodeId property = QEL_TRY(parse_word<IdentifierName>(p));
  return p.finish(p.ast.span(meta).start, MetaProperty{.meta = meta, .property = property});
}

bool is_spelled(const Parser& p, std::string_view text) {
  return p.ast.source_text(p.token().span) == text;
}

}  // namespace qel::parser
