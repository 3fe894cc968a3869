'use strict';

const addon = require('./build/release/qel_core.node');

// One by one, because `import { parseSync }` finds only the names that are spelled out here.
exports.parseSync = addon.parseSync;
exports.sourceTypeFromPath = addon.sourceTypeFromPath;
exports.langFromPath = addon.langFromPath;
exports.CommentMode = addon.CommentMode;
exports.Lang = addon.Lang;
exports.SourceType = addon.SourceType;
