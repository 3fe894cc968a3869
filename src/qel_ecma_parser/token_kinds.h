// The kinds of token, each with its fixed spelling, its precedence as an operator and its classes.
// token.h gives the list its meaning.
#pragma once

// clang-format off
#define QEL_TOKEN_KINDS(X) \
  X(DecimalNumberToken,          "",            None,           NumericBit | TrailingCommentClass) \
  X(HexNumberToken,              "",            None,           NumericBit | TrailingCommentClass) \
  X(OctalNumberToken,            "",            None,           NumericBit | TrailingCommentClass) \
  X(BinaryNumberToken,           "",            None,           NumericBit | TrailingCommentClass) \
  X(BigIntNumberToken,           "",            None,           NumericBit | TrailingCommentClass) \
  X(QuotedStringToken,           "",            None,           TrailingCommentClass) \
  X(RegularExpressionToken,      "",            None,           TrailingCommentClass) \
  X(NoSubstitutionTemplateToken, "",            Call,           NoClass) \
  X(TemplateHeadToken,           "",            Call,           TrailingCommentClass) \
  X(TemplateMiddleToken,         "",            None,           TrailingCommentClass) \
  X(TemplateTailToken,           "",            None,           NoClass) \
  X(TrueKeyword,                 "true",        None,           ReservedWord) \
  X(FalseKeyword,                "false",       None,           ReservedWord) \
  X(NullKeyword,                 "null",        None,           ReservedWord) \
  X(PlusToken,                   "+",           Additive,       BinaryOperatorBit | PrefixUnaryClass) \
  X(MinusToken,                  "-",           Additive,       BinaryOperatorBit | PrefixUnaryClass) \
  X(StarToken,                   "*",           Multiplicative, BinaryOperatorBit) \
  X(SlashToken,                  "/",           Multiplicative, BinaryOperatorBit) \
  X(PercentToken,                "%",           Multiplicative, BinaryOperatorBit) \
  X(StarStarToken,               "**",          Exponent,       BinaryOperatorBit) \
  X(EqToken,                     "=",           Assignment,     AssignmentClass) \
  X(PlusEqToken,                 "+=",          Assignment,     AssignmentClass) \
  X(MinusEqToken,                "-=",          Assignment,     AssignmentClass) \
  X(StarEqToken,                 "*=",          Assignment,     AssignmentClass) \
  X(SlashEqToken,                "/=",          Assignment,     AssignmentClass) \
  X(PercentEqToken,              "%=",          Assignment,     AssignmentClass) \
  X(StarStarEqToken,             "**=",         Assignment,     AssignmentClass) \
  X(PlusPlusToken,               "++",          Postfix,        NoClass) \
  X(MinusMinusToken,             "--",          Postfix,        NoClass) \
  X(EqEqToken,                   "==",          Equality,       BinaryOperatorBit) \
  X(BangEqToken,                 "!=",          Equality,       BinaryOperatorBit) \
  X(EqEqEqToken,                 "===",         Equality,       BinaryOperatorBit) \
  X(BangEqEqToken,               "!==",         Equality,       BinaryOperatorBit) \
  X(LtToken,                     "<",           Relational,     BinaryOperatorBit) \
  X(GtToken,                     ">",           Relational,     BinaryOperatorBit) \
  X(LtEqToken,                   "<=",          Relational,     BinaryOperatorBit) \
  X(GtEqToken,                   ">=",          Relational,     BinaryOperatorBit) \
  X(AmpAmpToken,                 "&&",          LogicalAnd,     LogicalOperatorBit) \
  X(PipePipeToken,               "||",          LogicalOr,      LogicalOperatorBit) \
  X(BangToken,                   "!",           Prefix,         PrefixUnaryClass) \
  X(AmpToken,                    "&",           BitwiseAnd,     BinaryOperatorBit) \
  X(PipeToken,                   "|",           BitwiseOr,      BinaryOperatorBit) \
  X(CaretToken,                  "^",           BitwiseXor,     BinaryOperatorBit) \
  X(TildeToken,                  "~",           None,           PrefixUnaryClass) \
  X(LtLtToken,                   "<<",          Shift,          BinaryOperatorBit) \
  X(GtGtToken,                   ">>",          Shift,          BinaryOperatorBit) \
  X(GtGtGtToken,                 ">>>",         Shift,          BinaryOperatorBit) \
  X(AmpEqToken,                  "&=",          Assignment,     AssignmentClass) \
  X(PipeEqToken,                 "|=",          Assignment,     AssignmentClass) \
  X(CaretEqToken,                "^=",          Assignment,     AssignmentClass) \
  X(LtLtEqToken,                 "<<=",         Assignment,     AssignmentClass) \
  X(GtGtEqToken,                 ">>=",         Assignment,     AssignmentClass) \
  X(GtGtGtEqToken,               ">>>=",        Assignment,     AssignmentClass) \
  X(QuestionQuestionToken,       "??",          LogicalOr,      LogicalOperatorBit) \
  X(QuestionQuestionEqToken,     "?\?=",        Assignment,     AssignmentClass) \
  X(AmpAmpEqToken,               "&&=",         Assignment,     AssignmentClass) \
  X(PipePipeEqToken,             "||=",         Assignment,     AssignmentClass) \
  X(QuestionDotToken,            "?.",          Call,           NoClass) \
  X(LParenToken,                 "(",           Call,           NoClass) \
  X(RParenToken,                 ")",           None,           NoClass) \
  X(LBraceToken,                 "{",           None,           TrailingCommentClass) \
  X(RBraceToken,                 "}",           None,           TrailingCommentClass) \
  X(LBracketToken,               "[",           Member,         NoClass) \
  X(RBracketToken,               "]",           None,           NoClass) \
  X(SemicolonToken,              ";",           None,           TrailingCommentClass) \
  X(CommaToken,                  ",",           Comma,          NoClass) \
  X(DotToken,                    ".",           Member,         NoClass) \
  X(DotDotDotToken,              "...",         None,           NoClass) \
  X(ArrowToken,                  "=>",          Assignment,     NoClass) \
  X(QuestionToken,               "?",           Conditional,    NoClass) \
  X(ColonToken,                  ":",           None,           NoClass) \
  X(AtToken,                     "@",           None,           NoClass) \
  X(IfKeyword,                   "if",          None,           ReservedWord) \
  X(ElseKeyword,                 "else",        None,           ReservedWord) \
  X(SwitchKeyword,               "switch",      None,           ReservedWord) \
  X(CaseKeyword,                 "case",        None,           ReservedWord) \
  X(DefaultKeyword,              "default",     None,           ReservedWord) \
  X(ForKeyword,                  "for",         None,           ReservedWord) \
  X(WhileKeyword,                "while",       None,           ReservedWord) \
  X(DoKeyword,                   "do",          None,           ReservedWord) \
  X(BreakKeyword,                "break",       None,           ReservedWord) \
  X(ContinueKeyword,             "continue",    None,           ReservedWord) \
  X(FunctionKeyword,             "function",    None,           ReservedWord) \
  X(ReturnKeyword,               "return",      None,           ReservedWord) \
  X(AsyncKeyword,                "async",       None,           ContextualWord) \
  X(AwaitKeyword,                "await",       None,           ContextualWord) \
  X(YieldKeyword,                "yield",       None,           StrictReservedWord) \
  X(VarKeyword,                  "var",         None,           ReservedWord) \
  X(LetKeyword,                  "let",         None,           StrictReservedWord) \
  X(ConstKeyword,                "const",       None,           ReservedWord) \
  X(UsingKeyword,                "using",       None,           ContextualWord) \
  X(ClassKeyword,                "class",       None,           ReservedWord) \
  X(ExtendsKeyword,              "extends",     None,           ReservedWord) \
  X(SuperKeyword,                "super",       None,           ReservedWord) \
  X(StaticKeyword,               "static",      None,           StrictReservedWord) \
  X(EnumKeyword,                 "enum",        None,           ReservedWord) \
  X(PublicKeyword,               "public",      None,           StrictReservedWord) \
  X(PrivateKeyword,              "private",     None,           StrictReservedWord) \
  X(ProtectedKeyword,            "protected",   None,           StrictReservedWord) \
  X(InterfaceKeyword,            "interface",   None,           StrictReservedWord) \
  X(ImplementsKeyword,           "implements",  None,           StrictReservedWord) \
  X(PackageKeyword,              "package",     None,           StrictReservedWord) \
  X(ImportKeyword,               "import",      None,           ReservedWord) \
  X(ExportKeyword,               "export",      None,           ReservedWord) \
  X(FromKeyword,                 "from",        None,           ContextualWord) \
  X(AsKeyword,                   "as",          Relational,     ContextualWord) \
  X(NamespaceKeyword,            "namespace",   None,           ContextualWord) \
  X(AssertKeyword,               "assert",      None,           ContextualWord) \
  X(SourceKeyword,               "source",      None,           ContextualWord) \
  X(DeferKeyword,                "defer",       None,           ContextualWord) \
  X(TryKeyword,                  "try",         None,           ReservedWord) \
  X(CatchKeyword,                "catch",       None,           ReservedWord) \
  X(FinallyKeyword,              "finally",     None,           ReservedWord) \
  X(ThrowKeyword,                "throw",       None,           ReservedWord) \
  X(NewKeyword,                  "new",         None,           ReservedWord) \
  X(ThisKeyword,                 "this",        None,           ReservedWord) \
  X(TypeofKeyword,               "typeof",      None,           ReservedWord | PrefixUnaryClass) \
  X(InstanceofKeyword,           "instanceof",  Relational,     ReservedWord | BinaryOperatorBit) \
  X(InKeyword,                   "in",          Relational,     ReservedWord | BinaryOperatorBit) \
  X(OfKeyword,                   "of",          None,           ContextualWord) \
  X(DeleteKeyword,               "delete",      None,           ReservedWord | PrefixUnaryClass) \
  X(VoidKeyword,                 "void",        None,           ReservedWord | PrefixUnaryClass) \
  X(WithKeyword,                 "with",        None,           ReservedWord) \
  X(DebuggerKeyword,             "debugger",    None,           ReservedWord) \
  X(IdentifierToken,             "",            None,           PlainWord | TrailingCommentClass) \
  X(PrivateNameToken,            "",            None,           NoClass) \
  X(GetKeyword,                  "get",         None,           ContextualWord) \
  X(SetKeyword,                  "set",         None,           ContextualWord) \
  X(AccessorKeyword,             "accessor",    None,           PlainWord) \
  X(ConstructorKeyword,          "constructor", None,           PlainWord) \
  X(DeclareKeyword,              "declare",     None,           ContextualWord) \
  X(TypeKeyword,                 "type",        None,           ContextualWord) \
  X(AbstractKeyword,             "abstract",    None,           ContextualWord) \
  X(OverrideKeyword,             "override",    None,           ContextualWord) \
  X(ReadonlyKeyword,             "readonly",    None,           ContextualWord) \
  X(KeyofKeyword,                "keyof",       None,           ContextualWord) \
  X(UniqueKeyword,               "unique",      None,           ContextualWord) \
  X(InferKeyword,                "infer",       None,           ContextualWord) \
  X(OutKeyword,                  "out",         None,           ContextualWord) \
  X(AssertsKeyword,              "asserts",     None,           ContextualWord) \
  X(SatisfiesKeyword,            "satisfies",   Relational,     ContextualWord) \
  X(IntrinsicKeyword,            "intrinsic",   None,           ContextualWord) \
  X(IsKeyword,                   "is",          None,           ContextualWord) \
  X(GlobalKeyword,               "global",      None,           ContextualWord) \
  X(ModuleKeyword,               "module",      None,           ContextualWord) \
  X(RequireKeyword,              "require",     None,           ContextualWord) \
  X(AnyKeyword,                  "any",         None,           ContextualWord) \
  X(BigintKeyword,               "bigint",      None,           ContextualWord) \
  X(BooleanKeyword,              "boolean",     None,           ContextualWord) \
  X(NeverKeyword,                "never",       None,           ContextualWord) \
  X(NumberKeyword,               "number",      None,           ContextualWord) \
  X(ObjectKeyword,               "object",      None,           ContextualWord) \
  X(StringKeyword,               "string",      None,           ContextualWord) \
  X(SymbolKeyword,               "symbol",      None,           ContextualWord) \
  X(UndefinedKeyword,            "undefined",   None,           ContextualWord) \
  X(UnknownKeyword,              "unknown",     None,           ContextualWord) \
  X(JsxNameToken,                "",            None,           TrailingCommentClass) \
  X(JsxTextRunToken,             "",            None,           TrailingCommentClass) \
  X(EndOfFileToken,              "",            None,           NoClass)
// clang-format on
