'use strict';

const path = require('node:path');

const ADDON = path.join(__dirname, 'build/release/qel_core.node');

const addon = loadAddon();

// One by one, because `import { parseSync }` finds only the names that are spelled out here.
exports.parseSync = addon.parseSync;
exports.sourceTypeFromPath = addon.sourceTypeFromPath;
exports.langFromPath = addon.langFromPath;
exports.CommentMode = addon.CommentMode;
exports.Lang = addon.Lang;
exports.SourceType = addon.SourceType;

// An install with scripts turned off leaves no add-on, and Node's own words for that name only a
// file that the user never heard of. Any other failure to load is Node's to tell.
function loadAddon() {
  try {
    return require(ADDON);
  } catch (error) {
    if (error.code !== 'MODULE_NOT_FOUND' || require('node:fs').existsSync(ADDON)) throw error;
    const message =
      'The add-on of qel-parser has not been built. Build it with `npm rebuild qel-parser` in ' +
      'a project that installed the package, or with `npm run build` in a clone of it.';
    throw Object.assign(new Error(message, { cause: error }), { code: error.code });
  }
}
