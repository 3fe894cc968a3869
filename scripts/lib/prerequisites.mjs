// The system packages that each job needs, by their Debian names. Each comes with a probe that
// looks for the thing itself, so any other way of installing it will do too.

import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { ROOT, hasProgram, succeeds } from './processes.mjs';

const COMPILER = process.env.CXX ?? 'c++';

const program = (name) => () => hasProgram(name);

// A library is there if CMake finds its package and the target that the build links, as
// CMakeLists.txt asks for them; its header may be installed without either. The probe's project
// needs cmake, make and the compiler, so without them every library is named beside them.
//
// Each probe has a folder that stays, where CMake has already set up the compiler the next time.
// CMake reads the variables below only in a new folder, so each set of them has folders of their
// own. Other runs may use a folder at the same time, so it is made whole before it is put in place,
// and never removed; when it fails, what it remembers may have gone stale, and a fresh folder of
// this run's own decides.
const PROBES = path.join(ROOT, 'build', 'prerequisites');
const READ_ONCE = ['CXX', 'CXXFLAGS', 'CMAKE_TOOLCHAIN_FILE'];
const readOnceHash = crypto
  .createHash('sha256')
  .update(JSON.stringify(READ_ONCE.map((name) => process.env[name])))
  .digest('hex')
  .slice(0, 12);

const cmakePackage = (name, target) => () => {
  const project = [
    'cmake_minimum_required(VERSION 3.21)',
    'project(probe LANGUAGES CXX)',
    `find_package(${name} REQUIRED)`,
    `if(NOT TARGET ${target})`,
    `  message(FATAL_ERROR "${name} has no ${target}")`,
    'endif()',
  ].join('\n');
  const folder = path.join(PROBES, `${target.replace(/\W+/g, '-')}-${readOnceHash}`.toLowerCase());
  if (!fs.existsSync(folder)) putInPlace(makeProject(`${folder}.new-`, project), folder);
  if (configures(folder)) return true;
  const fresh = makeProject(path.join(os.tmpdir(), 'qel-probe-'), project);
  try {
    return configures(fresh);
  } finally {
    fs.rmSync(fresh, { recursive: true, force: true });
  }
};

function makeProject(prefix, project) {
  fs.mkdirSync(path.dirname(prefix), { recursive: true });
  const folder = fs.mkdtempSync(prefix);
  fs.writeFileSync(path.join(folder, 'CMakeLists.txt'), project);
  return folder;
}

function putInPlace(made, folder) {
  try {
    fs.renameSync(made, folder);
  } catch {
    // Another run put its own in place first, which serves as well.
    fs.rmSync(made, { recursive: true, force: true });
  }
}

function configures(folder) {
  return succeeds('cmake', ['-S', folder, '-B', path.join(folder, 'build')]);
}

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
