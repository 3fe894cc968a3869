// A namespace's state depends on the namespaces inside it, and through `export { a }` on whatever
// declares `a` around it. Those dependencies can be long and circular, so all states of a source
// are found at once: each starts at the lowest, and raises those that depend on it.
#include "qel_ecma_semantic/binder/instance_state.h"

#include <utility>
#include <vector>

#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

using enum ModuleInstanceState;

// A namespace declaration, or the statements of one block that declare one name.
enum class VertexId : uint32_t { None };
// The state only goes up. The edges lead from a vertex to those that depend on it, which is the
// way a raise spreads.
struct Vertex {
  ModuleInstanceState state = NonInstantiated;
  std::vector<VertexId> dependants;
};

struct Graph {
  explicit Graph(SemanticBuilder& builder) : b(builder) {}

  // An id is one more than the index, since 0 is `None`. A reference obtained here doesn't outlast
  // the next `add`.
  Vertex& operator[](VertexId id) { return vertices[static_cast<uint32_t>(id) - 1]; }
  VertexId last() const { return VertexId{static_cast<uint32_t>(vertices.size())}; }
  VertexId add() {
    vertices.emplace_back();
    return last();
  }

  SemanticBuilder& b;
  std::vector<Vertex> vertices;
  // One vertex for each declaration, so the bodies of a merged namespace have states of their own.
  HashMap<NodeId, VertexId> namespaces;
  // The declarations of each name in the innermost block that has any.
  HashMap<NameId, VertexId> visible;
};

// Makes the names that some statements declare visible for as long as it lives.
class [[nodiscard]] VisibleNames {
 public:
  VisibleNames(Graph& graph, NodeList<NodeId> statements);
  VisibleNames(const VisibleNames&) = delete;
  VisibleNames& operator=(const VisibleNames&) = delete;
  ~VisibleNames() {
    // Puts back what each name stood for outside, even if that was `None`, so the block's names
    // don't leak to its neighbours.
    for (const auto& [name, vertex] : hidden_) graph_.visible[name] = vertex;
  }

 private:
  Graph& graph_;
  std::vector<std::pair<NameId, VertexId>> hidden_;
};

void add_statements(Graph& graph, VertexId block, NodeList<NodeId> statements);
NodeId skip_export(const Ast& ast, NodeId statement);
void for_each_declared_name(SemanticBuilder& b, NodeId declaration, auto on_name);
OptionalNodeId declaration_id(const Ast& ast, NodeId node);
void depend_on_statement(Graph& graph, VertexId dependant, NodeId statement);
void depend_on_export_list(Graph& graph, VertexId dependant, ExportNamedDeclaration list);
void raise_state(Graph& graph, VertexId start, ModuleInstanceState state);
void add_dependency(Graph& graph, VertexId dependant, VertexId dependency);
VertexId namespace_vertex(Graph& graph, NodeId declaration);
ModuleInstanceState statement_instance_state(const Ast& ast, NodeId statement);
void add_body(Graph& graph, NodeId statement);
void store_states(Graph& graph);

}  // namespace

QEL_FRAME_OFF_RECURSION ModuleInstanceState module_instance_state(SemanticBuilder& b,
                                                                  NodeId declaration) {
  // The first call settles the namespaces that can be reached from the program, and later calls
  // read the result. The vertex added for the program itself only gives its statements something
  // to raise, and isn't stored.
  if (b.instance_states.empty()) {
    Graph graph(b);
    add_statements(graph, graph.add(), b.ast.list(b.ast.get<Program>(*b.ast.root).body));
    store_states(graph);
  }
  // A namespace inside a function or a block, which is an error, is judged by itself.
  if (!b.instance_states.contains(declaration)) {
    // Nothing around the declaration is visible in this graph, so a name that it exports without
    // declaring counts as instantiated.
    Graph graph(b);
    add_body(graph, declaration);
    store_states(graph);
  }
  return b.instance_states[declaration];
}

namespace {

void add_statements(Graph& graph, VertexId block, NodeList<NodeId> statements) {
  const Ast& ast = graph.b.ast;
  // Made before the loop, so that `export { a }` finds an `a` declared further down, and kept to
  // the end, so that nested bodies find it too.
  const VisibleNames names(graph, statements);
  for (const NodeId statement : statements) {
    // An import alias counts only once it is exported.
    if (ast.is<TsImportEqualsDeclaration>(statement)) continue;
    depend_on_statement(graph, block, skip_export(ast, statement));
    add_body(graph, skip_export(ast, statement));
  }
}

VisibleNames::VisibleNames(Graph& graph, NodeList<NodeId> statements) : graph_(graph) {
  // Ids up to this one come from outside the block. If it is 7 and `a` stands for 3, the first `a`
  // of this block hides 3 behind a new vertex above 7, and a second `a` sees that and shares the
  // vertex.
  const VertexId last_outside = graph.last();
  for (const NodeId statement : statements) {
    const NodeId declaration = skip_export(graph.b.ast, statement);
    for_each_declared_name(graph.b, declaration, [&](NameId name) {
      VertexId& vertex = graph.visible[name];
      if (vertex <= last_outside) hidden_.emplace_back(name, std::exchange(vertex, graph.add()));
      // Declarations that share a name all raise its vertex, which ends up with the highest of
      // their states.
      depend_on_statement(graph, vertex, declaration);
    });
  }
}

NodeId skip_export(const Ast& ast, NodeId statement) {
  const auto exported = ast.get_if<ExportNamedDeclaration>(statement);
  // An export list has no declaration inside, and is returned as it is.
  return exported && exported->declaration ? *exported->declaration : statement;
}

// Names in patterns don't count: a name that isn't found is taken for a value anyway.
void for_each_declared_name(SemanticBuilder& b, NodeId declaration, auto on_name) {
  const auto visit = [&](NodeId node) {
    const OptionalNodeId id = declaration_id(b.ast, node);
    // A module named by a string has no binding identifier, and so makes no name visible.
    if (id && b.ast.is<BindingIdentifier>(*id)) on_name(b.name_of(*id));
  };
  if (const auto variables = b.ast.get_if<VariableDeclaration>(declaration)) {
    for (const NodeId declarator : b.ast.list(variables->declarations)) visit(declarator);
  } else {
    visit(declaration);
  }
}

OptionalNodeId declaration_id(const Ast& ast, NodeId node) {
  switch (ast.kind(node)) {
    case NodeKind::VariableDeclarator: return ast.get<VariableDeclarator>(node).id;
    case NodeKind::Class: return ast.get<Class>(node).id;
    case NodeKind::Function: return ast.get<Function>(node).id;
    case NodeKind::TsFunction: return ast.get<TsFunction>(node).id;
    case NodeKind::TsTypeAliasDeclaration: return ast.get<TsTypeAliasDeclaration>(node).id;
    case NodeKind::TsInterfaceDeclaration: return ast.get<TsInterfaceDeclaration>(node).id;
    case NodeKind::TsEnumDeclaration: return ast.get<TsEnumDeclaration>(node).id;
    case NodeKind::TsImportEqualsDeclaration: return ast.get<TsImportEqualsDeclaration>(node).id;
    // `namespace A.B` declares only `A` in the block around it.
    case NodeKind::TsModuleDeclaration:
      return leftmost_name(ast, ast.get<TsModuleDeclaration>(node).id);
    default: return no_node;
  }
}

void depend_on_statement(Graph& graph, VertexId dependant, NodeId statement) {
  const Ast& ast = graph.b.ast;
  if (const auto list = ast.get_if<ExportNamedDeclaration>(statement)) {
    depend_on_export_list(graph, dependant, *list);
  } else if (ast.is<TsModuleDeclaration>(statement)) {
    // The namespace's body may not have been read yet. The edge passes its state on once it has.
    add_dependency(graph, dependant, namespace_vertex(graph, statement));
  } else {
    raise_state(graph, dependant, statement_instance_state(ast, statement));
  }
}

void depend_on_export_list(Graph& graph, VertexId dependant, ExportNamedDeclaration list) {
  const Ast& ast = graph.b.ast;
  // What another module exports isn't known here, so it is taken for a value.
  if (list.module_specifier) return raise_state(graph, dependant, Instantiated);
  for (const NodeId specifier : ast.list(ast.record(list.record).specifiers)) {
    const NodeId local = ast.get<ExportSpecifier>(specifier).local;
    const VertexId declared =
        ast.is<IdentifierName>(local) ? graph.visible[graph.b.name_of(local)] : VertexId::None;
    // A name that isn't visible, or one written as a string, counts as a value. An empty list
    // never gets here and raises nothing.
    if (declared == VertexId::None) return raise_state(graph, dependant, Instantiated);
    add_dependency(graph, dependant, declared);
  }
}

void raise_state(Graph& graph, VertexId start, ModuleInstanceState state) {
  if (graph[start].state >= state) return;
  std::vector<VertexId> pending = {start};
  while (!pending.empty()) {
    Vertex& vertex = graph[pending.back()];
    pending.pop_back();
    // A vertex that is high enough already stops the spread, which is what ends a circle. If `a`
    // and `b` depend on each other, raising `a` raises `b`, which leads back to `a`, where nothing
    // is left to do.
    if (vertex.state >= state) continue;
    vertex.state = state;
    pending.insert(pending.end(), vertex.dependants.begin(), vertex.dependants.end());
  }
}

void add_dependency(Graph& graph, VertexId dependant, VertexId dependency) {
  // With the edge in place, the order of discovery doesn't matter: the present state is passed on
  // now, and a later raise follows the edge.
  graph[dependency].dependants.push_back(dependant);
  raise_state(graph, dependant, graph[dependency].state);
}

VertexId namespace_vertex(Graph& graph, NodeId declaration) {
  VertexId& vertex = graph.namespaces[declaration];
  // Made at the first mention, which may be by a dependant or by `add_body`, and shared from then
  // on.
  if (vertex == VertexId::None) vertex = graph.add();
  return vertex;
}

// Of a statement whose state depends on no other.
ModuleInstanceState statement_instance_state(const Ast& ast, NodeId statement) {
  if (const auto declared = ast.get_if<TsEnumDeclaration>(statement)) {
    return declared->is_const ? ConstEnumOnly : Instantiated;
  }
  if (const auto exported = ast.get_if<ExportDefaultDeclaration>(statement)) {
    // A default export is judged by what it exports, so `export default interface I {}` doesn't
    // instantiate.
    statement = exported->declaration;
  }
  // Only statements known to declare nothing but types or imports are left out. The rest count as
  // values.
  return ast.is<ImportDeclaration, TsTypeAliasDeclaration, TsInterfaceDeclaration>(statement)
             ? NonInstantiated
             : Instantiated;
}

void add_body(Graph& graph, NodeId statement) {
  const Ast& ast = graph.b.ast;
  if (!ast.is<TsModuleDeclaration, TsGlobalDeclaration>(statement)) return;
  // `add_body` and `add_statements` call each other at each level of nesting. Without room for
  // another level the body isn't read, and the namespace keeps the state it has.
  if (!graph.b.has_room(statement)) return;
  const VertexId vertex = namespace_vertex(graph, statement);
  const OptionalNodeId body = ast.is<TsModuleDeclaration>(statement)
                                  ? ast.get<TsModuleDeclaration>(statement).body
                                  : ast.get<TsGlobalDeclaration>(statement).body;
  // There is nothing to judge in `declare module "m";`, so it counts as instantiated.
  if (!body) return raise_state(graph, vertex, Instantiated);
  const auto block = ast.get<TsModuleBlock>(*body);
  // Directives are kept apart from the statements, so the walk below wouldn't count them. A body
  // with neither isn't raised at all.
  if (!block.directives.empty()) raise_state(graph, vertex, Instantiated);
  add_statements(graph, vertex, ast.list(block.statements));
}

void store_states(Graph& graph) {
  // Must wait until the graph is complete, since a statement read late can still raise a namespace
  // read early. The vertices of names served only to pass states on, and aren't stored.
  for (const auto& [declaration, vertex] : graph.namespaces) {
    graph.b.instance_states[declaration] = graph[vertex].state;
  }
}

}  // namespace
}  // namespace qel::semantic
