// Gathers the evidence on whether a source of unknown type is a module.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// What only a function may hold; at the top level, only a CommonJS module.
enum class FunctionOnlySyntax : uint8_t { Return, NewTarget };

// Settles it. A `return` or `new.target` that was let pass is now an error.
void note_module_syntax(Parser& p);

// For an `await` that can't be read as a name.
void note_unambiguous_await(Parser& p);

// For an `export`, which says nothing of the file when it is a namespace's.
void note_export(Parser& p);

bool is_module_syntax_statement(const Ast& ast, NodeId statement);

// Whether the current token could also follow an `await` that is a name.
bool is_await_ambiguous(const Parser& p);

// For a `return` or `new.target` outside any function.
void report_top_level_return(Parser& p, FunctionOnlySyntax syntax, Span span);

// Reports the `return` or `new.target` that was let pass, if there is one.
void report_deferred_top_level_syntax(Parser& p);

}  // namespace qel::parser
