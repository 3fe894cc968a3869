// The system packages that each job needs, by their Debian names. Each comes with a probe that
// looks for the thing itself, so any other way of installing it will do too.

import { hasProgram, succeeds } from './processes.mjs';

const COMPILER = process.env.CXX ?? 'c++';

const program = (name) => () => hasProgram(name);

const header = (name) => () =>
  succeeds(COMPILER, ['-E', '-xc++', '-'], {
    input: `#if !__has_include(<${name}>)\n#error\n#endif\n`,
  });

const clangRuntime = (name) => () =>
  succeeds('sh', ['-c', `ls "$(clang++-19 -print-resource-dir)"/lib/*/libclang_rt.${name}*`]);

export const FOR_BUILDING = {
  'g++': program(COMPILER),
  cmake: program('cmake'),
  make: program('make'),
  'libmimalloc-dev': header('mimalloc.h'),
  'robin-map-dev': header('tsl/robin_map.h'),
};

export const FOR_TESTING = {
  ...FOR_BUILDING,
  'libgtest-dev': header('gtest/gtest.h'),
  'libgmock-dev': header('gmock/gmock.h'),
};

export const FOR_FUZZING = {
  ...FOR_BUILDING,
  'clang-19': program('clang++-19'),
  'libclang-rt-19-dev': clangRuntime('fuzzer'),
  'llvm-19': program('llvm-cov-19'),
};

export const FOR_LINTING = {
  ...FOR_TESTING,
  'clang-19': program('clang++-19'),
  'clang-format-19': program('clang-format-19'),
  'clang-tidy-19': program('clang-tidy-19'),
};

export function missingPackages(prerequisites) {
  return Object.keys(prerequisites).filter((name) => !prerequisites[name]());
}

export function describeMissing(packages) {
  return `qel-parser needs these system packages (by their Debian names): ${packages.join(' ')}`;
}
