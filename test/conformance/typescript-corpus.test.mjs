// Published TypeScript: declaration files, library sources and components in tsx.

import { TYPESCRIPT_CORPORA } from '../support/corpus.mjs';
import { testRealCode } from './corpus-checks.mjs';

testRealCode(TYPESCRIPT_CORPORA);
