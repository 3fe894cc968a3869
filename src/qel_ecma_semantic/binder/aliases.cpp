// An alias may stand for another, in a chain as long as the source, so both kinds are resolved
// depth first on a stack of their own. An alias that is met while in progress stands for nothing.
#include "qel_ecma_semantic/binder/aliases.h"

#include <vector>

#include "qel_ecma_semantic/binder/lookup.h"
#include "qel_ecma_semantic/binder/member_facts.h"
#include "qel_ecma_semantic/binder/redeclaration.h"
#include "qel_ecma_semantic/builder/report.h"
#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

// State that the two resolutions and the checks share. `import_aliases` points into the vector in
// `b.exports`, so no import alias may be added once the map is filled.
struct AliasResolver {
  explicit AliasResolver(SemanticBuilder& builder) : b(builder), lookup(builder) {}

  SemanticBuilder& b;
  NameLookup lookup;
  MemberFacts member_facts;
  // A symbol that several declare, which is an error, stands for what the first does.
  HashMap<SymbolId, ImportAlias*> import_aliases;
};

// `None` stands for no alias, so the ids of real ones start right after it.
constexpr ExportAliasId first_export_alias = following(ExportAliasId::None);

// An import alias part of the way along its `A.B.C`.
struct PathWalk {
  ImportAlias* alias;
  // What the names taken so far lead to. This may itself be an import alias that has yet to be
  // followed.
  Entity reached;
  std::vector<NodeId> members;
  size_t members_taken = 0;
};

void resolve_export_aliases(AliasResolver& resolver);
void resolve_import_aliases(AliasResolver& resolver);
void resolve_import_alias(AliasResolver& resolver, ImportAlias& alias);
PathWalk start_walk(AliasResolver& resolver, ImportAlias& alias);
ImportAlias* import_alias_of(const AliasResolver& resolver, Entity entity);
Entity follow_alias_chain(const AliasResolver& resolver, Entity entity);
Entity member_of(AliasResolver& resolver, Entity owner, NodeId name);
void check_export_alias(AliasResolver& resolver, ExportAliasId id);
void report_export_conflict(SemanticBuilder& b, Check check, NodeId specifier, NodeId existing,
                            TextPieces message);
bool is_script_global(const SemanticBuilder& b, Entity entity);
void check_import_aliases(AliasResolver& resolver);
void report_type_only_import_alias(SemanticBuilder& b, NodeId path, NodeId type_only_export);
void check_alias_redeclaration(SemanticBuilder& b, const ImportAlias& alias, NodeId id,
                               const std::vector<Declaration>& namesakes);

}  // namespace

void resolve_aliases(SemanticBuilder& b) {
  AliasResolver resolver(b);
  // The order matters. Import aliases read only the entity that a lookup finds, which takes the
  // export aliases to be resolved already. The checks follow export aliases through import
  // aliases, and so wait for both.
  resolve_export_aliases(resolver);
  resolve_import_aliases(resolver);
  const ExportAliasId end = b.exports.export_aliases.next_id();
  for (ExportAliasId id = first_export_alias; id != end; id = following(id)) {
    check_export_alias(resolver, id);
  }
  check_import_aliases(resolver);
}

namespace {

void resolve_export_aliases(AliasResolver& resolver) {
  auto& aliases = resolver.b.exports.export_aliases;
  std::vector<ExportAliasId> stack;
  for (ExportAliasId id = first_export_alias; id != aliases.next_id(); id = following(id)) {
    if (aliases[id].resolution == Resolution::Unvisited) stack.push_back(id);
    while (!stack.empty()) {
      ExportAlias& alias = aliases[stack.back()];
      alias.resolution = Resolution::InProgress;
      // A lookup that had to wait is run again in full when its alias is back on top of the stack,
      // after the one it waited for has been resolved.
      const LookupResult found =
          resolver.lookup.look_up(alias.scope, alias.local, ReferenceKind::Export);
      if (found.waits_for != ExportAliasId::None) {
        stack.push_back(found.waits_for);
        continue;
      }
      alias.target = found.entity;
      // The nearest `export type` wins: this specifier replaces one that the entity may have
      // brought along. A target without flags still counts as undefined, with or without the mark.
      if (alias.is_type_only) alias.target.type_only_export = alias.specifier;
      alias.resolution = Resolution::Done;
      stack.pop_back();
    }
  }
}

void resolve_import_aliases(AliasResolver& resolver) {
  std::vector<ImportAlias>& aliases = resolver.b.exports.import_aliases;
  if (aliases.empty()) return;
  resolver.member_facts = collect_member_facts(resolver.b, resolver.lookup);
  for (ImportAlias& alias : aliases) resolver.import_aliases.insert({alias.symbol, &alias});
  for (ImportAlias& alias : aliases) {
    if (alias.resolution == Resolution::Unvisited) resolve_import_alias(resolver, alias);
  }
}

// Each turn follows what the top walk has reached, then takes one more member or finishes. For
// `import x = a.b`, the first turn follows `a` and steps to `b`, and the second follows `b` and
// stores it, so a last member that is an alias is seen through too.
void resolve_import_alias(AliasResolver& resolver, ImportAlias& alias) {
  std::vector<PathWalk> stack;
  stack.push_back(start_walk(resolver, alias));
  while (!stack.empty()) {
    PathWalk& walk = stack.back();
    ImportAlias* dependency = import_alias_of(resolver, walk.reached);
    if (dependency != nullptr && dependency->resolution == Resolution::Unvisited) {
      // The push may move the walks and leave `walk` dangling, so the loop starts over. This walk
      // comes up again with its place kept and the dependency done.
      stack.push_back(start_walk(resolver, *dependency));
      continue;
    }
    // Neither unvisited nor done means in progress, further down this stack. With `import a = b;
    // import b = a;`, `a` waits for `b`, and `b` meets `a` here and is left without a target.
    const bool is_circular = dependency != nullptr && dependency->resolution != Resolution::Done;
    walk.reached = is_circular ? Entity{} : follow_alias_chain(resolver, walk.reached);
    if (walk.members_taken < walk.members.size()) {
      walk.reached = member_of(resolver, walk.reached, walk.members[walk.members_taken++]);
      continue;
    }
    walk.alias->target = walk.reached;
    walk.alias->resolution = Resolution::Done;
    stack.pop_back();
  }
}

PathWalk start_walk(AliasResolver& resolver, ImportAlias& alias) {
  SemanticBuilder& b = resolver.b;
  // Marked as soon as the walk begins, so that a path which leads back here is seen as circular
  // and not walked again.
  alias.resolution = Resolution::InProgress;
  const NodeId path = b.ast.get<TsImportEqualsDeclaration>(alias.declaration).module_reference;
  // Only the leftmost name is looked up by scope. Of `A.B.C` that is `A`, while `B` and `C` are
  // taken later as members of what comes before them.
  const NameId first = b.name_of(leftmost_name(b.ast, path));
  return {.alias = &alias,
          .reached = resolver.lookup.look_up(alias.scope, first, ReferenceKind::Namespace).entity,
          .members = names_after_leftmost(b.ast, path)};
}

ImportAlias* import_alias_of(const AliasResolver& resolver, Entity entity) {
  if (!entity.flags.has(ImportEqualsBinding)) return nullptr;
  return value_or_default(resolver.import_aliases, entity.symbol);
}

// Adds what the entity stands for as an import alias to what it declares itself.
Entity follow_alias_chain(const AliasResolver& resolver, Entity entity) {
  const ImportAlias* alias = import_alias_of(resolver, entity);
  // An alias that came to nothing leaves the entity as it is, import flags included.
  if (alias == nullptr || !alias->target) return entity;
  // One step is enough, since the target of a finished alias has been followed already. An entity
  // that is a namespace itself keeps its own symbol, by which `member_of` looks up members. Any
  // other takes the target's.
  if (!entity.flags.has_any(namespace_bindings)) entity.symbol = alias->target.symbol;
  if (!entity.type_only_export) entity.type_only_export = alias->target.type_only_export;
  entity.flags = entity.flags.without(import_bindings | ImportEqualsBinding) | alias->target.flags;
  return entity;
}

// Tries the namespace's exports first, then the facts gathered about the owner. A member known
// from facts alone has no symbol, only the flags of a `var`.
Entity member_of(AliasResolver& resolver, Entity owner, NodeId name) {
  Entity member{};
  if (owner.flags.has_any(namespace_bindings)) {
    member = resolver.lookup.look_up_member(owner.symbol, resolver.b.name_of(name));
  }
  const auto facts = resolver.member_facts.find(owner.symbol);
  if (!member && facts != resolver.member_facts.end() &&
      facts->second.may_include(resolver.b.name_text(name))) {
    member = {.flags = VarBinding};
  }
  // The mark passes to members, even to one that wasn't found, so callers must test the entity
  // before they act on the mark.
  if (owner.type_only_export) member.type_only_export = owner.type_only_export;
  return member;
}

// Reports one thing at most for an alias: the first branch that applies.
void check_export_alias(AliasResolver& resolver, ExportAliasId id) {
  SemanticBuilder& b = resolver.b;
  const ExportAlias& alias = b.exports.export_aliases[id];
  const ExportEntry entry = value_or_default(b.exports.entries, alias.exported);
  const std::string_view name = b.names.text(alias.exported.name);
  // Export aliases were resolved before import aliases, so the target may still be an import
  // alias, and is followed only now.
  const SymbolMeanings meanings = symbol_meanings(follow_alias_chain(resolver, alias.target).flags);

  // An entry has room for one alias. Another specifier that exports the same name finds a
  // different id here, and is reported against the one that was kept.
  if (entry.alias != id) {
    report_export_conflict(b, Check::ExportAlreadyDeclared, alias.specifier,
                           b.exports.export_aliases[entry.alias].specifier,
                           {"Export '", name, "' has already been declared"});
  } else if (!alias.target) {
    if (!alias.is_in_ambient_module) report_export_not_defined(b, alias.specifier);
  } else if (is_script_global(b, alias.target)) {
    report(b, Check::ExportNonLocal, alias.specifier,
           {"Cannot export '", b.names.text(alias.local),
            "'. Only local declarations can be exported from a module"});
  } else if (entry.flags.has_any(import_bindings) ||
             meanings.has_any(symbol_meanings(entry.flags))) {
    // An exported import clashes whatever it means, anything else only where the meanings overlap,
    // so a type and a value can share a name. Flags enter an entry together with `first_node`,
    // which is why the node can be read here.
    report_export_conflict(
        b, Check::ExportConflict, alias.specifier, *entry.first_node,
        {"Export declaration conflicts with exported declaration of '", name, "'"});
  }
}

void report_export_conflict(SemanticBuilder& b, Check check, NodeId specifier, NodeId existing,
                            TextPieces message) {
  report(b, check, specifier, message)
      .label(existing, "the existing export is declared here")
      .label(specifier, "this export conflicts with it");
}

// In a script the top level belongs to all files, and so is no module's to export.
bool is_script_global(const SemanticBuilder& b, Entity entity) {
  return b.symbols[entity.symbol].scope == global_scope;
}

void check_import_aliases(AliasResolver& resolver) {
  SemanticBuilder& b = resolver.b;
  if (b.exports.import_aliases.empty()) return;

  // Gathered in one pass over the declarations, so that the table needn't be scanned again for
  // each alias.
  struct Namesakes {
    std::vector<Declaration> declarations;
    size_t aliases_checked = 0;
  };
  HashMap<SymbolId, Namesakes> namesakes;
  for (const Declaration& declaration : b.symbol_declarations) {
    if (resolver.import_aliases.contains(declaration.symbol)) {
      namesakes[declaration.symbol].declarations.push_back(declaration);
    }
  }

  for (const ImportAlias& alias : b.exports.import_aliases) {
    const auto node = b.ast.get<TsImportEqualsDeclaration>(alias.declaration);
    // The target is tested as well, because a member that wasn't found may carry its owner's mark.
    if (alias.target && alias.target.type_only_export) {
      report_type_only_import_alias(b, node.module_reference, *alias.target.type_only_export);
    }
    Namesakes& others = namesakes[alias.symbol];
    // Limits the aliases checked for one symbol, as `check_alias_redeclaration` limits the reports
    // for one alias. With a limit of 3, ten aliases of one name give 9 such reports at most.
    if (++others.aliases_checked <= most_reports_per_duplicate) {
      check_alias_redeclaration(b, alias, node.id, others.declarations);
    }
  }
}

void report_type_only_import_alias(SemanticBuilder& b, NodeId path, NodeId type_only_export) {
  report(b, Check::TypeOnlyImportAlias, path,
         "An import alias cannot reference a declaration that was exported using 'export type'")
      .label(type_only_export, "the declaration was exported as type-only here")
      .label(path, "this import alias references it here");
}

void check_alias_redeclaration(SemanticBuilder& b, const ImportAlias& alias, NodeId id,
                               const std::vector<Declaration>& namesakes) {
  // What an alias clashes with depends on what it stands for, which is known only after
  // resolution.
  const SymbolMeanings meanings = symbol_meanings(alias.target.flags);
  size_t reports = 0;
  for (const Declaration& other : namesakes) {
    if (!symbol_meanings(other.flags).has_any(meanings)) continue;
    if (++reports > most_reports_per_duplicate) return;
    report_redeclaration(b, Check::AliasRedeclaration, b.symbols[alias.symbol].name, id,
                         {other.node, other.flags});
  }
}

}  // namespace
}  // namespace qel::semantic
