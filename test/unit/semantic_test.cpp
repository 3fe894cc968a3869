// The tables of the semantic pass, as far as no diagnostic shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "qel_ecma_parser/parse.h"
#include "qel_ecma_semantic/binder/annex_b.h"
#include "qel_ecma_semantic/binder/lookup.h"
#include "qel_ecma_semantic/binder/member_facts.h"
#include "qel_ecma_semantic/builder/js/program.h"

namespace qel::semantic {
namespace {

// Runs the parser and the semantic pass over short sources and compares the resulting tables with
// expected words. An `Analysis` holds one finished run, a describing function turns one of its
// tables into words, and `expect_cases` joins the words and compares them row by row. Symbols
// appear as source offsets or as numbers in order of appearance, so rows don't depend on internal
// ids. Lookups come after construction, when all scopes are filled and block functions are
// hoisted.
struct Analysis {
  Analysis(std::string_view source, Lang lang, SourceType source_type = SourceType::Script)
      : parsed(parse(arena, source, {.source_type_code = source_type, .lang_code = lang})),
        b(parsed.ast) {
    visit_program(b, *parsed.ast.root);
    // Has to follow the whole visit, since a declaration further down can stop the hoisting, as
    // the `let f` in `{ { function f() {} } let f } f` does.
    hoist_annex_b_functions(b);
    // A row whose source has an error of its own fails here, so a typing mistake isn't taken for a
    // wrong table.
    EXPECT_TRUE(parsed.diagnostic_list.empty() && b.diagnostics.empty()) << source;
  }

  // The order of these three matters: parsing allocates in the arena, and the builder works on the
  // parsed tree. They are destroyed in reverse.
  BumpArena arena;
  ParseResult parsed;
  SemanticBuilder b;
};

using Words = std::vector<std::string>;

struct Case {
  std::string_view source;
  std::string_view expected;
};

// `describe` gives the words that a case expects, which are separated by spaces.
void expect_cases(Lang lang, Words (*describe)(SemanticBuilder&),
                  std::initializer_list<Case> cases) {
  for (const Case& row : cases) {
    // Each row gets its own run, so no scope or symbol carries over to the next.
    Analysis analysis(row.source, lang);
    std::string actual;
    for (const std::string& word : describe(analysis.b)) {
      actual.append(actual.empty() ? "" : " ").append(word);
    }
    EXPECT_EQ(actual, row.expected) << row.source;
  }
}

TEST(Semantic, ReferencesKnowTheirKindAndAccess) {
  const auto uses = [](SemanticBuilder& b) {
    // Indexed by the value of `ReferenceKind`, and the next array by that of `Access`, so both
    // must keep the order of their enum. The empty words stand for a plain value and for no
    // access.
    constexpr const char* kinds[] = {"", ":type", ":namespace", ":typeof", ":export"};
    constexpr const char* accesses[] = {"", ":r", ":w", ":rw"};
    Words words;
    for (const auto [scope, node, use] : b.references) {
      words.push_back(std::string(b.name_text(node)) + kinds[static_cast<int>(use.reference_kind)] +
                      accesses[static_cast<int>(use.access)]);
    }
    return words;
  };
  // `c += 1` both reads and writes. `delete a` does neither, while `delete b.c` has to read `b`.
  // Nothing runs in `declare const a = b.c`, so `b` has no access there. The JSX names `e`, `H-i`,
  // `J:k` and `this.l` make no reference.
  expect_cases(
      Lang::Tsx, uses,
      {
          {"(a) = b; c += 1; d!++; e.f[g] = 1", "a:w b:r c:rw d:rw e:r g:r"},
          {"delete a; delete b.c; typeof d", "a b:r d:r"},
          {"for ({ [a]: b = c, ...d } of e);", "a:r b:w c:r d:w e:r"},
          {"(a as T) = b as const", "a:w T:type b:r"},
          {"let a: B.C<D[E]>, f: typeof g.h", "B:namespace D:type E:type g:typeof"},
          {"class A extends B implements C, D.E { declare [f]; [g] }",
           "B:r C:type D:namespace f:typeof g:r"},
          {"type F = (a) => a is T; type G = (a) => b is T", "a:typeof T:type T:type"},
          {"import a = b.c; import d = require('m'); export = e", "b:namespace:r e:export:r"},
          {"declare const a = b.c", "b"},
          {"<A b={c} {...d}><e /><f.g /><H-i /><J:k /><this.l /></A>", "A:r c:r d:r f:r"},
      });
}

TEST(Semantic, JsxElementsAreRecordedInOrder) {
  const auto kinds = [](SemanticBuilder& b) {
    Words words;
    for (const auto [scope, node] : b.jsx_elements) {
      words.emplace_back(node_kind_name(b.ast.kind(node)));
    }
    return words;
  };
  // The outer element comes first, then the fragment in its attribute, then the child, which is
  // the order in which they start in the source.
  expect_cases(Lang::Jsx, kinds, {{"<a b=<></>><c /></a>", "JsxElement JsxFragment JsxElement"}});
}

// For each reference, the offset of the first declaration of what it finds.
Words resolutions(SemanticBuilder& b) {
  NameLookup lookup(b);
  Words words;
  for (const auto [scope, node, use] : b.references) {
    // The kind of the use is part of the question, since one name can mean different things. In
    // `(function f<f>(a: f) { f })` the type finds the type parameter at 12 and the value finds
    // the function at 10.
    const Entity found = lookup.look_up(scope, b.name_of(node), use.reference_kind).entity;
    words.push_back(found ? std::to_string(b.ast.span(b.symbols[found.symbol].first_node).start)
                          : "none");
  }
  return words;
}

TEST(Semantic, ScopesShowEachNameWhereItBelongs) {
  // A default value doesn't see the `var` of the body, so the first `b` in `function f(a = b) {
  // var b; b }` finds nothing. The operand of a `switch` lies outside the scope of its cases,
  // while the case tests lie inside it. An `infer` name is visible only in the true branch.
  expect_cases(
      Lang::Ts, resolutions,
      {
          {"(class A { b = A }); A", "7 none"},
          {"function f(a = b) { var b; b }", "none 24"},
          {"function f<T>(a: T): T { T }", "11 11 none"},
          {"(function f<f>(a: f) { f })", "12 10"},
          {"type A = 1 extends infer U ? U : U", "25 none"},
          {"class A { m(@a a) {} }", "none"},
          {"switch (a) { case a: let a }", "none 25"},
          // Deep enough for the lookup to leap, and to remember its answer.
          {"let a; { let a; { let a } {{{{{{{{{{{{{{{ a; a; b }}}}}}}}}}}}}}} }", "13 13 none"},
          {"namespace N { export let a } namespace N {{{{{{{{{{{{{{{ a }}}}}}}}}}}}}}}", "25"},
      });
}

TEST(Semantic, BlockFunctionsAreHoistedUnlessSomethingIsInTheWay) {
  // A `let` stops the hoisting only if it encloses the function, so one in a sibling block does no
  // harm. A plain catch parameter lets the function through and a pattern doesn't. With `(f = 1)
  // =>` the name still finds the parameter, at offset 1.
  expect_cases(Lang::Js, resolutions,
               {
                   {"{ function f() {} } f; var f", "11"},
                   {"{ function f() {} function f() {} } f", "11"},
                   {"if (1) function f() {} f", "16"},
                   {"{ let f } { function f() {} } f", "21"},
                   {"{ { function f() {} } let f } f", "none"},
                   {"{ function* f() {} } f", "none"},
                   {"'use strict'; { function f() {} } f", "none"},
                   {"(f = 1) => { { function f() {} } f }", "1"},
                   {"() => { { function arguments() {} } arguments }", "none"},
                   {"{ function arguments() {} } arguments", "11"},
                   {"try {} catch (f) { { function f() {} } } f", "30"},
                   {"try {} catch ([f]) { { function f() {} } } f", "none"},
               });
}

TEST(Semantic, DeclarationsOfOneThingShareASymbolClass) {
  // Each declaration, with the number of its symbol's class in order of appearance.
  const auto classes = [](SemanticBuilder& b) {
    std::vector<SymbolId> seen;
    Words words;
    for (const Declaration& declaration : b.symbol_declarations) {
      // Compares representatives and not the symbols themselves, since declarations that belong
      // together may have symbols of their own.
      const SymbolId root = b.symbols.representative(declaration.symbol);
      // A class seen for the first time is appended, so its index is the next free number and the
      // search below always finds it.
      if (std::ranges::find(seen, root) == seen.end()) seen.push_back(root);
      words.push_back(std::string(b.name_text(declaration.node)) +
                      std::to_string(std::ranges::find(seen, root) - seen.begin()));
    }
    return words;
  };
  // A hoisted function is listed twice, once for its block and once for the outer binding, and
  // both share a class. The inner `f` of the second row appears once, because the enclosing
  // block's `f` stops it. In the last row `var a` joins the parameter, but the function `b` gets a
  // class of its own.
  expect_cases(Lang::Js, classes,
               {
                   {"{ function f(a) {} function g() {} } let b", "f0 f0 a1 g2 g2 b3"},
                   {"{ function f() {} { function f() {} } }", "f0 f0 f1"},
                   {"{ function f() {} if (1) function f() {} }", "f0 f0 f1"},
                   {"(f) => { { function f() {} } }", "f0 f1"},
                   {"try {} catch (e) { try {} catch (e) { var e } }", "e0 e0 e0"},
                   {"(a, b = 1) => { var a; function b() {} }", "a0 b1 a0 b2"},
               });
  // Merging reaches the type parameters: the two `T` of `A` share a class, while that of `B`
  // stands alone. `B` in `namespace A.B` likewise meets the enum that the other `A` exports.
  expect_cases(Lang::Ts, classes,
               {
                   {"class A<T> {} interface A<T> {} interface B<T> {}", "A0 T1 A0 T1 B2 T3"},
                   {"namespace A.B {} namespace A { export enum B {} }", "A0 B1 A0 B1"},
               });
}

TEST(Semantic, MemberFactsSpellKeysAsJavaScriptDoes) {
  const auto members = [](SemanticBuilder& b) {
    NameLookup lookup(b);
    Words words;
    for (const auto& [symbol, facts] : collect_member_facts(b, lookup)) {
      const std::string owner = std::string(b.names.text(b.symbols[symbol].name)) + '.';
      for (const std::string& name : facts.names) words.push_back(owner + name);
      // A computed key whose text can't be told, such as `[d]`, is shown as one question mark for
      // its owner.
      if (facts.has_unknown_name) words.push_back(owner + '?');
    }
    // Sorting makes the result independent of the order in which owners and names are collected.
    std::ranges::sort(words);
    return words;
  };
  // A number becomes the text JavaScript gives it: 1e20 is written out, 1.5e21 keeps its exponent,
  // 1e999 overflows to `Infinity`, and -0 gives `0`. For a class only static members count, with
  // `prototype` added. `f.a += 1` and `f.b.c = 1` give `f` no member, and neither does an
  // assignment to a `const` that holds a function expression.
  expect_cases(
      Lang::Ts, members,
      {
          {"class C { static a = 1; static [('b')]() {} c() {} static [d]; }",
           "C.? C.a C.b C.prototype"},
          {"function f() {} f.x = f['y'] = f[`z`] = 1; f.a += 1; f.b.c = 1", "f.x f.y f.z"},
          {"function f() {} f[1e20] = f[1.5e21] = f[12.5] = f[1e999] = 1",
           "f.1.5e+21 f.100000000000000000000 f.12.5 f.Infinity"},
          {"function f() {} f[1e-6] = f[1e-7] = f[-0] = f[-(1)] = f[+1] = 1",
           "f.+1 f.-1 f.0 f.0.000001 f.1e-7"},
          {"function f() {} namespace f { export function g() {} } f.g[k] = 1", "g.?"},
          {"const g = function () {}; g.x = 1", ""},
      });
}

TEST(Semantic, ACheckThatIsOffReportsNothing) {
  BumpArena arena;
  const ParseResult parsed = parse(arena, "let a, a; break", {});
  // `Analysis` can't serve here, since it visits the program in its constructor and expects no
  // diagnostics.
  SemanticBuilder b(parsed.ast);
  // Has to come before the visit, which is when the mask is consulted. The source has two errors,
  // the second `a` and the stray `break`, and only the latter may remain.
  b.checks.turn_off(Check::Redeclaration);
  visit_program(b, *parsed.ast.root);
  // Stops the test if the list is empty, because the next line reads its first entry.
  ASSERT_EQ(b.diagnostics.size(), 1U);
  EXPECT_EQ(b.diagnostics[0].message.view(), "Illegal break statement");
}

}  // namespace
}  // namespace qel::semantic
