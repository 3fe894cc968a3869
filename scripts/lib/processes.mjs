// Runs other programs for the scripts. A program that fails ends the script.

import childProcess from 'node:child_process';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';

export const ROOT = fileURLToPath(new URL('../..', import.meta.url));

// npm runs scripts in the package's root, but a path is relative to where the user stood.
export const USER_DIRECTORY = process.env.INIT_CWD ?? process.cwd();

// Clears a terminal's line from the cursor on.
const ERASE_REST_OF_LINE = '\x1b[K';

let saidInPlace = false;

// On standard error, since standard output belongs to the job that was asked for.
export function say(message) {
  eraseSaidInPlace();
  process.stderr.write(`${message}\n`);
}

/** Says on a terminal what the next message will replace. */
export function sayInPlace(message) {
  process.stderr.write(`\r${message}${ERASE_REST_OF_LINE}`);
  saidInPlace = true;
}

function eraseSaidInPlace() {
  if (saidInPlace) process.stderr.write(`\r${ERASE_REST_OF_LINE}`);
  saidInPlace = false;
}

export function fail(message) {
  say(message);
  process.exit(1);
}

function spawn(command, args, { env, ...options } = {}) {
  return childProcess.spawnSync(command, args, {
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
  return endQuietly(command, spawn(command, args, options));
}

/**
 * Runs a program as runQuietly does, but lets `watch` see each line of its output as it comes.
 * What it says in place is gone when the program ends.
 */
export async function watchQuietly(command, args, watch) {
  const child = childProcess.spawn(command, args, { cwd: ROOT, stdio: ['ignore', 'pipe', 'pipe'] });
  let stdout = '';
  let stderr = '';
  child.stderr.setEncoding('utf8').on('data', (text) => (stderr += text));
  readline.createInterface({ input: child.stdout }).on('line', (line) => {
    stdout += `${line}\n`;
    watch(line);
  });
  const ending = await new Promise((resolve) => {
    child.on('error', (error) => resolve({ error }));
    child.on('close', (status, signal) => resolve({ status, signal }));
  });
  eraseSaidInPlace();
  return endQuietly(command, { stdout, stderr, ...ending });
}

function endQuietly(command, result) {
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
