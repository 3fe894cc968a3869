// Decodes the text of the string pool. A string such as '\ud800' has a value that UTF-8 cannot
// hold, so the pool spells a lone surrogate with three bytes like any other code point (WTF-8).

const SURROGATE_LEAD = 0xed;
const SURROGATE_SECOND_MIN = 0xa0;
const SURROGATE_SIZE = 3;

export function decodeWtf8(bytes, start, end) {
  let text = '';
  let decodedEnd = start;
  for (let at = start; at + SURROGATE_SIZE <= end; at++) {
    if (bytes[at] !== SURROGATE_LEAD || bytes[at + 1] < SURROGATE_SECOND_MIN) continue;
    const unit = 0xd000 | ((bytes[at + 1] & 0x3f) << 6) | (bytes[at + 2] & 0x3f);
    text += bytes.toString('utf8', decodedEnd, at) + String.fromCharCode(unit);
    decodedEnd = at + SURROGATE_SIZE;
  }
  return text + bytes.toString('utf8', decodedEnd, end);
}
