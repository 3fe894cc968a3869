// What imports and exports have in common: names, specifiers, the module string and its attributes.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// `name`, or `name as alias`.
struct ModuleSpecifier {
  NodeId name{};
  NodeId alias{};  // The same node as `name` when there is no `as`.
  Token name_token;
  Token alias_token;
  bool is_type_only = false;
};

Parsed<ModuleSpecifier> parse_module_specifier(Parser& p);
Parsed<NodeId> parse_module_export_name(Parser& p);

// The string after `from`.
Parsed<NodeId> parse_module_string(Parser& p);

// After a syntax error in the clause there are no attributes, and the declaration goes on.
Parsed<ExtraRange> parse_import_attributes(Parser& p);

}  // namespace qel::parser
