// Runs other programs for the scripts. A program that fails ends the script.

import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

export const ROOT = fileURLToPath(new URL('../..', import.meta.url));

// npm runs scripts in the package's root, but a path is relative to where the user stood.
export const USER_DIRECTORY = process.env.INIT_CWD ?? process.cwd();

// On standard error, since standard output belongs to the job that was asked for.
export function say(message) {
  process.stderr.write(`${message}\n`);
}

export function fail(message) {
  say(message);
  process.exit(1);
}

function spawn(command, args, { env, ...options } = {}) {
  return spawnSync(command, args, {
    cwd: ROOT,
    env: { ...process.env, ...env },
    encoding: 'utf8',
    maxBuffer: Infinity,
    ...options,
  });
}

function exitIfFailed(command, { error, signal, status }) {
  if (error) fail(`Could not run ${command}: ${error.message}`);
  if (signal) fail(`${command} was ended by ${signal}`);
  if (status !== 0) process.exit(status);
}

/** Runs a program that shares the script's input and output. */
export function run(command, args, options) {
  exitIfFailed(command, spawn(command, args, { stdio: 'inherit', ...options }));
}

/** Gives what a program prints, and shows that only if the program fails or warns. */
export function runQuietly(command, args, options) {
  const result = spawn(command, args, options);
  const output = `${result.stdout ?? ''}${result.stderr ?? ''}`;
  if (result.status !== 0 || output.includes('warning:')) say(output);
  exitIfFailed(command, result);
  return result.stdout.trim();
}

export function succeeds(command, args, options) {
  return spawn(command, args, options).status === 0;
}

export function hasProgram(name) {
  return succeeds('sh', ['-c', `command -v ${name}`]);
}
