// The names of JSX elements and attributes.
#include "qel_ecma_parser/parser/jsx/name.h"

#include "qel_ecma_parser/parser/jsx/tokens.h"

namespace qel::parser {
namespace {

// Parses the names in JSX tags and compares a closing name with its opening one. Each part is one
// JsxNameToken, and every advance is made by the rules for tags. Parts joined by `:` or `.` are
// built into namespaced or member nodes, and names_match later takes these trees apart again.
// parse_jsx_identifier takes the current token unchecked, so whoever calls it must have made sure
// that it is a name.
Parsed<NodeId> parse_jsx_identifier(Parser& p);
Parsed<NodeId> parse_next_part(Parser& p, const char* if_missing, const char* help);
Parsed<NodeId> parse_namespaced_name(Parser& p, NodeId namespace_name, const char* if_missing,
                                     const char* help);
bool names_match(const Ast& ast, NodeId a, NodeId b);
[[gnu::cold, gnu::noinline]] void report_mismatch(Parser& p, Span opening, Span closing);

}  // namespace

// Identifier | Identifier : Identifier | Identifier (. Identifier)+
Parsed<NodeId> parse_jsx_element_name(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.require(JsxNameToken, "Expected JSX element name",
                    "JSX element names must start with a valid identifier"));
  NodeId name = QEL_TRY(parse_jsx_identifier(p));
  if (p.at(ColonToken)) {
    // Returns at once, so the two forms don't mix: in `a:b.c` the `.c` is left to the caller.
    return parse_namespaced_name(p, name,
                                 "Expected identifier after ':' in namespaced element name",
                                 "Namespaced element names must have the form 'namespace:name'");
  }
  while (p.at(DotToken)) {
    const NodeId property =
        QEL_TRY(parse_next_part(p, "Expected identifier after '.' in JSX member expression",
                                "Member expressions in JSX must have the form 'object.property'"));
    // Nests to the left: `a.b.c` becomes `a.b` with the property `c`, and both nodes start at the
    // `a`. names_match depends on this shape.
    name = p.finish(start, JsxMemberExpression{.object = name, .property = property});
  }
  return name;
}

// Identifier (: Identifier)?
Parsed<NodeId> parse_jsx_attribute_name(Parser& p) {
  // No check for a name is needed, since parse_jsx_attributes comes here only at a JsxNameToken.
  const NodeId name = QEL_TRY(parse_jsx_identifier(p));
  if (!p.at(ColonToken)) return name;
  return parse_namespaced_name(p, name, "Expected identifier after ':' in namespaced attribute",
                               "Namespaced attributes must have the form 'namespace:name'");
}

void check_closing_name(Parser& p, NodeId opening, NodeId closing) {
  if (!names_match(p.ast, opening, closing)) {
    report_mismatch(p, p.ast.span(opening), p.ast.span(closing));
  }
}

namespace {

Parsed<NodeId> parse_jsx_identifier(Parser& p) {
  const Span name = p.token().span;
  const NodeId id = p.ast.push(name, JsxIdentifier{.name = StringRef::to_source(name)});
  QEL_TRY(advance_in_tag(p));
  return id;
}

// From the `:` or `.` in front of it.
Parsed<NodeId> parse_next_part(Parser& p, const char* if_missing, const char* help) {
  QEL_TRY(advance_in_tag(p));
  QEL_TRY(p.require(JsxNameToken, if_missing, help));
  return parse_jsx_identifier(p);
}

Parsed<NodeId> parse_namespaced_name(Parser& p, NodeId namespace_name, const char* if_missing,
                                     const char* help) {
  const NodeId name = QEL_TRY(parse_next_part(p, if_missing, help));
  // The current token on entry was the `:`, so the start has to come from the namespace part.
  return p.finish(p.ast.span(namespace_name).start,
                  JsxNamespacedName{.namespace_name = namespace_name, .name = name});
}

// Part by part, since there may be white space and comments between the parts.
bool names_match(const Ast& ast, NodeId a, NodeId b) {
  // Compares from the last part back to the first. For `a.b.c` and `a.x.c` the `c` agrees, then
  // `b` and `x` differ and the answer is false.
  while (ast.is<JsxMemberExpression>(a) && ast.is<JsxMemberExpression>(b)) {
    const auto left = ast.get<JsxMemberExpression>(a);
    const auto right = ast.get<JsxMemberExpression>(b);
    if (!ast.string_refs_equal(left.property, right.property)) return false;
    a = left.object;
    b = right.object;
  }
  // Catches names of unequal length: `b.c` and `a.b.c` agree on `c`, which leaves the identifier
  // `b` against the member expression `a.b`. Past this line both are identifiers or both are
  // namespaced, which the reads below rely on.
  if (ast.kind(a) != ast.kind(b)) return false;
  if (ast.is<JsxIdentifier>(a)) return ast.string_refs_equal(a, b);
  const auto left = ast.get<JsxNamespacedName>(a);
  const auto right = ast.get<JsxNamespacedName>(b);
  return ast.string_refs_equal(left.namespace_name, right.namespace_name) &&
         ast.string_refs_equal(left.name, right.name);
}

// Points at the closing name and labels the opening one. Both are quoted as written, including any
// white space between their parts.
void report_mismatch(Parser& p, Span opening, Span closing) {
  p.report(
      {.span = closing,
       .message = DiagnosticText::join({"Expected closing tag for '<", p.ast.source_text(opening),
                                        ">' but found '</", p.ast.source_text(closing), ">'"}),
       .help = "JSX opening and closing tags must have matching names",
       .labels = {{.text = "opening tag", .span = opening}}});
}

}  // namespace
}  // namespace qel::parser
