// `npm run build`: the optimised add-on.
import { buildAddon } from './lib/cmake.mjs';
import { forBuilding } from './lib/prerequisites.mjs';
import { setUp } from './lib/set-up.mjs';

setUp(forBuilding);
buildAddon();
