// The flags and the patterns of regular-expression literals, which the semantic pass checks.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { parse } from '../support/addon.mjs';
import { errors, parseClean, valid } from '../support/tables.mjs';
import { words } from '../support/words.mjs';

const SEMANTIC = { semantic: true };
const INVALID = 'Invalid regular expression literal';

function regexes(title, { accepted, rejected }) {
  valid(`${title}: accepted`, accepted, SEMANTIC);
  const rows = rejected.map((literal) => [`x = «${literal}»`, INVALID]);
  errors(`${title}: rejected`, rows, SEMANTIC);
}

valid('without the semantic pass, any literal that ends is accepted', ['/(/', '/a/gg']);

regexes('flags', {
  accepted: words`/a/dgimsuy /a/dgimsvy`,
  rejected: words`/a/gg /a/uv /a/x /a/G /a/é /a/\u0067`,
});

regexes('quantifiers and assertions', {
  accepted: words`
    /a*?b+c??d{1}e{1,}?f{02,10}/u /|a||/u /^\b\B$/u /(?<=a)(?<!b)(?=c)(?!d)/u
    /a{99999999999999999999,100000000000000000000}/`,
  rejected: words`
    /+/ /a**/ /a???/ /a|?/ /(*)/ /^*/ /\b{1}/ /(?<=a)?/ /a{1}{2}/ /{1}/ /{2,1}/ /a{2,1}/
    /a{10,09}/ /a{99999999999999999999,1}/ /(/ /)/ /(?a)/`,
});

regexes('what only Annex B allows', {
  accepted: words`
    /a{/ /a{1/ /a{,1}/ /}x]/ /^{/ /(?=a)*/ /\c/ /\c1*/ /[\c1\c_\c]/ /[\d-z]/ /[\d-z-a]/ /\8/ /\01/
    /\-/ /\x4/ /\u12/ /\u{110000}/ /\p{Nope}/ /\k<a>/ /(.)\2/`,
  rejected: words`
    /a{/u /a{1/u /}/u /]/u /(?=a)*/u /\c1/u /[\c1]/u /[\d-z]/u /[a-\d]/u /\8/u /\01/u /[\1]/u
    /\-/u /\x4/u /\u12/u /\u{110000}/u /\u{}/u /\k<a>/u /[\B]/u`,
});

regexes('back-references', {
  accepted: words`/\1(a)/u /(?<a>.)(.)\2/u /(?<a>x)\k<a>/ /\k<a>(?<a>x)/`,
  rejected: words`
    /(.)\2/u /(?:.)(?=.)\1/u /(.)\18446744073709551617/u /(?<a>x)\k<b>/ /\k(?<a>x)/
    /[\k](?<a>x)/`,
});

regexes('group names', {
  accepted: words`
    /(?<$a>x)(?<_1>x)/ /(?<\u0061>x)\k<\u{61}>/ /(?<𝒜>x)\k<\uD835\uDC9C>/ /(?<a\u200D>x)/`,
  rejected: words`
    /(?<>x)/ /(?<1a>x)/ /(?<a/ /(?<a\u{1F600}>x)/ /(?<\uD835>x)/ /(?<\u{D835}\uDC9C>x)/
    /(?<\x61>x)/`,
});

regexes('a name may come again only in another alternative', {
  accepted: words`
    /(?<a>x)|(?<a>y)|(?<a>z)/ /(?<a>x)|y|((?<a>z)|(?<a>w))/ /((?<a>x)|(?<a>y))|(?=(?<a>z))/`,
  rejected: words`
    /(?<a>x)(?<\u0061>y)/ /(?<a>(?<a>y)|z)/ /((?<a>x)|y)(z|(?<a>w))/ /(?<a>x)|(?<a>y)(?<a>z)/
    /(?<a>x)((?<b>y)|(?<a>z))/`,
});

regexes('modifiers', {
  accepted: words`/(?i:a)/ /(?-s:a)/ /(?im-s:a)*/u /(?i-:a)/`,
  rejected: words`/(?i-i:a)/ /(?-:a)/ /(?ii:a)/ /(?-ss:a)/ /(?g:a)/ /(?i)/`,
});

regexes('the ends of a range are compared by value', {
  accepted: words`
    /[a-a-]/ /[--a]/ /[\b-\t]/ /[\cI-\x09]/ /[\101-A]/ /[\1-\400]/ /[\-]/u /[😀-😁]/u
    /[\uD83D\uDE00-\u{1F600}]/u /[a-😀]/ /[😀-\uFFFF]/`,
  rejected: words`
    /[z-a]/ /[\n-\t]/ /[\102-A]/ /[\400-!]/ /[a-\c]/ /[😁-😀]/u /[😀-\uFFFF]/u /[😀-😁]/
    /[\uE000-😀]/ /[a-😀-z]/`,
});

regexes('class sets', {
  accepted: words`
    /[][^]/v /[a&&b&&[c-d]]/v /[\w--a--\q{b}]/v /[a-z\d[^x]&]/v /[\&\-\b\n]/v /[\q{abc|}]/v`,
  rejected: words`
    /[a&&b--c]/v /[a-z&&b]/v /[ab--c]/v /[a&&bc]/v /[&&a]/v /[a&&&]/v /[a--]/v /[a!!b]/v /[(]/v
    /[a-]/v /[z-a]/v /[\d-z]/v /[\_]/v /[\q{\d}]/v /[\q{a]/v /[[a]/v /\q{a}/v`,
});

regexes('a set that may hold strings has no complement', {
  accepted: words`
    /[^\q{a|😀}]/v /[^\q{ab}&&a]/v /[^a--\q{ab}]/v /[\p{RGI_Emoji}--\q{x}]/v /\p{Basic_Emoji}/v`,
  rejected: words`
    /[^\q{ab}]/v /[^\q{}]/v /[^a[\q{ab}]]/v /[[^\q{ab}]]/v /[^\q{ab}&&\q{cd}]/v
    /[^\p{RGI_Emoji}--a]/v /\P{RGI_Emoji}/v`,
});

regexes('properties', {
  accepted: words`
    /\p{L}\P{Letter}\p{gc=punct}\p{General_Category=C}/u /\p{AHex}\p{Any}\p{White_Space}/u
    /\p{space}/u /[\p{Script=Adlam}\p{scx=Grek}\p{sc=Tai_Yo}\p{Script_Extensions=Zzzz}]/u`,
  rejected: words`
    /\p/u /\p{}/u /\p{L/u /\p{Script}/u /\p{Tai_Yo}/u /\p{Foo=Bar}/u /\p{gc=}/u /\p{gc=Greek}/u
    /\p{gc=lu}/u /\p{ASCII=Y}/u /\p{Lette}/u /\p{RGI_Emoji}/u /\p{WSpace}/u`,
});

test('bytes that are not UTF-8 are characters like any other, but make no name', () => {
  const parseBytes = (text) => parse(Buffer.from(text, 'latin1'), SEMANTIC).diagnostics.length;
  assert.equal(parseBytes('/\0\xFF+[a-\xC3]\xF0\x9F/u'), 0);
  assert.equal(parseBytes('/(?<\xC3>a)/'), 1);
});

test('groups and class sets nest deeply, and then report that they are too deep', () => {
  const groups = (depth) => `/${'(?<a>x)|('.repeat(depth)}${')'.repeat(depth)}/`;
  const sets = (depth) => `/${'['.repeat(depth)}${']'.repeat(depth)}/v`;
  for (const nested of [groups, sets]) {
    parseClean(nested(2_000), SEMANTIC);
    const messages = parse(nested(2_000_000), SEMANTIC).diagnostics.map(({ message }) => message);
    assert.deepEqual(messages, ['Source is nested too deeply']);
  }
});
