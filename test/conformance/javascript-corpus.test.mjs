// Published JavaScript, from readable sources to minified bundles.

import { JAVASCRIPT_CORPORA } from '../support/corpus.mjs';
import { testRealCode } from './corpus-checks.mjs';

testRealCode(JAVASCRIPT_CORPORA);
