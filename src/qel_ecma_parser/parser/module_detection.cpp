// Gathers the evidence on whether a source of unknown type is a module.
#include "qel_ecma_parser/parser/module_detection.h"

namespace qel::parser {
namespace {

// Tracks, in the parser's `module_detection`, whether module syntax has been seen, and holds back
// the verdict on a top-level `return` or `new.target` until then. The first such construct in an
// undecided source is stored as a state and a span. Module syntax found later reports it and
// settles the state, and a source that is not tracked keeps its state.
Diagnostic outside_function_error(FunctionOnlySyntax syntax, Span span);

}  // namespace

void note_module_syntax(Parser& p) {
  if (p.module_detection.state == ModuleDetectionState::NotTracking) return;
  // This must come before the new state is set, because the old state says whether something is
  // held back and which of the two it is.
  report_deferred_top_level_syntax(p);
  p.module_detection.state = ModuleDetectionState::ModuleSyntaxSeen;
}

void note_unambiguous_await(Parser& p) {
  if (p.context.has(DetectTopLevelAwait)) note_module_syntax(p);
}

void note_export(Parser& p) {
  if (p.context.has(ModuleTopLevel) && !p.context.has(InNamespace)) note_module_syntax(p);
}

bool is_module_syntax_statement(const Ast& ast, NodeId statement) {
  // `import a = require('b')` counts as module syntax, while `import a = B.C` just names something
  // in a namespace.
  if (const auto alias = ast.get_if<TsImportEqualsDeclaration>(statement)) {
    return ast.is<TsExternalModuleReference>(alias->module_reference);
  }
  return ast.is<ImportDeclaration, ExportNamedDeclaration, ExportDefaultDeclaration,
                ExportAllDeclaration, TsExportAssignment>(statement);
}

bool is_await_ambiguous(const Parser& p) {
  const Token& next = p.token();
  // A token on a new line can start the next statement, which leaves `await` standing alone as a
  // name.
  if (next.has(NewlineBefore)) return true;
  if (next.is_unescaped(InKeyword)) return p.context.has(AllowIn);
  if (next.is_unescaped(AsKeyword, SatisfiesKeyword)) return p.is_typescript;
  // These can follow a name or start an operand: `await + 1` is a sum or awaits `+1`, and `await
  // (x)` is a call or awaits `x`.
  return next.is_unescaped(InstanceofKeyword, OfKeyword) ||
         next.is(PlusToken, MinusToken, SlashToken, SlashEqToken, BangToken, LBracketToken, LtToken,
                 LParenToken, NoSubstitutionTemplateToken, TemplateHeadToken);
}

void report_top_level_return(Parser& p, FunctionOnlySyntax syntax, Span span) {
  ModuleDetection& detection = p.module_detection;
  const bool is_return = syntax == FunctionOnlySyntax::Return;
  if (!p.context.has(DeferTopLevelReturn)) {
    p.report(outside_function_error(syntax, span),
             is_return ? DiagnosticTag::ImmediateError : DiagnosticTag::DeferredError);
  } else if (detection.state == ModuleDetectionState::Undecided) {
    // Only the first one is kept. With two `return` statements and then an `import`, the error is
    // for the first, and the second adds none.
    detection.state =
        is_return ? ModuleDetectionState::DeferredReturn : ModuleDetectionState::DeferredNewTarget;
    detection.deferred = span;
  } else if (!detection.has_deferred()) {
    p.report(outside_function_error(syntax, span), DiagnosticTag::DeferredError);
  }
}

// Leaves the state as it is; note_module_syntax moves it on afterwards.
void report_deferred_top_level_syntax(Parser& p) {
  const ModuleDetection& detection = p.module_detection;
  if (!detection.has_deferred()) return;
  const auto syntax = detection.state == ModuleDetectionState::DeferredReturn
                          ? FunctionOnlySyntax::Return
                          : FunctionOnlySyntax::NewTarget;
  p.report(outside_function_error(syntax, detection.deferred), DiagnosticTag::DeferredError);
}

namespace {

Diagnostic outside_function_error(FunctionOnlySyntax syntax, Span span) {
  if (syntax == FunctionOnlySyntax::Return) {
    return {.span = span,
            .message = "'return' statement is only valid inside a function",
            .help = "Remove the 'return' statement or wrap the code in a function."};
  }
  return {
      .span = span,
      .message =
          "'new.target' is only valid inside functions, class field initializers, or static blocks"};
}

}  // namespace
}  // namespace qel::parser
