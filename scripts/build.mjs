// `npm run build`: the optimised add-on.

import { buildAddon } from './lib/cmake.mjs';
import { FOR_BUILDING } from './lib/prerequisites.mjs';
import { setUp } from './lib/set-up.mjs';

setUp(FOR_BUILDING);
await buildAddon();
