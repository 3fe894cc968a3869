// Stands in for the add-on while the case tests run, and logs what they parse, to seed the fuzzer.
'use strict';

const { appendFileSync } = require('node:fs');

const addon = require('..');

// Some tests make up sources by the thousand, or very long ones. Those are poor seeds.
const MAX_CALLS_LOGGED = 3000;
const MAX_SOURCE_SIZE = 4096;

let callsLogged = 0;

function parseSync(source, sourceLength, options) {
  const result = addon.parseSync(source, sourceLength, options);
  const isShort = Buffer.isBuffer(source) && source.length <= MAX_SOURCE_SIZE;
  if (isShort && callsLogged++ < MAX_CALLS_LOGGED) {
    appendFileSync(process.env.QEL_CALL_LOG, `${options} ${source.toString('base64')}\n`);
  }
  return result;
}

module.exports = { ...addon, parseSync };
