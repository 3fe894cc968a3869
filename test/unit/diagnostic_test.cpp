// Repeated diagnostics, which the parser and the semantic pass may both produce.
#include "qel_ecma_ast/diagnostic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel {
namespace {

using testing::ElementsAre;

// Checks that removing repeated diagnostics drops the later copies and keeps the first of each. A
// mixed list is filtered, and this helper reduces the survivors to their messages, so that one
// comparison shows both choice and order. Survivors with equal messages are then told apart by
// span, help or label.
std::vector<std::string> messages(const std::vector<Diagnostic>& diagnostics) {
  std::vector<std::string> texts;
  texts.reserve(diagnostics.size());
  for (const Diagnostic& diagnostic : diagnostics) texts.emplace_back(diagnostic.message.view());
  return texts;
}

TEST(RepeatedDiagnostics, OnlyExactRepeatsGoAndTheRestKeepTheirOrder) {
  // Span and message stay the same for a given text, so only the label can make two of these
  // differ.
  const auto labelled = [](const char* message, DiagnosticLabel label) {
    return Diagnostic{.span = {1, 2}, .message = message, .labels = {label}};
  };
  std::vector<Diagnostic> diagnostics = {
      {.span = {1, 2}, .message = "a"},
      {.span = {1, 2}, .message = DiagnosticText::join({"", "a"})},  // Owned, and still the same.
      {.span = {1, 3}, .message = "a"},
      {.span = {1, 2}, .message = "b"},
      {.span = {1, 2}, .message = "a", .help = ""},
      {.span = {1, 2}, .message = "a", .help = "h"},
      labelled("c", {.span = {0, 1}}),
      labelled("c", {.text = "here", .span = {0, 1}}),
      labelled("c", {.span = {0, 2}}),
      {.span = {1, 3}, .message = "a"},
      labelled("c", {.text = "here", .span = {0, 1}}),
      {.span = {1, 2}, .message = "a", .help = "h"},
      {.span = {1, 2}, .message = "d"},
  };
  drop_repeated_diagnostics(diagnostics);
  // Thirteen go in and nine remain. The second entry and the tenth to twelfth are dropped, and
  // those last three don't stand next to their originals, so comparing neighbours would miss them.
  EXPECT_THAT(messages(diagnostics), ElementsAre("a", "a", "b", "a", "a", "c", "c", "c", "d"));
  EXPECT_EQ(diagnostics[2].span, (Span{1, 2}));
  // An empty help text is not the same as none, so this entry survives beside the first one.
  EXPECT_EQ(diagnostics[3].help->view(), "");
  EXPECT_EQ(diagnostics[4].help->view(), "h");
  EXPECT_EQ(diagnostics[6].labels[0].text->view(), "here");
  EXPECT_EQ(diagnostics[7].labels[0].span, (Span{0, 2}));
}

}  // namespace
}  // namespace qel
