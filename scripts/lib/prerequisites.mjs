// The system packages that each job needs, by their Debian names. Each comes with a probe that
// looks for the thing itself, so any other way of installing it will do too.

import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

import { ROOT, hasProgram, succeeds } from './processes.mjs';

const COMPILER = process.env.CXX ?? 'c++';

const program = (name) => () => hasProgram(name);

// A library is there if CMake finds its package and the target that the build links, as
// CMakeLists.txt asks for them; its header may be installed without either. The probe's project
// needs cmake, make and the compiler, so without them every library is named beside them. Each
// probe keeps its folder, where CMake has already set up the compiler the next time. CMake reads
// the variables below only in a new folder, so each set of them has folders of its own; and a
// folder that fails is tried once more afresh, in case what it remembers has gone stale.
const PROBES = path.join(ROOT, 'build', 'prerequisites');
const CONFIGURATION = ['CXX', 'CXXFLAGS', 'CMAKE_TOOLCHAIN_FILE', 'CMAKE_PREFIX_PATH', 'PATH'];
const configurationHash = crypto
  .createHash('sha256')
  .update(JSON.stringify(CONFIGURATION.map((name) => process.env[name])))
  .digest('hex')
  .slice(0, 12);

const cmakePackage = (name, target) => () => {
  const folder = path.join(PROBES, `${name.toLowerCase()}-${configurationHash}`);
  const project = [
    'cmake_minimum_required(VERSION 3.21)',
    'project(probe LANGUAGES CXX)',
    `find_package(${name} REQUIRED)`,
    `if(NOT TARGET ${target})`,
    `  message(FATAL_ERROR "${name} has no ${target}")`,
    'endif()',
  ];
  const probe = () => {
    fs.mkdirSync(folder, { recursive: true });
    fs.writeFileSync(path.join(folder, 'CMakeLists.txt'), project.join('\n'));
    return succeeds('cmake', ['-S', folder, '-B', path.join(folder, 'build')]);
  };
  if (probe()) return true;
  fs.rmSync(folder, { recursive: true, force: true });
  return probe();
};

const clangRuntime = (name) => () =>
  succeeds('sh', ['-c', `ls "$(clang++-19 -print-resource-dir)"/lib/*/libclang_rt.${name}*`]);

export const FOR_BUILDING = {
  'g++': program(COMPILER),
  cmake: program('cmake'),
  make: program('make'),
  'libmimalloc-dev': cmakePackage('mimalloc', 'mimalloc'),
  'robin-map-dev': cmakePackage('tsl-robin-map', 'tsl::robin_map'),
};

export const FOR_TESTING = {
  ...FOR_BUILDING,
  'libgtest-dev': cmakePackage('GTest', 'GTest::gtest'),
  'libgmock-dev': cmakePackage('GTest', 'GTest::gmock_main'),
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
