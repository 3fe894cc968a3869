// The files of test262-parser-tests on which we differ from the suite, by check and by reason.

export const EXCEPTIONS = {
  rejected: {},
  unlikeBabel: {},
  unlikeTwin: {},
  accepted: {
    'ECMAScript now allows \\8 and \\9 in sloppy strings': [
      'fail/0d5e450f1da8a92a.js',
      'fail/748656edbfb2d0bb.js',
      'fail/79f882da06f88c9f.js',
      'fail/92b6af54adef3624.js',
    ],
    'ECMAScript now allows U+2028 and U+2029 in strings': [
      'fail/647e21f8f157c338.js',
      'fail/8af69d8f15295ed2.js',
    ],
    'ECMAScript now has class fields': ['fail/98204d734f8c72b3.js', 'fail/ef81b93cf9bdb4ec.js'],
    'U+2B81E has since become a letter': ['fail/c060a3014ad24dfd.js'],
    'Annex B allows an initialiser on the var of a sloppy for-in': ['fail/e3fbcf63d7e43ead.js'],
    'Annex B lets the var of a for-of redeclare a catch parameter': ['early/0f5f47108da5c34e.js'],
    'Annex B allows duplicate functions in a sloppy block': [
      'early/12a74c60f52a60de.js',
      'early/1aff49273f3e3a98.js',
      'early/be7329119eaa3d47.js',
      'early/ec31fa5e521c5df4.js',
    ],
  },
};
