// The system packages that each job needs, by their Debian names. Each comes with a probe that
// looks for the thing itself, so any other way of installing it will do too.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { hasProgram, succeeds } from './processes.mjs';

const COMPILER = process.env.CXX ?? 'c++';

const program = (name) => () => hasProgram(name);

// A library is there if CMake finds its package and the target that the build links, as
// CMakeLists.txt asks for them; its header may be installed without either. The probe's project
// needs cmake, make and the compiler, so without them every library is named beside them. It is
// configured afresh in the same folder for each library, so that CMake sets up the compiler once.
let probeFolder;

const cmakePackage = (name, target) => () => {
  probeFolder ??= fs.mkdtempSync(path.join(os.tmpdir(), 'qel-probe-'));
  const project = [
    'cmake_minimum_required(VERSION 3.21)',
    'project(probe LANGUAGES CXX)',
    `find_package(${name} REQUIRED)`,
    `if(NOT TARGET ${target})`,
    `  message(FATAL_ERROR "${name} has no ${target}")`,
    'endif()',
  ];
  fs.writeFileSync(path.join(probeFolder, 'CMakeLists.txt'), project.join('\n'));
  return succeeds('cmake', ['-S', probeFolder, '-B', path.join(probeFolder, 'build')]);
};

process.on('exit', () => probeFolder && fs.rmSync(probeFolder, { recursive: true }));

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
